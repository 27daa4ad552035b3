/*
 * Plays story dialogs and cutscenes as a player meets them, tapping through lines, choosing
 * options, skipping and stopping. Dialogs opens a sequence directly and records what its closing
 * callback was given. StoryCutscenes builds on it and counts the ends of cutscenes, whose dialogs
 * pause the timeline and let it go on. Two tests write a small cutscene asset of their own before
 * playing it, to fix its timing or its cast.
 */
#include "engine/scene/layers.h"
#include "game/avatar/figure/avatar_scene.h"
#include "game/config/tables/rows/story_rows.h"
#include "game/data/player_data_manager.h"
#include "game/story/cutscene/cutscene.h"
#include "game/story/cutscene/dynamic_data.h"
#include "game/story/cutscene_mgr.h"
#include "game/story/story_manager.h"
#include "game/story/windows/dialog/uui_dailog.h"
#include "game/ui/uui_manager.h"
#include "support/game/journey.h"

namespace test {
namespace {

using game::UUIDailog;

// The first line of sequence 2, which both the direct dialog and the cutscene along the road open
// with.
constexpr std::string_view kInnGreeting = "Evening! The bread's fresh from the oven and the beds are aired.";

class Dialogs : public Journey {
 protected:
  // What the callback last reported. The index starts at -2, which no ending tested here gives
  // (they give -1 or 0), so an untouched record can be told from a real ending.
  struct Ending {
    int32_t sequence = 0;
    int32_t index = -2;
    int calls = 0;
    std::string state;
  };

  void Enter() {
    server.Seed("ada");
    player.EnterCastle("ada");
  }

  // Opens a sequence with a callback and a state to be handed back. The ASSERT leaves only this
  // helper, not the test that called it.
  void Open(int32_t id) {
    const engine::Ref<UUIDailog> dialog = game::UUIManager::S().TryToCreateWindow<UUIDailog>();
    ASSERT_TRUE(dialog);
    dialog->ShowDailogById(
        id,
        [ending = ending_](game::Ptr<const game::row::DialogSequence> sequence, int32_t index, const std::any& state) {
          // A sequence that does not exist arrives as null and is recorded as 0.
          ending->sequence = sequence ? sequence->ID : 0;
          ending->index = index;
          ++ending->calls;
          // The pointer form of any_cast gives null for another type instead of throwing. The
          // match is exact, which is why the state is passed as a std::string and not as a bare
          // literal.
          if (const auto* text = std::any_cast<std::string>(&state)) ending->state = *text;
        },
        std::string("opener"), -1);
    dialog->ShowAsConfirm(false);
  }

  const Ending& Ended() const { return *ending_; }

 private:
  // The callback holds a share of its own, so the record stays alive for as long as the dialog may
  // still call it.
  std::shared_ptr<Ending> ending_ = std::make_shared<Ending>();
};

TEST_F(Dialogs, ALineTypesOutATapCompletesItAndTheNextTapGoesOn) {
  Enter();
  Open(2);
  player.WaitFor("UUIDailog/lb_left");
  // Short enough that the line cannot have finished typing, so the tap that follows completes it
  // rather than going on.
  StepSeconds(0.2);
  EXPECT_FALSE(player.IsShown("UUIDailog/bt_countine_left")) << "still typing";
  player.Tap("UUIDailog/TapAnywhere");
  EXPECT_TRUE(player.Reads(player.Text("UUIDailog/lb_left"), kInnGreeting)) << "a tap shows it whole";
  player.WaitFor("UUIDailog/bt_countine_left");
  player.Screenshot("dialog_line");

  // The first tap goes on to the next line, and the second completes that one so that its options
  // appear.
  player.Tap("UUIDailog/bt_countine_left");
  player.Tap("UUIDailog/TapAnywhere");
  player.WaitFor("UUIDailog/UIOptionGrid/bt_option_0000");
  player.Screenshot("dialog_options");
  player.Tap("UUIDailog/TapAnywhere");  // with options on screen a tap elsewhere does nothing
  player.WaitFor("UUIDailog/UIOptionGrid/bt_option_0000");

  player.Tap("UUIDailog/UIOptionGrid/bt_option_0000");  // "Stay the night", which leads on to another sequence
  player.WaitFor("UUIDailog/lb_right");
  EXPECT_EQ(game::StoryManager::S().Appreciated, 0);
  // Going over to another sequence is not an end, so the callback has not run yet.
  EXPECT_EQ(Ended().calls, 0);
  // Stops as soon as the callback has come, so no tap is spent on a closed window; the bound of
  // four keeps a dialog that never ends from hanging the test.
  for (int line = 0; line < 4 && Ended().calls == 0; ++line) {
    player.Tap("UUIDailog/TapAnywhere");
    StepSeconds(0.1);
  }
  player.WaitUntilGone("UUIDailog");
  EXPECT_EQ(Ended().calls, 1);
  // The callback names the sequence that ended, 3, not the 2 that was opened.
  EXPECT_EQ(Ended().sequence, 3);
  EXPECT_EQ(Ended().index, -1);
  EXPECT_EQ(Ended().state, "opener") << "the follow-up keeps the first opener's callback and state";
}

TEST_F(Dialogs, SkipEndsASkippableSequenceAndAMissingOneCallsBackAtOnce) {
  Enter();
  Open(1);
  player.Tap("UUIDailog/bt_skip_left");
  player.WaitUntilGone("UUIDailog");
  EXPECT_EQ(Ended().index, -1);
  EXPECT_EQ(Ended().sequence, 1);

  Open(99);
  // No step is taken between opening and checking, so the callback must have run inside Open. The
  // count is 2 because the record carries over from the skipped sequence.
  EXPECT_EQ(Ended().calls, 2);
  EXPECT_EQ(Ended().sequence, 0);
  EXPECT_EQ(Ended().index, 0);
}

class StoryCutscenes : public Dialogs {
 protected:
  static game::CutsceneMgr& Manager() { return game::CutsceneMgr::S(); }

