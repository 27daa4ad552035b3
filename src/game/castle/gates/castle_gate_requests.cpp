// Finishing and upgrading buildings, unlocking blocks, and showing what the server says of them.
#include "engine/scene/templates/template.h"
#include "game/castle/buildings/building_inspector.h"
#include "game/castle/buildings/castle_building_view.h"
#include "game/castle/gates/castle_gate.h"
#include "game/castle/gates/castle_gate_simulater.h"
#include "game/castle/grid/castle_grid_manager.h"
#include "game/castle/views/castle_perception_view.h"
#include "game/castle/views/castle_region_view.h"
#include "game/castle/windows/uui_unlock_condition.h"
#include "game/config/rows.h"
#include "game/config/rules/config_mgr_help.h"
#include "game/config/rules/system_open_manager.h"
#include "game/config/tables/rows/building_rows.h"
#include "game/config/tables/rows/city_rows.h"
#include "game/core/app/u_appliaction.h"
#include "game/core/ext/text_parsing.h"
#include "game/core/log/debuger.h"
#include "game/core/time/timer_manager.h"
#include "game/data/models/building_info_data.h"
#include "game/data/models/regin_info_data.h"
#include "game/data/player_data_manager.h"
#include "game/env/audio/audio_mgr.h"
#include "game/env/audio/sound_id.h"
#include "game/guide/guide_runer.h"
#include "game/net/call.h"
#include "game/risker/windows/work/ui_assign_risker.h"
#include "game/ui/uui_manager.h"
#include "game/ui/uui_tip_drawer.h"

