/*
 * Answers questions about buildings by combining the config tables with the player's state: how
 * many may be built, what they produce and from what, and which words describe their production.
 * The limits and prices are worked out by helpers that take the current table manager as an
 * argument, while the simpler answers search rows directly. Recipes also depend on the player's
 * race and level, so their lists can change during play.
 */
#include "game/config/rows.h"
#include "game/config/rules/config_mgr_help.h"
#include "game/config/tables/building_limits.h"
#include "game/config/tables/equip_maps.h"
#include "game/config/tables/prices.h"
#include "game/config/tables/rows/building_rows.h"
#include "game/config/tables/rows/city_rows.h"
#include "game/config/tables/rows/item_rows.h"
#include "game/core/app/u_appliaction.h"
#include "game/core/time/timer_manager.h"
#include "game/data/models/building_info_data.h"
#include "game/data/player_data_manager.h"

namespace game {
namespace {

using MaterialValue = ConfigMgrHelp::ProductMatericalValue;

struct ProduceStateWords {
  proto::BuildingProducterStatus state;
  // An empty key means that the state has no word in that column.
  std::string_view goods_state, goods_tip, building_state;
};

constexpr ProduceStateWords kProduceStateWords[] = {
    {proto::NORMAL, "", "UI_Produce_Goods_Tips_Normal", "UI_Produce_State_NoAssign"},
    {proto::PRODUCTER, "UI_Produce_Goods_State_Producing", "UI_Produce_Goods_Tips_Producing", ""},
    {proto::STOP_PRODUCTER, "UI_Produce_Goods_State_Material_Lack", "UI_Produce_Goods_Tips_Material_Lack",
     "UI_Produce_State_LackMaterial"},
    {proto::GOLD_FULL, "UI_Produce_Goods_State_Gold_Full", "UI_Produce_Goods_Tips_Gold_Full",
     "UI_Produce_State_GoldFull"},
    {proto::KNAPSACK_FULL, "UI_Produce_Goods_State_Stroge_Full", "UI_Produce_Goods_Tips_Stroge_Full",
     "UI_Produce_State_StorageFull"},
    {proto::NOT_RISKER, "UI_Produce_Goods_State_Need_Risker", "UI_Produce_Goods_Tips_Need_Risker",
     "UI_Produce_State_NoRisker"},
};

// The column is a pointer to member, so one search serves the three public getters below. An
// unknown state and an empty key both give an empty string, without a lookup of the word.
std::string WordOfState(proto::BuildingProducterStatus state, std::string_view ProduceStateWords::* column) {
  const auto* words = std::ranges::find(kProduceStateWords, state, &ProduceStateWords::state);
  if (words == std::end(kProduceStateWords) || (words->*column).empty()) return {};
  return UAppliaction::S().Item(words->*column);
}

}  // namespace

// The limit is looked up by the row ID of the building's first level. A type without such a row
// allows none, and kNoBuildingLimit is turned into Max_Building so that callers get a usable
// count.
int32_t ConfigMgrHelp::BuildingCanNumber(int32_t type, int32_t role_level) {
  const auto first_level = FindBuildingLevel(type, 1);
  if (!first_level) return 0;
  const int32_t count = NewBuildingsAllowed(*ExcelToJSONConfigManager::Current(), role_level, first_level->ID);
  return count == kNoBuildingLimit ? Max_Building : count;
}

// Takes the ID of a BuildingLevel row, not the level's number.
int32_t ConfigMgrHelp::BuildingLevelMinCityLevel(int32_t level_id) {
  return BuildingLimits::Of(*ExcelToJSONConfigManager::Current()).FirstLevelAllowing(level_id);
}

int32_t ConfigMgrHelp::GetCanConstructBuildingNumByLv(int32_t role_level, const row::BuildingLevel& level) {
  return UpgradesAllowed(*ExcelToJSONConfigManager::Current(), role_level, level.ID);
}

Ptr<const row::CityPromote> ConfigMgrHelp::GetCityPromote(int32_t grade) {
  // The grade is matched against the Level column, so the lookup by ID would not do.
  return FindRow<row::CityPromote>([grade](const row::CityPromote& row) { return row.Level == grade; });
}

// Gives the recipes of one building that are open to the player's race and whose ShowLevel the
// player's role level has reached.
ConfigMgrHelp::Rows<row::RecipeItem> ConfigMgrHelp::GetBuildingCanProduceRecipe(int32_t build_id) {
  constexpr int32_t kEveryRace = -1;
  constexpr size_t kFewestSorted = 3;
  const int32_t city_level = PlayerDataManager::S().RoleLevel();
  const int32_t race = UAppliaction::S().MyRaceType;
  auto recipes = FindRows<row::RecipeItem>([&](const row::RecipeItem& recipe) {
    return (recipe.Race == kEveryRace || recipe.Race == race) && recipe.BuildingID == build_id &&
           recipe.ShowLevel <= city_level;
  });
  // One or two recipes keep the order in which they were found; sorting starts at three.
  if (recipes.size() >= kFewestSorted) {
    // Lowest ShowLevel first, and within it the highest Rank: (2, 1), (1, 5), (1, 9) becomes (1,
    // 9), (1, 5), (2, 1). Rank is widened before it is negated, so the lowest 32-bit value cannot
    // overflow.
    std::ranges::stable_sort(recipes, {}, [](auto each) { return std::pair(each->ShowLevel, -int64_t{each->Rank}); });
  }
  return recipes;
}

ConfigMgrHelp::Rows<row::RecipeItem> ConfigMgrHelp::GetBuildingCanProduceRecipe(const BuildingInfoData& building) {
  return GetBuildingCanProduceRecipe(building.Config()->ID);
}

std::vector<MaterialValue> ConfigMgrHelp::GetProductMatericalsById(int32_t id) {
  std::vector<MaterialValue> materials;
  const auto recipe = FindRow<row::RecipeItem>(id);
  // An unknown recipe gives an empty list, the same as one without materials.
  if (!recipe) return materials;
  for (const proto::Item& item : GetItemList(recipe->MaterialIDs, recipe->MaterialNums)) {
    materials.push_back({item.type(), item.num()});
  }
  return materials;
}

// Only the ID of the row is used; the recipe is looked up again by it.
std::vector<MaterialValue> ConfigMgrHelp::GetProductMatericals(Ptr<const row::RecipeItem> item) {
  return item ? GetProductMatericalsById(item->RecipeItemID) : std::vector<MaterialValue>();
}

// Adds the slots a building starts with to the WholeNum of its cost row: 2 and 4 make 6. A product
// needs a row with its SlotCostID; without a product the answer is 0.
int32_t ConfigMgrHelp::GetProductSlotNum(Ptr<const row::BuildingProduct> product) {
  if (!product) return 0;
  const auto cost =
      FindRow<row::ProductSlotsCost>([&](const auto& each) { return each.SlotCostID == product->SlotCostID; });
  return product->OriginProductSlot + cost->WholeNum;
}

// The index counts from 0 and picks the same position in the item and number columns, so it must
// lie within both.
MaterialValue ConfigMgrHelp::GetBuySlotCostItem(const row::BuildingProduct& product, int32_t index) {
  const auto cost = FindRow<row::ProductSlotsCost>(product.SlotCostID);
  return {cost->CostItemIDs[index], cost->CostItemNums[index]};
}

std::optional<ConfigMgrHelp::ItemCounts> ConfigMgrHelp::GetMaterialReduce(Ptr<const row::EquipMap> map,
                                                                          const proto::PaperInfo* paper) {
  // No value means that the map or the paper is missing, which callers can tell apart from an
  // empty set of reductions.
  if (!map || !paper) return std::nullopt;
  return MaterialReductions(*ExcelToJSONConfigManager::Current(), *map, paper->times());
}

// Follows the item's ways of being obtained to the building levels that produce it. Ways of
// another type, and those that lead to no BuildingLevel row, are left out.
ConfigMgrHelp::Rows<row::BuildingLevel> ConfigMgrHelp::GetProductionOrgin(const row::Item& item) {
  constexpr int32_t kNoWay = -1, kProducedInBuilding = 1;
  Rows<row::BuildingLevel> levels;
  for (const int32_t way_id : item.GetWays) {
    if (way_id == kNoWay) continue;
    const auto way = FindRow<row::GetWay>(way_id);
    if (way->Type != kProducedInBuilding) continue;
    if (const auto level = FindRow<row::BuildingLevel>(way->Param.Or(0))) levels.push_back(level);
  }
  // Lowest level first; the stable sort keeps the order of the item's ways among equal levels.
  std::ranges::stable_sort(levels, {}, [](auto level) { return level->Level; });
  return levels;
}

std::string ConfigMgrHelp::GetGoodsProduceState(proto::BuildingProducterStatus state) {
  return WordOfState(state, &ProduceStateWords::goods_state);
}

std::string ConfigMgrHelp::GetGoodsProduceTips(proto::BuildingProducterStatus state) {
  return WordOfState(state, &ProduceStateWords::goods_tip);
}

std::string ConfigMgrHelp::GetProduceState(proto::BuildingProducterStatus state) {
  return WordOfState(state, &ProduceStateWords::building_state);
}

// The price depends on the difference in seconds that the timer gives for end_time, so it has to
// be asked for again as time passes.
int32_t ConfigMgrHelp::QuickByDiamond(int64_t end_time) {
  return DiamondsForTime(*ExcelToJSONConfigManager::Current(), TimerManager::S().DiffTime(end_time).TotalSeconds());
}

}  // namespace game
