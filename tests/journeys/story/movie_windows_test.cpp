/*
 * Drives the windows that appear over a playing cutscene, plus a quest letter shown in the castle,
 * through simulated taps, drags and stepped time. The cutscene tests enter the castle, start a
 * cutscene whose end callback raises a shared counter, act on a window, and then check that the
 * castle takes input again. Game data and assets a test changes are put in place before the castle
 * is entered. Much of the checking is about timing: what must already have happened, and what must
 * still be pending, after a given number of seconds.
 */
#include <gmock/gmock.h>

#include "engine/canvas/graphics/image.h"
#include "engine/render/renderers/particle_emitter.h"
#include "engine/scene/node.h"
#include "engine/scene/scenes.h"
#include "game/config/tables/rows/story_rows.h"
#include "game/data/player_data_manager.h"
#include "game/env/render/image_effect/image_effect_control.h"
#include "game/story/cutscene/cutscene.h"
#include "game/story/cutscene_mgr.h"
#include "game/story/windows/cutscene/ui_movie_eraser.h"
#include "game/story/windows/cutscene/ui_movie_on_touch.h"
#include "game/story/windows/cutscene/ui_movie_skip.h"
#include "game/story/windows/ui_requisition.h"
#include "game/ui/uui_manager.h"
#include "support/game/journey.h"

namespace test {
namespace {

using game::CutsceneMgr;
using game::CutsceneState;
using game::UUIManager;

class MovieWindows : public Journey {
 protected:
  // Seeds the player on the server first, since entering the castle uses that same name. Tests
  // that need their own assets write them before calling this.
  void Enter() {
    server.Seed("ada");
    player.EnterCastle("ada");
  }
  // Starting the cutscene must take effect within the call, because the state is checked without
  // stepping any time. The end callback captures the fixture rather than a local, so it can still
  // run after this helper has returned.
  void PlayWelcome() {
    CutsceneMgr::S().PlayCutscene("GateWelcome", [this] { ++ends; });
    ASSERT_TRUE(CutsceneMgr::S().InCutscene());
  }
  // Waits for exactly one end callback. If the callback ran twice between two polls, the count
  // would jump from 0 to 2 and the wait would not be met, so this also guards against a doubled
  // end.
  void ExpectPlayable() {
    player.WaitUntil("the cutscene's end", [&] { return ends == 1; });
    EXPECT_FALSE(CutsceneMgr::S().InCutscene());
    player.WaitFor("UICastle");
    player.WaitForInput();
  }

