// The city's buildings. The warehouse's size and the city's prosperity follow them without being told.
#pragma once

#include "game/core/math/rects.h"
#include "server/rule.h"

namespace server {

// The `gold_full_time` of a building that is earning nothing: the year 2100.
inline constexpr int64_t kNever = 4'102'444'800'000;
inline constexpr int64_t kSecond = 1000;

// In the city's one zone.
proto::Position PositionAt(int32_t x, int32_t y, proto::Rotation rotation = proto::R0);

// Refuses if the player has none with that id.
proto::BuildingInfo& BuildingById(Context& context, int64_t id);
Ptr<const row::BuildingLevel> FindBuildingLevel(const World& world, int32_t kind, int32_t level);
// A finished building, with its empty production lines and its rent running. Nothing is checked, paid or pushed.
proto::BuildingInfo& AddBuilding(Context& context, int32_t kind, int32_t level, const proto::Position& position);
void PushBuilding(Context& context, const proto::BuildingInfo& building);
void PushBlock(Context& context, const proto::BlockInfo& block);
// How many buildings of that kind the player has, packed up or not.
int32_t CountOfKind(const Context& context, int32_t kind);

// The cells that a building of that kind covers there; a quarter turn swaps its sides.
game::CellRect CellsOf(const row::BuildingData& kind, const proto::Position& position);
// Refuses unless every cell is free ground of the city, outside any block or in one that the player has opened, and no
// other building but the one that moves stands on any of them. Packed-up buildings stand nowhere.
void RequireRoom(const Context& context, const row::BuildingData& kind, const proto::Position& position,
                 int64_t moving_id = 0);

// The id of the row that configures a function of the building at its level, or 0.
int32_t FunctionParam(const World& world, const proto::BuildingInfo& building, proto::BuildingFuncType function);
template <class Row>
Ptr<const Row> FunctionOf(const World& world, const proto::BuildingInfo& building, proto::BuildingFuncType function) {
  return world.tables.GetConfigByID<Row>(FunctionParam(world, building, function));
}

void RefreshCityTotals(Context& context);

}  // namespace server
