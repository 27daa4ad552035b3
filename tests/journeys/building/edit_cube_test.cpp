/*
 * Drives the box that a building shows while it is being placed, straight through its view and
 * without a drag. ShowHighlight gets the list of blocked cells: an empty one gives green, any
 * entry red, and the same node is recoloured between calls. Reset takes the box away again, and a
 * road never gets one.
 */
#include "engine/render/material.h"
#include "engine/render/renderers/renderer.h"
#include "game/castle/buildings/castle_building_view.h"
#include "game/castle/views/castle_perception_view.h"
#include "support/game/journey.h"
#include "support/server/starter_ids.h"

namespace test {
namespace {

using namespace game;
using EditCube = Journey;

Color TintOf(Node& cube) { return cube.GetInTree<MeshRenderer>()->OwnMaterial()->GetColor("_TintColor"); }

// A house's cells are 3 by 3 of 1.5 each, and its level floats its tips 3.5 over it.
TEST_F(EditCube, ABuildingBeingPlacedStandsInAGreenOrRedBoxWithAnArrowTowardsItsDoor) {
  player.EnterCastle("ada");
  const Ref<CastleBuildingView> house = CastlePerceptionView::S().GetBuildingByIdAndIndex(LevelId(kHouse, 1), 0);
  ASSERT_TRUE(house);

  house->ShowHighlight({}, std::nullopt);
  const Ref<Node> cube = house->buildingCube;
  ASSERT_TRUE(cube);
  // The tips' 3.5 is in cells of 1.5, so the height is 3.5 * 1.5 + 1 = 6.25 and the middle lies at
  // 6.25 / 2 + 1 = 4.125.
  const float height = 3.5f * 1.5f + 1;
  EXPECT_EQ(cube->LocalScale(), Vec3(4.5f, height, 4.5f));
  EXPECT_EQ(cube->LocalPosition(), Vec3(2.25f, height / 2 + 1, 2.25f));
  EXPECT_EQ(TintOf(*cube), Color(0, 1, 0, 0.4f));
  const Ref<Node> arrow = cube->Child(1);
  EXPECT_TRUE(arrow->IsActive()) << "the house's level asks for the arrow";
  EXPECT_NEAR(arrow->LocalEuler().y, house->Building().LocalEuler().y, 0.1f);
  player.Screenshot("edit_cube_free");

  const CellPoint corner = house->Rect().Min();
  house->ShowHighlight(std::vector{corner}, std::nullopt);
  EXPECT_EQ(house->buildingCube, cube) << "made once";
  EXPECT_EQ(TintOf(*cube), Color(1, 0, 0, 0.4f)) << "one blocked cell makes all of it red";
  player.Screenshot("edit_cube_blocked");

  house->Reset({});
  // The node goes with the step after the reset, and the Ref held here then reads as empty.
  Step();
  EXPECT_FALSE(cube);

  const Ref<CastleBuildingView> road = CastlePerceptionView::S().GetBuildingByIdAndIndex(kDirtRoad, 0);
  ASSERT_TRUE(road);
  road->ShowHighlight({}, std::nullopt);
  EXPECT_FALSE(road->buildingCube) << "a road shows only its cells";
  road->Reset({});
}

}  // namespace
}  // namespace test
