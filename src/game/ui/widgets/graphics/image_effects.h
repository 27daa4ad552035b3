#pragma once

#include "engine/canvas/events.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/text/text.h"
#include "engine/render/camera/camera.h"
#include "engine/scene/component.h"
#include "engine/scene/coroutine.h"
#include "game/core/prelude.h"

namespace game {

BOOST_DEFINE_ENUM_CLASS(ReverseImageType, None, SimpleHorizontal, SimpleVertical)

// Mirrors an image by swapping the picture's coordinates between its corners.
class ReverseImage : public MeshModifier {
 public:
  void ModifyMesh(Graphic& graphic, MeshData& mesh) override;

  ReverseImageType reverseType = ReverseImageType::None;
  FIELDS(reverseType)
};

// Ink that the player spreads over a text by touching and dragging: the span touched, from its leftmost to its
// rightmost point, goes to the ink image's shader.
class ImageInk : public Component, public PointerDownHandler, public DragHandler {
 public:
  static constexpr std::string_view kShader = "Game/UIInk";

  void OnCreated() override;
  void OnUpdate() override;
  void OnPointerDown(PointerEvent& event) override;
  void OnDrag(PointerEvent& event) override;

  Ref<Image> image;
  Ref<Text> text;
  Ref<Camera> _camera;
  Vec2 _startPoint{1.2f, 0}, _endPoint{0, 0};
  float _radius = 0.15f;
  FIELDS(image, text, _camera, _radius)

 private:
  std::optional<Vec2> ToUv(Vec2 screen) const;
  void ShowSpan();

  Shared<Material> mat_;
};

// Draws a texture through the one material that fades it out towards its edges.
class UICenterPNG : public Graphic {
 public:
  static constexpr std::string_view kShader = "Game/UIMaskCenter";

  void OnCreated() override;

  Shared<Texture> overrideSprite;
  FIELDS_AFTER(Graphic, overrideSprite)

 protected:
  Shared<Texture> FillMesh(MeshData& mesh) override;
};

}  // namespace game
