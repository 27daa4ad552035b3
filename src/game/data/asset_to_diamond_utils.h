#pragma once

#include <tsl/ordered_map.h>

#include <cstdint>

namespace game {

// What missing items cost in diamonds.
struct AssetToDiamondUtils {
  static int64_t AssetsToDiamonds(int32_t item_id, int64_t count);
  // Of counts by item id, each rounded up on its own.
  static int64_t AssetsToDiamonds(const tsl::ordered_map<int32_t, int64_t>& assets);
};

}  // namespace game
