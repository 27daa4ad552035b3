/*
 * Gives the roam's trigger calls and the last tapped visitor bodies that only call `Unbuilt`,
 * whose typed form also supplies the result.
 */
#include "engine/base/unbuilt.h"

#include "game/social/roam/cruise_mgr.h"
#include "game/social/roam/in_range_and_selected_building_risker_condition.h"

namespace game {

void CruiseMgr::UpdateTrigger(float) { Unbuilt(); }
void CruiseMgr::LoadTrigger(int32_t) { Unbuilt(); }
void CruiseMgr::ClearTrigger() { Unbuilt(); }

Shared<RiskerInfoData> InRangeAndSelectedBuildingRiskerCondition::lastTapRisker() {
  return Unbuilt<Shared<RiskerInfoData>>();
}

}  // namespace game
