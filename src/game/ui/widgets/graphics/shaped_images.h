#pragma once

#include "engine/canvas/graphics/image.h"
#include "game/core/prelude.h"

namespace game {

// Which half or quarter of its rectangle an image is drawn into; a reflection fills the rest.
BOOST_DEFINE_ENUM_CLASS(MirrorType, Horizontal, Vertical, Quarter)

// Draws its image squeezed into the left half (or the bottom half, or the bottom left quarter) of its rectangle and
// reflects it into the rest, so that a symmetric frame needs only a part of its picture. Simple and sliced images only.
class Mirror : public MeshModifier {
 public:
  MirrorType mirrorType() const { return m_MirrorType; }
  void SetMirrorType(MirrorType type);
  // Twice the sprite's size along each reflected axis.
  void SetNativeSize();

  void ModifyMesh(Graphic& graphic, MeshData& mesh) override;
  bool AddsCopies() const override { return true; }

  MirrorType m_MirrorType = MirrorType::Horizontal;
  FIELDS(m_MirrorType)

 private:
  // One corner of a triangle, with all it carries.
  struct Vertex {
    Vec3 position;
    Color color;
    Vec2 uv, uv2;
  };
  void DrawSimple(std::vector<Vertex>& vertices, const Box2& rect) const;
  void DrawSliced(std::vector<Vertex>& vertices, const Box2& rect, const Image& image) const;
  void MirrorVerts(std::vector<Vertex>& vertices, const Box2& rect, size_t count, bool in_x) const;
  void Reflect(std::vector<Vertex>& vertices, const Box2& rect) const;

  std::vector<Vertex> stream_;  // kept for its memory
};

// An image whose four corners are moved each by an offset, as for a slanted bar; drawn as four triangles round its
// middle.
class InclineImage : public Image {
 public:
  Vec3 OffsetLeftButtom() const { return offsetLeftButtom; }
  Vec3 OffsetRightButtom() const { return offsetRightButtom; }
  Vec3 OffsetLeftTop() const { return offsetLeftTop; }
  Vec3 OffsetRightTop() const { return offsetRightTop; }
  void SetOffsetLeftButtom(Vec3 offset) { Change(offsetLeftButtom, offset); }
  void SetOffsetRightButtom(Vec3 offset) { Change(offsetRightButtom, offset); }
  void SetOffsetLeftTop(Vec3 offset) { Change(offsetLeftTop, offset); }
  void SetOffsetRightTop(Vec3 offset) { Change(offsetRightTop, offset); }
  void SetShape(Vec2 left_top, Vec2 right_top, Vec2 left_bottom, Vec2 right_bottom);
  // 0 bottom left, 1 top left, 2 top right, any other bottom right.
  Vec3 GetOffsetVector(int corner) const;
  static Vec2 GetOffsetVector(Vec3 offset) { return {offset.x, offset.y}; }

  Vec3 offsetLeftButtom{0}, offsetRightButtom{0}, offsetLeftTop{0}, offsetRightTop{0};
  FIELDS_AFTER(Image, offsetLeftButtom, offsetRightButtom, offsetLeftTop, offsetRightTop)

 protected:
  Shared<Texture> FillMesh(MeshData& mesh) override;
};

// Inside masks it is drawn only where they do not cover it: the mask above cuts a hole of its shape into it.
class HoleImage : public Image {
 public:
  // The canvas's stencil test turns round for a material with it.
  static constexpr std::string_view kOutsideMasks = "OUTSIDE_MASKS";

  void OnCreated() override;
};

}  // namespace game
