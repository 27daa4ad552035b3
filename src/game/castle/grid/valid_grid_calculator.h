#pragma once

#include <functional>

#include "game/core/math/rects.h"
#include "game/core/prelude.h"

namespace game {

// Finds the nearest cell on which no building stands.
class ValidGridCalculator {
 public:
  struct Slope {
    int Y, X;
  };

  static constexpr CellPoint kNoCell{-1, -1};

  void SetZone(int32_t zone_id) { zone_id_ = zone_id; }
  // Counts as a building too, such as one that is being placed.
  void SetExtraCheckRect(const CellRect& rect, int32_t extra_zone_id);

  // The anchor of that cell.
  Vec3 Calculate(int grid_x, int grid_y) const;
  // Walks the square rings round `origin`, each of their octants between the two slopes.
  static CellPoint Compute(CellPoint origin, int range_limit, Slope top, Slope bottom,
                           const std::function<bool(int, int)>& is_block);
  bool CheckIsBlock(int grid_x, int grid_y) const;

 private:
  int32_t zone_id_ = 0;
  int32_t extra_zone_id_ = -1;
  CellRect extra_rect_;
};

}  // namespace game
