/*
 * Works out diamond prices from the table rows and the constants, without keeping any state.
 * Fractions of a diamond are rounded up at the end of each purchase price. Finishing a timer first
 * tries the free cases and only then falls back to the price by time.
 */
#include "game/config/tables/prices.h"

#include <algorithm>

#include "engine/base/math.h"
#include "engine/base/text.h"
#include "game/config/tables/rows/building_rows.h"
#include "game/config/tables/rows/constant_rows.h"
#include "game/config/tables/rows/item_rows.h"
#include "game/config/tables/table_store.h"
#include "game/net/wire/schema.h"

namespace game {
namespace {

// `BuyDiamondNum` is the price of this many.
constexpr float kPricedLot = 10'000;

// Returns the unrounded price, which DiamondsForItem rounds up: with 1 diamond per 4 gold, 10 gold
// give 2.5 here and cost 3.
float ExchangedDiamonds(const TableStore& tables, int32_t item_id, int64_t count) {
  const auto rate = tables.FirstConfig<row::MoneyExchange>([&](const auto& each) { return each.FromID == item_id; });
  if (!rate || rate->FromNum == 0) return 0;
  return static_cast<float>(count) * (static_cast<float>(rate->ToDiamondNum) / static_cast<float>(rate->FromNum));
}

// The constants keep these lists as ids joined by "|".
bool ListsId(std::string_view ids, int32_t id) {
  // Ids that do not apply are -1 in FinishFacts, so this keeps them from matching anything.
  if (id <= 0) return false;
  const auto parts = engine::SplitAny(ids, "|");
  // Whole parts are compared as numbers, so 12 is not found in "112|120".
  return std::ranges::any_of(parts, [&](std::string_view part) { return engine::ParseNumber<int32_t>(part) == id; });
}

bool IsGivenUntilProduced(const row::ConstantValue& constants, int32_t item_id, int32_t produced) {
  return ListsId(constants.ZERO_COST_SALES_ITEM, item_id) && produced < 1;
}

// One matching case is enough. Facts left at their defaults fail their own case through ListsId,
// so callers fill in only what concerns their timer.
bool IsFinishFree(const row::ConstantValue& constants, const FinishFacts& facts) {
  const bool first_sale = IsGivenUntilProduced(constants, facts.item_id, facts.produced);
  const bool early_production = ListsId(constants.ZERO_COST_PRODUCTION_ITEM, facts.item_id) &&
                                facts.produced < constants.PRODUCTION_ITEM_FREE_COUNT;
  // The count includes the building under construction, so 1 means the player's first copy.
  const bool first_construction =
      ListsId(constants.ZERO_COST_BUILDING_CONSTRUCT, facts.constructed_id) && facts.built_by_player == 1;
  const bool first_upgrade =
      ListsId(constants.ZERO_COST_BUILDING_LEVELUP, facts.upgraded_id) && !facts.kind_reached_level_2;
  return first_sale || early_production || first_construction || first_upgrade;
}

}  // namespace

int64_t DiamondsForItem(const TableStore& tables, int32_t item_id, int64_t count) {
  const auto item = tables.GetConfigByID<row::Item>(item_id);
  if (!item) return 0;
  const bool is_gold = item->Type == proto::IT_Money && item_id == tables.Constants()->COINID;
  // The product is taken in double and narrowed afterwards, so a large count keeps its precision
  // until then. One item at a BuyDiamondNum of 2500 comes to 0.25 and costs 1.
  const float price = is_gold ? ExchangedDiamonds(tables, item_id, count)
                              : static_cast<float>(static_cast<double>(count) * item->BuyDiamondNum) / kPricedLot;
  return engine::ToInt<int64_t>(std::ceil(price));
}

int32_t DiamondsForYield(const row::MoneyExchange& rate, float count) {
  if (rate.FromNum == 0) return 0;
  // The count is rounded up before the rate applies, and the result again: 10.2 at 1 diamond per 4
  // becomes 11, then 2.75, then 3.
  return engine::CeilToInt(std::ceil(count) / static_cast<float>(rate.FromNum) * static_cast<float>(rate.ToDiamondNum));
}

int32_t DiamondsForTime(const TableStore& tables, double seconds_left) {
  if (seconds_left <= 0) return 0;
  // The first row that covers the time wins, so the rows must ascend by Time: with rows for 60 and
  // 300 seconds, 61 seconds cost the second.
  const auto step = tables.FirstConfig<row::TimeCostData>([&](const auto& each) { return each.Time >= seconds_left; });
  return step ? step->CostDiamonds : 0;
}

int32_t DiamondsToFinish(const TableStore& tables, double seconds_left, const FinishFacts& facts) {
  return IsFinishFree(*tables.Constants(), facts) ? 0 : DiamondsForTime(tables, seconds_left);
}

bool IsFirstSaleFree(const TableStore& tables, int32_t item_id, int32_t produced) {
  return IsGivenUntilProduced(*tables.Constants(), item_id, produced);
}

}  // namespace game
