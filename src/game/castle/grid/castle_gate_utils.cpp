/*
 * Tests whether a rectangle of cells can take a building, and finds buildings by the cells they
 * stand on. The placement test joins two sources: the zone's grid knows the ground and the blocks,
 * the zone's building index knows what stands there. It also leaves the rects of the buildings in
 * the way on the grid. The searches go through the indexes of all zones or through a list from the
 * caller.
 */
#include "game/castle/grid/castle_gate_utils.h"

#include <algorithm>

#include "game/castle/buildings/castle_building_view.h"
#include "game/castle/grid/castle_grid_manager.h"
#include "game/castle/views/castle_perception_view.h"
#include "game/castle/views/castle_region_view.h"
#include "game/config/tables/rows/building_rows.h"

namespace game {
namespace {

constexpr int32_t kMixTypeOfLines = 2;

// A block without info does not count as locked. The filter has tested the info, so the loop reads
// it without asking again.
std::vector<int32_t> LockedBlocks() {
  const auto is_locked = [](const CastleRegionView& block) {
    return block.GetReginInfo() && block.GetReginInfo()->block_status() != proto::BS_UNLOCKED;
  };
  std::vector<int32_t> ids;
  for (const Ref<CastleRegionView>& block : CastlePerceptionView::S().Find<CastleRegionView>(is_locked)) {
    ids.push_back(block->GetReginInfo()->config_id());
  }
  return ids;
}

bool IsDrawnAs(const CastleBuildingView& build, proto::BuildingEditType type) {
  if (!build.Config() || build.Config()->EditType != type) return false;
  return type != proto::BET_Decorate || build.Config()->MixType == kMixTypeOfLines;
}

}  // namespace

bool CastleGateUtils::HadCovered(const CellRect& rect, int32_t zone, std::vector<CellPoint>& disable_points) {
  // Emptied first, so a list that the caller reuses carries no cells over from the last test.
  disable_points.clear();
  const CastleGridManager& grids = CastleGridManager::S();
  const bool is_free_ground = grids.HavePoint(rect, zone, &disable_points, LockedBlocks());
  const Shared<BuildingIndex> index = CastlePerceptionView::S().GetBuildQuadTree(zone);
  // Without an index there is no building to collide with, and the ground alone decides.
  if (!index) return !is_free_ground;

  std::vector<URect> in_the_way;
  for (const Ref<CastleBuildingView>& build : index->GetIntersectedItems(rect)) {
    in_the_way.emplace_back(build->Rect());
    std::ranges::copy(RectIntersectedPoints(rect, build->Rect()), std::back_inserter(disable_points));
  }
  if (const Ref<CastlelGrid> grid = grids.GetGrid(zone)) grid->OverRects = std::move(in_the_way);
  // Free ground is not enough: a single cell under a building makes the list non-empty and the
  // answer true.
  return !is_free_ground || !disable_points.empty();
}

std::vector<CellPoint> CastleGateUtils::RectIntersectedPoints(const URect& r, const URect& l) {
  // The size is rounded up so that a partly covered cell counts. With `r` at (3, 4) and 1.5 by 1
  // in size, the cells are (3, 4) and (4, 4); an `l` that starts at x 4.5 in the same row keeps
  // only (4, 4).
  std::vector<CellPoint> cells = CellRect(ToInt(r.x), ToInt(r.y), CeilToInt(r.w), CeilToInt(r.h)).Cells();
  std::erase_if(cells, [&](CellPoint cell) { return !l.IntersectsWith(CellRect(cell, {1, 1})); });
  return cells;
}

Ref<CastleBuildingView> CastleGateUtils::FindDragingBuildingByRect(const CellRect& rect, proto::BuildingEditType type) {
  for (const auto& [zone, index] : CastlePerceptionView::S().AllBuild()) {
    for (const Ref<CastleBuildingView>& build : index->GetIntersectedItems(rect)) {
      if (IsDrawnAs(*build, type)) return build;
    }
  }
  return nullptr;
}

bool CastleGateUtils::IsContainPosInBuildings(std::span<const Ref<CastleBuildingView>> buildings, CellPoint pos) {
  return std::ranges::any_of(buildings, [&](const auto& build) { return build && build->Rect().Position == pos; });
}

Ref<CastleBuildingView> CastleGateUtils::FindBuildingByRect(std::span<const Ref<CastleBuildingView>> buildings,
                                                            const CellRect& rect) {
  // Position and size must both match, unlike in the search by position above. Empty entries are
  // skipped.
  const auto found = std::ranges::find_if(buildings, [&](const auto& build) { return build && build->Rect() == rect; });
  return found == buildings.end() ? nullptr : *found;
}

}  // namespace game
