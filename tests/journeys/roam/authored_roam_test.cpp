// The stroll that the starter game's roam quest asks for, walked as a player walks it.
#include <set>

#include "engine/canvas/graphics/image.h"
#include "engine/render/camera/camera.h"
#include "engine/render/renderers/renderer.h"
#include "engine/render/shader.h"
#include "game/castle/buildings/castle_building_view.h"
#include "game/core/app/u_appliaction.h"
#include "game/core/xml/xml_config_manager.h"
#include "game/env/render/screen_ripple.h"
#include "game/social/roam/cruise_trigger_config.h"
#include "game/social/roam/joystick.h"
#include "game/social/roam/triggers/cruise_trigger.h"
#include "game/social/roam/triggers/in_range_conditions.h"
#include "game/story/story_data.h"
#include "game/story/story_manager.h"
#include "journeys/roam/roam_triggers_test.h"
#include "support/server/starter_ids.h"

namespace test {
namespace {

using namespace game;

// The roam's own id, by which it is begun and its config is found. The quest that leads to it has
// a separate id, kTownStroll.
constexpr int32_t kStroll = 1;
// On the road south of the fountain, far from its ring; on the road beside the ring; and before the bakery.
constexpr Vec3 kStart{27.75f, -1.3f, 144.75f}, kByTheRing{28.f, -1.3f, 152.f};
// The way from the ring to the bakery is walked in two legs: first to the crossing, then along the
// road with z fixed at 153.75 while x falls from 26.25 to 21.75.
constexpr Vec3 kCrossing{26.25f, -1.3f, 153.75f}, kBeforeTheBakery{21.75f, -1.3f, 153.75f};

class AuthoredRoam : public RoamJourney {
 protected:
  // The marked spot of the trigger that is listening.
  static Ref<Node> Ring() {
    // Goes through the listening triggers and returns the marker of the first condition that has
    // one, or null if none does. A trigger of another kind fails the cast and gets an empty list
    // of conditions, so it is passed over.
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
    // Half a second for the game to act on the tap, so callers can check its result directly.
    StepSeconds(0.5);
  }
  // Comes up the road to the ring, with the camera turning behind, taps it once near enough, and then the bakery,
  // and talks the baker's word through.
  void WalkTheStroll(const Ref<CastleRiskerView>& walker) {
    player.WaitForText("Walk to the glowing ring by the fountain and tap it");
    // The reference empties itself when the ring's node is destroyed, which is how the code below
    // learns that a tap has counted.
    const Ref<Node> ring = Ring();
    ASSERT_TRUE(ring);
    WalkTo(walker, kStart);
    WalkTo(walker, kByTheRing);
    TapWorld(ring->Position());
    // A second tap only if the first did not take. After one that did, the ring is gone and has no
    // position to ask for.
    if (ring) TapWorld(ring->Position());
    player.WaitForText("Now tap the bakery when you are close");
    const Ref<CastleBuildingView> bakery = CastlePerceptionView::S().GetBuildingByIdAndIndex(kBakery, 0);
    ASSERT_TRUE(bakery);
    WalkTo(walker, kCrossing);
    WalkTo(walker, kBeforeTheBakery);
    TapWorld(bakery->WorldCenter());
    player.WaitFor("UUIDailog/TapAnywhere");
    // The number of pages is not fixed here, so the loop taps while the dialog shows. The bound of
    // 8 keeps a dialog that never closes from hanging the test; the wait for the closing text then
    // fails instead.
    for (int tap = 0; tap < 8 && player.IsShown("UUIDailog/TapAnywhere"); ++tap) {
      player.Tap("UUIDailog/TapAnywhere");
      StepSeconds(1);
    }
    player.WaitForText("The stroll is done: claim the quest");
  }
};

// The stroll that the town's quest asks for, once the grander hall stands and the city has its third level.
constexpr int32_t kTownStroll = 8;

bool StrollIsMet() {
  const Shared<StoryData> quest = StoryManager::S().GetStoryDataByConfigId(kTownStroll);
  // A quest the client does not have yet counts as not met, so this can be polled at any time.
  return quest && quest->CheckFinishState();
}

// From the quest list to the book's Go, which asks before it sets out from the ground the camera looks at; the stroll
// walked to its end meets the quest, and its claim reaches the server and marks the page done.
TEST_F(AuthoredRoam, TheTownsQuestSetsOutOnTheStrollFromItsGoAndIsClaimedAtItsEnd) {
  server.Seed("ada").Level(3).Feature(kRoamFeature).With([](server::Context& context) {
    auto& quests = *context.player.mutable_quests();
    // Marks the quests that come before this one as done, so that the stroll's quest begins at
    // login.
    for (const int32_t done : {kMoreRoofs, 5, 6, kFullLarder, kHelpingHands, 7, kGranderHall}) {
      // A quest the account has already begun is changed where it stands, and only a missing one
      // is added, so that no config id appears twice.
      const auto begun = std::ranges::find(quests, done, &proto::QuestInfo::config_id);
      proto::QuestInfo& quest = begun != quests.end() ? *begun : *quests.Add();
      // An added entry still has the default id 0 and needs one of its own. An entry that was
      // there before keeps its id.
      if (quest.id() == 0) quest.set_id(context.NewId());
      quest.set_config_id(done);
      quest.set_status(proto::QST_SUCCESS);
    }
  });
  player.EnterCastle("ada");
  player.WaitUntil("the stroll's quest", [] { return bool(StoryManager::S().GetStoryDataByConfigId(kTownStroll)); });
  EXPECT_FALSE(StrollIsMet());
  const Ref<UICastle> screen = UUIManager::S().GetUIWindow<UICastle>();
  ASSERT_TRUE(screen);
  // The walk sets out from the ground the camera looks at, so this chooses the starting point.
  Camera()->SetLookAt(kStart);
  // Turns the wheel a notch at a time until the screen offers the roam, and gives up after 16,
  // when the assertion below reports it.
  for (int notch = 0; notch < 16 && !screen->CruiseTipShow; ++notch) {
    TurnWheel(1);
    StepSeconds(0.3);
  }
  ASSERT_TRUE(screen->CruiseTipShow) << "the camera looks at open ground";

  player.Tap("UICastle/StoryItem_0000/IconQuest");
  player.WaitFor("UIStory/BtnGo");
  EXPECT_TRUE(player.Reads(player.Text("UIStory/TextTitle"), "A Stroll Round the Town"));
  player.Screenshot("story_window_stroll");
  player.Tap("UIStory/BtnGo");
  player.WaitForText("Set out on a stroll through the land?");
  player.Screenshot("story_stroll_confirm");
  player.Tap("UUIMessageBox/Bt_OK");
  // The character may come later than the cruise itself, so both are waited for before the walker
  // is used.
  player.WaitUntil("the walk begins", [] { return CruiseMgr::S().InCruise() && CruiseMgr::S().Character(); });
  EXPECT_EQ(CruiseMgr::S().defaultCruiseID, kStroll) << "the roam that the help names";
  EXPECT_TRUE(player.IsShown("UICastle/Joystick"));
  Step();
  const Ref<CastleRiskerView> walker = CruiseMgr::S().Character();
  ASSERT_TRUE(walker);
  // Gathers the shader names of every part of the walker into one set. Finding the roam's shaders
  // is not enough: the ordinary ones must be absent too, or some part has kept its old material.
  std::set<std::string> shaders;
  for (const Ref<Renderer>& renderer : walker->GetNode().GetAllInTree<Renderer>()) {
    for (const Shared<Material>& material : renderer->OwnMaterials()) {
      if (material->shader) shaders.insert(material->shader->Name());
    }
  }
  EXPECT_TRUE(shaders.contains("Game/CruiseAvatar") && shaders.contains("Game/CruiseFace")) << "the walker's own looks";
  EXPECT_FALSE(shaders.contains("Game/Avatar") || shaders.contains("Game/Face"));
  // Taken from the castle screen's own tree, since the joystick belongs to that window and shows
  // only during the walk.
  const Ref<Joystick> stick = screen->Root()->FindBelow("Joystick")->Get<Joystick>();
  ASSERT_TRUE(stick);
  const Shared<Material> stick_look = stick->GetNode().Get<Image>()->GetMaterial();
  ASSERT_TRUE(stick_look && stick_look->shader);
  EXPECT_EQ(stick_look->shader->Name(), "UI/Default") << "the stick's own material";
  WalkTheStroll(walker);
  player.WaitUntil("the stroll's quest is met", StrollIsMet);

  player.Tap("UICastle/BtnCancelCruise");
  player.WaitUntil("the walk's end", [] { return !CruiseMgr::S().InCruise(); });
  player.Tap("UICastle/StoryItem_0000/IconQuest");
  player.WaitFor("UIStory/BtnClaim");
  EXPECT_TRUE(player.Reads(player.Text("UIStory/TextTitle"), "A Stroll Round the Town"));
  player.Screenshot("story_window_stroll_claim");
  player.Tap("UIStory/BtnClaim");
  player.WaitUntil("the server holds the claim", [&] {
    // The account is kept in a local, as the iterator found below points into it and is compared
    // with its end.
    const server::Player ada = server.GetPlayer("ada");
    const auto quest = std::ranges::find(ada.quests(), kTownStroll, &proto::QuestInfo::config_id);
    return quest != ada.quests().end() && quest->status() == proto::QST_SUCCESS;
  });
  player.WaitFor("UIStory/catIcon");
  EXPECT_FALSE(player.IsShown("UIStory/BtnClaim"));
  player.Screenshot("story_window_stroll_claimed");
}

TEST_F(AuthoredRoam, TheStrollLeadsFromTheFountainsRingToTheBakeryAndEndsTheQuestsWalk) {
  EnterCastle();
  // Begins the roam directly by its id, without the quest list and the confirm box, so only the
  // stroll itself is under test here.
  const Ref<CastleRiskerView> walker = BeginRoam(kStroll, kStart);
  player.WaitForText("A Stroll Round the Town");
  player.Screenshot("roam_task_title");
  player.WaitForText("Walk to the glowing ring by the fountain and tap it");
  // The title and the first task follow each other: by the time the task's text is up, the title
  // must have gone.
  EXPECT_FALSE(player.ShowsText("A Stroll Round the Town")) << "the title has had its time";
  const Ref<Node> ring = Ring();
  ASSERT_TRUE(ring);
  EXPECT_EQ(CruiseMgr::S().MoveTargetPos, ring->Position()) << "where the camera may glide";

  // Tapped from kStart, more than 7 units short of kByTheRing. The ring must survive this, while
  // the same tap after the walk removes it.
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
  // Found by its node name below the building. The same search after the talk must come back
  // empty, so the beam lasts just as long as the bakery is the goal.
  EXPECT_TRUE(bakery->GetNode().FindBelow("manyou_jzw_xuanzhong_jiguang")) << "a beam stands over it";
  WalkTo(walker, kCrossing);
  WalkTo(walker, kBeforeTheBakery);
  player.Screenshot("roam_task_bakery");
  TapWorld(bakery->WorldCenter());
  player.WaitFor("UUIDailog/TapAnywhere");
  player.Screenshot("roam_dialog");
  // Checked while the dialog is still open: reaching the bakery and tapping it is not yet the end,
  // only closing the talk is.
  EXPECT_FALSE(CruiseMgr::S().IsCurTriggerFinished()) << "the walk ends with the talk";
  for (int tap = 0; tap < 8 && player.IsShown("UUIDailog/TapAnywhere"); ++tap) {
    player.Tap("UUIDailog/TapAnywhere");
    StepSeconds(1);
  }
  player.WaitUntilGone("UUIDailog/TapAnywhere");
  player.WaitForText("The stroll is done: claim the quest");
  EXPECT_TRUE(CruiseMgr::S().IsCurTriggerFinished());
  EXPECT_FALSE(bakery->GetNode().FindBelow("manyou_jzw_xuanzhong_jiguang"));
  // A trigger leaves the list once it has run, so an empty list means that nothing of the stroll
  // is still waiting.
  EXPECT_TRUE(CruiseMgr::S().TriggerList().empty()) << "every trigger of the stroll has run";
  player.Screenshot("roam_task_done");

  // The stroll is this account's: another who logs in on the same running game has walked none.
  CruiseMgr::S().EndCruise(/*change_camera=*/true);
  // Noted before the second login, so the wait below can tell when the new account has replaced
  // this one. Checks made earlier would still read the first player's state.
  const int64_t ada = PlayerDataManager::S().PlayerID();
  server.Seed("bo");
  UAppliaction::S().LaunchGame("bo");
  player.WaitUntil("another account is in", [ada] { return PlayerDataManager::S().PlayerID() != ada; });
  EXPECT_FALSE(CruiseMgr::S().IsCurTriggerFinished());
  // The finished mark sits on the config object, which outlives a change of account, so it has to
  // be cleared when another player comes in.
  const auto stroll = XMLConfigManager::Instance().GetConfigById<CruiseTriggerConfig>(kStroll);
  ASSERT_TRUE(stroll);
  EXPECT_FALSE(stroll->isFinishStatus);
}

}  // namespace
}  // namespace test
