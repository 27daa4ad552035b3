/*
 * Turns a grid asset into a table of cells and answers questions about it: where a cell lies in
 * the world, whether it is free, which blocks touch. OnCreated fills the table before it derives
 * the block connections, because the second step looks its neighbours up in the table. The side
 * lines take a path of their own: RefreshLine sets a flag, and the next OnLateUpdate traces the
 * buildable cells, moves the outlines to world positions and hands them to the renderer.
 */
#include "game/castle/grid/castlel_grid.h"

#include <algorithm>

#include "engine/base/records/xml.h"
#include "engine/scene/component_type.h"
#include "game/castle/buildings/castle_building_view.h"
#include "game/castle/buildings/roads/bezier_line_renderer.h"
#include "game/castle/grid/tile_utility_tool.h"
#include "game/castle/views/castle_perception_view.h"
#include "game/core/log/debuger.h"
#include "game/data/models/regin_info_data.h"
#include "game/data/player_data_manager.h"

namespace game {
namespace {

Shared<CastleGridAsset> LoadGridAsset(const AssetFile& file) {
  return MakeShared<CastleGridAsset>(CastleGridAsset::FromXml(XmlFile(file.name, file.bytes)));
}

void AddOnce(std::vector<int32_t>& blocks, int32_t block) {
  if (!std::ranges::count(blocks, block)) blocks.push_back(block);
}

// The corner of an outline's cell at which the fewest of the four cells that meet there are inside the outline.
Vec3 OutermostCorner(CellPoint cell, const TileData& data) {
  constexpr CellPoint kCorners[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
  CellPoint best;
  // Four is the highest possible count, so the first corner passes the test below and `best` is
  // sure to be set.
  int fewest = std::size(kCorners);
  for (const CellPoint corner : kCorners) {
    const int inside = std::ranges::count_if(kCorners, [&](CellPoint back) {
      // Runs over the four cells that share the corner. For the cell with the greatest X and Y of
      // a filled rectangle, (0, 0) counts 4, (0, 1) and (1, 0) count 2 and (1, 1) counts 1, so its
      // point moves by (1.5, 0, 1.5).
      const CellPoint meeting = cell + corner - back;
      return data.Contains(meeting) && data[meeting] == TileUtilityTool::PATH;
    });
    // On a tie the later corner wins.
    if (inside > fewest) continue;
    fewest = inside;
    best = corner;
  }
  return Vec3(best.X, 0, best.Y) * CastlelGrid::GridSize;
}

template <class Point, class Describe>
std::string DescribeOutlines(const std::vector<std::vector<Point>>& outlines, Describe describe) {
  std::string text;
  for (const std::vector<Point>& outline : outlines) {
    text += '[';
    for (const Point& point : outline) text += describe(point);
    text += ']';
  }
  return text;
}

}  // namespace

REGISTER_ASSET_LOADER(CastleGridAsset, ".grid", LoadGridAsset);
REGISTER_COMPONENT(CastlelRegionGrid);
REGISTER_COMPONENT(CastlelGrid);

std::string CastlelRegionGrid::GetName() const { return GetNode().Name(); }

// Skips the direct parent; a marker without a grandparent gives an empty string.
std::string CastlelRegionGrid::GetParentName() const {
  const Ref<Node> parent = GetNode().Parent();
  return parent && parent->Parent() ? parent->Parent()->Name() : "";
}

void CastlelGrid::OnCreated() {
  BuildPoints();
  ConnectBlocks();
}

void CastlelGrid::BuildPoints() {
  // The clamp keeps a negative size from turning into a huge size_t.
  points_.assign(static_cast<size_t>(std::max(Width(), 0)) * std::max(Height(), 0), std::nullopt);
  if (!GridAssets) return;
  for (const GridPoint& point : GridAssets->Points) {
    // With a height of 10, cell (2, 3) goes to 2 * 10 + 3 = 23; GetPoint must use the same
    // formula. Records outside the grid are dropped, and the last of several for one cell wins.
    if (Rect().Contains({point.x, point.y})) points_[point.x * Height() + point.y] = point;
  }
}

void CastlelGrid::ConnectBlocks() {
  // Diagonal cells do not count as touching. Every cell is visited, so a border is found from both
  // of its sides and each block ends up in the other's list.
  constexpr CellPoint kNeighbours[] = {{-1, 0}, {1, 0}, {0, 1}, {0, -1}};
  for (const std::optional<GridPoint>& point : points_) {
    if (!point || point->regionID <= 0) continue;
    // Makes the entry even if no neighbour follows, so ContainRegin also holds for a block that
    // stands alone.
    std::vector<int32_t>& adjacent = connection_[point->regionID];
    for (const CellPoint step : kNeighbours) {
      const Ptr<const GridPoint> other = GetPoint(CellPoint(point->x, point->y) + step);
      if (!other) continue;
      if (other->regionID > 0 && other->regionID != point->regionID) AddOnce(adjacent, other->regionID);
      if (other->regionID == 0 && other->empty) AddOnce(connect_with_empty_grid_, point->regionID);
    }
  }
}

Ptr<const GridPoint> CastlelGrid::GetPoint(int x, int y) const {
  if (!Rect().Contains({x, y})) return nullptr;
  const size_t index = static_cast<size_t>(x) * Height() + y;
  // `size` is public and may change after the table was built, so the index is checked against the
  // table too.
  return index < points_.size() && points_[index] ? &*points_[index] : nullptr;
}

bool CastlelGrid::TryGetWorldPos(int x, int y, const Node& frame, Vec3& world) const {
  world = frame.PointToWorld(offset + Vec3(x, 0, y) * GridSize);
  if (!Rect().Contains({x, y})) return false;
  const Ptr<const GridPoint> point = GetPoint(x, y);
  if (!point) {
    Debuger::LogErrorFormat("this.Points[x, y]{0} {1} has no record", x, y);
    return false;
  }
  // The recorded height replaces the transformed one, whichever frame was given.
  world.y = point->worldY;
  return true;
}

bool CastlelGrid::GetGridByPos(Vec3 world, int& x, int& y) const {
  const CellPoint cell = CellAt(GetNode().PointToLocal(world));
  x = cell.X;
  y = cell.Y;
  return ReachesTo(cell);
}

CellPoint CastlelGrid::CellAt(Vec3 local) const {
  return {ToInt((local.x - offset.x) / kCellSize), ToInt((local.z - offset.z) / kCellSize)};
}

// With a width of 10, x = 10 passes here although GetPoint finds nothing there, so callers must be
// ready for a cell without a record.
bool CastlelGrid::ReachesTo(CellPoint cell) const { return CellRect(0, 0, Width() + 1, Height() + 1).Contains(cell); }

bool CastlelGrid::IsUnlock(const GridPoint& point) {
  if (point.regionID == CastleGridAsset::ID_REGION_EMPTY) return true;
  const Shared<ReginInfoData> block = PlayerDataManager::S().GetReginInoDataByID(point.regionID);
  // A block that the player data does not know counts as locked.
  return block && block->blockInfo.block_status() == proto::BS_UNLOCKED;
}

bool CastlelGrid::HavePoint(const CellRect& rect, std::vector<CellPoint>* disable_points,
                            std::span<const int32_t> forbidden_blocks) const {
  bool is_free = true;
  // Goes on after the first blocked cell, so that `disable_points` receives all of them. A cell
  // without a record is blocked as well.
  for (const CellPoint cell : rect.Cells()) {
    const Ptr<const GridPoint> point = GetPoint(cell);
    const bool is_forbidden = point && point->regionID > 0 && std::ranges::count(forbidden_blocks, point->regionID);
    if (point && point->empty && !is_forbidden) continue;
    is_free = false;
    if (disable_points) disable_points->push_back(cell);
  }
  return is_free;
}

CellPoint CastlelGrid::PorcessToNear(CellPoint org, CellPoint tar) {
  // The sign of the difference on each axis: from (2, 5) to (7, 3) gives (1, -1), and equal cells
  // give (0, 0).
  return {(tar.X > org.X) - (tar.X < org.X), (tar.Y > org.Y) - (tar.Y < org.Y)};
}

std::vector<int32_t> CastlelGrid::GetConnectList(int32_t block) const {
  return ContainRegin(block) ? connection_.at(block) : std::vector<int32_t>();
}

std::vector<Ref<CastlelRegionGrid>> CastlelGrid::GetAllRegion() const {
  return GetNode().GetAllInTree<CastlelRegionGrid>();
}

Ref<CastlelRegionGrid> CastlelGrid::GetRegionByID(int32_t block) const {
  for (const Ref<CastlelRegionGrid>& marker : GetAllRegion()) {
    if (marker->regionID == block) return marker;
  }
  return nullptr;
}

TileData CastlelGrid::BuildableCells() const {
  TileData data(Width(), Height());
  for (const std::optional<GridPoint>& point : points_) {
    if (point && point->empty && IsUnlock(*point)) data[{point->x, point->y}] = TileUtilityTool::kFilled;
  }
  // Only buildings that cannot be moved cut a hole into the ground; movable ones leave the outline
  // as it is.
  const auto is_fixture = [&](const CastleBuildingView& build) {
    return build.zone == Zone && build.LevelConfig() && !build.CanMove();
  };
  for (const Ref<CastleBuildingView>& build : CastlePerceptionView::S().Find<CastleBuildingView>(is_fixture)) {
    for (const CellPoint cell : build->Rect().Cells()) {
      // A building's rectangle may reach beyond the table.
      if (data.Contains(cell)) data[cell] = TileUtilityTool::kEmpty;
    }
  }
  return data;
}

std::vector<std::vector<CellPoint>> CastlelGrid::GetSidePoints(TileData& data) const {
  // Whatever the caller passed in is replaced. Tracing then leaves its marks in `data`, which
  // OutermostCorner needs to tell inside from outside.
  data = BuildableCells();
  std::vector<std::vector<CellPoint>> outlines = TileUtilityTool::GetAllPaths(data);
  Debuger::Log("DATA:" + DescribeOutlines(outlines, [](CellPoint cell) { return cell.ToString(); }));
  return outlines;
}

std::vector<std::vector<Vec3>> CastlelGrid::GetSideWorldPoints() const {
  TileData data;
  std::vector<std::vector<Vec3>> lines;
  for (const std::vector<CellPoint>& outline : GetSidePoints(data)) {
    std::vector<Vec3>& line = lines.emplace_back();
    for (size_t i = 0; i < outline.size(); ++i) {
      if (Vec3 anchor; TryGetWorldPos(outline[i].X, outline[i].Y, anchor)) {
        line.push_back(anchor + OutermostCorner(outline[i], data));
      } else {
        Debuger::LogErrorFormat("Pos have No world:{0}", i);
      }
    }
  }
  return lines;
}

void CastlelGrid::OnLateUpdate() {
  // Clears the flag before the work, so any number of RefreshLine calls in a frame cost one
  // rebuild.
  if (!std::exchange(is_dirty_, false)) return;
  side_ = GetSideWorldPoints();
  const auto describe = [](Vec3 point) { return fmt::format("({}, {}, {})", point.x, point.y, point.z); };
  Debuger::LogFormat("World:{0}", DescribeOutlines(side_, describe));
  side_render_ = GetNode().GetOrAdd<BezierLineRenderer>();
  side_render_->SetPoistion(side_);
}

void CastlelGrid::ShowOrHineSideLine(bool show_side_line) {
  // The renderer is fetched at the first rebuild; until then there is nothing to show or hide.
  if (!side_render_) return Debuger::LogWaring("NO found siderender");
  Debuger::Log("Show  siderender");
  side_render_->ShowOrHide(show_side_line);
}

}  // namespace game
