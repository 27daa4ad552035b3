/*
 * Ties a window of sliders and number fields to the castle camera. The sliders act at once: each
 * turns its position into a distance or an angle, shows it and sets it on the camera. The fields
 * wait for the apply button, which parses and writes them in order. Showing the window goes the
 * other way and fills both from the camera. The camera is looked up once, when the window is set
 * up, and without it sliders, filling and applying do nothing.
 */
#include "game/devtools/adjust_camera/ui_adjust_camera.h"

#include "engine/base/text.h"
#include "game/castle/camera/castle_camera_controllor.h"
#include "game/castle/gates/castle_gate.h"

namespace game {
namespace {

constexpr float kFullTurn = 360;

// The "{}" format gives the shortest text that reads back as the same float, so applying an
// untouched field does not shift its value.
std::string Decimal(float value) { return fmt::format("{}", value); }

}  // namespace

REGISTER_WINDOW(UIAdjustCamera);

// For 15 between 10 and 30 this gives 5 / 20 = 0.25. Equal limits are caught first to avoid
// dividing by zero. The result is not clamped: 40 would give 1.5.
float UIAdjustCamera::Fraction(float value, float least, float most) {
  return most == least ? 0 : (value - least) / (most - least);
}

void UIAdjustCamera::InitModel() {
  // Under any other gate the reference stays empty, which is why each handler below tests it.
  if (UAppliaction::Get<CastleGate>()) cameraControllor = CastleGate::CameraControllor();
  OnClick(BtnClose, [this] { HideWindow(); });
  OnClick(BtnApply, [this] { ApplySettings(); });
  SliderDist->changed.Connect(*this, [this](float v) {
    if (!cameraControllor) return;
    // The reverse of Fraction: limits 10 and 30 with v at 0.25 give 15. The limits are read on
    // each change, so newly applied ones count from the next move of the slider.
    const float distance =
        cameraControllor->MinDistance + (cameraControllor->MaxDistance() - cameraControllor->MinDistance) * v;
    ShowNumber(TxtDist, distance);
    cameraControllor->SetDistance(distance);
  });
  SliderAngle->changed.Connect(*this, [this](float v) {
    if (!cameraControllor) return;
    const float least = cameraControllor->MinRotaionX(), most = cameraControllor->MaxRotaionX();
    const float angle = least + (most - least) * v;
    ShowNumber(TxtAngle, angle);
    cameraControllor->SetRoationX(angle);
  });
  SliderRotation->changed.Connect(*this, [this](float v) {
    if (!cameraControllor) return;
    // A slider at 0.25 stands for 90 degrees.
    const float yaw = v * kFullTurn;
    ShowNumber(TxtRotation, yaw);
    cameraControllor->SetRoationY(yaw);
  });
}

void UIAdjustCamera::ShowNumber(Ref<InputField> field, float value) { field->SetText(Decimal(value)); }

void UIAdjustCamera::ShowNumber(Ref<Text> label, float value) { SetText(label, Decimal(value)); }

// A slider set here runs its rule too, which gives the camera back the same target.
void UIAdjustCamera::OnShow() {
  UUIAutoGenWindow::OnShow();
  if (!cameraControllor) return;
  CastleCameraControllor& camera = *cameraControllor;
  // All three targets are copied before any slider is set, since setting one runs its handler,
  // which writes to the camera.
  const float target_distance = camera.TargetDistance, pitch = camera.TargetRotaionX, yaw = camera.TargetRotaionY;
  ShowNumber(InputMinDist, camera.MinDistance);
  ShowNumber(InputMaxDist, camera.MaxDistance());
  ShowNumber(InputDampDist, camera.DampDistance);
  ShowNumber(TxtDist, target_distance);
  SliderDist->SetValue(Fraction(target_distance, camera.MinDistance, camera.MaxDistance()));
  ShowNumber(InputMinAngle, camera.MinRotaionX());
  ShowNumber(InputMaxAngle, camera.MaxRotaionX());
  ShowNumber(InputDampRotation, camera.DampRotation);
  ShowNumber(TxtAngle, pitch);
  SliderAngle->SetValue(Fraction(pitch, camera.MinRotaionX(), camera.MaxRotaionX()));
  InputMinRotation->SetText("0");
  InputMaxRotation->SetText("360");
  ShowNumber(InputDamp, camera.GetDamping());
  ShowNumber(TxtRotation, yaw);
  SliderRotation->SetValue(yaw / kFullTurn);
  ShowNumber(InputSpeedPinch, camera.SpeedPinch);
  ShowNumber(InputSpeedTwist, camera.SpeedTwist);
  ShowNumber(InputSpeedMove, camera.MoveSpeed);
  ShowNumber(InputScaleMinDist, camera.ScaleMinDistance);
  ShowNumber(InputScaleMaxDist, camera.ScaleMaxDistance);
}

// Each field is read as it is written, so the first that is no number ends the writing there.
void UIAdjustCamera::ApplySettings() {
  if (!cameraControllor) return;
  CastleCameraControllor& camera = *cameraControllor;
  // Writes only when the trimmed text parses, and returns whether it did, so that calls can be
  // chained with &&.
  const auto set = [](const Ref<InputField>& field, const std::function<void(float)>& write) {
    const std::optional<float> number = ParseNumber<float>(Trim(field->GetText()));
    if (number) write(*number);
    return number.has_value();
  };
  // The low value is held back until the high one parses too, so a pair is clamped in one call or
  // left as it was.
  const auto limits = [&](const Ref<InputField>& least, const Ref<InputField>& most,
                          const std::function<void(float, float)>& clamp) {
    float low = 0;
    return set(least, [&](float value) { low = value; }) && set(most, [&](float high) { clamp(low, high); });
  };
  const auto field = [&](const Ref<InputField>& input, float& value) {
    return set(input, [&](float number) { value = number; });
  };
  // && stops at the first false. If InputMaxAngle holds "abc", the distance limits and
  // DampDistance are already written, while the angle limits and everything after them keep their
  // old values.
  static_cast<void>(
      limits(InputMinDist, InputMaxDist, [&](float low, float high) { camera.ClampDistance(low, high); }) &&
      field(InputDampDist, camera.DampDistance) &&
      limits(InputMinAngle, InputMaxAngle, [&](float low, float high) { camera.ClampRoationX(low, high); }) &&
      field(InputDampRotation, camera.DampRotation) &&
      set(InputDamp, [&](float damping) { camera.SetMoveDamping(damping, -1); }) &&
      field(InputSpeedPinch, camera.SpeedPinch) && field(InputSpeedTwist, camera.SpeedTwist) &&
      field(InputSpeedMove, camera.MoveSpeed) && field(InputScaleMinDist, camera.ScaleMinDistance) &&
      field(InputScaleMaxDist, camera.ScaleMaxDistance));
}

}  // namespace game
