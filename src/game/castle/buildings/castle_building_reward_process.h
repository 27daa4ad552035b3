#pragma once

#include "game/core/singleton.h"

namespace game {

class CastleBuildingRewardItem;

enum class BuildingTopRewardShowState { None = -1, ShowIcon, IconFull, ShowComplete };

// Shows the reward icon while a building has something to collect.
class CastleBuildingRewardProcess : public Component {
 public:
  BuildingTopRewardShowState RewardState() const;

  Ref<CastleBuildingRewardItem> rewardModelItem;
};

}  // namespace game
