// The words and numbers with which templates place things.
#pragma once

#include <array>
#include <string_view>

#include "engine/base/math.h"

namespace engine {

// Indices into a Vec2.
inline constexpr int kAxisX = 0;
inline constexpr int kAxisY = 1;

// Distances inwards from the sides of a rectangle: "all", "horizontal vertical" or "left top right bottom".
struct Insets {
  Vec2 low{0};   // left, bottom
  Vec2 high{0};  // right, top

  Vec2 Total() const { return low + high; }
  Box2 Shrink(const Box2& box) const { return {box.min + low, box.max - high}; }
  friend bool operator==(const Insets&, const Insets&) = default;
};
bool ParseValue(std::string_view text, Insets& insets);

// A place in a rectangle, from (0, 0) at its bottom left to (1, 1): "center", "top", "bottom-left" and so on.
struct Align {
  Vec2 point{0.5f};

  friend bool operator==(const Align&, const Align&) = default;
};
bool ParseValue(std::string_view text, Align& align);

// A place as for Align, or a stretch: "fill", "fill-x", "fill-y", "fill-top", "fill-left" and so on.
struct Anchor {
  Vec2 min{0.5f};
  Vec2 max{0.5f};
};
bool ParseValue(std::string_view text, Anchor& anchor);

// The least box that holds four corners.
Box2 BoxAround(const std::array<Vec2, 4>& corners);
// Of size zero if they do not overlap.
Box2 Intersection(const Box2& a, const Box2& b);

// Each part that is NaN or infinite becomes 0.
Vec2 Finite(Vec2 vector);

}  // namespace engine
