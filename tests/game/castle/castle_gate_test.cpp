/*
 * Runs CastleGate::IsSameDirection over a table of vector pairs.
 */
#include "game/castle/gates/castle_gate.h"

#include <gtest/gtest.h>

namespace test {
namespace {

using engine::Vec2;
using game::CastleGate;

TEST(CastleGateDirections, TwoMovesAgreeWhenTheyHeadWithinAboutThirtySevenDegrees) {
  // Length doesn't count. (1, 0.7) lies 35 degrees from (1, 0) and agrees; (1, 0.8) lies 39
  // degrees away and doesn't. A zero move has no direction to share.
  const struct {
    Vec2 a, b;
    bool same;
  } cases[] = {
      {{1, 0}, {5, 0}, true},   {{1, 0}, {1, 0.7f}, true}, {{1, 0}, {1, 0.8f}, false},
      {{1, 0}, {-1, 0}, false}, {{0, 2}, {0, 0.1f}, true}, {{1, 0}, {0, 0}, false},
  };
  for (const auto& [a, b, same] : cases) {
    EXPECT_EQ(CastleGate::IsSameDirection(a, b), same) << a.x << "," << a.y << " " << b.x << "," << b.y;
  }
}

}  // namespace
}  // namespace test
