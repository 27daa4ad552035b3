// Cells of the castle grids, and rectangles in cells and in floats.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/records/fields.h"

namespace game {

struct CellPoint {
  int32_t X = 0, Y = 0;
  FIELDS(X, Y)

  static const CellPoint zero;

  constexpr CellPoint() = default;
  constexpr CellPoint(int32_t x, int32_t y) : X(x), Y(y) {}

  friend CellPoint operator+(CellPoint a, CellPoint b) { return {a.X + b.X, a.Y + b.Y}; }
  friend CellPoint operator-(CellPoint a, CellPoint b) { return {a.X - b.X, a.Y - b.Y}; }
  friend bool operator==(CellPoint, CellPoint) = default;

  int32_t GetHashCode() const { return X ^ Y; }
  std::string ToString() const;
};

inline constexpr CellPoint CellPoint::zero{};

// The cells from `Position` up to, but not including, `Position + Size`.
struct CellRect {
  CellPoint Position, Size;
  FIELDS(Position, Size)

  constexpr CellRect() = default;
  constexpr CellRect(CellPoint position, CellPoint size) : Position(position), Size(size) {}
  constexpr CellRect(int32_t x, int32_t y, int32_t width, int32_t height) : Position(x, y), Size(width, height) {}

  int32_t X() const { return Position.X; }
  int32_t Y() const { return Position.Y; }
  int32_t Width() const { return Size.X; }
  int32_t Height() const { return Size.Y; }
  CellPoint Min() const { return Position; }
  CellPoint Max() const { return Position + Size; }

  bool Contains(CellPoint cell) const { return cell.X >= X() && cell.X < Max().X && cell.Y >= Y() && cell.Y < Max().Y; }
  // Column by column.
  std::vector<CellPoint> Cells() const;

  // Whether the two share a cell.
  bool IntersectWith(const CellRect& r) const {
    return X() < r.Max().X && r.X() < Max().X && r.Y() < Max().Y && Y() < r.Max().Y;
  }
  friend bool operator==(const CellRect&, const CellRect&) = default;

  int32_t GetHashCode() const { return Position.GetHashCode() ^ Size.GetHashCode(); }
  std::string ToString() const;
};

// From the corner with the smallest coordinates.
struct URect {
  float x = 0, y = 0, w = 0, h = 0;
  FIELDS(x, y, w, h)

  constexpr URect() = default;
  constexpr URect(float x, float y, float w, float h) : x(x), y(y), w(w), h(h) {}
  URect(const CellRect& cells) : x(cells.X()), y(cells.Y()), w(cells.Width()), h(cells.Height()) {}

  float X() const { return x; }
  float Y() const { return y; }
  float Width() const { return w; }
  float Height() const { return h; }

  // Edges included.
  bool Contains(const URect& r) const { return x <= r.x && r.x + r.w <= x + w && y <= r.y && r.y + r.h <= y + h; }
  // Rectangles that only touch do not intersect.
  bool IntersectsWith(const URect& r) const { return r.x < x + w && x < r.x + r.w && r.y < y + h && y < r.y + r.h; }

  std::string ToString() const;
};

// A cell as the search for a free one sees it. Only its place tells it from another.
struct GridPoint {
  int32_t x = 0, y = 0;
  float worldY = 0;
  bool empty = false;
  int32_t regionID = 0;
  int32_t distance = 0;

  friend bool operator==(const GridPoint& a, const GridPoint& b) { return a.x == b.x && a.y == b.y; }
  int32_t GetHashCode() const { return x ^ y; }
};

}  // namespace game

// Not `GetHashCode`, which would put every diagonal of a grid into one bucket.
template <>
struct std::hash<game::CellPoint> {
  size_t operator()(game::CellPoint cell) const {
    return static_cast<size_t>(cell.X) << 32 | static_cast<uint32_t>(cell.Y);
  }
};