namespace game {
namespace {

// So long a finished building may be admired before the next notice covers it.
constexpr float kAdmireSeconds = 3;
constexpr float kUnlockWindowDelay = 0.15f;
// An entry with this value in a block's list of conditions stands for no condition and is passed
// over.
constexpr int32_t kNoCondition = -1;

// The marker is given this name when placed and is found by it when cleared, so both must use the
// same one.
constexpr std::string_view kAdditionMarker = "BuildingAdditionalFlg";
constexpr Vec3 kAdditionMarkerPosition{2, 2.23f, 0};
constexpr Vec3 kAdditionMarkerScale{1, 5, 1};

// The building must have both its config and its level config, as their ids are what the events
// carry. The gate's own event is fired in every case, the two tutorial events only on request.
void AnnounceEndOfWork(CastleGate& gate, const BuildingInfoData& building, bool tell_tutorial) {
  const int32_t config_id = building.Config()->ID, level_id = building.LevelConfig()->ID;
  gate.FireEvent(CastleGateEvent::EndConstruct, {config_id, level_id});
  if (tell_tutorial) {
    UAppliaction::S().Runner().FireEvent(guide::TGuideEventType::ConstructBuildingEnd, {config_id});
    UAppliaction::S().Runner().FireEvent(guide::TGuideEventType::LevelupBuildingEnd, {level_id});
  }
  UUIManager::S().BlockNotifyWindows(kAdmireSeconds);
}

void ShowCompleted(CastleGate& gate, CastleBuildingView& build) {
  // The record is read again now that the reply has come, so that what is shown is its present
  // state and not the one seen when the request was sent.
  const Shared<BuildingInfoData> building = PlayerDataManager::S().GetBuildingById(build.BuildID());
  if (!building) return;
  if (const auto element = build.Element().As<sim::CastleBuilding>()) {
    gate.Simulater->Per().NotifyConstructFinish(*element);
  }
  CastleGate::RefreshBuildRes(build, building);
  AnnounceEndOfWork(gate, *building, /*tell_tutorial=*/true);
}

// A record that is already DEFAULT after the upgrade has no work left, so its new look and the
// completion are shown at once; otherwise the view only receives the new record. The tutorial
// hears of it here for the lobby alone.
void ShowUpgrade(CastleGate& gate, const Shared<BuildingInfoData>& building) {
  const bool is_lobby = building->HaveFunc(proto::BFT_Lobby);
  const Ref<CastleBuildingView> build = CastlePerceptionView::S().FindBuilding(building->ID());
  if (build) build->SetInfo(building);
  if (build && building->GetBuildingStatus() == proto::DEFAULT) {
    CastleGate::RefreshBuildRes(*build, building);
    build->PlayConstructCompleted();
    AnnounceEndOfWork(gate, *building, /*tell_tutorial=*/is_lobby);
  }
  // Every building but the lobby goes on to ask for builders, whatever its status and even if it
  // has no view.
  if (is_lobby) return;
  UIAssignRisker::AskForBuilders(building->ID());
}

// Matches the block's config id, which is not the id the server requests carry; the result is null
// when no view shows that block.
Ref<CastleRegionView> FindRegionView(int32_t config_id) {
  return CastlePerceptionView::S().FindOneI<CastleRegionView>([&](const CastleRegionView& view) {
    return view.GetReginInfo() && view.GetReginInfo()->config_id() == config_id;
  });
}

// A locked block beside an unlocked one can be unlocked exactly while its conditions hold.
void ReviewNeighbour(int32_t config_id) {
  const Ref<CastleRegionView> view = FindRegionView(config_id);
  if (!view) return;
  const Shared<ReginInfoData> region = view->DataInfo;
  const proto::BlockStatus status = region->blockInfo.block_status();
  // Only the two locked states are reviewed; a block in any other state keeps it.
  if (status != proto::BS_None && status != proto::BS_CAN_UNLOCK) return;
  const bool can_unlock = CastleGate::CheckCastleRegionCondition(config_id, /*show_tips=*/false);
  // This works in both directions: a block offered earlier goes back to BS_None if a condition no
  // longer holds. The status is written into the record the view shares, and the view is then
  // given that record again to show it.
  region->blockInfo.set_block_status(can_unlock ? proto::BS_CAN_UNLOCK : proto::BS_None);
  view->SetInfo(region);
}

void PlaceAdditionMarker(Node& building) {
  const Ref<Node> marker = Instantiate("BuildingExternal/BuildingAdditionalFlg", building);
  // Without a marker the building still counts as found in HadAddition, and clearing it later
  // simply finds nothing to destroy.
  if (!marker) return;
  marker->SetName(std::string(kAdditionMarker));
  marker->SetLocalTransform(kAdditionMarkerPosition, Quat(), kAdditionMarkerScale);
}

}  // namespace

// Once for each piece of work: the tap, its tip, the window and the end of the time may all ask, but work that is
// complete, or whose completion is on its way, is not asked for again.
void CastleGate::RequestCompleteBuilding(Ref<CastleBuildingView> build, int64_t building_id, bool show_wait) {
  const Shared<BuildingInfoData> building = PlayerDataManager::S().GetBuildingById(building_id);
  // An unknown building is not held back by this test; its request is sent and the server decides.
  if (building && building->GetBuildingStatus() == proto::DEFAULT) return;
  // Tested before the sound as well, so that repeated taps during one request stay silent.
  if (IsAsking<proto::C2S_CompleteBuilding>(building_id)) return;
  AudioMgr::S().PlaySound(SoundID::EBuildingComplete);
  proto::C2S_CompleteBuilding request;
  request.add_building_ids(building_id);
  CallOnce(building_id, request, {.masked = show_wait},
           [gate = Ref(this), build](const proto::S2C_CompleteBuilding& reply) {
             if (IsOk(reply.code()) && gate && build) ShowCompleted(*gate, *build);
           });
}

void CastleGate::OnCompleteBuilding(CastleBuildingView& build) {
  AudioMgr::S().PlaySound(SoundID::EShowMenu);
  const Shared<BuildingInfoData> building = PlayerDataManager::S().GetBuildingById(build.BuildID());
  // Only a negative difference counts as finished. At exactly zero, or with time left, the tap
  // plays its sound and asks for nothing.
  if (building && TimerManager::S().DiffTime(building->Info().end_time()) < TimeSpan()) {
    RequestCompleteBuilding(build, building->ID(), /*show_wait=*/true);
  }
}

void CastleGate::RequestUpBuilding(const Shared<BuildingInfoData>& building) {
  proto::C2S_UpBuilding request;
  request.set_id(building->ID());
  request.set_is_use_diamonds(true);
  // Only the id is kept for the reply, since ApplyUpgrade returns the record as it is after the
  // upgrade. That data is applied even if the gate has gone by then; just the showing is left out.
  Call(request, kMasked, [gate = Ref(this), id = building->ID()](const proto::S2C_UpBuilding& reply) {
    if (!IsOk(reply.code())) return;
    const Shared<BuildingInfoData> upgraded = PlayerDataManager::S().ApplyUpgrade(id, reply);
    if (gate && upgraded) ShowUpgrade(*gate, upgraded);
  });
}

void CastleGate::RefreshBuildRes(CastleBuildingView& build, const Shared<BuildingInfoData>& building) {
  // Read before the resources are exchanged and set again straight after, without delay, so that
  // the building faces the same way under its new look.
  const proto::Rotation rotation = build.RotationType();
  const Ref<BuildingInspector> inspector =
      CastlePerceptionView::SetBuildResources(build, *building->Config(), *building->LevelConfig());
  build.SetRotation(rotation, /*no_delay=*/true);
  build.SetInfo(building);
  if (inspector) inspector->ResetCurveParent();
}

// The records serve only for their ids; what is shown comes from PlayerDataManager, so that must
// be brought up to date before this is called. Ids without a placed view or without data are
// passed over, and the windows are refreshed once at the end.
void CastleGate::RefreshBuild(std::span<const proto::BuildingInfo> records) {
  const CastlePerceptionView& views = CastlePerceptionView::S();
  if (!views.IsReady()) return Debuger::LogWaring("CastlePerceptionView.S.AllBuild is null!");
  for (const proto::BuildingInfo& record : records) {
    const Ref<CastleBuildingView> build = views.FindPlacedBuilding(record.id());
    const Shared<BuildingInfoData> building = PlayerDataManager::S().GetBuildingById(record.id());
    if (build && building) build->SetInfo(building);
  }
  UUIManager::S().UpdateUIData();
}

// The old record is needed because the building already holds its new level. The lines are drawn
// again only when the two levels differ in CanMove: from fixed to movable refreshes them, from
// movable to movable does not. Without an old record they stay as they are.
void CastleGate::UpdateBuilding(const Shared<BuildingInfoData>& building, Ptr<const proto::BuildingInfo> old) {
  if (const Ref<CastleBuildingView> build = CastlePerceptionView::S().FindBuilding(building->ID())) {
    build->SetInfo(building);
  }
  const auto old_level = old ? FindRow<row::BuildingLevel>(old->building_level_id()) : nullptr;
  if (old_level && old_level->CanMove != building->LevelConfig()->CanMove) CastleGridManager::S().RefreshLine();
}

// Each call replaces the result of the one before, so markers do not pile up when the rect
// changes. A building counts if its own rect meets the given one and its config id is in the list;
// one such building is enough for true.
bool CastleGate::HadAddition(CellRect rect, int32_t zone, std::string_view effect_building_ids) {
  ClearAdditionalBuilding();
  const std::vector<int32_t> kinds = ToSplitInt(effect_building_ids);
  for (const Ref<CastleBuildingView>& build : CastlePerceptionView::S().GetIntersectedItems(zone, rect)) {
    if (!rect.IntersectWith(build->Rect()) || std::ranges::find(kinds, build->Config()->ID) == kinds.end()) continue;
    additional_buildings_.push_back(build);
    PlaceAdditionMarker(build->GetNode());
  }
  return !additional_buildings_.empty();
}

void CastleGate::ClearAdditionalBuilding() {
  // The list is emptied before the loop, and buildings that have gone are skipped. The markers are
  // destroyed at once because HadAddition may place new ones of the same name right afterwards.
  for (const Ref<CastleBuildingView>& build : std::exchange(additional_buildings_, {})) {
    if (const Ref<Node> marker = build ? build->GetNode().Find(kAdditionMarker) : nullptr) marker->DestroyNow();
  }
}

// Takes the block's own id, not its config id. Success only plays the sound here; the block's
// state is not touched.
void CastleGate::RequestCompleteRegion(int64_t region_id) {
  proto::C2S_CompletedUnLockBlock request;
  request.set_block_id(region_id);
  Call(request, kNoErrorTip, [](const proto::S2C_CompletedUnLockBlock& reply) {
    if (IsOk(reply.code())) AudioMgr::S().PlaySound(SoundID::S_REGION_COMPLETED);
  });
}

// Every condition must hold, and the first that fails ends the search, so the player is told of
// one at a time. With the list -1, 12, 15, where 12 is met and 15 is not, -1 is skipped, 12 passes
// and 15 gives the tip and false. An empty list gives true.
bool CastleGate::CheckCastleRegionCondition(int32_t config_region_id, bool show_tips) {
  if (!SystemOpenManager::S().IsSystemOpenByName("UnlockBlock", show_tips)) return false;
  const auto config = FindRow<row::UnlockBlock>(config_region_id);
  if (!config) {
    Debuger::LogErrorFormat("No found config UnlockBlock:{0}", config_region_id);
    return false;
  }
  for (const int32_t condition : config->UnlockCondition) {
    if (condition == kNoCondition || ConfigMgrHelp::MatchCondition(condition)) continue;
    // The condition's own words, in the player's language and with its numbers filled in.
    std::string tips;
    if (show_tips) ConfigMgrHelp::TryGetCondition(condition, tips);
    if (!tips.empty()) UUITipDrawer::S().ShowNotify(tips);
    return false;
  }
  return true;
}

Coroutine CastleGate::ShowReginUnlockUI(Ref<CastleRegionView> region) {
  co_await Seconds(kUnlockWindowDelay);
  // The view may have gone during the delay; then no window is opened, but the flag below is still
  // cleared.
  if (region && region->GetReginInfo()) {
    // The block is copied into the callback, because the window comes later and must not depend on
    // the view still being there.
    UUIManager::S().ShowWindowsAsync<UUIUnlockCondition>(
        [block = *region->GetReginInfo()](UUIUnlockCondition& window) {
          window.SetUnlockRegionId(block.config_id(), block.id());
        },
        {.AutoClose = true});
  }
  // The flag stays set for one more frame after the window is asked for.
  co_await NextFrame();
  IsOpenRegin = false;
}

void CastleGate::RefreshRegionViewInfo(const Shared<ReginInfoData>& region) {
  if (const Ref<CastleRegionView> view = FindRegionView(region->blockInfo.config_id())) view->SetInfo(region);
}

// Unlocking one block can open the way to those beside it, so the neighbours are reviewed only
// when this one is unlocked. It does not spread further: a review makes a neighbour unlockable at
// most, never unlocked.
void CastleGate::UpdateRegion(const Shared<ReginInfoData>& region) {
  RefreshRegionViewInfo(region);
  if (region->blockInfo.block_status() != proto::BS_UNLOCKED) return;
  for (const int32_t id : CastleGridManager::S().GetConnectReginIDs(region->blockInfo.config_id())) ReviewNeighbour(id);
}

}  // namespace game