  // Number of times the end callback has run in the current test; gtest builds a new fixture for
  // each test, so it starts at 0.
  int ends = 0;
};

TEST_F(MovieWindows, TheGuardsLineShowsAndATapBringsOutTheSkipButton) {
  Enter();
  PlayWelcome();
  player.WaitFor("UIMovieDialoge/TextDesc");
  EXPECT_TRUE(player.Reads(player.Text("UIMovieDialoge/TextTitle"), "Guard Bertram"));
  EXPECT_TRUE(player.Reads(player.Text("UIMovieDialoge/TextDesc"),
                           "The gate creaks open, and the village below waits for its new lord."));
  // The full tap area is present from the start, while the button stays hidden until that area is
  // tapped.
  player.WaitFor("UIMovieSkip/Image");
  EXPECT_FALSE(player.IsShown("UIMovieSkip/BtnSkip")) << "the button waits for a tap";
  player.Screenshot("cutscene_fixed_line");

  player.Tap("UIMovieSkip/Image");
  player.WaitFor("UIMovieSkip/BtnSkip");
  EXPECT_TRUE(player.Reads(player.Text("UIMovieSkip/BtnSkip"), "Skip"));
  player.Screenshot("cutscene_skip_button");
  // Fetched before the tap, because the end of the cutscene takes the window away. The reference
  // may therefore be empty afterwards, which is why the flag is checked conditionally.
  const engine::Ref<game::UIMovieSkip> skip = UUIManager::S().GetUIWindow<game::UIMovieSkip>();
  player.Tap("UIMovieSkip/BtnSkip");
  if (skip) EXPECT_TRUE(skip->bSkip);
  ExpectPlayable();
  EXPECT_FALSE(player.IsShown("UIMovieSkip")) << "the cutscene's end takes its windows away";
}

TEST_F(MovieWindows, ASkipFromASetTimeJumpsToTheEndOnce) {
  Enter();
  PlayWelcome();
  player.WaitFor("UIMovieSkip/Image");
  const engine::Ref<game::UIMovieSkip> skip = UUIManager::S().GetUIWindow<game::UIMovieSkip>();
  ASSERT_TRUE(skip);
  // The window is given a start time, hidden, then requested again and given the same time, so the
  // skip is made from a window that has already been through one hide.
  skip->SetRunningTime(2.5f, 0);
  skip->HideWindow();
  StepSeconds(0.2);
  const engine::Ref<game::UIMovieSkip> again = UUIManager::S().TryToCreateWindow<game::UIMovieSkip>();
  again->SetRunningTime(2.5f, 0);
  // Shown this way the window offers its button directly, so the test taps the button without
  // first tapping the picture.
  again->ShowAsConfirm();
  player.WaitFor("UIMovieSkip/BtnSkip");
  EXPECT_FALSE(player.IsShown("UIMovieSkip/Image")) << "shown at once, without the tap area";
  player.Tap("UIMovieSkip/BtnSkip");
  ExpectPlayable();
}

TEST_F(MovieWindows, AWipeAcrossTheEraserLetsThePausedCutsceneGoOn) {
  Enter();
  PlayWelcome();
  player.WaitFor("UIMovieSkip/Image");
  // Paused by hand here, so that the later change to Playing can be credited to the eraser window.
  CutsceneMgr::S().PauseCutscene();
  const engine::Ref<game::UIMovieEraser> eraser = UUIManager::S().TryToCreateWindow<game::UIMovieEraser>();
  ASSERT_TRUE(eraser);
  engine::Node& before = *engine::Node::Create("Smudge");
  engine::Node& after = *engine::Node::Create("Clean");
  // Starts hidden so that seeing it active after the drag proves the wipe swapped the two nodes.
  after.SetActive(false);
  eraser->startEffect = &before;
  eraser->endEffect = &after;
  eraser->ShowAsConfirm();
  player.WaitFor("UIMovieEraser/UIHand");
  player.Screenshot("cutscene_eraser");
  // The swap is checked right after the drag with no extra time stepped, while the cutscene must
  // still be paused. Only within the next 1.2 seconds does the clean effect disappear and playback
  // resume.
  player.DragBy("UIMovieEraser/Image", {300, 0});
  EXPECT_FALSE(before.IsSelfActive());
  EXPECT_TRUE(after.IsSelfActive());
  EXPECT_EQ(CutsceneMgr::S().CurCutscene()->State(), CutsceneState::Paused);
  StepSeconds(1.2);
  EXPECT_FALSE(after.IsSelfActive());
  EXPECT_EQ(CutsceneMgr::S().CurCutscene()->State(), CutsceneState::Playing);
  player.WaitUntilGone("UIMovieEraser");
  // Playback is running again by now, so the rest is skipped instead of being played out.
  CutsceneMgr::S().SkipCutscene();
  ExpectPlayable();
}

TEST_F(MovieWindows, ARequisitionLetterFliesIntoTheLetterButton) {
  constexpr int32_t kExploreFeature = 18;
  // The table is replaced before the castle is entered. Quest 1 is the one the letter is given
  // below.
  SetTable<game::row::QuestBase>(
      R"([{"ID": 1, "Chapter": 1, "Sections": 1, "Name": "Quest_MoreRoofs", "Desc": "Quest_MoreRoofs_Detail",
      "LevelRequire": -1, "PreQuest": -1, "Target": "StartBuild", "TargetParam": [3, 3]},
      {"ID": 2, "Chapter": 1, "Sections": 1, "Name": "Quest_FullLarder", "LevelRequire": -1, "PreQuest": -1,
      "Target": "ItemHave", "TargetParam": [201, 30]}])");
  server.Seed("ada").Feature(kExploreFeature);
  player.EnterCastle("ada");
  player.WaitFor("UICastle/BtnLetter");
  const engine::Ref<game::UIRequisitionNotify> letter = UUIManager::S().TryToCreateWindow<game::UIRequisitionNotify>();
  letter->SetData(1);
  letter->ShowAsNotify();
  player.WaitFor("UIRequisitionNotify/TextDesc");
  StepSeconds(0.5);
  player.Screenshot("requisition_notify");
  player.WaitUntilGone("UIRequisitionNotify");

