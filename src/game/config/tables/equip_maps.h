// What an equipment map has earned by how often it was used. The client shows it and the server charges by it.
#pragma once

#include <tsl/ordered_map.h>

#include <cstdint>

#include "game/config/tables/table_store.h"

namespace game {

// The kinds of `EquipMapReward`.
enum class MapRewardType : int32_t { kLessMaterial = 1, kBetterEquipment = 2, kFurtherMap = 3, kExtraBonus = 4 };

// The materials saved at each making, by item, once the map has been used `times` times: the sum of the reductions
// whose make count has been reached.
tsl::ordered_map<int32_t, int32_t> MaterialReductions(const TableStore& tables, const row::EquipMap& map,
                                                      int32_t times);

// The series that the equipment belongs to, or 0.
int32_t EquipSeriesOf(const TableStore& tables, int32_t equip_id);

}  // namespace game
