#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/core/math/castle_grid_asset.h"
#include "game/core/math/tile_data.h"
#include "game/core/prelude.h"

namespace game {

class BezierLineRenderer;

// Marks a block of land, below its zone's grid. Its name, and its grandparent's, lead to the block's model.
class CastlelRegionGrid : public Component {
 public:
  std::string GetName() const;
  std::string GetParentName() const;

  int16_t regionID = 0;
  FIELDS(regionID)
};

// One zone of the castle's ground: square cells in its node's X-Z plane. A cell's anchor is its least corner.
class CastlelGrid : public Component {
 public:
  static constexpr float kCellSize = 1.5f;
  static constexpr Vec3 GridSize{kCellSize, 0, kCellSize};

  int Width() const { return ToInt(size.x / kCellSize); }
  int Height() const { return ToInt(size.z / kCellSize); }
  CellRect Rect() const { return {0, 0, Width(), Height()}; }

  // None outside the grid, and for a cell that the asset lacks.
  Ptr<const GridPoint> GetPoint(int x, int y) const;
  Ptr<const GridPoint> GetPoint(CellPoint cell) const { return GetPoint(cell.X, cell.Y); }

  // The anchor, at the height of the cell's ground. `world` is set for a cell outside the grid too.
  bool TryGetWorldPos(int x, int y, Vec3& world) const { return TryGetWorldPos(x, y, GetNode(), world); }
  // The same, with `frame` in the place of the grid's node.
  bool TryGetWorldPos(int x, int y, const Node& frame, Vec3& world) const;
  // The far edges count as inside, and so does the cell before each near edge.
  bool GetGridByPos(Vec3 world, int& x, int& y) const;
  CellPoint CellAt(Vec3 local) const;
  bool ReachesTo(CellPoint cell) const;

  // Whether the player owns that cell's block.
  static bool IsUnlock(const GridPoint& point);
  // Whether all cells are free ground outside the forbidden blocks. The others are added to `disable_points`.
  bool HavePoint(const CellRect& rect, std::vector<CellPoint>* disable_points,
                 std::span<const int32_t> forbidden_blocks) const;
  // One step from a cell towards another.
  static CellPoint PorcessToNear(CellPoint org, CellPoint tar);

  // Blocks.

  bool ContainRegin(int32_t block) const { return connection_.contains(block); }
  // Its neighbours.
  std::vector<int32_t> GetConnectList(int32_t block) const;
  // Those that touch free ground outside all blocks.
  const std::vector<int32_t>& GetConnectWithEmptyGrid() const { return connect_with_empty_grid_; }
  std::vector<Ref<CastlelRegionGrid>> GetAllRegion() const;
  Ref<CastlelRegionGrid> GetRegionByID(int32_t block) const;

  // The side lines, which run round the ground that can be built on.

  std::vector<std::vector<CellPoint>> GetSidePoints(TileData& data) const;
  std::vector<std::vector<Vec3>> GetSideWorldPoints() const;
  // As they were last drawn.
  const std::vector<std::vector<Vec3>>& Side() const { return side_; }
  // They are rebuilt once, after this frame's updates.
  void RefreshLine() { is_dirty_ = true; }
  void ShowOrHineSideLine(bool show_side_line);

  void OnCreated() override;
  void OnLateUpdate() override;

  Shared<CastleGridAsset> GridAssets;
  Vec3 size{0};
  // Of the anchor of cell (0, 0).
  Vec3 offset{0};
  int32_t Zone = 1;
  FIELDS(GridAssets, size, offset, Zone)

  // The buildings that were in the way at the last placement test.
  std::vector<URect> OverRects;

 private:
  void BuildPoints();
  void ConnectBlocks();
  TileData BuildableCells() const;

  std::vector<std::optional<GridPoint>> points_;
  std::map<int32_t, std::vector<int32_t>> connection_;
  std::vector<int32_t> connect_with_empty_grid_;
  std::vector<std::vector<Vec3>> side_;
  Ref<BezierLineRenderer> side_render_;
  bool is_dirty_ = false;
};

}  // namespace game
