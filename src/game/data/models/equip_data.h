#pragma once

#include "game/config/tables/rows/rows_fwd.h"
#include "game/core/prelude.h"
#include "game/net/wire/schema.h"

namespace game {

// A piece of equipment, worn or in the bag.
struct EquipData {
  EquipData() = default;
  explicit EquipData(const proto::EquipmentInfo& info);
  // Stays empty if the item is not equipment.
  explicit EquipData(const proto::Item& item);

  // Either may be none.
  Shared<proto::EquipmentInfo> EquipInfo;
  Ptr<const row::Equip> Config;
};

}  // namespace game
