#pragma once

#include "game/ui/window.h"

namespace game {

class EditorGate;

// The skill editor's controls: the camera's distance, pitch, yaw and focus, the game's speed, the spacing of the two
// test adventurers, their looks, and the release of a skill by its id from the owner at the target.
class UIEditorWindow : public UUIAutoGenWindow {
 public:
  static constexpr float kStartDistance = 8, kStartPitch = 15, kStartYaw = 180, kStartTimeScale = 1;
  // Half the spacing is never less than this.
  static constexpr float kNearestHalfSpacing = 0.2f;
  // How far each of the two stands from the middle for one unit of the spacing slider.
  static constexpr float kSpacingPerValue = 5;

  // False when the text names no skill that was released.
  bool ReleaseSkill(std::string_view skill_id_text);

 protected:
  void InitModel() override;
  void OnShow() override;
  void OnUpdate() override;

 private:
  static Ref<EditorGate> Gate();
  void ShowSpacing();
  void OnSpacing(float value);
  void OpenLooks(bool for_owner);

  Control<Slider> distance_{this, "Slider_Distance"}, pitch_{this, "Slider_roationX"}, yaw_{this, "Slider_RotationY"};
  Control<Slider> timeScale_{this, "Slider_TimeScale"}, spacing_{this, "Slider_Distance_two"};
  Control<Text> distanceText_{this, "t_distance"}, pitchText_{this, "t_RotionX"}, yawText_{this, "t_RotionY"};
  Control<Text> timeScaleText_{this, "t_timeScale"}, spacingText_{this, "t_distance_two"};
  Control<Button> center_{this, "bt_Center"}, owner_{this, "bt_Release"}, target_{this, "bt_Taget"};
  Control<InputField> skillId_{this, "IF_SkillId"};
  Control<Button> release_{this, "bt_release"};
  Control<Text> timeNow_{this, "lb_TimeNow"};
};

}  // namespace game