  // This window gets no quest before it is shown. The half second gives it time to appear, so its
  // absence afterwards means something.
  const engine::Ref<game::UIRequisitionNotify> none = UUIManager::S().TryToCreateWindow<game::UIRequisitionNotify>();
  none->ShowAsNotify();
  StepSeconds(0.5);
  EXPECT_FALSE(player.IsShown("UIRequisitionNotify")) << "no quest, no letter";
}

// A circle whose centre and three points wait to be touched half a second in.
constexpr std::string_view kMagicCircle = R"xml(<Node name="MagicCircle">
  <Cutscene name="Timeline" duration="3">
    <With.DynamicData/>
    <ShowWindow firetime="0.5" winName="UIMovieOnTouch" winType="ConfirmBox"/>
  </Cutscene>
  <Node name="ALL"><Node name="effect">
    <Node name="fazhen_xin_2">
      <Node name="zhongxinquan" active="false"/><Node name="wujiaoxing" active="false"/>
      <Node name="wai" active="false"/><Node name="dong" active="false"/>
      <Node name="jiaohu"><Node name="Particle System (6)" active="false"/><Node name="Particle System (7)" active="false"/>
        <Node name="Particle System (8)" active="false"/></Node>
    </Node>
    <Node name="fazhen_xin_5" active="false"/><Node name="fazhen_xin_5_Clone"/>
    <Node name="fazhen_xin_guangxian" active="false"/><Node name="wujiaoxin_lizituowei" active="false"/>
    <Node name="dianliang_1" active="false"/><Node name="dianliang_2" active="false"/><Node name="dianliang_3" active="false"/>
  </Node></Node>
</Node>)xml";

// Walks the touch sequence in order: centre, charge, then points 1 to 3, with the cutscene paused
// throughout and resuming by itself after the last point.
TEST_F(MovieWindows, TheCircleChargesItsPointsLightInTurnAndTheCutsceneGoesOn) {
  Enter();
  CutsceneMgr::S().PlayCutscene("MagicCircle", [this] { ++ends; });
  player.WaitFor("UIMovieOnTouch/ClickCenter");
  const engine::Ref<game::Cutscene> cutscene = CutsceneMgr::S().CurCutscene();
  EXPECT_EQ(cutscene->State(), CutsceneState::Paused);
  player.WaitFor("UUIFloatdialog");
  StepSeconds(2);
  player.Screenshot("cutscene_touch_circle");
  ASSERT_TRUE(player.IsShown("UUIFloatdialog/left_picture"));
  // Kept until the end of the test, where either a destroyed picture or one without a texture
  // counts as released.
  const engine::Ref<engine::RawImage> picture = player.Find("UUIFloatdialog/left_picture").Get<engine::RawImage>();
  ASSERT_TRUE(picture->GetTexture()) << "the mayor is drawn into the bubble's picture";
  EXPECT_FALSE(player.IsShown("UUIFloatdialog/right_picture"));
  // The point buttons exist from the start and are hidden by a scale of 0, so their scale is read
  // to tell whether they are on offer: 0 is hidden, 1 is ready.
  const auto scale = [&](std::string_view button) { return player.Find(button).LocalScale().x; };
  EXPECT_EQ(scale("UIMovieOnTouch/ClickPoint1"), 0);
  // The effects are not below the cutscene's own node but beside it, so the search goes up to the
  // parent and down again.
  engine::Node& effects = *cutscene->GetNode().Parent()->Find("ALL/effect");
  // The emptiness check matters because all_of is true for an empty range; without it a node with
  // no emitters would pass as paused.
  const auto emitters_paused = [](engine::Node& node) {
    const auto emitters = node.GetAllInTree<engine::ParticleEmitter>();
    return !emitters.empty() && std::ranges::all_of(emitters, [](const auto& emitter) { return emitter->IsPaused(); });
  };

  player.Tap("UIMovieOnTouch/ClickCenter");
  StepSeconds(3.8);
  EXPECT_EQ(scale("UIMovieOnTouch/ClickPoint1"), 1) << "the charge offers the first point";
  EXPECT_EQ(scale("UIMovieOnTouch/ClickPoint2"), 0);
  EXPECT_TRUE(emitters_paused(*effects.Find("fazhen_xin_2/wai"))) << "the outer ring holds still once charged";
  for (int point = 1; point <= 3; ++point) {
    SCOPED_TRACE(point);
    engine::Node& glow = *effects.Find(fmt::format("dianliang_{0}", point));
    EXPECT_FALSE(glow.IsSelfActive());
    player.Tap(fmt::format("UIMovieOnTouch/ClickPoint{0}", point));
    // Points 1, 2 and 3 light particle systems 6, 7 and 8, hence the offset of 5.
    EXPECT_TRUE(effects.Find(fmt::format("fazhen_xin_2/jiaohu/Particle System ({0})", point + 5))->IsSelfActive());
    EXPECT_TRUE(glow.IsSelfActive());
    EXPECT_FALSE(emitters_paused(glow)) << "the point's glow rises";
    // The next point is offered by the tap itself, before any time is stepped. The third point has
    // no successor.
    if (point < 3) EXPECT_EQ(scale(fmt::format("UIMovieOnTouch/ClickPoint{0}", point + 1)), 1);
    if (point == 2) player.Screenshot("cutscene_touch_points");
    // Slightly longer than the half second a glow runs before it is held still.
    StepSeconds(0.6);
    if (point < 3) EXPECT_TRUE(emitters_paused(glow)) << "and holds still half a second later";
  }
  EXPECT_EQ(cutscene->State(), CutsceneState::Paused) << "it waits a moment after the last point";
  // Together with the 0.6 seconds stepped in the loop this makes 1.0 second since the last tap, so
  // playback must resume somewhere between 0.6 and 1.0 seconds after it.
  StepSeconds(0.4);
  EXPECT_EQ(cutscene->State(), CutsceneState::Playing);
  for (const char* gone : {"dianliang_1", "dianliang_2", "dianliang_3", "fazhen_xin_2", "fazhen_xin_5_Clone"}) {
    EXPECT_FALSE(effects.Find(gone)->IsSelfActive()) << gone;
  }
  player.WaitUntilGone("UIMovieOnTouch");
  EXPECT_FALSE(player.IsShown("UUIFloatdialog")) << "the bubble goes with the circle";
  EXPECT_TRUE(!picture || !picture->GetTexture()) << "its picture is given back";
  player.WaitUntil("the cutscene's end", [&] { return ends == 1; });
  ExpectPlayable();
}

