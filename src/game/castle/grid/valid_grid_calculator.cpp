/*
 * Searches outwards from a cell, ring by ring, for one that no building covers, and returns its
 * world position. Calculate supplies CheckIsBlock as the test for Compute, which itself knows
 * nothing of grids or buildings. The zone, and the extra rectangle if one is wanted, must be set
 * beforehand.
 */
#include "game/castle/grid/valid_grid_calculator.h"

#include "game/castle/buildings/castle_building_view.h"
#include "game/castle/grid/castle_grid_manager.h"
#include "game/castle/views/castle_perception_view.h"
#include "game/config/tables/rows/building_rows.h"

namespace game {
namespace {

// The steps out from the middle of a ring, and along it.
struct Octant {
  CellPoint out, along;
};

constexpr Octant kOctants[] = {{{1, 0}, {0, -1}}, {{0, -1}, {1, 0}}, {{0, -1}, {-1, 0}}, {{-1, 0}, {0, -1}},
                               {{-1, 0}, {0, 1}}, {{0, 1}, {-1, 0}}, {{0, 1}, {1, 0}},   {{1, 0}, {0, 1}}};

bool StandsInTheWay(const CastleBuildingView& build) {
  // Roads can be built over, and a building without a config is ignored.
  return build.Config() && build.Config()->EditType != proto::BET_Road && build.Config()->EditType != proto::BET_NONE;
}

}  // namespace

void ValidGridCalculator::SetExtraCheckRect(const CellRect& rect, int32_t extra_zone_id) {
  extra_rect_ = rect;
  extra_zone_id_ = extra_zone_id;
}

Vec3 ValidGridCalculator::Calculate(int grid_x, int grid_y) const {
  const Ref<CastlelGrid> grid = CastleGridManager::S().GetGrid(zone_id_);
  if (!grid) return Vec3(0);
  // This is a length in world units used as a number of rings. As a cell is 1.5 wide, it exceeds
  // the number of cells on the longer side.
  const int range_limit = ToInt(std::max(grid->size.x, grid->size.z));
  CellPoint cell =
      Compute({grid_x, grid_y}, range_limit, {1, 1}, {0, 1}, [this](int x, int y) { return CheckIsBlock(x, y); });
  // Catches both a free cell beyond the edge and kNoCell, whose coordinates are negative.
  if (!grid->Rect().Contains(cell)) cell = CastleGridManager::kFallbackCell;
  Vec3 world;
  return CastleGridManager::S().TryGetWorldPos(grid->Zone, cell.X, cell.Y, world) ? world : Vec3(0);
}

CellPoint ValidGridCalculator::Compute(CellPoint origin, int range_limit, Slope top, Slope bottom,
                                       const std::function<bool(int, int)>& is_block) {
  for (int ring = 0; ring < range_limit; ++ring) {
    // With slopes 1/1 and 0/1 an octant runs from its corner, k = ring, to its middle, k = 0.
    // Slopes of 1/2 for both would leave k from 2 to 1 in ring 3.
    const int top_y = top.X == 1 ? ring : (top.Y * (2 * ring + 1) + top.X - 1) / (2 * top.X);
    const int bottom_y = bottom.Y == 0 ? 0 : (bottom.Y * (2 * ring - 1) + bottom.X) / (2 * bottom.X);
    for (const auto& [out, along] : kOctants) {
      for (int k = top_y; k >= bottom_y; --k) {
        // Ring 0 is the origin itself. Round (5, 5), ring 1 begins with (6, 4) and then (6, 5).
        const CellPoint cell = origin + CellPoint(out.X * ring + along.X * k, out.Y * ring + along.Y * k);
        if (!is_block(cell.X, cell.Y)) return cell;
      }
    }
  }
  return kNoCell;
}

bool ValidGridCalculator::CheckIsBlock(int grid_x, int grid_y) const {
  const CellRect cell(grid_x, grid_y, 1, 1);
  for (const Ref<CastleBuildingView>& build : CastlePerceptionView::S().GetIntersectedItems(zone_id_, cell)) {
    if (StandsInTheWay(*build)) return true;
  }
  // The extra rectangle counts only in its own zone.
  return zone_id_ == extra_zone_id_ && extra_rect_.IntersectWith(cell);
}

}  // namespace game
