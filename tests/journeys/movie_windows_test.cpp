/*
 * Plays the windows that lie over a cutscene, and the letter that announces a requisition, through
 * the running client. The cutscene tests share one frame: Enter seeds the account and enters the
 * castle, PlayWelcome starts the cutscene with a callback that counts its ends, and ExpectPlayable
 * waits for that count and for the castle screen to take input again. What lies between is each
 * test's own window work. The requisition test plays no cutscene and sets up its own quest table
 * and account.
 */
#include <gmock/gmock.h>

#include "engine/scene/node.h"
#include "game/config/tables/rows/story_rows.h"
#include "game/data/player_data_manager.h"
#include "game/story/cutscene/cutscene.h"
#include "game/story/cutscene_mgr.h"
#include "game/story/windows/ui_movie_eraser.h"
#include "game/story/windows/ui_movie_skip.h"
#include "game/story/windows/ui_requisition_notify.h"
#include "game/ui/uui_manager.h"
#include "support/game/journey.h"

namespace test {
namespace {

using game::CutsceneMgr;
using game::CutsceneState;
using game::UUIManager;

class MovieWindows : public Journey {
 protected:
  void Enter() {
    server.Seed("ada");
    player.EnterCastle("ada");
  }
  void PlayWelcome() {
    // The ends are counted, not flagged: two calls before the next check leave ends at 2, and the
    // wait for exactly 1 in ExpectPlayable then never holds.
    CutsceneMgr::S().PlayCutscene("GateWelcome", [this] { ++ends; });
    // A failed ASSERT leaves only this helper; the calling test goes on with its next line.
    ASSERT_TRUE(CutsceneMgr::S().InCutscene());
  }
  void ExpectPlayable() {
    player.WaitUntil("the cutscene's end", [&] { return ends == 1; });
    EXPECT_FALSE(CutsceneMgr::S().InCutscene());
    player.WaitFor("UICastle");
    player.WaitForInput();
  }

  int ends = 0;
};

TEST_F(MovieWindows, TheGuardsLineShowsAndATapBringsOutTheSkipButton) {
  Enter();
  PlayWelcome();
  player.WaitFor("UIMovieDialoge/TextDesc");
  EXPECT_EQ(player.Text("UIMovieDialoge/TextTitle"), "Guard Bertram");
  EXPECT_TRUE(player.Reads(player.Text("UIMovieDialoge/TextDesc"),
                           "The gate creaks open, and the village below waits for its new lord."));
  player.WaitFor("UIMovieSkip/Image");
  EXPECT_FALSE(player.IsShown("UIMovieSkip/BtnSkip")) << "the button waits for a tap";
  player.Screenshot("cutscene_fixed_line");

  player.Tap("UIMovieSkip/Image");
  player.WaitFor("UIMovieSkip/BtnSkip");
  EXPECT_EQ(player.Text("UIMovieSkip/BtnSkip"), "Skip");
  player.Screenshot("cutscene_skip_button");
  // Looked up before the tap, since the skip may take the window down. The reference tests false
  // once its window is gone, so bSkip is read only while there is still something to read.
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
  skip->SetRunningTime(2.5f, 0);
  skip->HideWindow();
  StepSeconds(0.2);
  // The window is fetched again after a showing that was hidden unused, so anything left over from
  // the first would disturb this one.
  const engine::Ref<game::UIMovieSkip> again = UUIManager::S().TryToCreateWindow<game::UIMovieSkip>();
  again->SetRunningTime(2.5f, 0);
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
  // The pause comes first, so that the change from Paused to Playing further down can be put down
  // to the wipe alone.
  CutsceneMgr::S().PauseCutscene();
  const engine::Ref<game::UIMovieEraser> eraser = UUIManager::S().TryToCreateWindow<game::UIMovieEraser>();
  ASSERT_TRUE(eraser);
  engine::Node& before = *engine::Node::Create("Smudge");
  engine::Node& after = *engine::Node::Create("Clean");
  // Switched off beforehand, so that finding it active later proves that the wipe turned it on.
  after.SetActive(false);
  eraser->startEffect = &before;
  eraser->endEffect = &after;
  eraser->ShowAsConfirm();
  player.WaitFor("UIMovieEraser/UIHand");
  player.Screenshot("cutscene_eraser");
  player.DragBy("UIMovieEraser/Image", {300, 0});
  EXPECT_FALSE(before.IsSelfActive());
  EXPECT_TRUE(after.IsSelfActive());
  EXPECT_EQ(CutsceneMgr::S().CurCutscene()->State(), CutsceneState::Paused);
  // The wipe works in two stages. The nodes swap at once while the cutscene stays paused; the
  // second node goes off and the playback resumes only within the following 1.2 seconds.
  StepSeconds(1.2);
  EXPECT_FALSE(after.IsSelfActive());
  EXPECT_EQ(CutsceneMgr::S().CurCutscene()->State(), CutsceneState::Playing);
  player.WaitUntilGone("UIMovieEraser");
  CutsceneMgr::S().SkipCutscene();
  ExpectPlayable();
}

TEST_F(MovieWindows, ARequisitionLetterFliesIntoTheLetterButton) {
  constexpr int32_t kExploreFeature = 18;
  SetTable<game::row::QuestBase>(
      R"([{"ID": 1, "Chapter": 1, "Sections": 1, "Name": "Quest_MoreRoofs", "Desc": "Quest_MoreRoofs_Detail",
      "LevelRequire": -1, "PreQuest": -1, "Target": "StartBuild", "TargetParam": [3, 3]},
      {"ID": 2, "Chapter": 1, "Sections": 1, "Name": "Quest_FullLarder", "LevelRequire": -1, "PreQuest": -1,
      "Target": "ItemHave", "TargetParam": [201, 30]}])");
  server.Seed("ada").Feature(kExploreFeature);
  player.EnterCastle("ada");
  // The letter flies to this button, so the button has to be on the screen before the letter is
  // made.
  player.WaitFor("UICastle/BtnLetter");
  const engine::Ref<game::UIRequisitionNotify> letter = UUIManager::S().TryToCreateWindow<game::UIRequisitionNotify>();
  letter->SetData(1);
  letter->ShowAsNotify();
  player.WaitFor("UIRequisitionNotify/Desc");
  StepSeconds(0.5);
  player.Screenshot("requisition_notify");
  player.WaitUntilGone("UIRequisitionNotify");

  const engine::Ref<game::UIRequisitionNotify> none = UUIManager::S().TryToCreateWindow<game::UIRequisitionNotify>();
  // No SetData this time. A quest number kept from the first letter would bring the window up
  // again.
  none->ShowAsNotify();
  StepSeconds(0.5);
  EXPECT_FALSE(player.IsShown("UIRequisitionNotify")) << "no quest, no letter";
}

}  // namespace
}  // namespace test
