#include "engine/base/unbuilt.h"

#include "game/castle/buildings/castle_building_reward_item.h"
#include "game/castle/buildings/castle_building_reward_process.h"

namespace game {

void CastleBuildingRewardItem::ClickItem() { Unbuilt(); }
BuildingTopRewardShowState CastleBuildingRewardProcess::RewardState() const {
  return Unbuilt<BuildingTopRewardShowState>();
}

}  // namespace game
