/*
 * Joins a piece of equipment with its table row, starting from an equipment record or a bag item.
 */
#include "game/data/models/equip_data.h"

#include "game/config/rows.h"
#include "game/config/tables/rows/item_rows.h"

namespace game {

EquipData::EquipData(const proto::EquipmentInfo& info)
    : EquipInfo(MakeShared<proto::EquipmentInfo>(info)), Config(FindRow<row::Equip>(info.config_id())) {}

EquipData::EquipData(const proto::Item& item) : Config(FindRow<row::Equip>(item.type())) {
  // The row decides: a type without an equipment row leaves both pointers none.
  if (Config) EquipInfo = MakeShared<proto::EquipmentInfo>(item.equipment_info());
}

}  // namespace game
