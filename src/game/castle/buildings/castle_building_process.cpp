/*
 * Draws the tips over castle buildings frame by frame: the countdown of work, the goods that are
 * ready and the reason why production stands still. Each OnUpdate fetches the record through the
 * view on the same node, gives up when the record, the camera or a point in sight is missing, and
 * hands the rest to UUITipDrawer. A widget keeps the id the drawer returns and passes it back at
 * the next draw. The countdown and the stop reason also call back and destroy themselves once
 * their part is done.
 */
#include "engine/render/camera/camera.h"
#include "game/castle/buildings/building_top_widget.h"
#include "game/castle/buildings/castle_building_view.h"
#include "game/castle/gates/castle_gate.h"
#include "game/config/tables/rows/building_rows.h"
#include "game/core/app/u_appliaction.h"
#include "game/core/time/timer_manager.h"
#include "game/data/models/building_info_data.h"
#include "game/data/player_data_manager.h"
#include "game/social/roam/cruise_mgr.h"
#include "game/ui/ui_utils.h"
#include "game/ui/uui_tip_drawer.h"

namespace game {

void BuildingTopWidgetBase::OnCreated() { building = GetNode().Get<CastleBuildingView>(); }

Ptr<const BuildingInfoData> BuildingTopWidgetBase::Record() const {
  return building ? building->DataInfo.get() : nullptr;
}

Ptr<const BuildingInfoData> BuildingTopWidgetBase::RecordWhileNotRoaming() const {
  return CruiseMgr::S().InCruise() ? nullptr : Record();
}

std::optional<Vec3> TipPointOver(const CastleBuildingView& building) {
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return std::nullopt;
  const Vec3 point = camera->WorldToViewport(building.WorldTop());
  // A point behind the camera has a z of zero or less and may still have x and y within the view,
  // so the depth is tested too. The shares run from 0 to 1: (0.5, 0.9) is in sight, (0.5, 1.2) is
  // not.
  if (point.z <= 0 || !CastleBuildingProcess::Viewport.Contains(point)) return std::nullopt;
  return point;
}

namespace {

bool FarEnoughFromTheCamera(const Node& node) {
  const Ref<Camera> camera = Camera::Main();
  // Without a main camera this is false, and the caller draws nothing.
  return camera && glm::distance(camera->GetNode().Position(), node.Position()) >= CastleBuildingProcess::distance;
}

}  // namespace

void CastleBuildingProcess::OnUpdate() {
  const Ptr<const BuildingInfoData> found = Record();
  if (!found) return;
  const BuildingInfoData& record = *found;
  const bool time_is_up = TimerManager::S().DiffTime(record.Info().end_time()) <= TimeSpan();
  // The first house of the guide keeps its countdown widget even when its time is up.
  if (time_is_up && !record.IsFirstBuildHouseForGuide()) {
    // Worked out before Complete, because the callback may give the view another record.
    const bool is_lobby =
        !record.LevelConfig()->FunctionTypes.empty() && record.LevelConfig()->FunctionTypes[0] == proto::BFT_Lobby;
    // Complete uses the callback up; a widget without one only goes, and sends no request for the
    // town hall.
    if (OnCompleted) {
      Complete();
      if (is_lobby) OnSCFinishBuilding();
    }
    Destroy();
  }
  DrawTip();
}

void CastleBuildingProcess::DrawTip() {
  // Fetched anew, since the callback run by OnUpdate may have changed the view's record.
  const Ptr<const BuildingInfoData> found = Record();
  if (!found || !FarEnoughFromTheCamera(GetNode())) return;
  const std::optional<Vec3> point = TipPointOver(*building);
  if (!point) return;
  const BuildingInfoData& record = *found;
  const proto::BuildingInfo& info = record.Info();
  // A building under construction counts down to its own level, any other to the next one. Without
  // a row there is no full time to measure against, so no tip.
  const auto level = record.GetBuildingStatus() == proto::CREATE ? record.LevelConfig() : record.NextLevelConfig();
  if (!level) return;
  const TimeSpan full = TimeSpan::FromSeconds(PlayerDataManager::S().GetBuildingTime(level));
  id = UUITipDrawer::S().DrawProcessState(id, info.id(), info.risker_id(), building->IsSelected,
                                          ProcessViewType::Building, TimerManager::S().DiffTime(info.end_time()), full,
                                          info.end_time(), *point);
}

// Lines show what they made once the building stands, or while it is raised a level; a shop or a mine always has the
// tip, which shows its gold or ore once there is some.
void CastleBuildingProduceList::OnUpdate() {
  const Ptr<const BuildingInfoData> found = RecordWhileNotRoaming();
  if (!found) return;
  const BuildingInfoData& record = *found;
  const proto::BuildingStatus status = record.GetBuildingStatus();
  const bool lines = !record.ProductionList().empty() && (status == proto::DEFAULT || status == proto::UP);
  if (!lines && !record.HaveFunc(proto::BFT_Sell) && !record.HaveFunc(proto::BFT_Collect)) return;
  if (!UIUtils::CheckCameraDistance(GetNode())) return;
  if (const std::optional<Vec3> point = TipPointOver(*building)) {
    id = UUITipDrawer::S().DrawProductList(id, *building, *point);
  }
}

void CastleBuildingStopReasonProcess::OnUpdate() {
  const Ptr<const BuildingInfoData> found = RecordWhileNotRoaming();
  if (!found) return;
  const BuildingInfoData& record = *found;
  // Any one of the three reasons keeps the tip; the widget ends when none is left.
  if (!record.IsNoWorker() && !record.IsStopProduct() && !record.IsNoCollect()) {
    Complete();
    Destroy();
    return;
  }
  // Goods that wait to be collected have the tip over the building to themselves.
  if (building->HasProduct(record)) return;
  if (!FarEnoughFromTheCamera(GetNode()) || !UIUtils::CheckCameraDistance(GetNode())) return;
  if (const std::optional<Vec3> point = TipPointOver(*building)) {
    id = UUITipDrawer::S().DrawStopReason(id, *building, *point);
  }
}

void CastleBuildingProcess::OnSCFinishBuilding() {
  if (const auto castle = UAppliaction::Get<CastleGate>(); castle && building) {
    castle->RequestCompleteBuilding(building, building->BuildID(), /*show_wait=*/true);
  }
}

}  // namespace game
