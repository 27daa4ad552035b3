#include "game/social/roam/joystick.h"

#include "engine/canvas/ui_tweens.h"
#include "engine/scene/component_type.h"

namespace game {
namespace {

constexpr float kSpringBackSeconds = 0.1f;

}  // namespace

REGISTER_COMPONENT(Joystick);

void Joystick::OnPointerDown(PointerEvent& event) {
  is_held_ = true;
  FollowPointer(event.position);
}

void Joystick::OnDrag(PointerEvent& event) {
  if (is_held_) FollowPointer(event.position);
}

void Joystick::FollowPointer(Vec2 screen) {
  const std::optional<Vec2> point = Rect().ScreenToLocal(screen);
  if (!point) return;
  const Vec2 centre = (Vec2(0.5f) - Rect().Pivot()) * Rect().Size();
  const float radius = std::min(Rect().Size().x, Rect().Size().y) / 2;
  if (radius <= 0) return;
  const Vec2 offset = *point - centre;
  const float reach = glm::length(offset) / radius;
  direction_ = reach > 1 ? offset / glm::length(offset) : offset / radius;
  if (knob) {
    KillTweens(knob->GetNode());
    knob->SetAnchoredPosition(direction_ * radius);
  }
}

void Joystick::OnPointerUp() {
  if (!std::exchange(is_held_, false)) return;
  direction_ = Vec2(0);
  if (knob) TweenAnchoredPosition(*knob, Vec2(0), kSpringBackSeconds);
}

void Joystick::ResetJoystickPos() {
  if (!knob) return;
  KillTweens(knob->GetNode());
  knob->SetAnchoredPosition(Vec2(0));
}

void Joystick::RestImmediate() {
  is_held_ = false;
  direction_ = Vec2(0);
}

}  // namespace game
