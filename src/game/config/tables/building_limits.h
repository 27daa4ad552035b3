// How many buildings the city level allows. The client shows these limits and the server holds players to them, so
// both read them here, from the table `BuildingNum`: its row 1 lists level-row ids, and the row of each city level has,
// at the same places, how many buildings of that level row it allows.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace game {

class TableStore;

// What the table writes, and what the limits below answer, for no limit. A city level that the table has no row for
// sets no limit either.
inline constexpr int32_t kNoBuildingLimit = -1;

// How many of a kind may stand when one more is to be built, by the kind's first level row: no limit also for a level
// row that the table does not list.
int32_t NewBuildingsAllowed(const TableStore& tables, int32_t city_level, int32_t first_level_id);
// How many of a kind may stand at or be on their way to the level row, when one more is to go up to it: 0 for a level
// row that the table does not list.
int32_t UpgradesAllowed(const TableStore& tables, int32_t city_level, int32_t level_id);

// The table by city level, made once from the rows and kept as long as they are.
class BuildingLimits {
 public:
  explicit BuildingLimits(const TableStore& tables);
  static const BuildingLimits& Of(const TableStore& tables);

  // The level-row ids of row 1, in its order; one that it repeats is logged and counts at its first place.
  const std::vector<int32_t>& LevelIds() const { return level_ids_; }
  bool HasCityLevel(int32_t city_level) const { return by_city_level_.contains(city_level); }
  // The count as written, none where the city level has no row or the level row is not listed.
  std::optional<int32_t> Written(int32_t city_level, int32_t level_id) const;
  // The first city level, counting up from 1 while the table has rows, that allows one or more; -1 for none.
  int32_t FirstLevelAllowing(int32_t level_id) const;
  // The lowest city level from `from` on whose row allows more than `have`, or -1.
  int32_t LevelAllowingMore(int32_t from, int32_t level_id, int32_t have) const;

 private:
  std::vector<int32_t> level_ids_;
  std::map<int32_t, std::map<int32_t, int32_t>> by_city_level_;  // city level → level row id → count
};

}  // namespace game
