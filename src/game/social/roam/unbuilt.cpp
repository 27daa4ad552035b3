#include "engine/base/unbuilt.h"

#include "game/social/roam/in_range_and_selected_building_risker_condition.h"

namespace game {

Shared<RiskerInfoData> InRangeAndSelectedBuildingRiskerCondition::lastTapRisker() {
  return Unbuilt<Shared<RiskerInfoData>>();
}

}  // namespace game
