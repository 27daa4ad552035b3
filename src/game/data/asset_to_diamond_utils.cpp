/*
 * Prices missing items in diamonds by the current config tables; a map is priced item by item and
 * summed, so an empty map costs 0.
 */
#include "game/data/asset_to_diamond_utils.h"

#include "game/config/rows.h"
#include "game/config/tables/prices.h"

namespace game {

int64_t AssetToDiamondUtils::AssetsToDiamonds(int32_t item_id, int64_t count) {
  return DiamondsForItem(*ExcelToJSONConfigManager::Current(), item_id, count);
}

int64_t AssetToDiamondUtils::AssetsToDiamonds(const tsl::ordered_map<int32_t, int64_t>& assets) {
  int64_t sum = 0;
  for (const auto& [item_id, count] : assets) sum += AssetsToDiamonds(item_id, count);
  return sum;
}

}  // namespace game
