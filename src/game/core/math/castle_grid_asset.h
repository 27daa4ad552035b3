#pragma once

#include <vector>

#include "game/core/math/rects.h"

namespace engine {
class XmlFile;
}

namespace game {

// What each cell of a zone is. An asset: a .grid file, described in docs/castle_ground.md.
struct CastleGridAsset {
  // The block of a cell that belongs to none, and counts as unlocked.
  static constexpr int32_t ID_REGION_EMPTY = -1;

  // Throws a ContentError.
  static CastleGridAsset FromXml(const engine::XmlFile& file);

  void Add(const GridPoint& point) { Points.push_back(point); }
  void Clear() { Points.clear(); }
  void Change(const GridPoint& point);
  // A cell that is no longer free leaves its block.
  void ChangeEmpty(int32_t x, int32_t y, bool empty);
  void ChangeWorldY(int32_t x, int32_t y, float world_y);
  // Only a free cell can join a block.
  void ChangeRegion(int32_t x, int32_t y, int32_t region_id);
  void ChangeRegion(int32_t source_id, int32_t target_id);
  // Takes all cells that are not free out of their blocks.
  void DeleteBlockRegion();

  std::vector<GridPoint> Points;

 private:
  GridPoint* Find(int32_t x, int32_t y);
};

}  // namespace game
