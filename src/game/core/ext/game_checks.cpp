/*
 * Compares config rows with a wanted type, and tests whether the player's diamonds cover a price.
 */
#include "game/core/ext/game_checks.h"

#include "game/config/rows.h"
#include "game/config/tables/rows/building_rows.h"
#include "game/config/tables/rows/constant_rows.h"
#include "game/config/tables/rows/item_rows.h"
#include "game/data/player_data_manager.h"
#include "game/ui/windows/uui_single_icon_tip_utils.h"

namespace game {

bool IsEditType(const row::BuildingData& building, proto::BuildingEditType type) { return building.EditType == type; }

bool IsType(const row::Item& item, proto::ItemType type) { return item.Type == type; }

bool CheckDiamond(int64_t needed, std::function<void()> callback) {
  const int64_t owned = PlayerDataManager::S().GetItemNumByType(Constants()->DIAMONDID);
  // A price of 0 or less passes whatever is owned, and the callback is then dropped without
  // running. With 30 owned and 50 needed, the tip is given 20.
  if (needed <= 0 || owned >= needed) return true;
  UUISingleIconTipUtils::ShowDiamondNotEnough(needed - owned, std::move(callback));
  return false;
}

}  // namespace game
