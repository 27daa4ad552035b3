// Prices in diamonds. The client shows them and the server charges them, so both compute them here, in single
// precision.
#pragma once

#include <cstdint>

#include "game/config/tables/rows/rows_fwd.h"

namespace game {

class TableStore;

// What besides its time decides the price of ending a timer at once. An id that does not apply is -1.
struct FinishFacts {
  int32_t item_id = -1;               // what the timer makes, sells or gathers
  int32_t produced = 0;               // how many of that item the player has produced so far
  int32_t constructed_id = -1;        // the kind of building under construction
  int32_t built_by_player = 0;        // copies of that kind that did not come with the city, this one included
  int32_t upgraded_id = -1;           // the kind of building being upgraded
  bool kind_reached_level_2 = false;  // some copy of that kind is already at level 2 or above
};

// For buying that many of an item. 0 for an item that cannot be bought.
int64_t DiamondsForItem(const TableStore& tables, int32_t item_id, int64_t count);
// For having that much of a shop's yield at once.
int32_t DiamondsForYield(const row::MoneyExchange& rate, float count);
// For ending a timer that has so long to run.
int32_t DiamondsForTime(const TableStore& tables, double seconds_left);
// For ending a timer at once: nothing for the first sales, productions, constructions and upgrades that the constants
// list, or else by the time left.
int32_t DiamondsToFinish(const TableStore& tables, double seconds_left, const FinishFacts& facts);
// An item that the constants give away until it has been produced once: its first sale and its first finish are free.
bool IsFirstSaleFree(const TableStore& tables, int32_t item_id, int32_t produced);

}  // namespace game
