/*
 * Keeps the reward icon over a building in step with its record: gold waiting, gold full, or work
 * whose time is up. OnUpdate looks at the record every frame, while Evaluate, held back by a
 * timer, turns it into a state and touches the icon only when that state has changed. MakeIcon
 * finds or creates the icon when one is first needed. When there is nothing left to show, the
 * widget calls back and destroys itself, and the icon goes with it.
 */
#include "game/castle/buildings/castle_building_reward_process.h"

#include "engine/scene/templates/template.h"
#include "engine/scene/time.h"
#include "game/castle/buildings/castle_building_reward_item.h"
#include "game/castle/buildings/castle_building_view.h"
#include "game/core/time/timer_manager.h"
#include "game/data/models/building_info_data.h"

namespace game {
namespace {

constexpr float kEvaluateSeconds = 1;

}  // namespace

void CastleBuildingRewardProcess::HideProcess(const Node& obj) {
  const Ref<CastleBuildingRewardProcess> reward = obj.Get<CastleBuildingRewardProcess>();
  if (reward && reward->rewardModelItem) reward->rewardModelItem->SetRewardModelActive(false);
}

void CastleBuildingRewardProcess::OnUpdate() {
  const Ptr<const BuildingInfoData> record = Record();
  if (!record) return;
  const bool work_done =
      record->GetBuildingStatus() != proto::DEFAULT && TimerManager::S().IsTimeOut(record->Info().end_time());
  if (record->HaveGold() || work_done) return Evaluate();
  Complete();
  Evaluate();
  DestroyNow();
}

void CastleBuildingRewardProcess::Evaluate() {
  // The timer starts at 0, so the first call evaluates at once; later ones wait until a whole
  // second has been used up.
  time -= Time::Delta();
  if (time > 0) return;
  time = kEvaluateSeconds;
  const BuildingInfoData& record = *building->DataInfo;
  // Gold comes first: a building with both gold and finished work shows the gold.
  if (record.HaveGold()) {
    curRewardState = record.IsGoldFull() ? BuildingTopRewardShowState::IconFull : BuildingTopRewardShowState::ShowIcon;
  } else if (record.GetBuildingStatus() != proto::DEFAULT && TimerManager::S().IsTimeOut(record.Info().end_time())) {
    curRewardState = BuildingTopRewardShowState::ShowComplete;
  } else {
    curRewardState = BuildingTopRewardShowState::None;
  }
  if (!rewardModelItem && curRewardState != BuildingTopRewardShowState::None) MakeIcon();
  // An unchanged state leaves the icon alone, so this check does not bring back an icon that a tap
  // has hidden. If no icon could be made, lastRewardState stays as it was, and the next evaluation
  // tries again.
  if (curRewardState == lastRewardState || !rewardModelItem) return;
  switch (curRewardState) {
    case BuildingTopRewardShowState::ShowIcon:
      rewardModelItem->SetGoldReward(false);
      break;
    case BuildingTopRewardShowState::IconFull:
      rewardModelItem->SetGoldReward(true);
      break;
    case BuildingTopRewardShowState::ShowComplete:
      rewardModelItem->SetCompletedReward();
      break;
    case BuildingTopRewardShowState::None:
      rewardModelItem->GetNode().Destroy();
      rewardModelItem = nullptr;
      break;
  }
  lastRewardState = curRewardState;
}

void CastleBuildingRewardProcess::MakeIcon() {
  // An icon already under the node is taken over, so that the building does not get a second one.
  rewardModelItem = GetNode().GetInTree<CastleBuildingRewardItem>(Search::kAll);
  if (!rewardModelItem) {
    const Ref<Node> icon = Instantiate(ICON_MODEL_PATH, GetNode());
    if (!icon) return;
    icon->SetLayerOfTree(GetNode().Layer());
    rewardModelItem = icon->Get<CastleBuildingRewardItem>();
    if (!rewardModelItem) return;
  }
  Node& icon = rewardModelItem->GetNode();
  icon.SetLocalTransform(building->GoldModelTop(), Quat(), CastleBuildingRewardItem::kScale);
  rewardModelItem->SetBuilding(building);
  icon.SetActive(true);
}

void CastleBuildingRewardProcess::OnDestroyed() {
  // The icon is a node of its own, and would stay over the building if only this component went.
  if (rewardModelItem) rewardModelItem->GetNode().Destroy();
}

}  // namespace game
