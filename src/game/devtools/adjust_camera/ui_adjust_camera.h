#pragma once

#include "game/ui/window.h"

namespace game {

class CastleCameraControllor;

// Tunes the castle's camera while the game runs: its limits, damping and speeds in fields that one button applies,
// and its distance, pitch and yaw live on three sliders. Nothing is saved.
class UIAdjustCamera : public UUIAutoGenWindow {
 public:
  // Writes the fields to the camera in order, up to the first that is not a number.
  void ApplySettings();
  // Where a slider stands for a value between the limits; 0 where the limits are one.
  static float Fraction(float value, float least, float most);

 protected:
  void InitModel() override;
  void OnShow() override;

 private:
  void ShowNumber(Ref<InputField> field, float value);
  void ShowNumber(Ref<Text> label, float value);

  Ref<CastleCameraControllor> cameraControllor;
  Control<Button> BtnClose{this, "BtnClose"};
  Control<Button> BtnApply{this, "BtnApply"};
  Control<InputField> InputMinDist{this, "InputMinDist"}, InputMaxDist{this, "InputMaxDist"},
      InputDampDist{this, "InputDampDist"};
  Control<InputField> InputMinAngle{this, "InputMinAngle"}, InputMaxAngle{this, "InputMaxAngle"},
      InputDampRotation{this, "InputDampRotation"};
  Control<InputField> InputMinRotation{this, "InputMinRotation"}, InputMaxRotation{this, "InputMaxRotation"};
  Control<InputField> InputDamp{this, "InputDamp"}, InputSpeedPinch{this, "InputSpeedPinch"},
      InputSpeedTwist{this, "InputSpeedTwist"}, InputSpeedMove{this, "InputSpeedMove"},
      InputScaleMinDist{this, "InputScaleMinDist"}, InputScaleMaxDist{this, "InputScaleMaxDist"};
  Control<Slider> SliderDist{this, "SliderDist"}, SliderAngle{this, "SliderAngle"},
      SliderRotation{this, "SliderRotation"};
  Control<Text> TxtDist{this, "TxtDist"}, TxtAngle{this, "TxtAngle"}, TxtRotation{this, "TxtRotation"};
};

}  // namespace game
