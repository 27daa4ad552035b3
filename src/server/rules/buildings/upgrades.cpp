/*
 * Raises buildings by a level, at once or after a timer, and sells the warehouse's expansions.
 * UpBuilding checks and takes payment before it changes the building, then either calls RaiseLevel
 * directly or sets the timer, in which case CompleteUpgrade calls it later. CostOfNextLevel also
 * prices new buildings, which are asked for as level 0.
 */
#include "server/rules/buildings/upgrades.h"

#include "game/config/tables/building_limits.h"
#include "game/config/tables/rows/building_rows.h"
#include "game/config/tables/rows/constant_rows.h"
#include "game/config/tables/rows/item_rows.h"
#include "server/rules/buildings/buildings.h"
#include "server/rules/conditions.h"
#include "server/rules/economy/goods.h"

namespace server {
namespace {

// For level 0 this counts every copy of the kind, since a placed building has at least level 1.
int32_t CopiesAbove(const Context& context, int32_t kind, int32_t level) {
  int32_t copies = 0;
  for (const proto::BuildingInfo& building : context.player.buildings()) {
    if (building.config_id() == kind && building.level() > level) ++copies;
  }
  return copies;
}

// Those at the level already, and those on their way to it.
int32_t CountAtOrOnTheWay(const Context& context, const row::BuildingLevel& next) {
  int32_t count = 0;
  for (const proto::BuildingInfo& building : context.player.buildings()) {
    const bool is_there = building.config_id() == next.BuidlingID && building.level() >= next.Level;
    // Counting upgrades under way keeps several started together from passing the limit. For a
    // next level of 5, a building of level 4 counts only while its status is UP.
    const bool is_going =
        building.config_id() == next.BuidlingID && building.level() == next.Level - 1 && building.status() == proto::UP;
    if (is_there || is_going) ++count;
  }
  return count;
}

void RequireRoomForIt(const Context& context, const row::BuildingLevel& next) {
  const int32_t allowed = game::UpgradesAllowed(context.tables, CityLevelOf(context.player), next.ID);
  // The candidate itself is not counted yet, hence `<`: with 2 allowed and 1 there, it may go
  // ahead.
  Require(allowed == game::kNoBuildingLimit || CountAtOrOnTheWay(context, next) < allowed, kConditionNotMet);
}

void RaiseLevel(Context& context, proto::BuildingInfo& building) {
  const row::BuildingLevel& next =
      Required(FindBuildingLevel(context, building.config_id(), building.level() + 1), kTopLevel);
  building.set_level(next.Level);
  building.set_building_level_id(next.ID);
  building.set_status(proto::DEFAULT);
  // The cleared times also reach the reply of UpBuilding, so an upgrade that takes no time reports
  // 0 for both.
  building.set_start_time(0);
  building.set_end_time(0);
  if (next.AddExp > 0) Reward(context, {{context.tables.Constants()->ItemID_CityExp, next.AddExp}});
}

void UpBuilding(Context& context, const proto::C2S_UpBuilding& request, proto::S2C_UpBuilding& reply) {
  proto::BuildingInfo& building = BuildingById(context, request.id());
  Require(building.status() == proto::DEFAULT, kBuildingBusy);
  const row::BuildingLevel& next =
      Required(FindBuildingLevel(context, building.config_id(), building.level() + 1), kTopLevel);
  // An id of 0 or less means that the level has no condition.
  Require(next.LevelUpCondition <= 0 || IsMet(context, next.LevelUpCondition), kConditionNotMet);
  RequireRoomForIt(context, next);
  const row::BuildingCost& cost = Required(CostOfNextLevel(context, building.config_id(), building.level()), kTopLevel);
  Pay(context, AmountsOf(cost.MaterialIDs, cost.MaterialNums), request.is_use_diamonds());

  if (cost.BuildingTime <= 0) {
    RaiseLevel(context, building);
  } else {
    building.set_status(proto::UP);
    building.set_building_cost_id(cost.ID);
    building.set_start_time(context.now);
    building.set_end_time(context.now + int64_t{cost.BuildingTime} * kSecond);
  }
  PushBuilding(context, building);
  reply.set_start_time(building.start_time());
  reply.set_end_time(building.end_time());
  reply.set_status(building.status());
}
RULE(UpBuilding);

void AddBarnCapacity(Context& context, const proto::C2S_AddBarnCapacity&, proto::S2C_AddBarnCapacity&) {
  proto::Role& role = *context.player.mutable_role();
  // Expansions are bought strictly in order: after 2 of them the row with AddTimes 3 is sought,
  // and when there is none the request is refused.
  const int32_t times = role.add_capacity_count() + 1;
  const row::WareHouseCapacity& expansion = Required(
      context.tables.FirstConfig<row::WareHouseCapacity>([&](const auto& each) { return each.AddTimes == times; }),
      kTopLevel);
  Pay(context, AmountsOf(expansion.MaterialIDs, expansion.MaterialNums));
  // Must come before the refresh, which sums the expansions up to this count and pushes the new
  // size.
  role.set_add_capacity_count(times);
  RefreshCityTotals(context);
}
RULE(AddBarnCapacity);

}  // namespace

Ptr<const row::BuildingCost> CostOfNextLevel(const Context& context, int32_t kind, int32_t level) {
  const auto costs = context.tables.GetConfigs<row::BuildingCost>(
      [&](const row::BuildingCost& each) { return each.BuildingID == kind && each.BuildingLevel == level + 1; });
  // The fallback below dereferences the largest element, so the list must not be empty.
  if (costs.empty()) return nullptr;
  // With three copies above the level, this one is the fourth. If the rows stop at BuildingNum 3,
  // the fourth and later copies pay the price of the third.
  const int32_t copy = CopiesAbove(context, kind, level) + 1;
  const auto exact = std::ranges::find(costs, copy, [](const auto& each) { return each->BuildingNum; });
  if (exact != costs.end()) return *exact;
  return *std::ranges::max_element(costs, {}, [](const auto& each) { return each->BuildingNum; });
}

// Does not look at the status or the time itself; CompleteBuilding checks both before calling.
void CompleteUpgrade(Context& context, proto::BuildingInfo& building) {
  RaiseLevel(context, building);
  PushBuilding(context, building);
}

}  // namespace server
