#pragma once

#include <optional>

#include "game/core/prelude.h"

namespace engine {
class Canvas;
class CanvasScaler;
class UiRect;
}  // namespace engine

namespace game {

// Top is the side of the larger y.
enum class BoxSide { Bottom, BottomLeft, BottomRight, Left, Right, Top, TopLeft, TopRight };

// Places a panel beside an element and keeps it on the screen. The panel is taken to be anchored at the canvas's centre
// with its pivot in the middle, and an area to be centred on the canvas.
struct UIMathEx {
  // The screen in canvas units.
  static Box2 CalcScreenArea(const CanvasScaler& scaler);

  // From that side's point of the box to its centre.
  static Vec2 GetBoundsOffset(const Box2& box, BoxSide side);
  // Where the centre of `src` must lie for the two sides' points to touch; zero without another target.
  static Vec2 CalcOffset(const UiRect& src, BoxSide src_side, Ref<UiRect> tar, BoxSide tar_side, const Canvas& canvas);
  static void AnchorTo(UiRect& src, BoxSide src_side, Ref<UiRect> tar, BoxSide tar_side, const Canvas& canvas);

  // Above, left or right of the target, wherever it fits first; otherwise below.
  static void AutoAnchorTo(UiRect& src, Ref<UiRect> target, const Box2& area, const Canvas& canvas);
  // Pushes it back inside the area. Returns whether it moved.
  static bool SetUIArea(UiRect& target, const std::optional<Box2>& area, const Canvas& canvas);
};

}  // namespace game
