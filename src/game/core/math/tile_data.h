#pragma once

#include <algorithm>
#include <vector>

#include "game/core/math/rects.h"

namespace game {

// A table of cell states, all 0 at first.
class TileData {
 public:
  explicit TileData(int max_x = 0, int max_y = 0)
      : max_x_(std::max(max_x, 0)), max_y_(std::max(max_y, 0)), data_(static_cast<size_t>(max_x_) * max_y_) {}

  int MaxX() const { return max_x_; }
  int MaxY() const { return max_y_; }
  CellRect Rect() const { return {0, 0, max_x_, max_y_}; }
  bool Contains(CellPoint cell) const { return Rect().Contains(cell); }

  // These throw for a cell outside the table.
  int& operator[](CellPoint cell) { return data_.at(IndexOf(cell)); }
  int operator[](CellPoint cell) const { return data_.at(IndexOf(cell)); }

  // Outside the table it answers false, and the state is 1.
  bool GetByXY(int x, int y, int& state) const {
    state = Contains({x, y}) ? (*this)[{x, y}] : 1;
    return Contains({x, y});
  }

 private:
  size_t IndexOf(CellPoint cell) const {
    return Contains(cell) ? static_cast<size_t>(cell.X) * max_y_ + cell.Y : data_.size();
  }

  int max_x_, max_y_;
  std::vector<int> data_;
};

}  // namespace game
