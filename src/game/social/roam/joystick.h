#pragma once

#include <functional>

#include "game/ui/ext/listeners.h"

namespace game {

class CastleCameraControllor;

// Where the stick points, and how far: filled in place on every report.
struct JoystickData {
  // Of the knob's offset, from atan2: -pi to pi.
  float radians = 0;
  // In degrees, 0 to the right and 90 up: -180 to 180.
  float angle = 0;
  // The same angle from 0 to 360.
  float angle360 = 0;
  // The knob's offset over the stick's radius: 0 to 1.
  float power = 0;
};

// The stick on the screen that steers the walker of a roam. A press within its part of the screen brings the stick
// under the finger, and while the finger is held the stick reports, once a frame, the way it is pushed. The press
// also holds the castle camera still, and names the touch that steers, so that gestures leave that finger alone.
class Joystick : public UiComponent, public PointerDownHandler, public PointerUpHandler {
 public:
  static constexpr float kDegreesPerRadian = 57.29578f;

  bool Enabled() const { return enabled_; }
  // The stick springs back, and reports nothing while it is off; it neither lets go of the camera nor says so.
  void SetEnabled(bool enabled);
  // Off for that many seconds of game time, then on again.
  void DisableInTime(float seconds);

  void Reset();
  void RestImmediate();
  // Reads the part of the screen, and the knob's place of rest, again after the layout has changed.
  void ResetJoystickPos();

  void OnPointerDown(PointerEvent& event) override { TouchDown(event); }
  void OnPointerUp(PointerEvent& event) override { OnPointerUp(); }
  // Lets go, as a lifted finger does.
  void OnPointerUp();

  bool IsOnArea() const { return is_on_area_; }
  bool IsDragged() const { return is_dragged_; }
  const JoystickData& Data() const { return data_; }

  void OnStart() override;
  void OnUpdate() override;
  void OnDisabled() override {
    if (is_started_) TouchUp();
  }

  // The knob, the ring behind it, and an arrow that turns the way the stick points; each may be missing.
  Ref<UiRect> Point, Bg, JoyArrow;
  // The knob's largest offset, in its own units.
  float controlRadius = 50;
  // x, y, width and height as fractions of the screen from its lower left corner; above 1, in canvas units.
  Vec4 touchArea{0, 0, 0.5f, 0.5f};
  // From the finger's offset, in canvas units, to the knob's.
  float MoveRate = 55;
  // A stick that stays where it is drawn.
  bool locked = false;
  FIELDS(Point, Bg, JoyArrow, controlRadius, touchArea, MoveRate, locked)

  std::function<void()> OnTouchDown;
  std::function<void(const JoystickData&)> OnTouchMove;
  std::function<void()> OnTouchUp;

 private:
  void TouchDown(const PointerEvent& event);
  void TouchMove();
  void TouchUp();
  bool AreaContains(Vec2 viewport) const;
  // The point of the interface's world under that fraction of the screen, as deep as the stick.
  std::optional<Vec3> ViewportToBoard(Vec2 viewport) const;

  // The board, `Bg` and the arrow draw with one material, so that one colour tints the whole stick.
  void ShareMaterial();
  void SetColor(Color color);

  Shared<Material> material_;
  Vec3 default_position_{0};
  Vec2 point_default_local_pos_{0};
  Vec3 touch_origin_{0};
  float scale_factor_ = 1;
  bool enabled_ = true;
  bool is_started_ = false;
  bool is_on_area_ = false;
  bool is_dragged_ = false;
  JoystickData data_;
  Ref<CastleCameraControllor> camera_ctrl_;
};

}  // namespace game
