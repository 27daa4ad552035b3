#pragma once

#include "game/ui/ext/listeners.h"

namespace game {

// The stick on the screen that steers the walker of a roam. Its knob follows the pointer within the ring, and the
// knob's offset over the ring's radius is the way to go.
class Joystick : public UiComponent, public PointerDownHandler, public PointerUpHandler, public DragHandler {
 public:
  // Of length 1 at most; zero at rest.
  Vec2 Direction() const { return direction_; }
  bool IsHeld() const { return is_held_; }

  void OnPointerDown(PointerEvent& event) override;
  void OnDrag(PointerEvent& event) override;
  void OnPointerUp(PointerEvent& event) override { OnPointerUp(); }
  // Lets go, as a lifted pointer does: the knob springs back to the middle.
  void OnPointerUp();
  // The knob in the middle at once.
  void ResetJoystickPos();
  // Let go, and steering nowhere, at once.
  void RestImmediate();

  void OnDisabled() override { RestImmediate(); }

  // The knob, which is anchored at the ring's centre.
  Ref<UiRect> knob;
  FIELDS(knob)

 private:
  void FollowPointer(Vec2 screen);

  Vec2 direction_{0};
  bool is_held_ = false;
};

}  // namespace game
