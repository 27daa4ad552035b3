// The stroll that the starter game's roam quest asks for, walked as a player walks it.
#include "engine/render/camera/camera.h"
#include "game/castle/buildings/castle_building_view.h"
#include "game/core/app/u_appliaction.h"
#include "game/core/xml/xml_config_manager.h"
#include "game/env/render/screen_ripple.h"
#include "game/social/roam/cruise_trigger_config.h"
#include "game/social/roam/triggers/cruise_trigger.h"
#include "game/social/roam/triggers/in_range_conditions.h"
#include "journeys/roam/roam_triggers_test.h"
#include "support/server/starter_ids.h"

namespace test {
namespace {

using namespace game;

constexpr int32_t kStroll = 1;
// On the road south of the fountain, far from its ring; on the road beside the ring; and before the bakery.
constexpr Vec3 kStart{27.75f, -1.3f, 144.75f}, kByTheRing{28.f, -1.3f, 152.f};
constexpr Vec3 kCrossing{26.25f, -1.3f, 153.75f}, kBeforeTheBakery{21.75f, -1.3f, 153.75f};

class AuthoredRoam : public RoamJourney {
 protected:
  // The marked spot of the trigger that is listening.
  static Ref<Node> Ring() {
    for (const Shared<ITrigger>& trigger : CruiseMgr::S().TriggerList()) {
      const auto armed = std::dynamic_pointer_cast<CruiseTrigger>(trigger);
      for (const auto& condition :
           armed ? armed->Conditions() : std::vector<Shared<trigger_cruise::TriggerCondition>>()) {
        if (const auto spot = std::dynamic_pointer_cast<trigger_cruise::InRangeAndSelectedObjCondition>(condition))
          return spot->Marker();
      }
    }
    return nullptr;
  }
  void TapWorld(Vec3 world) {
    TapAt(OnScreen(world));
    StepSeconds(0.5);
  }
};

TEST_F(AuthoredRoam, TheStrollLeadsFromTheFountainsRingToTheBakeryAndEndsTheQuestsWalk) {
  EnterCastle();
  const Ref<CastleRiskerView> walker = BeginRoam(kStroll, kStart);
  player.WaitForText("A Stroll Round the Town");
  player.Screenshot("roam_task_title");
  player.WaitForText("Walk to the glowing ring by the fountain and tap it");
  EXPECT_FALSE(player.ShowsText("A Stroll Round the Town")) << "the title has had its time";
  const Ref<Node> ring = Ring();
  ASSERT_TRUE(ring);
  EXPECT_EQ(CruiseMgr::S().MoveTargetPos, ring->Position()) << "where the camera may glide";

  TapWorld(ring->Position());
  EXPECT_TRUE(ring) << "tapped from too far away";
  WalkTo(walker, kByTheRing);
  player.Screenshot("roam_task_ring");
  TapWorld(ring->Position());
  player.Screenshot("roam_task_ring_tapped");
  player.WaitForText("Now tap the bakery when you are close");
  EXPECT_FALSE(ring) << "the ring goes once it has been tapped";
  const Ref<WaterWaveEffect> wave = Camera()->GetNode().Get<WaterWaveEffect>();
  ASSERT_TRUE(wave);
  EXPECT_TRUE(wave->IsEnabled()) << "the screen ripples";

  const Ref<CastleBuildingView> bakery = CastlePerceptionView::S().GetBuildingByIdAndIndex(kBakery, 0);
  ASSERT_TRUE(bakery);
  EXPECT_TRUE(bakery->GetNode().FindBelow("manyou_jzw_xuanzhong_jiguang")) << "a beam stands over it";
  WalkTo(walker, kCrossing);
  WalkTo(walker, kBeforeTheBakery);
  player.Screenshot("roam_task_bakery");
  TapWorld(bakery->WorldCenter());
  player.WaitFor("UUIDailog/TapAnywhere");
  player.Screenshot("roam_dialog");
  EXPECT_FALSE(CruiseMgr::S().IsCurTriggerFinished()) << "the walk ends with the talk";
  for (int tap = 0; tap < 8 && player.IsShown("UUIDailog/TapAnywhere"); ++tap) {
    player.Tap("UUIDailog/TapAnywhere");
    StepSeconds(1);
  }
  player.WaitUntilGone("UUIDailog/TapAnywhere");
  player.WaitForText("The stroll is done: claim the quest");
  EXPECT_TRUE(CruiseMgr::S().IsCurTriggerFinished());
  EXPECT_FALSE(bakery->GetNode().FindBelow("manyou_jzw_xuanzhong_jiguang"));
  EXPECT_TRUE(CruiseMgr::S().TriggerList().empty()) << "every trigger of the stroll has run";
  player.Screenshot("roam_task_done");

  // The stroll is this account's: another who logs in on the same running game has walked none.
  CruiseMgr::S().EndCruise(/*change_camera=*/true);
  const int64_t ada = PlayerDataManager::S().PlayerID();
  server.Seed("bo");
  UAppliaction::S().LaunchGame("bo");
  player.WaitUntil("another account is in", [ada] { return PlayerDataManager::S().PlayerID() != ada; });
  EXPECT_FALSE(CruiseMgr::S().IsCurTriggerFinished());
  const auto stroll = XMLConfigManager::Instance().GetConfigById<CruiseTriggerConfig>(kStroll);
  ASSERT_TRUE(stroll);
  EXPECT_FALSE(stroll->isFinishStatus);
}

}  // namespace
}  // namespace test
