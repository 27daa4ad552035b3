/*
 * Reads insets, alignments and anchors from template text, and does small sums on boxes. Each
 * parser tries its readings in turn, and an anchor falls back on the words of an alignment. Text
 * that fits none of them gives false and leaves the output as it was.
 */
#include "engine/canvas/placing.h"

#include "engine/base/records/parse.h"

namespace engine {

bool ParseValue(std::string_view text, Insets& insets) {
  if (Vec2 both; ParseValue(text, both)) {
    insets = {both, both};
    return true;
  }
  Vec4 sides;
  if (!ParseValue(text, sides)) return false;
  // "1 2 3 4" gives low (1, 4) and high (3, 2).
  insets = {{sides[0], sides[3]}, {sides[2], sides[1]}};
  return true;
}

bool ParseValue(std::string_view text, Align& align) {
  // An axis that no word names stays in the middle, so "top" is (0.5, 1).
  Vec2 point(0.5f);
  for (std::string_view word : Split(text, '-')) {
    if (word == "left" || word == "right") {
      point.x = word == "right";
    } else if (word == "bottom" || word == "top") {
      point.y = word == "top";
    } else if (word != "center") {
      return false;
    }
  }
  align.point = point;
  return true;
}

bool ParseValue(std::string_view text, Anchor& anchor) {
  static const std::pair<std::string_view, Anchor> kStretches[] = {
      {"fill", {{0, 0}, {1, 1}}},      {"fill-x", {{0, 0.5f}, {1, 0.5f}}}, {"fill-y", {{0.5f, 0}, {0.5f, 1}}},
      {"fill-top", {{0, 1}, {1, 1}}},  {"fill-bottom", {{0, 0}, {1, 0}}},  {"fill-left", {{0, 0}, {0, 1}}},
      {"fill-right", {{1, 0}, {1, 1}}}};
  for (const auto& [name, stretch] : kStretches) {
    if (text != name) continue;
    anchor = stretch;
    return true;
  }
  Align place;
  if (!ParseValue(text, place)) return false;
  anchor = {place.point, place.point};
  return true;
}

Box2 BoxAround(const std::array<Vec2, 4>& corners) {
  Box2 box{corners[0], corners[0]};
  for (Vec2 corner : corners) box = {glm::min(box.min, corner), glm::max(box.max, corner)};
  return box;
}

Box2 Intersection(const Box2& a, const Box2& b) {
  const Vec2 min = glm::max(a.min, b.min);
  // The outer max keeps the box from turning inside out: 0 to 2 against 5 to 6 gives 5 to 5.
  return {min, glm::max(min, glm::min(a.max, b.max))};
}

Vec2 Finite(Vec2 vector) { return {std::isfinite(vector.x) ? vector.x : 0, std::isfinite(vector.y) ? vector.y : 0}; }

}  // namespace engine
