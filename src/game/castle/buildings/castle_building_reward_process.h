#pragma once

#include "game/castle/buildings/building_top_widget.h"

namespace game {

class CastleBuildingRewardItem;

enum class BuildingTopRewardShowState { None = -1, ShowIcon, IconFull, ShowComplete };

// Shows the reward icon while a building has something to collect.
class CastleBuildingRewardProcess : public BuildingTopWidget<CastleBuildingRewardProcess> {
 public:
  // Hides the icon, if the node has one; the widget stays.
  static void HideProcess(const Node& obj);

  BuildingTopRewardShowState RewardState() const;

  Ref<CastleBuildingRewardItem> rewardModelItem;
};

}  // namespace game
