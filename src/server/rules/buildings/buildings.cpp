/*
 * Keeps the player's buildings on the city grid and works out the warehouse's size and the city's
 * prosperity from them. RequireRoom turns a kind and a position into cells, tests the ground under
 * them and then the other buildings. AddBuilding makes none of those tests, so a request that
 * places something calls RequireRoom first. FunctionParam leads from a building's level to the row
 * that configures what it does, which rent and storage both rely on. RefreshCityTotals sums the
 * whole list afresh, so code that adds or removes buildings keeps no running totals.
 */
#include "server/rules/buildings/buildings.h"

#include <algorithm>

#include "game/config/tables/building_levels.h"
#include "game/config/tables/rows/building_rows.h"
#include "game/config/tables/rows/constant_rows.h"
#include "server/rules/economy/goods.h"
#include "server/rules/economy/production.h"

namespace server {
namespace {

constexpr int32_t kCityZone = 1;
constexpr proto::ErrorMessage kNoRoom = proto::ExistsBuildingAtThePosition;

// A block that the player has no entry for counts as closed, just like one whose status is
// anything but BS_UNLOCKED.
bool HasOpened(const Player& player, int32_t block) {
  return std::ranges::any_of(player.blocks(), [&](const proto::BlockInfo& each) {
    return each.config_id() == block && each.block_status() == proto::BS_UNLOCKED;
  });
}

// Free ground of the grid, in no block or in an opened one.
bool IsOpenLand(const World& world, const Player& player, const game::CellRect& cells, int32_t zone) {
  // Grid points are matched by x and y alone, so a position in another zone would otherwise be
  // judged by this zone's cells.
  if (zone != kCityZone) return false;
  const auto& points = world.ground.Points;
  const auto is_open = [&](game::CellPoint cell) {
    const auto point =
        std::ranges::find_if(points, [&](const game::GridPoint& each) { return each.x == cell.X && each.y == cell.Y; });
    // A cell with no grid point lies off the map and is refused like an occupied one.
    if (point == points.end() || !point->empty) return false;
    return point->regionID == game::CastleGridAsset::ID_REGION_EMPTY || HasOpened(player, point->regionID);
  };
  // The size has to be tested as well, since all_of is true for an empty range and a footprint
  // without cells would pass as open.
  return cells.Width() > 0 && cells.Height() > 0 && std::ranges::all_of(cells.Cells(), is_open);
}

void OpenProductionLines(Context& context, const proto::BuildingInfo& building) {
  const auto product = LinesFunctionOf(context, building);
  for (int32_t index = 1; product && index <= product->OriginProductSlot; ++index) {
    proto::BuildingProductionInfo& line = *context.player.add_production_lines();
    line.set_building_id(building.id());
    line.set_index(index);
  }
}

// Each row holds what its own expansion adds, not a running total: with add_capacity_count at 2,
// the rows with AddTimes 1 and 2 are summed.
int32_t BoughtCapacity(const Context& context) {
  int32_t cells = 0;
  for (const auto expansion : context.tables.GetConfigs<row::WareHouseCapacity>()) {
    if (expansion->AddTimes <= context.player.role().add_capacity_count()) cells += expansion->AddCapacity;
  }
  return cells;
}

void SetCapacity(Context& context, int32_t cells) {
  proto::Role& role = *context.player.mutable_role();
  // The totals are recalculated often, and this keeps an unchanged size from being pushed each
  // time.
  if (role.package_max_size() == cells) return;
  role.set_package_max_size(cells);
  proto::Task_BarnChange task;
  task.set_package_max_size(cells);
  task.set_add_capacity_count(role.add_capacity_count());
  context.Push(task);
}

}  // namespace

proto::Position PositionAt(int32_t x, int32_t y, proto::Rotation rotation) {
  proto::Position position;
  position.mutable_pos()->set_x(x);
  position.mutable_pos()->set_y(y);
  position.mutable_pos()->set_zone_id(kCityZone);
  position.set_rotation(rotation);
  return position;
}

proto::BuildingInfo& BuildingById(Context& context, int64_t id) {
  return Required(FindBy(context.player.mutable_buildings(), &proto::BuildingInfo::id, id), proto::NoSuchBuilding);
}

Ptr<const row::BuildingLevel> FindBuildingLevel(const World& world, int32_t kind, int32_t level) {
  return game::FindBuildingLevel(world.tables, kind, level);
}

proto::BuildingInfo& AddBuilding(Context& context, int32_t kind, int32_t level, const proto::Position& position) {
  // Looked up before anything is added, so an unknown kind or level is refused while the player's
  // list is still untouched.
  const row::BuildingLevel& level_row = Required(FindBuildingLevel(context, kind, level), proto::NoSuchBuilding);
  proto::BuildingInfo& building = *context.player.add_buildings();
  building.set_id(context.NewId());
  building.set_config_id(kind);
  building.set_level(level);
  building.set_building_level_id(level_row.ID);
  *building.mutable_position() = position;
  building.set_first_end_time(context.now);
  // The house row is found through building_level_id, so that must be set by now. ProduceGoldTime
  // is in seconds and context.now in milliseconds: 60 gives now + 60,000.
  const auto house = FunctionOf<row::BuildingLiveHouse>(context, building, proto::BFT_House);
  building.set_gold_full_time(house ? context.now + house->ProduceGoldTime * kSecond : kNever);
  OpenProductionLines(context, building);
  return building;
}

// The position stays the starting corner whatever the rotation. A kind of 2 by 3 at (5, 5) covers
// 2 by 3 cells from there at R0 or R180, and 3 by 2 from the same corner at R90 or R270.
game::CellRect CellsOf(const row::BuildingData& kind, const proto::Position& position) {
  const bool is_sideways = position.rotation() == proto::R90 || position.rotation() == proto::R270;
  const game::CellPoint size =
      is_sideways ? game::CellPoint(kind.SizeY, kind.SizeX) : game::CellPoint(kind.SizeX, kind.SizeY);
  return {{position.pos().x(), position.pos().y()}, size};
}

void RequireRoom(const Context& context, const row::BuildingData& kind, const proto::Position& position,
                 int64_t moving_id) {
  const game::CellRect cells = CellsOf(kind, position);
  Require(IsOpenLand(context, context.player, cells, position.pos().zone_id()), kNoRoom);
  for (const proto::BuildingInfo& other : context.player.buildings()) {
    // Without the exception for the moving building, it would collide with the cells it is
    // leaving, for instance when it shifts by one cell or turns in place.
    if (other.id() == moving_id || other.status() == proto::PACKAGE) continue;
    if (other.position().pos().zone_id() != position.pos().zone_id()) continue;
    const auto other_kind = context.tables.GetConfigByID<row::BuildingData>(other.config_id());
    if (other_kind && cells.IntersectWith(CellsOf(*other_kind, other.position()))) Refuse(kNoRoom);
  }
}

void PushBuilding(Context& context, const proto::BuildingInfo& building) {
  proto::Task_BuildingInfo task;
  *task.add_building_infos() = building;
  context.Push(task);
}

void PushBlock(Context& context, const proto::BlockInfo& block) {
  proto::Task_BlockInfoMessage task;
  *task.add_block_info() = block;
  context.Push(task);
}

int32_t CountOfKind(const Context& context, int32_t kind) {
  return static_cast<int32_t>(std::ranges::count(context.player.buildings(), kind, &proto::BuildingInfo::config_id));
}

// FunctionTypes and FunctionParams run in parallel: with types {A, B} and params {10, 20}, asking
// for B finds index 1 and gives 20. A type that is missing yields the length of the list as its
// index, and Or then supplies the fallback.
int32_t FunctionParam(const World& world, const proto::BuildingInfo& building, proto::BuildingFuncType function) {
  const auto level = world.tables.GetConfigByID<row::BuildingLevel>(building.building_level_id());
  if (!level) return 0;
  return level->FunctionParams.Or(std::ranges::find(level->FunctionTypes, function) - level->FunctionTypes.begin());
}

void RefreshCityTotals(Context& context) {
  if (!context.player.has_role()) return;
  int32_t cells = BoughtCapacity(context);
  int64_t prosperity = 0;
  for (const proto::BuildingInfo& building : context.player.buildings()) {
    const auto level = context.tables.GetConfigByID<row::BuildingLevel>(building.building_level_id());
    // A building under its first construction adds nothing yet. One being upgraded still counts,
    // at its old level, because building_level_id changes only when the upgrade completes.
    if (!level || building.status() == proto::CREATE || building.status() == proto::PACKAGE) continue;
    prosperity += level->AddProsperity;
    if (const auto store = FunctionOf<row::WareHouseLevel>(context, building, proto::BFT_Warehouse)) {
      cells += store->Capacity;
    }
  }
  SetCapacity(context, cells);
  SetCount(context, context.tables.Constants()->ItemID_Prosperity, prosperity);
}
ON_TIME_PASSING(RefreshCityTotals, Turn::kLate);

}  // namespace server
