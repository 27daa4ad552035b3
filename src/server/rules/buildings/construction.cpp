// Building by hand: placing a new building, moving and turning it, finishing its work early and completing it.
// Placing checks the cells, the number that the city level allows, the conditions and the cost.
#include "game/config/tables/building_limits.h"
#include "game/config/tables/rows/building_rows.h"
#include "game/config/tables/rows/constant_rows.h"
#include "server/rules/buildings/buildings.h"
#include "server/rules/buildings/packing.h"
#include "server/rules/buildings/upgrades.h"
#include "server/rules/conditions.h"
#include "server/rules/economy/goods.h"
#include "server/rules/economy/production.h"
#include "server/rules/story/quests.h"

namespace server {
namespace {

constexpr int32_t kAnyRace = -1;
constexpr proto::ErrorMessage kAtLimit = proto::EC06;
constexpr proto::ErrorMessage kCannotMove = proto::EC07;
constexpr proto::ErrorMessage kNoWorkUnderWay = proto::EC08;

void RequireBuildable(const Context& context, const row::BuildingData& kind, const row::BuildingLevel& first) {
  Require(kind.Race == kAnyRace || kind.Race == context.player.role().race(), kConditionNotMet);
  const int32_t allowed = game::NewBuildingsAllowed(context.tables, CityLevelOf(context.player), first.ID);
  Require(allowed == game::kNoBuildingLimit || CountOfKind(context, kind.ID) < allowed, kAtLimit);
  Require(IsMet(context, first.LevelUpCondition), kConditionNotMet);
}

void StartRent(const Context& context, proto::BuildingInfo& building) {
  const auto house = FunctionOf<row::BuildingLiveHouse>(context, building, proto::BFT_House);
  building.set_gold_full_time(house ? context.now + house->ProduceGoldTime * kSecond : kNever);
}

void ConstructBuilding(Context& context, const proto::C2S_ConstructBuilding& request,
                       proto::S2C_ConstructBuilding& reply) {
  const auto& kind =
      Required(context.tables.GetConfigByID<row::BuildingData>(request.config_id()), proto::NoSuchBuilding);
  const auto& first = Required(FindBuildingLevel(context, kind.ID, 1), proto::NoSuchBuilding);
  RequireBuildable(context, kind, first);
  RequireRoom(context, kind, request.position());
  // One out of the stock of packed-up buildings stands at once and costs nothing.
  const bool is_from_stock = TakeFreeBuilding(context, kind.ID);
  Ptr<const row::BuildingCost> price;
  if (!is_from_stock) price = CostOfNextLevel(context, kind.ID, 0);
  Require(is_from_stock || price);
  if (price) Pay(context, AmountsOf(price->MaterialIDs, price->MaterialNums), request.is_use_diamonds());

  proto::BuildingInfo& building = AddBuilding(context, kind.ID, 1, request.position());
  if (price) building.set_building_cost_id(price->ID);
  if (price && price->BuildingTime > 0) {
    building.set_status(proto::CREATE);
    building.set_start_time(context.now);
    building.set_end_time(context.now + price->BuildingTime * kSecond);
    building.set_first_end_time(building.end_time());
    building.set_gold_full_time(kNever);
  }
  CountQuestEvent(context, "StartBuild", kind.ID);
  PushBuilding(context, building);
  *reply.mutable_building() = building;
}
RULE(ConstructBuilding);

// Also turns it: the rotation is part of the position.
void MoveBuilding(Context& context, const proto::C2S_MoveBuilding& request, proto::S2C_MoveBuilding& reply) {
  proto::BuildingInfo& building = BuildingById(context, request.id());
  const auto& kind = Required(context.tables.GetConfigByID<row::BuildingData>(building.config_id()));
  const auto level = context.tables.GetConfigByID<row::BuildingLevel>(building.building_level_id());
  Require(level && level->CanMove == 1 && building.status() != proto::PACKAGE, kCannotMove);
  RequireRoom(context, kind, request.posistion_new(), building.id());
  *building.mutable_position() = request.posistion_new();
  CountQuestEvent(context, "MoveBuilding", kind.ID);
  PushBuilding(context, building);
  *reply.mutable_building_info() = building;
}
RULE(MoveBuilding);

// Ends the timer of a construction or an upgrade for diamonds; completing it is a request of its own.
void FinishBuilding(Context& context, const proto::C2S_FinishBuilding& request, proto::S2C_FinishBuilding&) {
  proto::BuildingInfo& building = BuildingById(context, request.building_id());
  Require(building.status() == proto::CREATE || building.status() == proto::UP, kNoWorkUnderWay);
  if (building.end_time() <= context.now) return;
  Pay(context, {{context.tables.Constants()->DIAMONDID, DiamondsToFinish(context, building, building.end_time())}});
  building.set_end_time(context.now);
  PushBuilding(context, building);
}
RULE(FinishBuilding);

// A new house begins to gather rent once it is complete.
void StartRentOfNewHouses(Context& context) {
  for (proto::BuildingInfo& building : *context.player.mutable_buildings()) {
    if (building.status() != proto::DEFAULT || building.gold_full_time() != kNever) continue;
    if (!FunctionOf<row::BuildingLiveHouse>(context, building, proto::BFT_House)) continue;
    StartRent(context, building);
    PushBuilding(context, building);
  }
}
AFTER(proto::C2S_CompleteBuilding, StartRentOfNewHouses);

}  // namespace
}  // namespace server
