/*
 * Adds invisible areas that take hits for a control, and decides whether a screen point hits a
 * polygon or a screen-wide filter. Testing the filter has an effect: it can start the coroutine
 * that emits `OnClick` at the end of the frame.
 */
#include "game/ui/input/hit_areas.h"

#include "engine/input/input.h"
#include "engine/scene/component_type.h"
#include "engine/scene/coroutine.h"
#include "engine/scene/time.h"

namespace game {
namespace {

bool DidPressBegin() {
  const auto has_begun = [](const Touch& touch) { return touch.phase == Touch::Phase::kBegan; };
  return std::ranges::any_of(Input::Touches(), has_begun) || Input::WasPressed(Key::kMouseRight);
}

}  // namespace

REGISTER_COMPONENT(UINoDrawImage);
REGISTER_COMPONENT(UIClickArea);
REGISTER_COMPONENT(ButtonArea);
REGISTER_COMPONENT(RaycastFilter);

Ref<UiRect> AddHitArea(Node& parent, std::string name) {
  const Ref<UiRect> area = UiRect::Create(std::move(name), parent);
  area->SetLoose(true);
  area->GetNode().Add<NoDrawingRayCast>();
  area->GetNode().MoveToFirst();
  return area;
}

void UIClickArea::OnStart() { AddHitArea(GetNode(), "ClickArea")->SetSize(clickArea + Vec2(Rect().Width(), 0)); }

bool ButtonArea::AcceptsHit(Vec2 screen) {
  const std::optional<Vec2> point = Rect().ScreenToLocal(screen);
  if (!point) return false;
  // Counts the edges to the right of the point; an odd count is inside. In a square from (0, 0) to
  // (10, 10), the point (5, 5) has one, at x = 10. Level edges fail `spans_point`, so the division
  // never meets zero.
  bool is_inside = false;
  for (size_t i = 0; i < points.size(); ++i) {
    const Vec2 a = points[i];
    const Vec2 b = points[(i + 1) % points.size()];
    const bool spans_point = (a.y > point->y) != (b.y > point->y);
    if (spans_point && point->x < a.x + (b.x - a.x) * (point->y - a.y) / (b.y - a.y)) is_inside = !is_inside;
  }
  return is_inside;
}

// Only a press that begins in this frame counts, and several tests in one frame report it once.
bool RaycastFilter::AcceptsHit(Vec2 screen) {
  if (!DidPressBegin()) return false;
  if (exceptRect && exceptRect->ContainsScreenPoint(screen)) return true;
  // Later in the frame, since the listeners may destroy what is being searched.
  if (std::exchange(reported_frame_, Time::FrameCount()) != Time::FrameCount()) {
    StartCoroutine(*this, ReportPress());
  }
  return false;
}

Coroutine RaycastFilter::ReportPress() {
  co_await EndOfFrame();
  OnClick.Emit();
}

}  // namespace game
