#pragma once

#include <optional>
#include <span>
#include <vector>

#include "game/core/math/tile_data.h"

namespace game {

// Traces the outlines of the filled regions of a table.
struct TileUtilityTool {
  // The states of a cell. Tracing leaves PATH on and inside every outline.
  static constexpr int kEmpty = 0, kFilled = 1, PATH = 4;

  // The corners of each outline, in walking order.
  static std::vector<std::vector<CellPoint>> GetAllPaths(TileData& data);
  // The next cell of the outline, which it marks; or the start, where the outline closes.
  static std::optional<CellPoint> Next(CellPoint from, CellPoint start, TileData& data);
  // Without the inner cells of straight runs, and without repeats.
  static std::vector<CellPoint> OpmationPath(std::span<const CellPoint> path);
  // False for fewer than four corners.
  static bool IsPointInPolygon(CellPoint point, std::span<const CellPoint> polygon);
};

}  // namespace game
