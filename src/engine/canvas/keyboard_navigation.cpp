#include "engine/canvas/keyboard_navigation.h"

#include "engine/canvas/controls/input_field.h"
#include "engine/canvas/controls/slider.h"
#include "engine/canvas/graphics/graphic.h"
#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"

namespace engine {
namespace {

constexpr float kSliderStep = 0.1f;

Vec2 CenterOf(const Selectable& control) { return control.Rect().ScreenBox().Center(); }

// A backdrop that takes taps all over the screen, to close a window, is not a place for the keys to go to.
bool IsBackdrop(const Selectable& control) {
  const Vec2 size = control.Rect().ScreenBox().Size(), screen = Vec2(Screen::Size());
  return size.x * size.y >= screen.x * screen.y / 2;
}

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
    if (!control || control == &from || IsBackdrop(*control)) continue;
    const Vec2 way = CenterOf(*control) - CenterOf(from);
    const float score = glm::dot(way, direction) / std::max(glm::dot(way, way), 1.f);
    if (score <= best_score || !IsReachable(*control, events)) continue;
    best = control;
    best_score = score;
  }
  return best;
}

Ref<Selectable> NearestToMiddle(const UiEvents& events) {
  const Vec2 middle = Vec2(Screen::Size()) / 2.f;
  Ref<Selectable> best;
  float best_distance = std::numeric_limits<float>::max();
  for (const Ref<Selectable>& control : FindComponents<Selectable>()) {
    if (!control || control.As<InputField>() || IsBackdrop(*control)) continue;
    const float distance = glm::distance(CenterOf(*control), middle);
    if (distance >= best_distance || !IsReachable(*control, events)) continue;
    best = control;
    best_distance = distance;
  }
  return best;
}

// The control shows that it is selected as it would under the pointer.
void Enter(Selectable& control) {
  PointerEvent event;
  control.OnPointerEnter(event);
  control.Select();
}

Ref<Selectable> MoveFrom(Selectable& control, Vec2 direction, UiEvents& events) {
  if (auto* slider = dynamic_cast<Slider*>(&control); slider && direction.y == 0) {
    slider->SetFraction(slider->Fraction() + direction.x * kSliderStep);
    return control;
  }
  const Ref<Selectable> next = NextControl(control, direction, events);
  if (!next) return control;
  PointerEvent event;
  control.OnPointerExit(event);
  Enter(*next);
  return next;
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
  if ((move == Vec2(0) && !submits && !cancels) || !events.enabled) return;

  const Ref<Selectable> control = events.Selected() ? events.Selected()->Get<Selectable>() : nullptr;
  if (control && control.As<InputField>()) return;
  if (!control || !IsReachable(*control, events)) {
    if (move == Vec2(0)) return;
    if (const Ref<Selectable> first = NearestToMiddle(events)) {
      Enter(*first);
      focused_ = first->GetNode();
    }
    return;
  }
  if (move != Vec2(0)) {
    focused_ = MoveFrom(*control, move, events)->GetNode();
    return;
  }
  if (submits) {
    focused_ = control->GetNode();
    return Click(*control);
  }
  Deliver(Ref(control->GetNode()), &CancelHandler::OnCancel);
}

Ref<Selectable> KeyboardNavigation::Focused(const UiEvents& events) const {
  if (!focused_ || focused_ != events.Selected()) return nullptr;
  const Ref<Selectable> control = focused_->Get<Selectable>();
  return control && IsReachable(*control, events) ? control : nullptr;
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
