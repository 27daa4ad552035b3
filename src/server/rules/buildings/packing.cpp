/*
 * Moves buildings between the city and a stock that holds only a count for each kind. Packing up
 * erases the building's entry, so its id and level are not kept. Changes to a count go through
 * GiveFreeBuildings, which also pushes the result to the client.
 */
#include "server/rules/buildings/packing.h"

#include "game/config/tables/rows/building_rows.h"
#include "server/rules/buildings/buildings.h"
#include "server/rules/buildings/upgrades.h"

namespace server {

// A negative change takes out of the stock, and nothing here stops the count at zero, so
// TakeFreeBuilding checks it beforehand. An entry that falls to 0 stays in the list, and
// QueryFreeGoods skips it. The client receives the new count, not the change.
void GiveFreeBuildings(Context& context, int32_t kind, int32_t change) {
  proto::FreeGoodsInfo* stock = FindBy(context.player.mutable_free_buildings(), &proto::FreeGoodsInfo::config_id, kind);
  if (!stock) {
    stock = context.player.add_free_buildings();
    stock->set_config_id(kind);
  }
  stock->set_nums(stock->nums() + change);
  proto::Task_UpdateFreeGoods task;
  *task.add_builds() = *stock;
  context.Push(task);
}

namespace {

void PackUpBuild(Context& context, const proto::C2S_PackUpBuild& request, proto::S2C_PackUpBuild& reply) {
  const proto::BuildingInfo& chosen = BuildingById(context, request.build_id());
  const int32_t kind = chosen.config_id();
  const row::BuildingData& config = Required(context.tables.GetConfigByID<row::BuildingData>(kind), kCannotPackUp);
  Require(config.PackUp != 0, kCannotPackUp);
  Require(chosen.status() == proto::DEFAULT, kBuildingBusy);

  auto& buildings = *context.player.mutable_buildings();
  // A copy, because remove_if shifts entries while it runs and `chosen` refers into that same
  // list.
  const int64_t chosen_id = chosen.id();
  const auto is_packed = [&](const proto::BuildingInfo& building) {
    if (building.id() == chosen_id) return true;
    return request.is_multi() && building.config_id() == kind && building.status() == proto::DEFAULT;
  };
  // The ids must be collected before the erase, and their number is what the stock gains: three
  // packed ids add 3.
  for (const proto::BuildingInfo& building : buildings) {
    if (is_packed(building)) reply.add_build_ids(building.id());
  }
  buildings.erase(std::remove_if(buildings.begin(), buildings.end(), is_packed), buildings.end());
  GiveFreeBuildings(context, kind, reply.build_ids_size());
}
RULE(PackUpBuild);

void QueryFreeGoods(Context& context, const proto::C2S_QueryFreeGoods&, proto::S2C_QueryFreeGoods& reply) {
  for (const proto::FreeGoodsInfo& stock : context.player.free_buildings()) {
    if (stock.nums() > 0) *reply.add_builds() = stock;
  }
}
RULE(QueryFreeGoods);

}  // namespace

int32_t FreeCountOf(const Player& player, int32_t kind) {
  for (const proto::FreeGoodsInfo& stock : player.free_buildings()) {
    if (stock.config_id() == kind) return stock.nums();
  }
  return 0;
}

bool TakeFreeBuilding(Context& context, int32_t kind) {
  if (FreeCountOf(context.player, kind) <= 0) return false;
  GiveFreeBuildings(context, kind, -1);
  return true;
}

}  // namespace server
