/*
 * Copies a bag item and joins it with its row; an unknown type is logged but still gives a model.
 */
#include "game/data/models/item_data.h"

#include "game/config/rows.h"
#include "game/config/tables/rows/item_rows.h"
#include "game/core/log/debuger.h"

namespace game {

ItemData::ItemData(const proto::Item& item) : Item(item), Config(FindRow<row::Item>(item.type())) {
  if (!Config) Debuger::LogErrorFormat("Config No found type:{0}", item.type());
}

}  // namespace game
