#pragma once

#include "engine/canvas/graphics/graphic.h"
#include "engine/canvas/graphics/sprite.h"
#include "engine/canvas/layout/layout.h"

namespace engine {

// From the left, from the bottom, or clockwise from the top.
BOOST_DEFINE_ENUM_CLASS(FillMethod, kHorizontal, kVertical, kRadial)

// Shows a sprite, sliced if that has borders. Without one it is plain colour, or nothing if it keeps its aspect.
class Image : public Graphic, public ContentSize {
 public:
  FIELDS_AFTER(Graphic, sprite_, keep_aspect_, border_scale_, fill_, fill_amount_, fill_reversed_)

  const Shared<Sprite>& GetSprite() const { return sprite_; }
  void SetSprite(Shared<Sprite> sprite);
  // By path or emoji.
  void LoadSprite(std::string_view path);
  void SetNativeSize();
  void SetKeepAspect(bool keep_aspect) { Change(keep_aspect_, keep_aspect); }

  // How much of it shows, from 0 to 1.
  float FillAmount() const { return fill_amount_; }
  void SetFillAmount(float amount) { Change(fill_amount_, Clamp01(amount)); }

  float ContentLength(int axis) override { return sprite_ ? sprite_->Size()[axis] : 0; }

 protected:
  Shared<Texture> FillMesh(MeshData& mesh) override;

 private:
  Shared<Texture> AddSlices(MeshData& mesh, const Box2& box);
  Box2 FilledPart(const Box2& box) const;
  void AddPie(MeshData& mesh, const Box2& box, const Box2& uv) const;

  Shared<Sprite> sprite_;
  bool keep_aspect_ = false;
  float border_scale_ = 1;
  FillMethod fill_ = FillMethod::kHorizontal;
  float fill_amount_ = 1;
  bool fill_reversed_ = false;
};

// Shows a texture as it is, such as one that a camera draws into.
class RawImage : public Graphic {
 public:
  FIELDS_AFTER(Graphic, picture_, uv_)

  const Shared<Texture>& GetTexture() const { return picture_; }
  void SetTexture(Shared<Texture> texture) { Change(picture_, texture); }

 protected:
  Shared<Texture> FillMesh(MeshData& mesh) override;

 private:
  Shared<Texture> picture_;
  Box2 uv_{Vec2(0), Vec2(1)};
};

}  // namespace engine
