/*
 * Builds the list of a zone's cells from XML and edits it afterwards. FromXml first lays out the
 * whole grid as taken cells and then lets each element overwrite its rectangle, so where two
 * overlap the later one wins. The editing methods find cells by their coordinates, or walk the
 * whole list, and do nothing where no cell matches.
 */
#include "game/core/math/castle_grid_asset.h"

#include <algorithm>

#include "engine/assets/xml_fields.h"

namespace game {
namespace {

constexpr int kLongestGridSide = 1024;

CellRect ReadCellRect(const engine::XmlFile& file, pugi::xml_node element, const CellRect& grid) {
  const auto from = engine::ReadAttribute<engine::Int2>(file, element, "from");
  const auto to = engine::ReadAttribute<engine::Int2>(file, element, "to");
  if (!grid.Contains({from.x, from.y}) || !grid.Contains({to.x, to.y}) || to.x < from.x || to.y < from.y) {
    file.Fail(element, "these are not cells of the grid");
  }
  // Both corners belong to the rectangle, hence the + 1: from 2,3 to 4,3 is three cells wide and
  // one high.
  return {from.x, from.y, to.x - from.x + 1, to.y - from.y + 1};
}

}  // namespace

CastleGridAsset CastleGridAsset::FromXml(const engine::XmlFile& file) {
  const auto size = engine::ReadAttribute<engine::Int2>(file, file.Root(), "size");
  // A side of 0 is accepted and gives an empty grid; 1024 is the longest side allowed.
  if (std::min(size.x, size.y) < 0 || std::max(size.x, size.y) > kLongestGridSide) file.Fail(file.Root(), "bad size");
  const auto ground_y = engine::ReadAttribute<float>(file, file.Root(), "worldY", 0.f);
  const CellRect grid(0, 0, size.x, size.y);

  CastleGridAsset asset;
  for (const CellPoint cell : grid.Cells()) {
    asset.Add({.x = cell.X, .y = cell.Y, .worldY = ground_y, .regionID = ID_REGION_EMPTY});
  }
  for (const pugi::xml_node element : file.Root().children()) {
    const bool is_free = std::string_view(element.name()) == "Free";
    if (!is_free && std::string_view(element.name()) != "Taken") file.Fail(element, "expected <Free> or <Taken>");
    const auto world_y = engine::ReadAttribute<float>(file, element, "worldY", ground_y);
    // A free cell with no block given joins block 0, not ID_REGION_EMPTY. On a taken one the
    // attribute is not read.
    const int32_t block = is_free ? engine::ReadAttribute<int32_t>(file, element, "block", 0) : ID_REGION_EMPTY;
    for (const CellPoint cell : ReadCellRect(file, element, grid).Cells()) {
      // Relies on the first loop having added the cells column by column: in a grid 3 wide and 4
      // high, cell 2,1 is at 2 * 4 + 1 = 9.
      asset.Points[cell.X * size.y + cell.Y] = {cell.X, cell.Y, world_y, is_free, block};
    }
  }
  return asset;
}

// Copies the block as it is given, without the test for a free cell that ChangeRegion makes.
void CastleGridAsset::Change(const GridPoint& point) {
  for (GridPoint& stored : Points) {
    if (stored != point) continue;
    stored.empty = point.empty;
    stored.worldY = point.worldY;
    stored.regionID = point.regionID;
  }
}

void CastleGridAsset::ChangeEmpty(int32_t x, int32_t y, bool empty) {
  GridPoint* point = Find(x, y);
  if (!point) return;
  point->empty = empty;
  if (!empty) point->regionID = ID_REGION_EMPTY;
}

void CastleGridAsset::ChangeWorldY(int32_t x, int32_t y, float world_y) {
  if (GridPoint* point = Find(x, y)) point->worldY = world_y;
}

void CastleGridAsset::ChangeRegion(int32_t x, int32_t y, int32_t region_id) {
  if (GridPoint* point = Find(x, y); point && point->empty) point->regionID = region_id;
}

// Moves each cell of the source block, free or not. If the target block already has cells, the two
// become one and cannot be told apart afterwards.
void CastleGridAsset::ChangeRegion(int32_t source_id, int32_t target_id) {
  for (GridPoint& point : Points) {
    if (point.regionID == source_id) point.regionID = target_id;
  }
}

void CastleGridAsset::DeleteBlockRegion() {
  for (GridPoint& point : Points) {
    if (!point.empty) point.regionID = ID_REGION_EMPTY;
  }
}

GridPoint* CastleGridAsset::Find(int32_t x, int32_t y) {
  // The probe holds only coordinates, so the search depends on GridPoint's equality ignoring the
  // other fields. The pointer returned is good until Points grows or is cleared.
  const auto found = std::ranges::find(Points, GridPoint{x, y});
  return found == Points.end() ? nullptr : &*found;
}

}  // namespace game
