// The actions that wait for something to happen.
#pragma once

#include "game/guide/guide_script.h"

namespace game::guide {

struct WaitBuildingUntilProduceItemAction : GuideAction {
  int32_t buildingLevelId = 0;
  int32_t itemId = 0;
  // The macro sees only the names passed to it, so a field added to the struct has to be listed
  // here as well, after the base.
  FIELDS_AFTER(GuideAction, buildingLevelId, itemId)
};

struct WaitCityCompliteAction : GuideAction {};

struct WaitGoVistSceneAction : GuideAction {};

struct WaitRecoderFinishedAction : GuideAction {
  int32_t recordId = 0;
  bool NeedStarted = false;
  FIELDS_AFTER(GuideAction, recordId, NeedStarted)
};

struct WaitUIStoryAnimAction : GuideAction {
  bool IsWait = false;
  FIELDS_AFTER(GuideAction, IsWait)
};

struct WaitUntilItemProduceFinishAction : GuideAction {
  // WaitBuildingUntilProduceItemAction has buildingLevelId in this place, so a number written for
  // one action does not necessarily suit the other.
  int32_t buildingDataId = 0;
  int32_t itemId = 0;
  FIELDS_AFTER(GuideAction, buildingDataId, itemId)
};

struct WaitUntilUIOnTopAction : GuideAction {
  std::string uiname;
  FIELDS_AFTER(GuideAction, uiname)
};

}  // namespace game::guide
