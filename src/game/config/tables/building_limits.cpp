/*
 * Turns the BuildingNum table into counts by city level and building level id, and answers how
 * many buildings are allowed from them. The header row names the id that each column stands for,
 * and the rows after it hold the counts of one city level each. The free functions reach the
 * derived limits through Of and add the defaults for what is not written.
 */
#include "game/config/tables/building_limits.h"

#include "engine/base/log.h"
#include "game/config/tables/rows/building_rows.h"
#include "game/config/tables/table_store.h"

namespace game {
namespace {

constexpr int32_t kHeaderId = 1;

int32_t Allowed(const TableStore& tables, int32_t city_level, int32_t level_id, int32_t if_unlisted) {
  const BuildingLimits& limits = BuildingLimits::Of(tables);
  // A city level without a row sets no limit at all; if_unlisted applies only when the row exists
  // but the id has no column.
  if (!limits.HasCityLevel(city_level)) return kNoBuildingLimit;
  return limits.Written(city_level, level_id).value_or(if_unlisted);
}

}  // namespace

int32_t NewBuildingsAllowed(const TableStore& tables, int32_t city_level, int32_t first_level_id) {
  return Allowed(tables, city_level, first_level_id, kNoBuildingLimit);
}

// An id without a column allows no upgrade, whereas NewBuildingsAllowed leaves such an id
// unlimited.
int32_t UpgradesAllowed(const TableStore& tables, int32_t city_level, int32_t level_id) {
  return Allowed(tables, city_level, level_id, 0);
}

BuildingLimits::BuildingLimits(const TableStore& tables) {
  const auto header = tables.GetConfigByID<row::BuildingNum>(kHeaderId);
  if (!header) return;
  // Maps each id to its column. When an id is repeated, its first column counts and the later one
  // is only logged.
  std::map<int32_t, size_t> places;
  for (size_t i = 0; i < header->Type.size(); ++i) {
    if (places.emplace(header->Type[i], i).second) {
      level_ids_.push_back(header->Type[i]);
    } else {
      engine::LogError("BuildingNum Have Same ID, BuildingLevelID : {}", header->Type[i]);
    }
  }
  for (const auto row : tables.GetConfigs<row::BuildingNum>([](const auto& each) { return each.ID > kHeaderId; })) {
    const auto [made, is_new] = by_city_level_.try_emplace(row->Level);
    if (!is_new) continue;  // the first row of a city level holds
    auto& counts = made->second;
    // Every city level gets an entry for every listed id, with 0 where its row is shorter than the
    // header.
    for (const auto& [level_id, place] : places) counts[level_id] = row->Type.Or(place, 0);
  }
}

const BuildingLimits& BuildingLimits::Of(const TableStore& tables) { return tables.Derive<BuildingLimits>(); }

std::optional<int32_t> BuildingLimits::Written(int32_t city_level, int32_t level_id) const {
  const auto counts = by_city_level_.find(city_level);
  if (counts == by_city_level_.end()) return std::nullopt;
  const auto count = counts->second.find(level_id);
  if (count == counts->second.end()) return std::nullopt;
  return count->second;
}

int32_t BuildingLimits::FirstLevelAllowing(int32_t level_id) const {
  // Counts up from 1 and stops at the first city level without a row, so levels beyond a gap are
  // not considered.
  for (int32_t city_level = 1; HasCityLevel(city_level); ++city_level) {
    if (Written(city_level, level_id).value_or(0) > 0) return city_level;
  }
  return -1;
}

int32_t BuildingLimits::LevelAllowingMore(int32_t from, int32_t level_id, int32_t have) const {
  // Starts at the first listed level not below from, and passes over gaps. With counts 1, 2, 2, 4
  // at levels 1 to 4, from 2 and have 2 give level 4.
  for (auto counts = by_city_level_.lower_bound(from); counts != by_city_level_.end(); ++counts) {
    const auto count = counts->second.find(level_id);
    // All city levels list the same ids, so one that is absent here is absent from the later
    // levels too.
    if (count == counts->second.end()) return -1;
    if (count->second == kNoBuildingLimit || count->second > have) return counts->first;
  }
  return -1;
}

}  // namespace game
