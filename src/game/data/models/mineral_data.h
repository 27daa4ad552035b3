#pragma once

#include "game/config/tables/rows/rows_fwd.h"
#include "game/core/prelude.h"

namespace game {

// A mineral point, as far as the player's mountains offer it.
struct MineralData {
  MineralData(int32_t count, Ptr<const row::MineralPoint> point);

  // What one gathering yields, before the bonuses of the building and its workers.
  int32_t GetProduceNum() const;

  // The mountains that offer it.
  int32_t Count;
  Ptr<const row::MineralPoint> Data;
  // May be none.
  Ptr<const row::Item> item;
};

}  // namespace game
