/*
 * Every step here is a change to the player that With runs inside the server through
 * Realm::Change; the other steps are lambdas handed to it, and they call the server's own rule
 * functions or write the player's messages directly. The steps take effect in the order in which
 * they are chained. A step that takes the id of a building or of an adventurer therefore needs an
 * earlier one to have made it, and BuildingId and RiskerId give those ids between steps.
 */
#include "support/server/player_seed.h"

#include "game/config/tables/rows/city_rows.h"
#include "server/realm.h"
#include "server/rules/buildings/buildings.h"
#include "server/rules/conditions.h"
#include "server/rules/economy/goods.h"
#include "server/rules/riskers/riskers.h"
#include "support/server/test_server.h"

namespace test {
namespace {

using server::Context;

// The least corners of free squares of five cells.
constexpr std::pair<int32_t, int32_t> kSeedPlots[] = {{12, 34}, {27, 35}, {7, 34},  {12, 28}, {26, 29}, {7, 28},
                                                      {21, 25}, {10, 16}, {26, 23}, {7, 22},  {21, 15}, {26, 17}};

// A plot counts as taken only when a building's own position is exactly its corner: with one at
// (12, 34), the next goes to (27, 35). Once all the corners are in use, it throws.
proto::Position NextFreePlot(const server::Player& player) {
  for (const auto& [x, y] : kSeedPlots) {
    const auto stands_there = [&](const proto::BuildingInfo& building) {
      return building.position().pos().x() == x && building.position().pos().y() == y;
    };
    if (std::ranges::none_of(player.buildings(), stands_there)) return server::PositionAt(x, y);
  }
  throw std::length_error("all plots are taken: use BuildingAt");
}

// The city's totals are refreshed last, when the player already has the new building.
void PutUp(Context& context, int32_t kind, int32_t level, const proto::Position& position) {
  PushBuilding(context, AddBuilding(context, kind, level, position));
  RefreshCityTotals(context);
}

}  // namespace

// The change has run by the time this returns, which lets the other steps capture their arguments
// by reference and the id look-ups return what their lambdas wrote.
PlayerSeed& PlayerSeed::With(const std::function<void(Context&)>& change) {
  server_.Run([&](server::Realm& realm) { realm.Change(id_, change); });
  return *this;
}

PlayerSeed& PlayerSeed::Item(int32_t item, int64_t count) {
  return With([&](Context& context) { SetCount(context, item, count); });
}

// Setting the count to 1 comes first, so that there is an item of that type for the second change
// to find. The equipment takes the held item's own id, while its config id is the kind.
PlayerSeed& PlayerSeed::Gear(int32_t item, proto::RiskerPropertyType property, int32_t value) {
  Item(item, 1);
  return With([&](Context& context) {
    for (proto::Item& held : *context.player.mutable_role()->mutable_items()) {
      if (held.type() != item) continue;
      proto::EquipmentInfo& made = *held.mutable_equipment_info();
      made.set_equipment_id(held.id());
      made.set_config_id(item);
      proto::RiskerPropertyValue& made_with = *made.add_properties();
      made_with.set_type(property);
      made_with.set_value(value);
    }
  });
}

// The level must have a row in the table, since the row is dereferenced. The hooks of passing time
// run at once, so the new experience is acted on within this step.
PlayerSeed& PlayerSeed::Level(int32_t level) {
  return With([&](Context& context) {
    SetCount(context, kCityExp, FindCityLevel(context, level)->Exp);
    RunHooks(server::kTimePassing, context);
  });
}

PlayerSeed& PlayerSeed::Feature(int32_t open_id) {
  return With([&](Context& context) { OpenFeatures(context, {open_id}); });
}

// The job is written on both sides, the shop naming the adventurer and the adventurer the shop, so
// that the two agree. With `left_ms` at 60000, the sale is full a minute after the server's
// present time.
PlayerSeed& PlayerSeed::Selling(int64_t shop, int64_t risker, int64_t gold, int64_t left_ms) {
  return With([&](Context& context) {
    for (proto::BuildingInfo& building : *context.player.mutable_buildings()) {
      if (building.id() != shop) continue;
      building.set_production_risker_id(risker);
      building.set_production_gold(gold);
      building.set_gold_full_time(context.now + left_ms);
    }
    proto::RiskerInfo& worker = server::RiskerById(context, risker);
    worker.set_big_state(proto::RBST_Working);
    worker.set_risker_state(proto::RST_PRODUCTION);
    worker.set_working_building_id(shop);
  });
}

// The plot is chosen inside the change, so it takes account of what earlier steps have built.
PlayerSeed& PlayerSeed::Building(int32_t kind, int32_t level) {
  return With([&](Context& context) { PutUp(context, kind, level, NextFreePlot(context.player)); });
}

PlayerSeed& PlayerSeed::BuildingAt(int32_t kind, int32_t x, int32_t y, int32_t level, proto::Rotation rotation) {
  return With([&](Context& context) { PutUp(context, kind, level, server::PositionAt(x, y, rotation)); });
}

// The line must exist already, as none is added. Its times make a job of 25 s: begun 30 s ago,
// ended 5 s ago.
PlayerSeed& PlayerSeed::Made(int64_t building, int32_t index, int32_t item, int64_t risker) {
  return With([&](Context& context) {
    for (proto::BuildingProductionInfo& line : *context.player.mutable_production_lines()) {
      if (line.building_id() != building || line.index() != index) continue;
      line.set_item_id(item);
      line.set_risker_id(risker);
      line.set_building_producter_status(proto::PRODUCTER);
      line.set_start_time(context.now - 30000);
      line.set_end_time(context.now - 5000);
    }
  });
}

PlayerSeed& PlayerSeed::Risker(int32_t preset) {
  return With([&](Context& context) { PushRisker(context, AddRisker(context, preset)); });
}

// The loop goes on after a match, so the last building of that kind in the list wins.
int64_t PlayerSeed::BuildingId(int32_t kind) {
  int64_t id = 0;
  With([&](Context& context) {
    for (const proto::BuildingInfo& building : context.player.buildings()) {
      if (building.config_id() == kind) id = building.id();
    }
  });
  return id;
}

int64_t PlayerSeed::RiskerId(int32_t preset) {
  int64_t id = 0;
  With([&](Context& context) {
    for (const proto::RiskerInfo& risker : context.player.riskers()) {
      if (risker.config_id() == preset) id = risker.risker_id();
    }
  });
  return id;
}

}  // namespace test
