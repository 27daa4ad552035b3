#pragma once

#include "engine/canvas/graphics/graphic.h"
#include "game/core/prelude.h"

namespace game::guide {

// Darkens all of its rectangle but a hole that follows the tracked rectangle, which lies in the same parent space.
// Taps in that rectangle reach the controls beneath; the mask swallows all others.
class GuideHighlightMask : public Graphic {
 public:
  void OnStart() override { SetColor({0, 0, 0, 0.5f}); }
  void OnUpdate() override { DoUpdate(); }
  // Takes the tracked rectangle's place and size when they have changed.
  void DoUpdate();
  bool AcceptsHit(Vec2 screen) override { return !arrow || !arrow->ContainsScreenPoint(screen); }

  Ref<UiRect> arrow;
  Vec2 center{0, 0};
  Vec2 size{1136, 640};
  FIELDS(arrow, center, size)

 protected:
  // Four bands round the hole, with no feather.
  Shared<Texture> FillMesh(MeshData& mesh) override;
};

}  // namespace game::guide
