/*
 * Writes cells and rectangles as text and lists the cells a rectangle covers.
 */
#include "game/core/math/rects.h"

#include "game/core/text/text_utility.h"

namespace game {
namespace {

constexpr std::string_view kRectFormat = "({0},{1})w={2},h={3}";

}  // namespace

std::string CellPoint::ToString() const { return TextUtility::Format("({0},{1})", X, Y); }

std::vector<CellPoint> CellRect::Cells() const {
  std::vector<CellPoint> cells;
  // Position (2,3) with size (2,2) gives (2,3), (2,4), (3,3), (3,4); a width or height of zero or
  // less gives an empty list.
  for (int32_t x = X(); x < Max().X; ++x) {
    for (int32_t y = Y(); y < Max().Y; ++y) cells.emplace_back(x, y);
  }
  return cells;
}

std::string CellRect::ToString() const { return TextUtility::Format(kRectFormat, X(), Y(), Width(), Height()); }

std::string URect::ToString() const { return TextUtility::Format(kRectFormat, x, y, w, h); }

}  // namespace game
