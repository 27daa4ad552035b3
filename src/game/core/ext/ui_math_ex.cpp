/*
 * Works out where a panel's centre must lie to touch a target's side, and how far to shift it to
 * stay inside an area. BoxOnCanvas first brings both rectangles into the canvas's local space, so
 * that their boxes can be compared. AutoAnchorTo checks only the edge facing away from the target;
 * SetUIArea handles both axes.
 */
#include "game/core/ext/ui_math_ex.h"

#include "engine/canvas/canvas.h"
#include "engine/platform/screen.h"

namespace game {
namespace {

Box2 BoxOnCanvas(const UiRect& rect, const Canvas& canvas) {
  constexpr float kFar = std::numeric_limits<float>::max();
  // Starts inside out, so that the first corner replaces both limits.
  Box2 box{Vec2(kFar), Vec2(-kFar)};
  for (const Vec3& corner : rect.WorldCorners()) {
    const Vec2 point(canvas.GetNode().PointToLocal(corner));
    box = {glm::min(box.min, point), glm::max(box.max, point)};
  }
  return box;
}

}  // namespace

Box2 UIMathEx::CalcScreenArea(const CanvasScaler& scaler) {
  const Vec2 screen(Screen::Size());
  // Only a match of exactly 1 scales by height. With a 1920x1080 reference and a 2400x1080 screen,
  // that gives a half size of (1200, 540); by width it is (960, 432).
  const int axis = scaler.Match() == 1 ? kAxisY : kAxisX;
  const Vec2 half = screen * 0.5f * (scaler.ReferenceSize()[axis] / screen[axis]);
  return {-half, half};
}

Vec2 UIMathEx::GetBoundsOffset(const Box2& box, BoxSide side) {
  // In the order of BoxSide.
  static constexpr Vec2 kTowardsCentre[] = {{0, 1}, {1, 1}, {-1, 1}, {1, 0}, {-1, 0}, {0, -1}, {1, -1}, {-1, -1}};
  const auto index = static_cast<size_t>(side);
  return index < std::size(kTowardsCentre) ? kTowardsCentre[index] * box.Size() * 0.5f : Vec2(0);
}

Vec2 UIMathEx::CalcOffset(const UiRect& src, BoxSide src_side, Ref<UiRect> tar, BoxSide tar_side,
                          const Canvas& canvas) {
  if (!tar || tar == &src) return Vec2(0);
  const Box2 target = BoxOnCanvas(*tar, canvas);
  // Subtracting the target's offset gives the point on its side. For a target at the origin, 40
  // high, Top is at y 20; a panel 60 high that touches it with Bottom is centred at y 50.
  return target.Center() - GetBoundsOffset(target, tar_side) + GetBoundsOffset(BoxOnCanvas(src, canvas), src_side);
}

void UIMathEx::AnchorTo(UiRect& src, BoxSide src_side, Ref<UiRect> tar, BoxSide tar_side, const Canvas& canvas) {
  src.SetAnchoredPosition(CalcOffset(src, src_side, std::move(tar), tar_side, canvas));
}

void UIMathEx::AutoAnchorTo(UiRect& src, Ref<UiRect> target, const Box2& area, const Canvas& canvas) {
  using enum BoxSide;
  const Vec2 extent = BoxOnCanvas(src, canvas).Size() * 0.5f;
  const Vec2 limit = area.Size() * 0.5f;
  if (const Vec2 above = CalcOffset(src, Bottom, target, Top, canvas); above.y + extent.y <= limit.y) {
    src.SetAnchoredPosition(above);
  } else if (const Vec2 left = CalcOffset(src, Right, target, Left, canvas); extent.x - left.x <= limit.x) {
    // The position left of a centred target is negative, so this is the distance of the panel's
    // outer edge from the centre: 100 + 300 = 400.
    src.SetAnchoredPosition(left);
  } else if (const Vec2 right = CalcOffset(src, Left, target, Right, canvas); right.x + extent.x <= limit.x) {
    src.SetAnchoredPosition(right);
  } else {
    AnchorTo(src, Top, target, Bottom, canvas);
  }
}

bool UIMathEx::SetUIArea(UiRect& target, const std::optional<Box2>& area, const Canvas& canvas) {
  if (!area) return false;
  const Box2 box = BoxOnCanvas(target, canvas);
  const Vec2 short_of = area->min - box.min;
  // Half the area's size stands for its upper edge, which holds only for an area centred on the
  // canvas.
  const Vec2 beyond = box.max - area->Size() * 0.5f;
  Vec2 shift;
  // With an area of ±960, a box from 900 to 1100 shifts by -140. One that sticks out on both sides
  // is aligned to the lower edge.
  for (const int axis : {kAxisX, kAxisY})
    shift[axis] = short_of[axis] > 0 ? short_of[axis] : -std::max(beyond[axis], 0.f);
  target.SetAnchoredPosition(target.AnchoredPosition() + shift);
  return shift != Vec2(0);
}

}  // namespace game
