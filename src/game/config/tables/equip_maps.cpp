/*
 * Answers questions about equipment from the table rows alone, keeping no state between calls.
 */
#include "game/config/tables/equip_maps.h"

#include <algorithm>

#include "game/config/tables/rows/item_rows.h"

namespace game {

tsl::ordered_map<int32_t, int32_t> MaterialReductions(const TableStore& tables, const row::EquipMap& map,
                                                      int32_t times) {
  tsl::ordered_map<int32_t, int32_t> saved;
  for (size_t i = 0; i < map.MakeTimes.size(); ++i) {
    if (map.MakeTimes[i] < 1 || map.MakeTimes[i] > times) continue;
    // MapReward pairs with MakeTimes by position; where it is shorter, `Or` gives id 0 instead of
    // throwing.
    const auto reward = tables.GetConfigByID<row::EquipMapReward>(map.MapReward.Or(i));
    if (!reward || reward->Type != static_cast<int32_t>(MapRewardType::kLessMaterial)) continue;
    // Param holds pairs of item and amount: 5, 2, 7, 1 adds 2 for item 5 and 1 for item 7. An odd
    // last entry is ignored.
    for (size_t k = 0; k + 1 < reward->Param.size(); k += 2) saved[reward->Param[k]] += reward->Param[k + 1];
  }
  return saved;
}

int32_t EquipSeriesOf(const TableStore& tables, int32_t equip_id) {
  const auto series = tables.FirstConfig<row::EquipSeries>(
      [&](const row::EquipSeries& each) { return std::ranges::count(each.EquipIDs, equip_id) > 0; });
  return series ? series->ID : 0;
}

}  // namespace game
