/*
 * Holds a flag that callers read and set through the reference they get, and finds the last map in
 * the table with an explore point whose commission is present.
 */
#include "game/commission/windows/ui_world_map.h"

#include "engine/base/global.h"
#include "game/commission/commission_manager.h"
#include "game/commission/windows/ui_explore_mode.h"
#include "game/config/rows.h"
#include "game/config/tables/rows/level_rows.h"
#include "game/config/tables/rows/system_rows.h"

namespace game {

bool& UIWorldMap::popExploreMode() {
  struct Flag {
    bool is_set = false;
  };
  return Global<Flag>().is_set;
}

int32_t UIWorldMap::LastestMapId() {
  const auto is_offered = [](Ptr<const row::ExplorePointData> point) {
    return bool(CommissionManager::S().GetCommission(point->UnlockGameID));
  };
  int32_t latest = 0;
  for (const auto map : AllRows<row::MapData>()) {
    // There is no early exit, so table order decides: with maps 1 and 3 offered, 3 wins.
    if (std::ranges::any_of(UIExploreMode::GetCurrentDataListByMap(map->ID), is_offered)) latest = map->ID;
  }
  return latest;
}

}  // namespace game
