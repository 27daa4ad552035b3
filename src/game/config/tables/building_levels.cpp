/*
 * Finds a building's level row through a hash index that TableStore derives from the rows, instead
 * of searching the table on each call.
 */
#include "game/config/tables/building_levels.h"

#include <limits>
#include <unordered_map>

#include "game/config/tables/rows/building_rows.h"
#include "game/config/tables/table_store.h"

namespace game {
namespace {

// Each kind's levels by number, made once from the rows and kept beside them.
class BuildingLevelIndex {
 public:
  explicit BuildingLevelIndex(const TableStore& tables) {
    for (const auto level : tables.GetConfigs<row::BuildingLevel>()) {
      by_number_.try_emplace(Key(level->BuidlingID, level->Level), level);  // the first in file order stays
    }
  }

  engine::Ptr<const row::BuildingLevel> Find(int32_t building, int64_t level) const {
    // A level beyond 32 bits must be turned away before the cast, which would otherwise fold it
    // onto another level: 4294967297 would find level 1.
    if (level < std::numeric_limits<int32_t>::min() || level > std::numeric_limits<int32_t>::max()) return nullptr;
    const auto found = by_number_.find(Key(building, static_cast<int32_t>(level)));
    return found == by_number_.end() ? nullptr : found->second;
  }

 private:
  // The building fills the upper half and the level the lower: building 3, level 2 gives
  // 0x0000000300000002. Casting the level to unsigned first keeps a negative one from spilling
  // into the building's half.
  static uint64_t Key(int32_t building, int32_t level) {
    return uint64_t{static_cast<uint32_t>(building)} << 32 | static_cast<uint32_t>(level);
  }

  std::unordered_map<uint64_t, engine::Ptr<const row::BuildingLevel>> by_number_;
};

}  // namespace

engine::Ptr<const row::BuildingLevel> FindBuildingLevel(const TableStore& tables, int32_t building, int64_t level) {
  return tables.Derive<BuildingLevelIndex>().Find(building, level);
}

}  // namespace game
