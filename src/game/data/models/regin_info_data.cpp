/*
 * Stores a block's record with its unlock row, looked up again on every update.
 */
#include "game/data/models/regin_info_data.h"

#include "game/config/rows.h"
#include "game/config/tables/rows/city_rows.h"

namespace game {

void ReginInfoData::SetReginInfo(const proto::BlockInfo& info) {
  cfgInfo = FindRow<row::UnlockBlock>(info.config_id());
  blockInfo = info;
}

}  // namespace game
