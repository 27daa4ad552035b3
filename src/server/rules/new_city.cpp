// What a new player starts with.
#include "engine/base/text.h"
#include "game/config/tables/rows/building_rows.h"
#include "game/config/tables/rows/constant_rows.h"
#include "game/config/tables/rows/item_rows.h"
#include "server/rules/buildings/buildings.h"
#include "server/rules/economy/goods.h"
#include "server/rules/riskers/riskers.h"

namespace server {
namespace {

constexpr int32_t kAnyRace = -1;
constexpr int32_t kFirstBlock = 1;
constexpr int32_t kStartingStockDrop = 1;

// The client takes over no property that the role did not come with, so it has them all.
void AddRole(Player& player) {
  proto::Role& role = *player.mutable_role();
  role.set_id(player.id());
  role.set_name(player.account());
  role.set_city_name(player.account());
  // The loop walks the numeric range of the enum, which may have gaps, so numbers that name no
  // property are skipped. Level starts at 1, the rest at 0.
  for (int type = proto::PropertyType_MIN; type <= proto::PropertyType_MAX; ++type) {
    if (!proto::PropertyType_IsValid(type)) continue;
    proto::RoleProperty& property = *role.add_properties();
    property.set_type(static_cast<proto::PropertyType>(type));
    property.set_value(type == proto::Level ? 1 : 0);
  }
}

void AddDefaultBuildings(Context& context) {
  proto::BlockInfo& block = *context.player.add_blocks();
  block.set_id(context.NewId());
  block.set_config_id(kFirstBlock);
  block.set_block_status(proto::BS_UNLOCKED);
  for (const auto each : context.tables.GetConfigs<row::DefaultBuilding>()) {
    // A row applies if its race is -1 or equals that of the role.
    if (each->Race != kAnyRace && each->Race != context.player.role().race()) continue;
    const auto position = PositionAt(each->PositionX, each->PositionY, static_cast<proto::Rotation>(each->Rotate));
    AddBuilding(context, each->BuildingID, each->BuildingLevel, position).set_is_default_building(true);
  }
  // Once, after the loop, so that the totals take in all the buildings placed above.
  RefreshCityTotals(context);
}

// The constant is a list of preset ids split at each bar: "3|7" adds preset 3, then preset 7.
void AddDefaultPeople(Context& context) {
  for (const std::string_view preset : engine::SplitAny(context.tables.Constants()->Give_Default_People, "|")) {
    AddRisker(context, engine::ParseNumber<int32_t>(preset).value());
  }
  // Without this return an empty list would make index 0 below out of range; the role then keeps
  // no lead.
  if (context.player.riskers().empty()) return;
  proto::RiskerInfo& lead = *context.player.mutable_riskers(0);
  lead.set_is_lead(true);
  lead.set_risker_type(proto::RT_Lead);
  lead.set_name(context.player.role().name());
  // The link runs both ways: the adventurer is marked as lead, and the role holds its id.
  context.player.mutable_role()->set_risker_id(lead.risker_id());
}

void AddStartingStock(Context& context) {
  const row::ConstantValue& constants = *context.tables.Constants();
  Grant(context, {{constants.COINID, constants.DEFAULT_GOLD}, {constants.DIAMONDID, constants.DEFAULT_DIAMOND}});
  const auto stock =
      context.tables.FirstConfig<row::Drop>([](const row::Drop& drop) { return drop.DropID == kStartingStockDrop; });
  // Ids and amounts of the row are matched up into goods. Without such a row the player starts
  // with just the coins and diamonds.
  if (stock) Grant(context, AmountsOf(stock->RewardIDs, stock->RewardNums));
}

// The role comes first because the later steps read it: the buildings its race, the lead its name.
void FoundCity(Context& context) {
  AddRole(context.player);
  AddDefaultBuildings(context);
  AddDefaultPeople(context);
  AddStartingStock(context);
}
// Hooks of a later turn, such as the offer of explore points, count on the role made here.
ON_NEW_PLAYER(FoundCity, Turn::kFirst);

}  // namespace
}  // namespace server
