#pragma once

#include "game/config/tables/rows/rows_fwd.h"
#include "game/core/prelude.h"
#include "game/net/wire/schema.h"

namespace game {

// A stack in one of the player's bags.
struct ItemData {
  explicit ItemData(const proto::Item& item);

  int64_t ID() const { return Item.id(); }
  int32_t Type() const { return Item.type(); }
  int32_t ConfigID() const { return Item.type(); }
  int32_t Num() const { return Item.num(); }
  proto::BarnType barnType() const { return Item.barn_type(); }
  int32_t Index() const { return Item.index(); }

  proto::Item Item;
  Ptr<const row::Item> Config;  // none for an unknown type
};

}  // namespace game
