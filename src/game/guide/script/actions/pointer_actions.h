// The actions that show the player where to look and tap.
#pragma once

#include "game/core/math/u_vector.h"
#include "game/guide/guide_script.h"
#include "game/guide/script/actions/action_enums.h"

namespace game::guide {

// The shape decides how the sizes are read: the editor text shows only size for a circle, and both
// size and size1 for the other two.
struct ParticleRangeAction : GuideAction {
  enum class ShowRangeType { Rect, Circle, Quest };
  BOOST_DESCRIBE_NESTED_ENUM(ShowRangeType, Rect, Circle, Quest)

  ShowRangeType type{};
  int32_t speed = -1;
  // Negative means no limit in the editor text, while 0 is a real span of no length.
  int32_t duration = -1;  // milliseconds
  int32_t size = 0;
  int32_t size1 = 0;
  std::string uiName;
  std::string path;
  bool model = false;
  // On by default, like bUseClickHandler, whereas model is off; a script must write false to turn
  // them off.
  bool callAction = true;
  int32_t questId = 0;
  bool bUseClickHandler = true;
  FIELDS_AFTER(GuideAction, type, speed, duration, size, size1, uiName, path, model, callAction, questId,
               bUseClickHandler)
};

struct ShowBlackSideAction : GuideAction {
  // Here 0 is shown as unlimited, just like the default of -1.
  float autoHide = -1;  // milliseconds
  bool ContainPlayerInfo = false;
  FIELDS_AFTER(GuideAction, autoHide, ContainPlayerInfo)
};

struct ShowGuideArrowAction : GuideAction {
  // Invalid is -1, so UI is 0 and the empty braces of ArrowToObjType select UI, not Invalid.
  // Building is then 1 and Box is 6.
  enum class EArrowToObjType { Invalid = -1, UI, Building, Quest, Harp, Character, UIRecruitFeatureRisker, Box };
  BOOST_DESCRIBE_NESTED_ENUM(EArrowToObjType, Invalid, UI, Building, Quest, Harp, Character, UIRecruitFeatureRisker,
                             Box)

  UVector3 ArrowDeltaPos;
  UVector3 CircleDeltaPos;
  bool IsModal = false;
  float HideTime = 0;
  // Text, although CircleScale is a vector; the two can't be assigned to each other.
  std::string ScaleX;
  bool IsFollow = false;
  bool IsMask = false;
  UVector3 CircleScale;
  std::string UserToken;
  std::string ParticleInfo;
  float ClickTime = 0;
  EArrowToObjType ArrowToObjType{};
  // The name gives the unit as seconds, so values can't be copied from the millisecond fields
  // above.
  float WaitForUIComponentInSeconds = 0;
  bool InvokeTapEvent = false;
  // Degrees by which the arrow turns round its target, from above it, where something that the player reads would
  // stand under it: 90 brings it to the left, -90 to the right.
  float ArrowAngle = 0;
  FIELDS_AFTER(GuideAction, ArrowDeltaPos, CircleDeltaPos, IsModal, HideTime, ScaleX, IsFollow, IsMask, CircleScale,
               UserToken, ParticleInfo, ClickTime, ArrowToObjType, WaitForUIComponentInSeconds, InvokeTapEvent,
               ArrowAngle)
};

struct ShowGuideFloatDialogAction : GuideAction {
  int32_t DialogId = 0;
  std::string ObjNameAndSpecArg;
  // Starts at -1, which leaves 0 free to be given as a delay.
  float DelayDestory = -1;
  FIELDS_AFTER(GuideAction, DialogId, ObjNameAndSpecArg, DelayDestory)
};

struct ShowZhiYinAction : GuideAction {
  enum class EZhiYinType { Normal, RecruitRisker };
  BOOST_DESCRIBE_NESTED_ENUM(EZhiYinType, Normal, RecruitRisker)

  std::string uiPath;
  UVector3 Offset;
  bool IsModal = false;
  bool InvokeTapEvent = false;
  UVector3 rotation;
  EZhiYinType eZhiYingType{};
  // Holds BuildingProduction even if eZhiYingType is Normal, so its value alone doesn't show that
  // the script chose a property.
  ERiskerPropertyType eRiskerPropertyType{};
  std::string extra;
  FIELDS_AFTER(GuideAction, uiPath, Offset, IsModal, InvokeTapEvent, rotation, eZhiYingType, eRiskerPropertyType, extra)
};

}  // namespace game::guide
