// More production lines in a workplace, or gathering slots in a mine, bought one at a time at the price of the next.
#include "game/config/tables/rows/building_rows.h"
#include "server/rules/buildings/buildings.h"
#include "server/rules/economy/goods.h"
#include "server/rules/economy/production.h"

namespace server {
namespace {

// What a building buys its slots with: the price list, and how many it has bought so far.
struct LineShop {
  Ptr<const row::ProductSlotsCost> prices;
  int32_t bought = 0;
};

LineShop ShopOf(Context& context, const proto::BuildingInfo& building) {
  if (const auto product = LinesFunctionOf(context, building)) {
    const auto prices = context.tables.FirstConfig<row::ProductSlotsCost>(
        [&](const row::ProductSlotsCost& each) { return each.SlotCostID == product->SlotCostID; });
    Require(bool(prices));
    const auto lines = static_cast<int32_t>(LinesOf(context, building.id()).size());
    return {prices, lines - product->OriginProductSlot};
  }
  const row::BuildingCollect& collect =
      Required(FunctionOf<row::BuildingCollect>(context, building, proto::BFT_Collect));
  const auto prices = context.tables.FirstConfig<row::ProductSlotsCost>(
      [&](const row::ProductSlotsCost& each) { return each.SlotCostID == collect.SlotCostID; });
  Require(bool(prices));
  return {prices, building.open_line()};
}

// Refuses once all that can be bought has been.
Amount NextPrice(const LineShop& shop) {
  Require(shop.bought >= 0 && shop.bought < shop.prices->WholeNum);
  const size_t at = static_cast<size_t>(shop.bought);
  Require(at < shop.prices->CostItemIDs.size() && at < shop.prices->CostItemNums.size());
  return {shop.prices->CostItemIDs[at], shop.prices->CostItemNums[at]};
}

void QuoteLine(Context& context, const proto::C2S_QueryOpenProductionLineCost& request,
               proto::S2C_QueryOpenProductionLineCost& reply) {
  const Amount price = NextPrice(ShopOf(context, BuildingById(context, request.building_id())));
  reply.set_item_id(price.item);
  reply.set_item_count(static_cast<int32_t>(price.count));
}
RULE(QuoteLine);

void BuyLine(Context& context, const proto::C2S_AddProductionLine& request, proto::S2C_AddProductionLine&) {
  proto::BuildingInfo& building = BuildingById(context, request.building_id());
  Require(building.status() == proto::DEFAULT);
  const LineShop shop = ShopOf(context, building);
  Pay(context, {NextPrice(shop)});
  if (LinesFunctionOf(context, building)) {
    proto::BuildingProductionInfo& line = *context.player.add_production_lines();
    line.set_building_id(building.id());
    line.set_index(static_cast<int32_t>(LinesOf(context, building.id()).size()));
    PushLines(context, building.id());
    return;
  }
  building.set_open_line(building.open_line() + 1);
  PushBuilding(context, building);
}
RULE(BuyLine);

}  // namespace
}  // namespace server
