// What explorations leave on their maps: the reward boxes of points whose fog has lifted, and the people of the
// buildings that won points bring.
#include <array>

#include "engine/scene/scenes.h"
#include "engine/tween/node_tweens.h"
#include "game/avatar/figure/avatar_manager.h"
#include "game/avatar/figure/avatar_scene.h"
#include "game/avatar/figure/chose_race_player_ani.h"
#include "game/castle/gates/castle_gate_simulater.h"
#include "game/castle/grid/spawn_data.h"
#include "game/castle/views/castle_perception_view.h"
#include "game/commission/commission_info_data.h"
#include "game/commission/commission_manager.h"
#include "game/commission/explore_box_controller.h"
#include "game/commission/explore_views.h"
#include "game/commission/windows/world/ui_explore_mode.h"
#include "game/config/rows.h"
#include "game/config/tables/rows/commission_rows.h"
#include "game/config/tables/rows/level_rows.h"
#include "game/core/app/u_appliaction.h"
#include "game/core/res/resources_manager.h"

namespace game {
namespace {

constexpr std::string_view kSuccessEffect = "UIEffect_SuccessTag";
// The effect pops in, turns its light, and is gone.
constexpr float kSuccessPopScale = 1.6f, kSuccessPopSeconds = 0.3f, kSuccessSeconds = 1.5f;

// How far in front of its place a point's box stands.
constexpr float kBoxAhead = 1.5f;
// The looks of the building's four people, each of whom idles once a minute.
constexpr std::array<int32_t, 4> AvatarID{10, 11, 12, 13};
constexpr std::string_view kIdleTrigger = "Ani_Idle";
constexpr float kIdleSeconds = 60, kFigureScale = 1.3f;

// What each of the four does, and after how many seconds: the same idle, once a minute.
const std::array<std::vector<std::string>, AvatarID.size()>& _actionListList() {
  static const std::array<std::vector<std::string>, AvatarID.size()> lists = [] {
    std::array<std::vector<std::string>, AvatarID.size()> filled;
    filled.fill({std::string(kIdleTrigger)});
    return filled;
  }();
  return lists;
}
const std::array<std::vector<float>, AvatarID.size()>& _actionTimeListList() {
  static const std::array<std::vector<float>, AvatarID.size()> lists = [] {
    std::array<std::vector<float>, AvatarID.size()> filled;
    filled.fill({kIdleSeconds});
    return filled;
  }();
  return lists;
}
constexpr std::string_view kFigureLayer = "Avatar";

struct DroppedBoxes {
  Ref<ExploreBoxController> controller;
};

// One of the map's places of that index, or none; a point without its place gets nothing, and that is no fault.
Ptr<const SpawnElement> LevelPoint(int32_t index) {
  const Ref<CastleGateSimulater> simulater = CastleGateSimulater::Current();
  if (!simulater || !simulater->SpawnData) return nullptr;
  const auto& places = simulater->SpawnData->GetElementsByType(SpawnType::eLevelPoint);
  const bool is_there = std::ranges::any_of(places, [&](const SpawnElement& place) { return place.Param == index; });
  return is_there ? simulater->FindSpawn(SpawnType::eLevelPoint, index) : nullptr;
}

}  // namespace

Ref<ExploreBoxController>& UIExploreMode::curController() { return Global<DroppedBoxes>().controller; }

void UIExploreMode::InitAllBoxs() {
  CastlePerceptionView::S().HideBoxs();
  for (const auto point : GetCurrentDataListByMap(UAppliaction::S().SceneID())) {
    const auto commission = CommissionManager::S().GetCommission(point->UnlockGameID);
    if (!commission) continue;
    const proto::CommissionStatusType status = commission->Info().status();
    if (status == proto::CST_SUCCESS_UnLockFog) DropBoxs(point->ID);
    const bool is_won = status == proto::CST_SUCCESS_UnLockFog || status == proto::CST_SUCCESS;
    if (is_won && !point->BuildingID.empty()) DropBuilding(point->ID);
  }
}

void UIExploreMode::DropBoxs(int32_t point_id) {
  const auto point = FindRow<row::ExplorePointData>(point_id);
  const auto battle = point ? FindRow<row::BattleCommission>(point->UnlockGameID) : nullptr;
  const Ptr<const SpawnElement> place = battle ? LevelPoint(point->DropPointIndex) : nullptr;
  if (!place) return;
  CastlePerceptionView& views = CastlePerceptionView::S();
  // Under the boxes' root, so that it goes with them when the map takes its boxes away.
  const Ref<ExploreBoxController> controller =
      Node::Create("ExploreBoxController", views.GetRoot<ExploreBoxView>())->Add<ExploreBoxController>();
  controller->pointId = point_id;
  controller->commissionId = point->UnlockGameID;
  if (const Ref<ExploreBoxView> box =
          views.CreateExploreBox(place->position + Vec3(0, 0, kBoxAhead), point_id, controller)) {
    controller->views.push_back(box);
    Node& node = box->GetNode();
    node.SetRotation(AngleAxis(180, kUp) * node.Rotation());
    node.SetLocalScale(Vec3(1));
  }
  curController() = controller;
}

void UIExploreMode::DropBuilding(int32_t point_id) {
  const Ref<Node> anchors = FindRow<row::ExplorePointData>(point_id) ? FindNode("NPCpos") : nullptr;
  if (!anchors) return;
  for (size_t i = 0; i < AvatarID.size(); ++i) {
    const Ref<Node> anchor = anchors->Find(fmt::format("jiumi_0{}", i + 1));
    if (!anchor) continue;
    // A figure placed before, as at a reconnect, gives way to the new one rather than standing beside it.
    for (const Ref<Node>& placed : anchor->Children()) {
      if (placed && placed->Get<AvatarScene>()) placed->DestroyNow();
    }
    float height = 0;
    const Ref<Node> figure = AvatarManager::S().GModelByLooksGroup(AvatarID[i], anchor, height, kFigureLayer);
    const Ref<AvatarScene> avatar = figure ? figure->Get<AvatarScene>() : nullptr;
    if (!avatar) continue;
    figure->SetLocalScale(Vec3(kFigureScale));
    figure->SetRotation(anchor->Rotation());
    figure->Add<ChoseRacePlayerAni>()->SetData(avatar, _actionListList()[i], _actionTimeListList()[i]);
  }
}

// The seal over the whole window when a point's reward has come.
void UIExploreMode::RewardAnim() {
  const Ref<Node> effect = ResourcesManager::S().LoadUIEffect(kSuccessEffect, Root());
  if (!effect) return;
  effect->SetLocalPosition(Vec3(0));
  effect->SetActive(true);
  effect->SetLocalScale(Vec3(kSuccessPopScale));
  TweenScale(*effect, Vec3(1), kSuccessPopSeconds);
  effect->Destroy(kSuccessSeconds);
}

}  // namespace game
