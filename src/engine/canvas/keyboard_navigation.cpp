#include "engine/canvas/keyboard_navigation.h"

#include "engine/canvas/controls/input_field.h"
#include "engine/canvas/controls/slider.h"
#include "engine/canvas/graphics/graphic.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"

namespace engine {
namespace {

constexpr float kSliderStep = 0.1f;

Vec2 CenterOf(const Selectable& control) { return control.Rect().ScreenBox().Center(); }

bool IsReachable(const Selectable& control, const UiEvents& events) {
  if (!control.IsRunning() || !control.Reacts()) return false;
  const std::vector<Ref<Graphic>> hits = events.Raycast(CenterOf(control));
  return !hits.empty() && hits.front()->GetNode().IsInside(control.GetNode());
}

// Near ones are preferred, and those that lie straight ahead.
Ref<Selectable> NextControl(const Selectable& from, Vec2 direction, const UiEvents& events) {
  Ref<Selectable> best;
  float best_score = 0;
  for (const Ref<Selectable>& control : FindComponents<Selectable>()) {
    if (!control || control == &from) continue;
    const Vec2 way = CenterOf(*control) - CenterOf(from);
    const float score = glm::dot(way, direction) / std::max(glm::dot(way, way), 1.f);
    if (score <= best_score || !IsReachable(*control, events)) continue;
    best = control;
    best_score = score;
  }
  return best;
}

void MoveFrom(Selectable& control, Vec2 direction, UiEvents& events) {
  if (auto* slider = dynamic_cast<Slider*>(&control); slider && direction.y == 0) {
    return slider->SetFraction(slider->Fraction() + direction.x * kSliderStep);
  }
  const Ref<Selectable> next = NextControl(control, direction, events);
  if (!next) return;
  PointerEvent event;  // the control shows that it is selected as it would under the pointer
  control.OnPointerExit(event);
  next->OnPointerEnter(event);
  next->Select();
}

void Click(Selectable& control) {
  const Vec2 place = CenterOf(control);
  Node& node = control.GetNode();
  PointerEvent event{.position = place, .press_position = place, .click_count = 1, .over = node, .pressed = node};
  Deliver(Ref(node), &PointerClickHandler::OnPointerClick, event);
}

}  // namespace

void KeyboardNavigation::Process(UiEvents& events) {
  const Vec2 move = TakeMove();
  const bool submits = Input::WasButtonPressed(submit_button);
  const bool cancels = Input::WasButtonPressed(cancel_button);
  if ((move == Vec2(0) && !submits && !cancels) || !events.enabled || !events.Selected()) return;

  const Ref<Selectable> control = events.Selected()->Get<Selectable>();
  if (!control || control.As<InputField>() || !IsReachable(*control, events)) return;
  if (move != Vec2(0)) return MoveFrom(*control, move, events);
  if (submits) return Click(*control);
  Deliver(Ref(control->GetNode()), &CancelHandler::OnCancel);
}

Vec2 KeyboardNavigation::TakeMove() {
  const Vec2 direction(std::clamp(Input::GetAxis(horizontal_axis), -1.f, 1.f),
                       std::clamp(Input::GetAxis(vertical_axis), -1.f, 1.f));
  const bool is_new = std::exchange(held_direction_, direction) != direction;
  if (!is_new && Time::Unscaled() < next_move_time_) return Vec2(0);
  next_move_time_ = Time::Unscaled() + (is_new ? repeat_delay : 1 / input_actions_per_second);
  return direction;
}

}  // namespace engine
