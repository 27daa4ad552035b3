// Graphics that are there to be hit rather than seen.
#pragma once

#include "engine/scene/coroutine.h"
#include "game/ui/ext/nodes.h"

namespace game {

using NoDrawingRayCast = HitArea;

// Of the hit areas of animated controls, which do not stop a drag of the scene.
inline constexpr std::string_view kMaskBgTag = "MaskBg";

// A new first child that only takes hits.
Ref<UiRect> AddHitArea(Node& parent, std::string name);

// An image that draws nothing.
class UINoDrawImage : public Image {
 protected:
  Shared<Texture> FillMesh(MeshData& mesh) override { return {}; }
};

// Gives its node a hit area that is x wider than it, and y high.
class UIClickArea : public UiComponent {
 public:
  void OnStart() override;

  Vec2 clickArea{0, 60};
  FIELDS(clickArea)
};

// An image that is hit only inside a polygon, given around its pivot.
class ButtonArea : public Image {
 public:
  bool AcceptsHit(Vec2 screen) override;

  std::vector<Vec2> points;
  FIELDS_AFTER(Image, points)
};

// Covers the screen behind a panel, and reports a press outside that panel while letting it through.
class RaycastFilter : public HitArea {
 public:
  bool AcceptsHit(Vec2 screen) override;

  Signal<> OnClick;
  Ref<UiRect> exceptRect;
  FIELDS_AFTER(Graphic, exceptRect)

 private:
  Coroutine ReportPress();

  int reported_frame_ = -1;
};

}  // namespace game
