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

// What stands over the middle of the screen draws nothing and is no control, but covers the screen: a mask that keeps
// taps away for a moment, as while a window opens. A picture behind a whole screen, or the dimming behind a window,
// is no mask.
bool IsMasked(const UiEvents& events) {
  const std::vector<Ref<Graphic>> hits = events.Raycast(Vec2(Screen::Size()) / 2.f);
  if (hits.empty() || !hits.front().As<HitArea>()) return false;
  const Graphic& front = *hits.front();
  const Vec2 size = front.Rect().ScreenBox().Size(), screen = Vec2(Screen::Size());
  return size.x * size.y >= screen.x * screen.y / 2 && !front.GetNode().GetInParents<Selectable>();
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
  // Every key pressed counts, in the order pressed, also when a quick hand pressed one twice in a frame or pressed the
  // next before the frame saw the first let go. A key that comes while nothing can be reached, as while a window
  // opens under a mask, waits for it with those after it, for a while; a key held down repeats after them.
  const float now = Time::Unscaled();
  for (const Key key : Input::Presses()) waiting_.push_back({key, now});
  bool moved = false;
  while (!waiting_.empty()) {
    const auto [key, pressed_at] = waiting_.front();
    const Vec2 move(Input::AxisOf(key, horizontal_axis), Input::AxisOf(key, vertical_axis));
    Action action = Action::kMove;
    if (move == Vec2(0)) {
      if (std::ranges::count(Input::ButtonKeys(submit_button), key)) {
        action = Action::kSubmit;
      } else if (std::ranges::count(Input::ButtonKeys(cancel_button), key)) {
        action = Action::kCancel;
      } else {
        waiting_.pop_front();
        continue;
      }
    }
    if (!Act(events, move, action) && now - pressed_at < key_patience) break;
    moved = moved || action == Action::kMove;
    waiting_.pop_front();
  }
  const Vec2 held = TakeMove(moved || !waiting_.empty());
  if (held != Vec2(0)) Act(events, held, Action::kMove);
}

bool KeyboardNavigation::Act(UiEvents& events, Vec2 move, Action action) {
  if (!events.enabled || IsMasked(events)) return false;
  const Ref<Selectable> control = events.Selected() ? events.Selected()->Get<Selectable>() : nullptr;
  if (control && control.As<InputField>()) return true;
  if (!control || !IsReachable(*control, events)) {
    const Ref<Selectable> first = NearestToMiddle(events);
    if (!first) return false;
    if (action == Action::kMove) {
      Enter(*first);
      focused_ = first->GetNode();
    }
    return true;
  }
  switch (action) {
    case Action::kMove:
      focused_ = MoveFrom(*control, move, events)->GetNode();
      break;
    case Action::kSubmit:
      focused_ = control->GetNode();
      Click(*control);
      break;
    case Action::kCancel:
      Deliver(Ref(control->GetNode()), &CancelHandler::OnCancel);
      break;
  }
  return true;
}

Ref<Selectable> KeyboardNavigation::Focused(const UiEvents& events) const {
  if (!focused_ || focused_ != events.Selected()) return nullptr;
  const Ref<Selectable> control = focused_->Get<Selectable>();
  return control && IsReachable(*control, events) ? control : nullptr;
}

Vec2 KeyboardNavigation::TakeMove(bool pressed_now) {
  const Vec2 direction(std::clamp(Input::GetAxis(horizontal_axis), -1.f, 1.f),
                       std::clamp(Input::GetAxis(vertical_axis), -1.f, 1.f));
  const bool is_new = std::exchange(held_direction_, direction) != direction;
  if (pressed_now || is_new) {
    next_move_time_ = Time::Unscaled() + repeat_delay;
    // A way newly held by a key that the frame saw go down has moved already.
    return pressed_now ? Vec2(0) : direction;
  }
  if (Time::Unscaled() < next_move_time_) return Vec2(0);
  next_move_time_ = Time::Unscaled() + 1 / input_actions_per_second;
  return direction;
}

}  // namespace engine
