// The actions that test the state of a building or its production.
#pragma once

#include "game/guide/guide_script.h"
#include "game/net/wire/schema.h"

namespace game::guide {

// Members appear once as declarations and again in FIELDS_AFTER, behind those of GuideAction, so a
// new one has to be added in both places.
struct CheckBuildingExistAction : GuideAction {
  int32_t buildingDataId = 0;
  bool isLast = false;
  FIELDS_AFTER(GuideAction, buildingDataId, isLast)
};

struct CheckBuildingHaveRiskerAction : GuideAction {
  int32_t buildingLevelId = 0;
  bool IsWorking = false;
  bool IsWait = false;
  FIELDS_AFTER(GuideAction, buildingLevelId, IsWorking, IsWait)
};

// Takes a buildingLevelId, whereas CheckItemProduceFinishAction pairs the item with a
// buildingDataId. Both are plain int32_t, so the compiler won't notice if one is passed for the
// other.
struct CheckBuildingIsInProduceItemAction : GuideAction {
  int32_t buildingLevelId = 0;
  int32_t itemId = 0;
  FIELDS_AFTER(GuideAction, buildingLevelId, itemId)
};

struct CheckBuildingLevelExistAction : GuideAction {
  int32_t buildingLevelId = 0;
  FIELDS_AFTER(GuideAction, buildingLevelId)
};

struct CheckBuildingSelectedAction : GuideAction {
  int32_t buildingLevelId = 0;
  bool iswait = false;
  bool isopen = false;
  FIELDS_AFTER(GuideAction, buildingLevelId, iswait, isopen)
};

struct CheckBuildingStateAction : GuideAction {
  int32_t BuildId = 0;
  // The empty braces start the status at its numeric zero, so an omitted state can't be told from
  // a zero one.
  proto::BuildingStatus State{};
  bool InState = false;
  FIELDS_AFTER(GuideAction, BuildId, State, InState)
};

// Holds the same kind of data as CheckBuildingStateAction under other spellings, status for State
// and buildId for BuildId. The field lists are therefore not interchangeable.
struct CheckBuildingStateForWaitAction : GuideAction {
  bool bWait = false;
  proto::BuildingStatus status{};
  int32_t buildId = 0;
  FIELDS_AFTER(GuideAction, bWait, status, buildId)
};

struct CheckConstructBuildingEndAction : GuideAction {
  int32_t levelId = 0;
  FIELDS_AFTER(GuideAction, levelId)
};

struct CheckConstructBuildingStartAction : GuideAction {
  int32_t buildingId = 0;
  FIELDS_AFTER(GuideAction, buildingId)
};

struct CheckItemProduceFinishAction : GuideAction {
  int32_t buildingDataId = 0;
  int32_t itemId = 0;
  FIELDS_AFTER(GuideAction, buildingDataId, itemId)
};

}  // namespace game::guide
