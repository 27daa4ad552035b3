// What others ask about the explore points, whether the map is open or not.
#include "game/commission/commission_info_data.h"
#include "game/commission/commission_manager.h"
#include "game/commission/windows/ui_explore_mode.h"
#include "game/config/rows.h"
#include "game/config/tables/level_rows.h"
#include "game/config/tables/system_rows.h"
#include "game/core/app/u_appliaction.h"

namespace game {
namespace {

// Every query here goes through this test, so points of other races are never returned.
bool IsForPlayersRace(const row::ExplorePointData& point) { return point.Race == UAppliaction::S().MyRaceType; }

}  // namespace

std::vector<Ptr<const row::ExplorePointData>> UIExploreMode::GetCurrentDataListByMap(int32_t map_id) {
  return FindRows<row::ExplorePointData>(
      [&](const row::ExplorePointData& point) { return point.MapID == map_id && IsForPlayersRace(point); });
}

std::vector<Ptr<const row::ExplorePointData>> UIExploreMode::GetCurrentDataList() {
  return GetCurrentDataListByMap(UAppliaction::S().SceneID());
}

// UnlockGameID ties a point to the commission with that configuration id, the same link
// GetUnlockFog follows the other way.
Ptr<const row::ExplorePointData> UIExploreMode::GetPointDataByCommissionID(int32_t config_id) {
  return FindRow<row::ExplorePointData>(
      [&](const row::ExplorePointData& point) { return point.UnlockGameID == config_id && IsForPlayersRace(point); });
}

// The first point whose commission has unlocked its fog decides the answer; later points are not
// looked at. An area with LevelFog 7, 8 gives 7.
int32_t UIExploreMode::GetUnlockFog(int32_t map_id) {
  for (const auto point : GetCurrentDataListByMap(map_id)) {
    const auto commission = CommissionManager::S().GetCommission(point->UnlockGameID);
    if (!commission || !commission->IsFogUnlockSuccess()) continue;
    const auto area = FindRow<row::SceneArea>(point->SceneAreaID);
    // A missing area or an empty LevelFog gives 0, the same answer as when no fog has been
    // unlocked.
    return area && !area->LevelFog.empty() ? area->LevelFog.front() : 0;
  }
  return 0;
}

}  // namespace game