TEST_F(MovieWindows, ACircleWithoutItsGuideEffectLetsTheCutsceneGoOnAtOnce) {
  std::string bare(kMagicCircle);
  // The search includes the closing quote so that it cannot match the node whose name goes on with
  // _Clone. Only the 12 characters of the name are replaced, which leaves the quote in place and
  // the XML well formed.
  bare.replace(bare.find("fazhen_xin_5\""), 12, "something_else");
  WriteAsset("Cutscene/MagicCircle.xml", bare);
  Enter();
  CutsceneMgr::S().PlayCutscene("MagicCircle", [this] { ++ends; });
  // Nothing is tapped here, so a cutscene left paused by the touch window would never reach its
  // end and this wait would fail.
  player.WaitUntil("the cutscene's end", [&] { return ends == 1; });
  EXPECT_FALSE(player.IsShown("UIMovieOnTouch"));
}

TEST_F(MovieWindows, TheWelcomesCameraIsBlurredWhileItSweepsAcrossTheCastle) {
  Enter();
  PlayWelcome();
  // Declared outside the wait because the predicate fills it and the later checks use it. The
  // camera is looked up anew on each poll, as it may not exist yet when the cutscene starts.
  engine::Ref<game::image_effect::ImageEffectControl> control;
  player.WaitUntil("the sweep is blurred", [&] {
    const engine::Ref<engine::Node> camera = engine::FindNodeWithTag("Cutscene");
    control = camera ? camera->Get<game::image_effect::ImageEffectControl>() : nullptr;
    return control && control->motionBlur && control->motionBlur->IsEnabled();
  });
  ASSERT_TRUE(control->motionBlur->setting);
  EXPECT_EQ(control->motionBlur->setting->blurAmount, 0.7f) << "the cutscene's own setting";
  // Checks that the blur lasts through part of the sweep and is not just a flicker on the step
  // where the wait succeeded.
  Step(20);
  EXPECT_TRUE(control->motionBlur->IsEnabled());
  player.Screenshot("cutscene_motion_blur");
  // A camera that has gone away also counts as no longer blurred; testing the reference first
  // keeps the second half from using an empty one.
  player.WaitUntil("the camera holds still, and sharp", [&] { return !control || !control->motionBlur->IsEnabled(); });
  CutsceneMgr::S().SkipCutscene();
  ExpectPlayable();
}

}  // namespace
}  // namespace test
