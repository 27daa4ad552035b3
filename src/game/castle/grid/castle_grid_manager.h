#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "game/castle/grid/castlel_grid.h"
#include "game/core/singleton.h"
#include "game/net/wire/schema.h"

namespace game {

class CastleBuildingView;

// Answers all questions about the castle's zones, which are numbered from 1. Its node lies where theirs do.
class CastleGridManager : public XSingleton<CastleGridManager> {
 public:
  // Where somebody is put when the search for a free cell finds none.
  static constexpr CellPoint kFallbackCell{14, 43};

  // Collects the grids of the scene, and their building areas.
  void Init();
  // In the order of their zones. Only the first call counts.
  void SetGrids(std::vector<Ref<CastlelGrid>> grids);

  int32_t MaxZone() const { return static_cast<int32_t>(grids_.size()); }
  bool HasZone(int32_t zone) const { return zone >= 1 && zone <= MaxZone(); }
  // An unknown zone is logged, and gives the first; none if there is no zone at all.
  Ref<CastlelGrid> GetGrid(int32_t zone) const;
  const std::vector<Box3>& GetCastlelGridBounds() const { return building_bounds_; }

  // Cells and places.

  bool TryGetWorldPos(int32_t zone, int x, int y, Vec3& world) const;
  bool GetGridByPos(Vec3 world, proto::PVector2& cell) const;
  // With `is_building` the cell must also be free ground, and not under one of the town's fixtures.
  bool IsUnlockByPos(Vec3 world, bool is_building) const;
  // Zone 0 if none is near.
  proto::PVector2 FindNearestGridPointByPos(Vec3 world) const;
  // The anchor of the nearest free cell outside all blocks.
  Vec3 GetValidGridPos(int32_t zone, int grid_x, int grid_y) const;
  // The cells round that one, the nearest ring first.
  std::vector<GridPoint> GetGridPointByCircleNum(int x, int y, int32_t zone, int circle_num) const;
  bool HavePoint(const CellRect& rect, int32_t zone, std::vector<CellPoint>* disable_points,
                 std::span<const int32_t> forbidden_blocks) const;

  // Buildings.

  // False if it stands at these x and y already, or they are no cell.
  bool MoveBuildTo(CastleBuildingView& build, int32_t zone, int x, int y, bool no_delay, bool need_move_end_call) const;
  void MoveBuildTo(CastleBuildingView& build, const proto::Position& recorded, bool no_delay) const;
  void MoveBuildTo(CastleBuildingView& build, int32_t zone, const proto::PVector2& cell) const;
  static void CallBackMoveBuildToEnd(CastleBuildingView& build);

  // Blocks.

  std::vector<int32_t> GetReginIDs() const;
  std::vector<int32_t> GetConnectReginIDs(int32_t block) const;
  std::vector<int32_t> GetReginIDsConnectWithEmpty() const;
  // Both are empty for an unknown block.
  std::string GetName(int32_t block) const;
  std::string GetParentName(int32_t block) const;

  // Side lines.

  void RefreshLine();
  void ShowOrHideSideLine(bool show);
  bool IsShowIng() const { return is_showing_; }

 private:
  std::vector<Ref<CastlelGrid>> LivingGrids() const;
  Ref<CastlelGrid> GridOfBlock(int32_t block) const;
  Ref<CastlelRegionGrid> MarkerOf(int32_t block) const;

  std::vector<Ref<CastlelGrid>> grids_;
  std::vector<Box3> building_bounds_;
  bool is_showing_ = false;
  bool inited_ = false;
};

}  // namespace game
