// The actions that aim the camera, or turn to a tab of the build menu.
#pragma once

#include "game/core/math/u_vector.h"
#include "game/guide/guide_script.h"

namespace game::guide {

struct BuildingSwitchTabAction : GuideAction {
  // Counting starts at 1, so empty braces would give 0, which is no tab. That is why Tab has a
  // named default, EFunction, which is 3.
  enum class BuildingUIType { ELife = 1, ERisk, EFunction, EDecorate };
  // Boost.Describe knows only the enumerators listed here; a new one must be added to this list as
  // well.
  BOOST_DESCRIBE_NESTED_ENUM(BuildingUIType, ELife, ERisk, EFunction, EDecorate)

  BuildingUIType Tab = BuildingUIType::EFunction;
  FIELDS_AFTER(GuideAction, Tab)
};

struct CameraCtrlCharacterAction : GuideAction {
  int32_t CharacterType = 0;
  int32_t Condition = 0;
  int32_t Mode = 0;
  float Damping = 0;
  float Delay = 0;
  // Distance and the rotations start at -1, which keeps "not given" apart from a real 0.
  float Distance = -1;
  float RotateX = -1;
  float RotateY = -1;
  FIELDS_AFTER(GuideAction, CharacterType, Condition, Mode, Damping, Delay, Distance, RotateX, RotateY)
};

struct CameraCtrlFocusBuildAction : GuideAction {
  int32_t BuildId = 0;
  int32_t Index = -1;
  // Whole numbers here, while the other camera actions use float: an angle of 12.5 can't be kept.
  int32_t rotationX = -1;
  int32_t distance = -1;
  bool LookForward = false;
  FIELDS_AFTER(GuideAction, BuildId, Index, rotationX, distance, LookForward)
};

struct CameraCtrlFocusPointAction : GuideAction {
  UVector3 Position;
  float Damping = 0;
  // Starts at -1, not at 0 as in CameraCtrlCharacterAction.
  float Delay = -1;
  float Distance = -1;
  float RotateX = -1;
  float RotateY = -1;
  FIELDS_AFTER(GuideAction, Position, Damping, Delay, Distance, RotateX, RotateY)
};

struct CameraCtrlVisibleAction : GuideAction {
  bool Visible = false;
  FIELDS_AFTER(GuideAction, Visible)
};

struct CameraResetAction : GuideAction {};

}  // namespace game::guide
