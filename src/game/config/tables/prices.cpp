#include "game/config/tables/prices.h"

#include "engine/base/math.h"
#include "game/config/tables/building_rows.h"
#include "game/config/tables/constant_rows.h"
#include "game/config/tables/item_rows.h"
#include "game/config/tables/table_store.h"
#include "game/net/wire/schema.h"

namespace game {
namespace {

// `BuyDiamondNum` is the price of this many.
constexpr float kPricedLot = 10'000;

float ExchangedDiamonds(const TableStore& tables, int32_t item_id, int64_t count) {
  const auto rate = tables.FirstConfig<row::MoneyExchange>([&](const auto& each) { return each.FromID == item_id; });
  if (!rate || rate->FromNum == 0) return 0;
  return static_cast<float>(count) * (static_cast<float>(rate->ToDiamondNum) / static_cast<float>(rate->FromNum));
}

}  // namespace

int64_t DiamondsForItem(const TableStore& tables, int32_t item_id, int64_t count) {
  const auto item = tables.GetConfigByID<row::Item>(item_id);
  if (!item) return 0;
  const bool is_gold = item->Type == proto::IT_Money && item_id == tables.Constants()->COINID;
  const float price = is_gold ? ExchangedDiamonds(tables, item_id, count)
                              : static_cast<float>(static_cast<double>(count) * item->BuyDiamondNum) / kPricedLot;
  return engine::ToInt<int64_t>(std::ceil(price));
}

int32_t DiamondsForYield(const row::MoneyExchange& rate, float count) {
  if (rate.FromNum == 0) return 0;
  return engine::CeilToInt(std::ceil(count) / static_cast<float>(rate.FromNum) * static_cast<float>(rate.ToDiamondNum));
}

int32_t DiamondsForTime(const TableStore& tables, double seconds_left) {
  if (seconds_left <= 0) return 0;
  const auto step = tables.FirstConfig<row::TimeCostData>([&](const auto& each) { return each.Time >= seconds_left; });
  return step ? step->CostDiamonds : 0;
}

}  // namespace game
