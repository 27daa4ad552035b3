/*
 * Joins a mineral point with its item row and computes one gathering's yield.
 */
#include "game/data/models/mineral_data.h"

#include "game/config/rows.h"
#include "game/config/tables/rows/city_rows.h"
#include "game/config/tables/rows/item_rows.h"

namespace game {

// `point` is read at once, so it must not be none.
MineralData::MineralData(int32_t count, Ptr<const row::MineralPoint> point)
    : Count(count), Data(point), item(FindRow<row::Item>(point->MineralID)) {}

int32_t MineralData::GetProduceNum() const { return Count * Data->ProduceSpeed; }

}  // namespace game
