/*
 * Checks the choice of road tile and quarter turns against a table of all 16 combinations of four
 * neighbour flags, so a change to one case cannot slip by.
 */
#include <gtest/gtest.h>

#include "game/castle/buildings/roads/castle_road.h"

namespace test {
namespace {

using game::CastleRoad;
using game::RoadType;

TEST(RoadShapes, EachSetOfNeighboursHasItsTileAndTurn) {
  // Turning a tile once moves its open sides on by one place: an end open at side 2 has 2 turns. A
  // T takes the index of its closed side. A straight road needs only 0 or 1, since a half turn
  // leaves it the same.
  const std::pair<CastleRoad::Sides, CastleRoad::Shape> cases[] = {
      {{0, 0, 0, 0}, {RoadType::Start, 0}},    {{1, 0, 0, 0}, {RoadType::End, 0}},
      {{0, 1, 0, 0}, {RoadType::End, 1}},      {{0, 0, 1, 0}, {RoadType::End, 2}},
      {{0, 0, 0, 1}, {RoadType::End, 3}},      {{1, 1, 0, 0}, {RoadType::Corner, 0}},
      {{0, 1, 1, 0}, {RoadType::Corner, 1}},   {{0, 0, 1, 1}, {RoadType::Corner, 2}},
      {{1, 0, 0, 1}, {RoadType::Corner, 3}},   {{1, 0, 1, 0}, {RoadType::Straight, 0}},
      {{0, 1, 0, 1}, {RoadType::Straight, 1}}, {{0, 1, 1, 1}, {RoadType::TCorner, 0}},
      {{1, 0, 1, 1}, {RoadType::TCorner, 1}},  {{1, 1, 0, 1}, {RoadType::TCorner, 2}},
      {{1, 1, 1, 0}, {RoadType::TCorner, 3}},  {{1, 1, 1, 1}, {RoadType::Cross, 0}},
  };
  for (const auto& [sides, shape] : cases) {
    const CastleRoad::Shape found = CastleRoad::ShapeFor(sides);
    EXPECT_EQ(found.type, shape.type) << sides[0] << sides[1] << sides[2] << sides[3];
    EXPECT_EQ(found.turns, shape.turns) << sides[0] << sides[1] << sides[2] << sides[3];
  }
}

}  // namespace
}  // namespace test
