#pragma once

#include "game/core/singleton.h"

namespace game {

class CastleBuildingView;

// The icon over a building that the player taps: gold to collect, or a construction to complete.
class CastleBuildingRewardItem : public Component {
 public:
  static constexpr int32_t kGold = 1, kComplete = 2;
  // The icon's size over a building, on the screen the interface is laid out for.
  static constexpr Vec3 kScale{2, 2, 2};

  void SetBuilding(Ref<CastleBuildingView> view) { building = std::move(view); }
  void SetGoldReward(bool full);
  void HideGoldEff();
  void SetCompletedReward();
  void SetRewardModelActive(bool show);
  // Stands over the building at this place of its own space, as the building's model now asks.
  void StandAt(Vec3 place);
  void ClickItem();

  Ref<Node> rewardModelRoot, rewardPart, completePart, iconSmallFx, iconBigFx;
  int32_t type = 0;
  Ref<CastleBuildingView> building;
  FIELDS(rewardModelRoot, rewardPart, completePart, iconSmallFx, iconBigFx)

 private:
  void OnCreated() override;
  bool HasGoldToCollect() const;
  void FlyGoldToTheBar();
  void FaceTheView();
  void KeepItsSizeBesideTheInterface();
  void KeepClearOfTheBar();

  // How far the icon has come down from its place over the roof, to stay clear of the top bar.
  Vec3 drop_{0};
};

}  // namespace game
