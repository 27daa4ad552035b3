/*
 * Turns cells into world positions and back, finds free or near cells, moves buildings, and passes
 * questions about blocks and side lines to the grid concerned. Init or SetGrids has to fill the
 * grids first. Zone n is kept at index n - 1, and a slot may be empty. Work over all zones
 * therefore goes through LivingGrids, while a given zone is checked with HasZone or looked up with
 * GetGrid. World positions are first made local to this manager's node.
 */
#include "game/castle/grid/castle_grid_manager.h"

#include <algorithm>
#include <deque>

#include "engine/physics/collider.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scenes.h"
#include "game/castle/buildings/castle_building_view.h"
#include "game/castle/gates/castle_gate.h"
#include "game/castle/views/castle_perception_view.h"
#include "game/config/rows.h"
#include "game/config/tables/rows/building_rows.h"
#include "game/config/tables/rows/constant_rows.h"
#include "game/core/app/u_appliaction.h"
#include "game/core/log/debuger.h"

namespace game {
namespace {

constexpr int32_t kTownHallRow = 1;
// A zone whose edge is further away than the root of this is not near.
constexpr float kNearZoneSquared = 1000;

// The collider on the grid's first sibling only serves to measure it.
Box3 TakeBuildingArea(const CastlelGrid& grid) {
  // A grid without a parent, or whose first sibling has no collider, gives a default box, so every
  // living grid still adds one entry to the areas.
  const Ref<Node> parent = grid.GetNode().Parent();
  const Ref<Collider> area = parent ? parent->Child(0)->Get<Collider>() : nullptr;
  if (!area) return {};
  area->SetEnabled(false);
  return area->Bounds();
}

proto::PVector2 ZoneCell(int32_t zone, CellPoint cell) {
  proto::PVector2 result;
  result.set_x(cell.X);
  result.set_y(cell.Y);
  result.set_zone_id(zone);
  return result;
}

// Both ends are excluded, so a value exactly on an edge is treated as outside and snapped by
// NearestWithin.
bool IsStrictlyWithin(float value, float start, float length) { return start < value && value < start + length; }

// Outside values go to the closer end. The upper end is one less than the full length, so that the
// result lies in the last cell and not past it. With start 10 and length 5, 12 stays 12, 8 becomes
// 10 and 20 becomes 14.
float NearestWithin(float value, float start, float length) {
  if (IsStrictlyWithin(value, start, length)) return value;
  return std::abs(value - start) < std::abs(value - start - length) ? start : start + length - 1;
}

bool IsTownFixture(const CastleBuildingView& build) {
  if (!build.Config()) return false;
  const int32_t id = build.Config()->ID;
  return id == kTownHallRow || id == Constants()->MAILBOXID || id == Constants()->BULLETINBOARD;
}

// A breadth-first search in four directions, so the first open cell it takes is one with the
// fewest steps from the start. Cells that are occupied, in a block or without a point are not
// accepted but still walked through, so the search gets past them. None if the start is off the
// grid.
std::optional<CellPoint> NearestOpenGround(const CastlelGrid& grid, CellPoint start) {
  constexpr CellPoint kSteps[] = {{0, 1}, {0, -1}, {1, 0}, {-1, 0}};
  TileData visited(grid.Width(), grid.Height());
  if (!visited.Contains(start)) return std::nullopt;
  for (std::deque<CellPoint> queue{start}; !queue.empty(); queue.pop_front()) {
    const CellPoint cell = queue.front();
    if (const Ptr<const GridPoint> point = grid.GetPoint(cell); point && point->empty && point->regionID == 0) {
      return cell;
    }
    for (const CellPoint step : kSteps) {
      // A cell is marked when it is queued, not when it is taken, so two neighbours do not both
      // queue it.
      if (visited.Contains(cell + step) && !std::exchange(visited[cell + step], 1)) queue.push_back(cell + step);
    }
  }
  return std::nullopt;
}

}  // namespace

REGISTER_COMPONENT(CastleGridManager);

void CastleGridManager::Init() {
  const std::vector<Ref<CastlelGrid>> found = FindComponents<CastlelGrid>();
  // There are as many slots as grids, so the zones must run from 1 without gaps or repeats. With
  // three grids, a zone 4 is logged and left out, and so is a second zone 2; the slot that nobody
  // claims stays empty.
  grids_.assign(found.size(), nullptr);
  building_bounds_.clear();
  for (const Ref<CastlelGrid>& grid : found) {
    if (!HasZone(grid->Zone) || grids_[grid->Zone - 1]) {
      Debuger::LogErrorFormat("The grid {0} cannot be zone {1}", grid->GetNode().Path(), grid->Zone);
      continue;
    }
    grids_[grid->Zone - 1] = grid;
  }
  // Runs over the slots and not over `found`, so the areas come in the order of the zones.
  for (const Ref<CastlelGrid>& grid : LivingGrids()) building_bounds_.push_back(TakeBuildingArea(*grid));
}

void CastleGridManager::SetGrids(std::vector<Ref<CastlelGrid>> grids) {
  // Init does not set this flag, so a first SetGrids after it still replaces the grids. The
  // building areas stay as they were.
  if (!std::exchange(inited_, true)) grids_ = std::move(grids);
}

Ref<CastlelGrid> CastleGridManager::GetGrid(int32_t zone) const {
  // A known zone can still give null, without a log, if its slot is empty. Callers have to test
  // the result.
  if (HasZone(zone)) return grids_[zone - 1];
  Debuger::LogErrorFormat("grids error : zone-{0}grids leng-{1}", zone, MaxZone());
  return grids_.empty() ? nullptr : grids_.front();
}

std::vector<Ref<CastlelGrid>> CastleGridManager::LivingGrids() const {
  std::vector<Ref<CastlelGrid>> living = grids_;
  std::erase_if(living, [](const Ref<CastlelGrid>& grid) { return !grid; });
  return living;
}

bool CastleGridManager::TryGetWorldPos(int32_t zone, int x, int y, Vec3& world) const {
  world = Vec3(0);
  const Ref<CastlelGrid> grid = GetGrid(zone);
  if (!grid) return false;
  // Cells inside the grid's rect are placed relative to this manager's node, all others relative
  // to the grid's own node.
  return grid->TryGetWorldPos(x, y, grid->Rect().Contains({x, y}) ? GetNode() : grid->GetNode(), world);
}

// Each grid counts the position in its own cells, and the first one that reaches it wins. On a
// miss `cell` is not blank: it has zone 0 and the x and y of the last grid tried.
bool CastleGridManager::GetGridByPos(Vec3 world, proto::PVector2& cell) const {
  cell.Clear();
  for (const Ref<CastlelGrid>& grid : LivingGrids()) {
    const CellPoint at = grid->CellAt(GetNode().PointToLocal(world));
    cell = ZoneCell(grid->ReachesTo(at) ? grid->Zone : 0, at);
    if (grid->ReachesTo(at)) return true;
  }
  return false;
}

bool CastleGridManager::IsUnlockByPos(Vec3 world, bool is_building) const {
  proto::PVector2 cell;
  if (!GetGridByPos(world, cell)) return false;
  const Ptr<const GridPoint> point = GetGrid(cell.zone_id())->GetPoint(cell.x(), cell.y());
  if (!point || !CastlelGrid::IsUnlock(*point)) return false;
  // Somebody who only walks needs no more than an unlocked cell; the tests below are for placing.
  if (!is_building) return true;
  if (!point->empty) return false;
  const auto covering = CastlePerceptionView::S().GetIntersectedItems(cell.zone_id(), {cell.x(), cell.y(), 1, 1});
  return covering.empty() || !IsTownFixture(*covering.front());
}

// Each zone offers its closest position, and the closest of these wins. An offer lies at height 0,
// so the height of `world` counts too. At the limit of 1000, a zone 20 away along both x and z is
// near with 800, while 30 and 20 give 1300 and are not.
proto::PVector2 CastleGridManager::FindNearestGridPointByPos(Vec3 world) const {
  const Vec3 local = GetNode().PointToLocal(world);
  proto::PVector2 nearest;
  float best = kNearZoneSquared;
  for (const Ref<CastlelGrid>& grid : LivingGrids()) {
    const Vec3 start = grid->offset, size = grid->size;
    const bool is_inside = IsStrictlyWithin(local.x, start.x, size.x) && IsStrictlyWithin(local.z, start.z, size.z);
    const Vec3 candidate(NearestWithin(local.x, start.x, size.x), 0, NearestWithin(local.z, start.z, size.z));
    const float distance = is_inside ? 0 : glm::dot(local - candidate, local - candidate);
    // A position inside a zone is taken without comparison and sets the best distance to 0, which
    // no zone further on can beat from outside.
    if (!is_inside && !(distance < best)) continue;
    best = distance;
    nearest = ZoneCell(grid->Zone, grid->CellAt(candidate));
  }
  return nearest;
}

Vec3 CastleGridManager::GetValidGridPos(int32_t zone, int grid_x, int grid_y) const {
  const Ref<CastlelGrid> grid = GetGrid(zone);
  if (!grid) return Vec3(0);
  // The fallback cell is looked up in the same grid. If that has no such cell either, the result
  // is the zero vector, as for a missing grid.
  const CellPoint cell = NearestOpenGround(*grid, {grid_x, grid_y}).value_or(kFallbackCell);
  Vec3 world;
  return grid->TryGetWorldPos(cell.X, cell.Y, GetNode(), world) ? world : Vec3(0);
}

std::vector<GridPoint> CastleGridManager::GetGridPointByCircleNum(int x, int y, int32_t zone, int circle_num) const {
  const Ref<CastlelGrid> grid = GetGrid(zone);
  if (!grid || !grid->GridAssets) return {};
  std::vector<GridPoint> rings;
  // Each point is copied, because the distance written below must not end up in the grid's shared
  // asset.
  for (GridPoint point : grid->GridAssets->Points) {
    // The larger of the two offsets makes the rings square: seen from (5, 5), the cell (7, 6) is
    // in ring 2. The differences are taken in 64 bits so that they cannot overflow. Ring 0, the
    // centre itself, is left out.
    const int64_t ring = std::max(std::abs(int64_t{point.x} - x), std::abs(int64_t{point.y} - y));
    if (ring == 0 || ring > circle_num) continue;
    point.distance = static_cast<int32_t>(ring);
    rings.push_back(point);
  }
  // The stable sort keeps the asset's order within a ring, so the result is the same each time.
  std::ranges::stable_sort(rings, {}, &GridPoint::distance);
  return rings;
}

bool CastleGridManager::HavePoint(const CellRect& rect, int32_t zone, std::vector<CellPoint>* disable_points,
                                  std::span<const int32_t> forbidden_blocks) const {
  // Does not use GetGrid, which answers an unknown zone with the first grid; here such a zone must
  // have no free ground.
  return HasZone(zone) && grids_[zone - 1] && grids_[zone - 1]->HavePoint(rect, disable_points, forbidden_blocks);
}

bool CastleGridManager::MoveBuildTo(CastleBuildingView& build, int32_t zone, int x, int y, bool no_delay,
                                    bool need_move_end_call) const {
  Vec3 world;
  if (build.Rect().Position == CellPoint(x, y) || !TryGetWorldPos(zone, x, y, world)) return false;
  // The building takes its new cell before the move starts, and a failed lookup above leaves it
  // untouched.
  build.x = x;
  build.y = y;
  build.zone = zone;
  build.MoveTo(world, no_delay, need_move_end_call);
  return true;
}

void CastleGridManager::MoveBuildTo(CastleBuildingView& build, const proto::Position& recorded, bool no_delay) const {
  MoveBuildTo(build, recorded.pos().zone_id(), recorded.pos().x(), recorded.pos().y(), no_delay, false);
  // The rotation is set even if the move was refused, since a building can be turned without
  // changing its cell.
  build.SetRotation(recorded.rotation(), no_delay);
}

void CastleGridManager::MoveBuildTo(CastleBuildingView& build, int32_t zone, const proto::PVector2& cell) const {
  MoveBuildTo(build, zone, cell.x(), cell.y(), false, false);
}

void CastleGridManager::CallBackMoveBuildToEnd(CastleBuildingView& build) {
  // Without a castle gate there is nothing to focus, and the call does nothing.
  if (const Ref<CastleGate> gate = UAppliaction::Get<CastleGate>()) {
    gate->FocusBuildingWhenBuildOrDrag(build.BuildID(), build.BuildID() <= 0);
  }
}

std::vector<int32_t> CastleGridManager::GetReginIDs() const {
  std::vector<int32_t> ids;
  for (const Ref<CastlelGrid>& grid : LivingGrids()) {
    for (const Ref<CastlelRegionGrid>& marker : grid->GetAllRegion()) {
      // Only markers with a number above 0 are blocks; the search for open ground likewise takes
      // region 0 as outside all blocks.
      if (marker->regionID > 0) ids.push_back(marker->regionID);
    }
  }
  return ids;
}

// Only the grid that holds the block is asked. An unknown block gives an empty list.
std::vector<int32_t> CastleGridManager::GetConnectReginIDs(int32_t block) const {
  const Ref<CastlelGrid> grid = GridOfBlock(block);
  return grid ? grid->GetConnectList(block) : std::vector<int32_t>();
}

std::vector<int32_t> CastleGridManager::GetReginIDsConnectWithEmpty() const {
  std::vector<int32_t> ids;
  for (const Ref<CastlelGrid>& grid : LivingGrids()) {
    std::ranges::copy(grid->GetConnectWithEmptyGrid(), std::back_inserter(ids));
  }
  return ids;
}

std::string CastleGridManager::GetName(int32_t block) const {
  const Ref<CastlelRegionGrid> marker = MarkerOf(block);
  return marker ? marker->GetName() : "";
}

std::string CastleGridManager::GetParentName(int32_t block) const {
  const Ref<CastlelRegionGrid> marker = MarkerOf(block);
  return marker ? marker->GetParentName() : "";
}

// The first grid in zone order that contains the block wins, so a block's number has to be unique
// over all zones.
Ref<CastlelGrid> CastleGridManager::GridOfBlock(int32_t block) const {
  for (const Ref<CastlelGrid>& grid : LivingGrids()) {
    if (grid->ContainRegin(block)) return grid;
  }
  return nullptr;
}

Ref<CastlelRegionGrid> CastleGridManager::MarkerOf(int32_t block) const {
  const Ref<CastlelGrid> grid = GridOfBlock(block);
  return grid ? grid->GetRegionByID(block) : nullptr;
}

void CastleGridManager::RefreshLine() {
  for (const Ref<CastlelGrid>& grid : LivingGrids()) grid->RefreshLine();
}

void CastleGridManager::ShowOrHideSideLine(bool show) {
  Debuger::LogFormat("Show Line:->{0}", show ? "True" : "False");
  // Stores the new state and compares the old one in a single step. A repeated request is logged
  // but does not reach the grids.
  if (std::exchange(is_showing_, show) == show) return;
  for (const Ref<CastlelGrid>& grid : LivingGrids()) grid->ShowOrHineSideLine(show);
}

}  // namespace game
