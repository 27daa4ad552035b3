// Prices in diamonds. The client shows them and the server charges them, so both compute them here, in single
// precision.
#pragma once

#include <cstdint>

#include "game/config/tables/rows_fwd.h"

namespace game {

class TableStore;

// For buying that many of an item. 0 for an item that cannot be bought.
int64_t DiamondsForItem(const TableStore& tables, int32_t item_id, int64_t count);
// For having that much of a shop's yield at once.
int32_t DiamondsForYield(const row::MoneyExchange& rate, float count);
// For ending a timer that has so long to run.
int32_t DiamondsForTime(const TableStore& tables, double seconds_left);

}  // namespace game
