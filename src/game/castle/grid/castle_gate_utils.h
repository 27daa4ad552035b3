#pragma once

#include <span>
#include <vector>

#include "game/core/math/rects.h"
#include "game/core/prelude.h"
#include "game/net/wire/schema.h"

namespace game {

class CastleBuildingView;

// The placement test, and the searches for buildings by their cells.
struct CastleGateUtils {
  // Whether a cell is off the free ground, on a locked block or under a building. Those cells are listed, once for
  // each cause.
  static bool HadCovered(const CellRect& rect, int32_t zone, std::vector<CellPoint>& disable_points);
  // The cells of `r` that `l` overlaps.
  static std::vector<CellPoint> RectIntersectedPoints(const URect& r, const URect& l);

  // In any zone. Of the decorations, only those that are drawn as a line count.
  static Ref<CastleBuildingView> FindDragingBuildingByRect(const CellRect& rect, proto::BuildingEditType type);
  // Whether one of them has its least corner there.
  static bool IsContainPosInBuildings(std::span<const Ref<CastleBuildingView>> buildings, CellPoint pos);
  static Ref<CastleBuildingView> FindBuildingByRect(std::span<const Ref<CastleBuildingView>> buildings,
                                                    const CellRect& rect);
};

}  // namespace game