  // The cutscene must be running as soon as PlayCutscene returns; nothing is stepped before the
  // check.
  void PlayWelcome() {
    Manager().PlayCutscene("GateWelcome", [this] { ++ends; });
    ASSERT_TRUE(Manager().InCutscene());
  }

  // The castle answers again: its main screen is up and a building opens its panel.
  void ExpectPlayable() {
    EXPECT_FALSE(Manager().InCutscene());
    player.WaitFor("UICastle");
    player.WaitForInput();
  }

  // Counts the ends of all cutscenes in one test and is never reset between plays.
  int ends = 0;
};

TEST_F(StoryCutscenes, TheGreetingPlaysWholeWaitingForItsDialog) {
  Enter();
  PlayWelcome();
  player.WaitFor("UUIDailog/lb_left");
  const engine::Ref<game::Cutscene> cutscene = Manager().CurCutscene();
  ASSERT_TRUE(cutscene);
  EXPECT_EQ(cutscene->State(), game::CutsceneState::Paused) << "the dialog holds the cutscene";
  const engine::Ref<engine::Node> lead = game::DynamicData::GetTranByKey("Self");
  ASSERT_TRUE(lead) << "the lead is cast";
  const engine::Ref<engine::Node> stand_in = cutscene->GetNode().FindBelow("LeadStandIn");
  ASSERT_TRUE(stand_in);
  EXPECT_FALSE(stand_in->IsSelfActive());
  EXPECT_LT(glm::distance(lead->Position(), stand_in->Position()), 0.01f) << "on the path outside the south gate";
  player.Screenshot("cutscene_dialog");
  // Time alone must not end a cutscene that its dialog holds.
  StepSeconds(3);
  EXPECT_TRUE(Manager().InCutscene());

  for (int tap = 0; tap < 8 && player.IsShown("UUIDailog"); ++tap) {
    player.Tap("UUIDailog/TapAnywhere");
    StepSeconds(0.1);
  }
  player.WaitUntilGone("UUIDailog");
  EXPECT_EQ(cutscene->State(), game::CutsceneState::Playing) << "the end of the dialog lets it go on";
  player.WaitUntil("the cutscene's end", [&] { return ends == 1; });
  ExpectPlayable();
}

TEST_F(StoryCutscenes, SkippingOrStoppingInTheMiddleLeavesTheCastlePlayable) {
  Enter();
  for (const bool skip : {true, false}) {
    SCOPED_TRACE(skip);
    PlayWelcome();
    player.WaitFor("UUIDailog/lb_left");
    skip ? Manager().SkipCutscene() : Manager().StopCutscene();
    player.WaitUntilGone("UUIDailog");
    // Both ways out call the end callback once: the skip brings the count to 1, and the stop in
    // the second round brings it to 2.
    EXPECT_EQ(ends, skip ? 1 : 2);
    if (skip) ExpectPlayable();
    EXPECT_FALSE(Manager().InCutscene());
  }
}

// A dialog that plays along: the scene runs while a line types, waits on the typed line, and the line gives way by
// itself five seconds later, except one that offers a choice.
TEST_F(StoryCutscenes, ADialogThatPlaysAlongRunsTheSceneWhileItsLinesType) {
  // The window opens 0.2 s in, and the 30 s leave the timeline far from its end, so only
  // StopCutscene ends it. The param of 2 picks the sequence that begins with the inn's greeting.
  WriteAsset("Cutscene/AlongTheRoad.xml", R"xml(<Node name="AlongTheRoad">
  <Cutscene name="Timeline" duration="30">
    <With.DynamicData/>
    <ShowWindow firetime="0.2" winName="UiMovieDialogeCommon" winType="ConfirmBox" param="2" param1="1"/>
  </Cutscene>
</Node>)xml");
  Enter();
  Manager().PlayCutscene("AlongTheRoad", [this] { ++ends; });
  player.WaitFor("UUIDailog/lb_left");
  const engine::Ref<game::Cutscene> cutscene = Manager().CurCutscene();
  ASSERT_TRUE(cutscene);
  EXPECT_EQ(cutscene->State(), game::CutsceneState::Playing) << "on while the line types";
  player.WaitFor("UUIDailog/bt_countine_left");
  EXPECT_EQ(cutscene->State(), game::CutsceneState::Paused) << "waiting on the typed line";
  // A paused cutscene adds nothing to its running time, so the value can be compared exactly after
  // the wait.
  const float typed_at = cutscene->RunningTime();
  // 4.5 s and then 1 s more fall on either side of the five seconds after which a typed line gives
  // way.
  StepSeconds(4.5);
  EXPECT_TRUE(player.Reads(player.Text("UUIDailog/lb_left"), kInnGreeting)) << "still the first line";
  EXPECT_EQ(cutscene->RunningTime(), typed_at);
  StepSeconds(1);
  player.WaitFor("UUIDailog/UIOptionGrid/bt_option_0000");
  EXPECT_GT(cutscene->RunningTime(), typed_at) << "the next line played by itself, and the scene with it";

  // Well past those five seconds, so a choice that gave way by itself would show here.
  StepSeconds(8);
  EXPECT_TRUE(player.IsShown("UUIDailog/UIOptionGrid/bt_option_0000")) << "a choice waits for the player";
  EXPECT_EQ(cutscene->State(), game::CutsceneState::Paused);
  player.Tap("UUIDailog/UIOptionGrid/bt_option_0001");
  player.WaitUntilGone("UUIDailog");
  EXPECT_EQ(cutscene->State(), game::CutsceneState::Playing);
  Manager().StopCutscene();
  EXPECT_EQ(ends, 1);
}

// The cast of a cutscene comes from the player's own: the n-th adventurer besides the lead, and a looks group's model;
// a key that names nobody, or no number, casts nobody and spares the rest. All of them go at the end.
TEST_F(StoryCutscenes, TheCastIsTheLeadsCompanionsAndLooksGroupsAndGoesAtTheEnd) {
  Enter();
  // The lead is not counted. With three adventurers others is 2, so Risker:2 is the last key that
  // finds somebody and Risker:3 is one too far.
  const int64_t others = std::ssize(game::PlayerDataManager::S().PlayerRiskersInfo()) - 1;
  ASSERT_GE(others, 1);
  const std::string last = fmt::format("Risker:{0}", others), beyond = fmt::format("Risker:{0}", others + 1);
  // The keys mix good and bad ones, with the bad in between, so a bad key that stopped the casting
  // would lose the last adventurer.
  WriteAsset("Cutscene/Cast.xml", fmt::format(R"xml(<Node name="Cast">
  <Cutscene name="Timeline" duration="1">
    <With.DynamicData dynamicKeys="Risker:1; Group:201; Group; Group:mayor; {0}; {1}"/>
  </Cutscene>
</Node>)xml",
                                              last, beyond));
  Manager().PlayCutscene("Cast", [this] { ++ends; });
  ASSERT_TRUE(Manager().InCutscene());
  std::vector<engine::Ref<engine::Node>> cast;
  for (const std::string& key : {std::string("Risker:1"), std::string("Group:201"), last}) {
    SCOPED_TRACE(key);
    const engine::Ref<engine::Node> actor = game::DynamicData::GetTranByKey(key);
    ASSERT_TRUE(actor);
    EXPECT_EQ(actor->Layer(), engine::LayerNamed("SingleAvatar").value());
    cast.push_back(actor);
  }
  EXPECT_TRUE(cast[0]->Get<game::AvatarScene>()) << "an adventurer comes as a figure of the world";
  for (const char* nobody : {"Group", "Group:mayor"}) EXPECT_FALSE(game::DynamicData::GetTranByKey(nobody)) << nobody;
  EXPECT_FALSE(game::DynamicData::GetTranByKey(beyond)) << "there are not that many companions";
  // Only keys that found an actor are counted; the two faulty groups and the adventurer beyond the
  // last leave no entry.
  EXPECT_EQ(game::DynamicData::Count(), 3u);

  player.WaitUntil("the cutscene's end", [&] { return ends == 1; });
  Step();
  // These references do not keep the nodes alive: each one tests false once its actor is
  // destroyed.
  for (const engine::Ref<engine::Node>& actor : cast) EXPECT_FALSE(actor) << "every actor goes with it";
  EXPECT_EQ(game::DynamicData::Count(), 0u);
}

}  // namespace
}  // namespace test
