#include "game/devtools/adjust_camera/ui_adjust_camera.h"

#include "engine/base/text.h"
#include "game/castle/camera/castle_camera_controllor.h"
#include "game/castle/gates/castle_gate.h"

namespace game {
namespace {

constexpr float kFullTurn = 360;

std::string Decimal(float value) { return fmt::format("{}", value); }

}  // namespace

REGISTER_WINDOW(UIAdjustCamera);

float UIAdjustCamera::Fraction(float value, float least, float most) {
  return most == least ? 0 : (value - least) / (most - least);
}

void UIAdjustCamera::InitModel() {
  if (UAppliaction::Get<CastleGate>()) cameraControllor = CastleGate::CameraControllor();
  OnClick(BtnClose, [this] { HideWindow(); });
  OnClick(BtnApply, [this] { ApplySettings(); });
  SliderDist->changed.Connect(*this, [this](float v) {
    if (!cameraControllor) return;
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

void UIAdjustCamera::ApplySettings() {
  if (!cameraControllor) return;
  CastleCameraControllor& camera = *cameraControllor;
  const auto read = [](const Ref<InputField>& field) { return ParseNumber<float>(Trim(field->GetText())); };
  const auto min_dist = read(InputMinDist), max_dist = min_dist ? read(InputMaxDist) : std::nullopt;
  if (!max_dist) return;
  camera.ClampDistance(*min_dist, *max_dist);
  const auto damp_dist = read(InputDampDist);
  if (!damp_dist) return;
  camera.DampDistance = *damp_dist;
  const auto min_angle = read(InputMinAngle), max_angle = min_angle ? read(InputMaxAngle) : std::nullopt;
  if (!max_angle) return;
  camera.ClampRoationX(*min_angle, *max_angle);
  const auto damp_rotation = read(InputDampRotation);
  if (!damp_rotation) return;
  camera.DampRotation = *damp_rotation;
  const auto damping = read(InputDamp);
  if (!damping) return;
  camera.SetMoveDamping(*damping, -1);
  using Setting = std::pair<Ref<InputField>, float*>;
  for (const auto& [field, value] :
       {Setting{InputSpeedPinch, &camera.SpeedPinch}, Setting{InputSpeedTwist, &camera.SpeedTwist},
        Setting{InputSpeedMove, &camera.MoveSpeed}, Setting{InputScaleMinDist, &camera.ScaleMinDistance},
        Setting{InputScaleMaxDist, &camera.ScaleMaxDistance}}) {
    const auto number = read(field);
    if (!number) return;
    *value = *number;
  }
}

}  // namespace game
