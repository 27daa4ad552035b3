// The actions that test the player, the adventurers or the open features.
#pragma once

#include "game/guide/guide_script.h"

namespace game::guide {

struct CheckCityLevelAction : GuideAction {
  // Greater comes first and is what an unset eFunc holds. A script that means "at least level 3"
  // must name GreaterEqual, since Greater with 3 leaves level 3 itself out.
  enum class EFunc { Greater, Less, GreaterEqual, LessEqual, Equal };
  BOOST_DESCRIBE_NESTED_ENUM(EFunc, Greater, Less, GreaterEqual, LessEqual, Equal)

  int32_t cityLevel = 0;
  EFunc eFunc{};
  FIELDS_AFTER(GuideAction, cityLevel, eFunc)
};

struct CheckHarpIsOpenAction : GuideAction {
  // Seconds, unlike the times in milliseconds that the lock and the particle effect use.
  float timeInSeconds = 0;
  FIELDS_AFTER(GuideAction, timeInSeconds)
};

struct CheckHaveRiskerAction : GuideAction {
  int32_t configId = 0;
  FIELDS_AFTER(GuideAction, configId)
};

struct CheckInVistAction : GuideAction {};

struct CheckIsCruiseAction : GuideAction {
  bool bWait = false;
  bool InCruse = false;
  FIELDS_AFTER(GuideAction, bWait, InCruse)
};

// Needs the ID of one system; CheckSystemOpenAction at the end has no fields and can't be narrowed
// down.
struct CheckIsSystemOpenAction : GuideAction {
  int32_t systemOpenId = 0;
  FIELDS_AFTER(GuideAction, systemOpenId)
};

struct CheckLeaderWoreEquipAction : GuideAction {
  int32_t equipId = 0;
  FIELDS_AFTER(GuideAction, equipId)
};

struct CheckMoveJoystickAction : GuideAction {
  bool bWait = false;
  FIELDS_AFTER(GuideAction, bWait)
};

struct CheckPlayerIsMan : GuideAction {
  bool IsMan = false;
  FIELDS_AFTER(GuideAction, IsMan)
};

struct CheckRiskerFreeAction : GuideAction {
  enum class RiskerJobType { LifeRisker, FightRisker };
  BOOST_DESCRIBE_NESTED_ENUM(RiskerJobType, LifeRisker, FightRisker)

  RiskerJobType riskerJobType{};
  // Starts at 1, so a script that gives only the job type asks for one adventurer.
  int32_t freeCount = 1;
  FIELDS_AFTER(GuideAction, riskerJobType, freeCount)
};

struct CheckRoomEnoughAction : GuideAction {};

struct CheckStorageHasItemAction : GuideAction {
  int32_t itemId = 0;
  bool isWait = false;
  // Starts at 0, unlike freeCount above, so the script has to give the amount itself.
  int32_t itemNum = 0;
  FIELDS_AFTER(GuideAction, itemId, isWait, itemNum)
};

struct CheckSystemOpenAction : GuideAction {};

}  // namespace game::guide
