#include "engine/render/camera/camera.h"
#include "game/castle/buildings/building_top_widget.h"
#include "game/castle/buildings/castle_building_view.h"
#include "game/castle/gates/castle_gate.h"
#include "game/config/tables/rows/building_rows.h"
#include "game/core/app/u_appliaction.h"
#include "game/core/time/timer_manager.h"
#include "game/data/models/building_info_data.h"
#include "game/data/player_data_manager.h"
#include "game/ui/uui_tip_drawer.h"

namespace game {

void CastleBuildingProcess::OnCreated() { building = GetNode().Get<CastleBuildingView>(); }

void CastleBuildingProcess::OnUpdate() {
  if (!building || !building->DataInfo) return;
  const BuildingInfoData& record = *building->DataInfo;
  const bool time_is_up = TimerManager::S().DiffTime(record.Info().end_time()) <= TimeSpan();
  if (time_is_up && !record.IsFirstBuildHouseForGuide()) {
    const bool is_lobby =
        !record.LevelConfig()->FunctionTypes.empty() && record.LevelConfig()->FunctionTypes[0] == proto::BFT_Lobby;
    if (OnCompleted) {
      Complete();
      if (is_lobby) OnSCFinishBuilding();
    }
    Destroy();
  }
  DrawTip();
}

void CastleBuildingProcess::DrawTip() {
  const Ref<Camera> camera = Camera::Main();
  if (!camera || !building || !building->DataInfo) return;
  if (glm::distance(camera->GetNode().Position(), GetNode().Position()) < distance) return;
  const Vec3 point = camera->WorldToViewport(building->WorldTop());
  if (point.z <= 0 || !Viewport.Contains(point)) return;
  const BuildingInfoData& record = *building->DataInfo;
  const proto::BuildingInfo& info = record.Info();
  const auto level = record.GetBuildingStatus() == proto::CREATE ? record.LevelConfig() : record.NextLevelConfig();
  if (!level) return;
  const TimeSpan full = TimeSpan::FromSeconds(PlayerDataManager::S().GetBuildingTime(level));
  id = UUITipDrawer::S().DrawProcessState(id, info.id(), info.risker_id(), building->IsSelected,
                                          ProcessViewType::Building, TimerManager::S().DiffTime(info.end_time()), full,
                                          info.end_time(), point);
}

void CastleBuildingProcess::OnSCFinishBuilding() {
  if (const auto castle = UAppliaction::Get<CastleGate>(); castle && building) {
    castle->RequestCompleteBuilding(building, building->BuildID(), /*show_wait=*/true);
  }
}

}  // namespace game
