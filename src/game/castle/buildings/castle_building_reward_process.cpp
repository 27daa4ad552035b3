#include "game/castle/buildings/castle_building_reward_process.h"

#include "game/castle/buildings/castle_building_reward_item.h"

namespace game {

void CastleBuildingRewardProcess::HideProcess(const Node& obj) {
  const Ref<CastleBuildingRewardProcess> reward = obj.Get<CastleBuildingRewardProcess>();
  if (reward && reward->rewardModelItem) reward->rewardModelItem->SetRewardModelActive(false);
}

}  // namespace game
