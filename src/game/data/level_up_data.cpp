/*
 * Compares two city levels through the config tables and lists what the step brings: buildings,
 * further copies of them, and goods. Building entries are made in two passes, first by the level
 * within reach and then by the number allowed, where the second pass amends entries of the first.
 * GenerateChangeData then appends the goods and sorts the whole. The result also depends on the
 * player's race and on the conditions met at the time of the call.
 */
#include "game/data/level_up_data.h"

#include "game/config/rows.h"
#include "game/config/rules/config_mgr_help.h"
#include "game/config/tables/building_limits.h"
#include "game/config/tables/rows/building_rows.h"
#include "game/config/tables/rows/city_rows.h"
#include "game/config/tables/rows/item_rows.h"
#include "game/config/tables/rows/story_rows.h"
#include "game/core/app/u_appliaction.h"
#include "game/core/log/debuger.h"
#include "game/data/player_data_manager.h"

namespace game {
namespace {

using ChangeGenerator = InstituteLevelUpChangeDataGenerator;

constexpr int32_t kCityLevelConditionType = 1;
constexpr int32_t kEveryRace = -1;

// In the order in which they are listed.
enum class BuildingNews { kAvailable, kMoreCopies, kHigherLevel, kNothing };

bool IsForPlayersRace(int32_t race) { return race == kEveryRace || race == UAppliaction::S().MyRaceType; }

// Walks the level rows instead of the building rows, so a building qualifies as soon as the
// condition of one of its levels is met. Each is kept once, in the order of its first qualifying
// row; a level whose building row is missing is logged and passed over.
std::vector<Ptr<const row::BuildingData>> AnnouncedBuildings() {
  std::vector<Ptr<const row::BuildingData>> buildings;
  for (const auto level : AllRows<row::BuildingLevel>()) {
    const auto building = FindRow<row::BuildingData>(level->BuidlingID);
    if (!building) {
      Debuger::LogErrorFormat("BuildingLevel No BuildingData, BuildingLevelID: {0}", level->ID);
    } else if (!Contains(buildings, building) && building->IsShowInlevelUp == 1 && IsForPlayersRace(building->Race) &&
               ConfigMgrHelp::MatchCondition(level->LevelUpCondition)) {
      buildings.push_back(building);
    }
  }
  return buildings;
}

// Leaves both counts at 0; AddCountChanges fills them in where the limit grows.
LevelUpData BuildingEntry(Ptr<const row::BuildingData> building, int32_t old_level, int32_t new_level) {
  return {.ConfigId = building->ID,
          .LastLevel = ChangeGenerator::GetCurBuildingMaxLevel(building->ID, old_level),
          .CurLevel = ChangeGenerator::GetCurBuildingMaxLevel(building->ID, new_level),
          .buildingData = building};
}

// ConfigId is an item id here but a building id in building entries, so the two kinds stay in
// separate lists while entries are looked up by it.
LevelUpData GoodsEntry(Ptr<const row::Item> item) {
  return {.eShowType = ShowChangeType::ENewGrain, .ConfigId = item->ID, .itemData = item};
}

void AddCountChanges(std::vector<LevelUpData>& entries, int32_t old_level, int32_t new_level) {
  const BuildingLimits& limits = BuildingLimits::Of(*ExcelToJSONConfigManager::Current());
  for (const int32_t level_id : limits.LevelIds()) {
    const auto level = FindRow<row::BuildingLevel>(level_id);
    // A limit that is not written for a city level counts as 0 copies.
    const int32_t before = limits.Written(old_level, level_id).value_or(0);
    const int32_t after = limits.Written(new_level, level_id).value_or(0);
    // Only limits on a building's first level speak of the number of copies. A limit that stays or
    // shrinks is no news.
    if (!level || level->Level > 1 || before >= after) continue;
    auto entry = std::ranges::find(entries, level->BuidlingID, &LevelUpData::ConfigId);
    if (entry == entries.end()) {
      const auto building = FindRow<row::BuildingData>(level->BuidlingID);
      // Reached only for buildings that the first pass did not list. One that had copies before is
      // listed even if it is not marked for showing; one that had none needs the mark.
      if (!building || !IsForPlayersRace(building->Race) || (before == 0 && building->IsShowInlevelUp != 1)) continue;
      // The iterator is taken from insert, as growing the vector invalidates the old one.
      entry = entries.insert(entries.end(), BuildingEntry(building, old_level, new_level));
    }
    entry->LastNum = before;
    entry->CurNum = after;
  }
}

// The order of the tests decides when several hold: going from 1 copy to 2 and from level 3 to 4
// counts as more copies.
BuildingNews NewsOf(const LevelUpData& entry) {
  if (entry.IsNewUnLock()) return BuildingNews::kAvailable;
  if (entry.IsNumIncrease()) return BuildingNews::kMoreCopies;
  return entry.IsLevelIncrease() ? BuildingNews::kHigherLevel : BuildingNews::kNothing;
}

// The higher rank first, and then the higher id.
template <class Row>
int CompareRank(const Row& a, const Row& b) {
  // The operands are swapped to sort downwards: for ranks 5 and 3 this compares 3 with 5, which
  // gives -1 and puts the 5 first.
  const auto order = std::pair(b.Rank, b.ID) <=> std::pair(a.Rank, a.ID);
  return (order > 0) - (order < 0);
}

}  // namespace

std::string LevelUpData::ToString() const {
  // Without a building the item is dereferenced, so an entry needs one of the two before it is
  // logged.
  return TextUtility::Format("{0} lastNum {1}, curNum {2}, lastLevel {3}, curLevel {4}, rank {5}", eShowType, LastNum,
                             CurNum, LastLevel, CurLevel, buildingData ? buildingData->Rank : itemData->Rank);
}

std::vector<LevelUpData> ChangeGenerator::GenerateChangeData(int32_t old_level, int32_t new_level) {
  std::vector<LevelUpData> entries = GenerateBuildingStateChangeData(old_level, new_level);
  std::ranges::copy(GenerateItemStateChangeData(new_level), std::back_inserter(entries));
  // Stable, so entries that compare as equal keep the order in which they were made.
  std::ranges::stable_sort(entries, [](const auto& a, const auto& b) { return LevelUpDataSortMethod(a, b) < 0; });
  if (Global<DebugerConfig>().LogSwitch) {
    for (const LevelUpData& entry : entries) Debuger::Log(entry.ToString());
  }
  return entries;
}

std::vector<LevelUpData> ChangeGenerator::GenerateBuildingStateChangeData(int32_t old_level, int32_t new_level) {
  std::vector<LevelUpData> entries;
  for (const auto building : AnnouncedBuildings()) {
    const LevelUpData entry = BuildingEntry(building, old_level, new_level);
    // From -1 to 1 is a new building and from 2 to 3 a higher one; 2 to 2 is dropped here, though
    // the second pass may still add it for its count.
    if (entry.LastLevel < entry.CurLevel) entries.push_back(entry);
  }
  AddCountChanges(entries, old_level, new_level);
  return entries;
}

// Goods that the level opens by their recipes' own level and those its row rewards; a good reached both ways, or by
// two recipes, is one entry, so that the ceremony shows each once.
std::vector<LevelUpData> ChangeGenerator::GenerateItemStateChangeData(int32_t new_level) {
  std::vector<LevelUpData> entries;
  const auto add = [&entries](Ptr<const row::Item> item) {
    if (std::ranges::none_of(entries, [&](const LevelUpData& entry) { return entry.ConfigId == item->ID; }))
      entries.push_back(GoodsEntry(item));
  };
  for (const auto recipe : AllRows<row::RecipeItem>()) {
    // Equality, not a range: a step from 3 to 5 lists the recipes of 5 and not those of 4.
    if (recipe->CityLevel != new_level || !IsForPlayersRace(recipe->Race)) continue;
    const auto item = FindRow<row::Item>(recipe->RecipeItemID);
    if (item && item->Type == proto::IT_PRODUCT) add(item);
  }
  const auto city = PlayerDataManager::S().GetCityLevelConfig(new_level);
  // Without a row for the city level, the goods found by recipe still stand.
  if (!city) return entries;
  // Rewards are taken as the row names them, without the tests for race and item type above.
  for (const int32_t id : city->RewardRecipeItems) {
    const auto recipe = FindRow<row::RecipeItem>(id);
    if (const auto item = recipe ? FindRow<row::Item>(recipe->RecipeItemID) : nullptr) add(item);
  }
  return entries;
}

// Climbs the building's rows in table order and stops at the first one out of reach, so it relies
// on those rows standing in rising order. If levels 1, 2 and 3 ask for city levels 1, 3 and 5,
// city level 4 gives 2. When the first row already fails, the result is kUnreachable.
int32_t ChangeGenerator::GetCurBuildingMaxLevel(int32_t building_id, int32_t city_level) {
  int32_t highest = LevelUpData::kUnreachable;
  for (const auto level : AllRows<row::BuildingLevel>()) {
    if (level->BuidlingID != building_id) continue;
    if (const auto condition = FindRow<row::Condition>(level->LevelUpCondition)) {
      // A condition of another type, or one with an empty type column, also ends the climb; a row
      // without a condition is open.
      if (condition->ConditionTypes.Or(0) != kCityLevelConditionType || city_level < condition->ParamA.Or(0)) break;
    }
    highest = std::max(highest, level->Level);
  }
  return highest;
}

int ChangeGenerator::LevelUpDataSortMethod(const LevelUpData& a, const LevelUpData& b) {
  if (&a == &b) return 0;
  if (a.eShowType != b.eShowType) return a.eShowType < b.eShowType ? -1 : 1;
  if (a.eShowType == ShowChangeType::ENewGrain) return CompareRank(*a.itemData, *b.itemData);
  // Relies on the enumerators standing in display order.
  if (NewsOf(a) != NewsOf(b)) return NewsOf(a) < NewsOf(b) ? -1 : 1;
  if (NewsOf(a) != BuildingNews::kNothing) return CompareRank(*a.buildingData, *b.buildingData);
  Debuger::LogError("unknown sort order");
  return 0;
}

}  // namespace game
