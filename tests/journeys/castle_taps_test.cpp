/*
 * Taps the castle by projecting world points through the live camera into pointer pixels, then
 * checks what the gate holds as selected. A tap can move the camera, so positions are projected
 * again for each tap. The two tests cover a building that is selected and released, and a block
 * whose conditions window opens.
 */
#include "game/castle/buildings/castle_building_view.h"
#include "game/castle/camera/castle_camera_controllor.h"
#include "game/castle/gates/castle_gate.h"
#include "game/castle/views/castle_perception_view.h"
#include "game/castle/views/castle_region_view.h"
#include "game/data/models/regin_info_data.h"
#include "game/data/player_data_manager.h"
#include "support/game/journey.h"
#include "support/server/starter_ids.h"

namespace test {
namespace {

using namespace game;

class CastleTaps : public Journey {
 protected:
  static CastleGate& Gate() { return *Root().G<CastleGate>(); }
  static CastlePerceptionView& Views() { return CastlePerceptionView::S(); }

  // Where a point of the world shows, in the pointer's pixels.
  static Vec2 OnScreen(Vec3 world) {
    const Vec3 seen = Gate().CameraControllor()->CastleCamera->WorldToScreen(world);
    // A point behind the camera still yields x and y, so depth is checked too. EXPECT is used
    // because ASSERT cannot stand in a function that returns a value.
    EXPECT_GT(seen.z, 0) << "in front of the camera";
    return {seen.x, seen.y};
  }
  void TapWorld(Vec3 world) {
    TapAt(OnScreen(world));
    StepSeconds(0.5f);
  }
};

TEST_F(CastleTaps, ABuildingIsSelectedAndAimedAtAndTheOpenGroundLetsGo) {
  player.EnterCastle("ada");
  const Ref<CastleBuildingView> bakery = Views().GetBuildingByIdAndIndex(kBakery, 0);
  const Vec3 camera_before = Gate().CameraControllor()->TargetLookAtPos;
  TapWorld(bakery->WorldCenter());
  EXPECT_EQ(Gate().CurrentBuilding(), bakery);
  EXPECT_TRUE(bakery->IsSelected);
  EXPECT_EQ(Gate().lastRiskerIndex, -1);
  EXPECT_NE(Gate().CameraControllor()->TargetLookAtPos, camera_before) << "the camera turns to it";
  player.Screenshot("castle_tap_building");

  TapWorld(bakery->WorldCenter());
  EXPECT_EQ(Gate().CurrentBuilding(), bakery) << "a second tap keeps it";

  int emptied = 0;
  // Connected only after both taps on the bakery, so the count of 1 below belongs to the tap on
  // open ground alone.
  Gate().TapEmpty.Connect(Gate(), [&] { ++emptied; });
  TapWorld(bakery->WorldBottom() + Vec3(0, 0, -12));
  EXPECT_FALSE(Gate().CurrentElementView());
  EXPECT_FALSE(bakery->IsSelected);
  EXPECT_EQ(emptied, 1);
}

TEST_F(CastleTaps, ABlockThatCanBeUnlockedOpensItsConditionsOnceForTwoQuickTaps) {
  server.Seed("ada").Level(2);
  player.EnterCastle("ada");
  const Ref<CastleRegionView> block =
      Views()
          .Find<CastleRegionView>([](const CastleRegionView& view) {
            // DataInfo is tested first because it may be null; at(0) then throws if no block can
            // be unlocked.
            return view.DataInfo && view.DataInfo->blockInfo.block_status() == proto::BS_CAN_UNLOCK;
          })
          .at(0);
  Gate().CameraControllor()->SetLookAt(block->WorldTop());
  StepSeconds(2);
  // TapAt is called directly because TapWorld would step half a second between the taps, and they
  // would no longer be quick.
  TapAt(OnScreen(block->WorldTop()));
  TapAt(OnScreen(block->WorldTop()));
  EXPECT_EQ(Gate().currentRegion(), block);
  EXPECT_TRUE(block->IsSelected);
  StepSeconds(1);
  EXPECT_TRUE(player.IsShown("UUIUnlockCondition/BtnSure"));
  EXPECT_FALSE(Gate().IsOpenRegin);
  player.Screenshot("castle_tap_block");
}

}  // namespace
}  // namespace test
