// Roads, and decorations that are drawn as lines like fences, are laid and taken up a run at a time.
#include "game/config/tables/building_limits.h"
#include "game/config/tables/rows/building_rows.h"
#include "server/rules/buildings/buildings.h"
#include "server/rules/buildings/upgrades.h"
#include "server/rules/conditions.h"
#include "server/rules/economy/goods.h"

namespace server {
namespace {

// Both laying and removing require this, which keeps RemoveRoad from deleting an ordinary building
// such as a house.
bool IsLinePiece(const row::BuildingData& kind) {
  return kind.EditType == proto::BET_Road || (kind.EditType == proto::BET_Decorate && kind.MixType != 0);
}

const row::BuildingData& KindOf(const Context& context, const proto::BuildingInfo& building) {
  return Required(context.tables.GetConfigByID<row::BuildingData>(building.config_id()), proto::NoSuchBuilding);
}

// A piece of the kind that lies there already is laid again for nothing.
proto::BuildingInfo* SamePieceAt(Context& context, const row::BuildingData& kind, const proto::Position& position) {
  // Only the starting corner is compared, so a piece lying there in another rotation still counts
  // as the same.
  for (proto::BuildingInfo& building : *context.player.mutable_buildings()) {
    const auto& at = building.position().pos();
    if (building.config_id() == kind.ID && at.x() == position.pos().x() && at.y() == position.pos().y() &&
        at.zone_id() == position.pos().zone_id()) {
      return &building;
    }
  }
  return nullptr;
}

// Each new piece is added to the city inside the loop, so later positions of the same run are
// checked against it by RequireRoom. The costs are gathered along the way and paid in one go at
// the end.
void ConstructRoad(Context& context, const proto::C2S_ConstructRoad& request, proto::S2C_ConstructRoad& reply) {
  const row::BuildingData& kind = Required(context.tables.GetConfigByID<row::BuildingData>(request.config()));
  Require(IsLinePiece(kind) && request.road_potions_size() > 0);
  const row::BuildingLevel& first = Required(FindBuildingLevel(context, kind.ID, 1));
  Require(first.LevelUpCondition <= 0 || IsMet(context, first.LevelUpCondition), kConditionNotMet);

  Amounts price;
  proto::Task_BuildingInfo laid;
  for (const proto::Position& position : request.road_potions()) {
    if (const proto::BuildingInfo* same = SamePieceAt(context, kind, position)) {
      const auto& sent = reply.roads();
      // A position sent twice finds the piece that was laid for it a moment ago, so the reply is
      // searched first to list each piece once.
      if (std::ranges::find(sent, same->id(), &proto::BuildingInfo::id) == sent.end()) *reply.add_roads() = *same;
      continue;
    }
    RequireRoom(context, kind, position);
    // Priced before the piece is added, since the price depends on how many the city has: with two
    // lying there, the next is priced as the third and the one after it as the fourth.
    const row::BuildingCost& cost = Required(CostOfNextLevel(context, kind.ID, 0));
    for (const Amount& each : AmountsOf(cost.MaterialIDs, cost.MaterialNums)) price.push_back(each);
    const proto::BuildingInfo& piece = AddBuilding(context, kind.ID, 1, position);
    *laid.add_building_infos() = piece;
    *reply.add_roads() = piece;
  }
  const int32_t allowed = game::NewBuildingsAllowed(context.tables, CityLevelOf(context.player), first.ID);
  // The new pieces are already counted, hence `<=`. With 10 allowed and 8 lying there, laying 2
  // passes and laying 3 is refused.
  Require(allowed == game::kNoBuildingLimit || CountOfKind(context, kind.ID) <= allowed, kConditionNotMet);
  Pay(context, price);
  if (laid.building_infos_size() > 0) context.Push(laid);
}
RULE(ConstructRoad);

void RemoveRoad(Context& context, const proto::C2S_RemoveRoad& request, proto::S2C_RemoveRoad& reply) {
  auto& buildings = *context.player.mutable_buildings();
  for (const int64_t id : request.road_id()) {
    // This refers into the list that is about to shrink, so the piece is copied into the reply
    // before the erase and not used after it. An id sent twice is refused here the second time.
    const proto::BuildingInfo& piece = BuildingById(context, id);
    Require(IsLinePiece(KindOf(context, piece)));
    *reply.add_removed_roads() = piece;
    buildings.erase(std::ranges::find(buildings, id, &proto::BuildingInfo::id));
  }
}
RULE(RemoveRoad);

}  // namespace
}  // namespace server
