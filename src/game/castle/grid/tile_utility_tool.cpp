/*
 * Finds the outlines of filled regions by walking from cell to cell and marking the way.
 * GetAllPaths starts a walk at each cell that is still filled, reduces the result to its corners
 * and marks what lies inside, so that no second walk starts there. The table is therefore both
 * input and working state.
 */
#include "game/castle/grid/tile_utility_tool.h"

#include <algorithm>

namespace game {
namespace {

// The order gives an outline its direction.
constexpr CellPoint kRounds[] = {{-1, 0}, {0, 1}, {1, 0}, {0, -1}, {-1, 1}, {1, 1}, {1, -1}, {-1, -1}};
constexpr size_t kLongestUnsimplifiedPath = 5;
constexpr size_t kFewestPolygonCorners = 4;

// The table's edge counts as empty ground; marked cells do not.
bool IsOnOutline(CellPoint cell, const TileData& data) {
  return std::ranges::any_of(kRounds, [&](CellPoint step) {
    return !data.Contains(cell + step) || data[cell + step] == TileUtilityTool::kEmpty;
  });
}

// Backs out of dead ends, which stay marked.
std::vector<CellPoint> TraceOutline(CellPoint start, TileData& data) {
  data[start] = TileUtilityTool::PATH;
  std::vector<CellPoint> outline{start};
  for (CellPoint current = start;;) {
    const std::optional<CellPoint> next = TileUtilityTool::Next(current, start, data);
    // A lone cell has no neighbour to step to, so it is popped and an empty outline is returned.
    // The walk must end, since each turn either marks a cell or removes one.
    if (next == start || (!next && outline.empty())) return outline;
    if (next) {
      current = outline.emplace_back(*next);
    } else {
      current = outline.back();
      outline.pop_back();
    }
  }
}

}  // namespace

std::vector<std::vector<CellPoint>> TileUtilityTool::GetAllPaths(TileData& data) {
  const std::vector<CellPoint> cells = data.Rect().Cells();
  std::vector<std::vector<CellPoint>> paths;
  for (const CellPoint start : cells) {
    if (data[start] != kFilled) continue;
    const std::vector<CellPoint> outline = TraceOutline(start, data);
    paths.push_back(OpmationPath(outline));
    for (const CellPoint cell : cells) {
      // Tests against the full outline, not its corners. Empty holes inside are marked too.
      if (IsPointInPolygon(cell, outline)) data[cell] = PATH;
    }
  }
  return paths;
}

std::optional<CellPoint> TileUtilityTool::Next(CellPoint from, CellPoint start, TileData& data) {
  for (const CellPoint step : kRounds) {
    const CellPoint cell = from + step;
    if (!data.Contains(cell)) continue;
    // Must come before the state test, because the start is already marked and would be passed
    // over.
    if (cell == start) return start;
    if (data[cell] != kFilled || !IsOnOutline(cell, data)) continue;
    data[cell] = PATH;
    return cell;
  }
  return std::nullopt;
}

std::vector<CellPoint> TileUtilityTool::OpmationPath(std::span<const CellPoint> path) {
  std::vector<CellPoint> corners;
  for (size_t i = 0; i < path.size(); ++i) {
    const bool may_go = path.size() > kLongestUnsimplifiedPath && i > 0 && i + 1 < path.size();
    // A 3 by 3 square walked from (0, 0) has eight cells; (0, 1), (1, 2) and (2, 1) are dropped,
    // while the last cell, (1, 0), stays because the ends are not tested.
    if (may_go && path[i + 1] - path[i] == path[i] - path[i - 1]) continue;
    if (!std::ranges::count(corners, path[i])) corners.push_back(path[i]);
  }
  return corners;
}

bool TileUtilityTool::IsPointInPolygon(CellPoint point, std::span<const CellPoint> polygon) {
  if (polygon.size() < kFewestPolygonCorners) return false;
  bool is_inside = false;
  CellPoint previous = polygon.back();
  for (const CellPoint corner : polygon) {
    // Counts the edges crossed on the way to greater X; an odd number means inside. Edges with
    // equal Y never pass this test, which also keeps the division below from dividing by zero.
    if ((corner.Y > point.Y) != (previous.Y > point.Y)) {
      const CellPoint edge = previous - corner, to_point = point - corner;
      if (to_point.X < static_cast<float>(edge.X) * to_point.Y / edge.Y) is_inside = !is_inside;
    }
    previous = corner;
  }
  return is_inside;
}

}  // namespace game
