#pragma once

#include "game/castle/buildings/building_top_widget.h"

namespace game {

class CastleBuildingRewardItem;

enum class BuildingTopRewardShowState { None = -1, ShowIcon, IconFull, ShowComplete };

// Shows the reward icon while a building has gold to collect or a construction to complete, and goes when it has
// neither. The icon changes at most once a second.
class CastleBuildingRewardProcess : public BuildingTopWidget<CastleBuildingRewardProcess> {
 public:
  static constexpr std::string_view ICON_MODEL_PATH = "Models/BuildingExternal/BuildingReward";

  // Hides the icon, if the node has one; the widget stays.
  static void HideProcess(const Node& obj);

  BuildingTopRewardShowState RewardState() const { return curRewardState; }

  void OnUpdate() override;
  void OnDestroyed() override;

  Ref<CastleBuildingRewardItem> rewardModelItem;
  float time = 0;
  BuildingTopRewardShowState lastRewardState = BuildingTopRewardShowState::None;
  BuildingTopRewardShowState curRewardState = BuildingTopRewardShowState::None;

 private:
  void Evaluate();
  void MakeIcon();
};

}  // namespace game
