/*
 * Plays a change of job through the adventurer windows, from the carousel and its tutor to the
 * ceremony, and compares what the client shows with what the server holds. The fixture prepares
 * two adventurers on the server and opens the sheet of one of them; the tests go on from that
 * sheet to the job tree, the tutor picker and the ceremony. Seeding comes first, then entering the
 * castle, then the sheet, as each step needs the one before. The last test runs without the game
 * and checks only how the lines of the ceremony are put together.
 */
#include <gmock/gmock.h>

#include "engine/canvas/controls/scroll_view.h"
#include "engine/platform/screen.h"
#include "game/config/tables/rows/risker_rows.h"
#include "game/core/app/u_appliaction.h"
#include "game/data/player_data_manager.h"
#include "game/risker/change_job_manager.h"
#include "game/risker/windows/risker_scroll_view.h"
#include "game/risker/windows/ui_adventurer.h"
#include "game/risker/windows/ui_adventurer_change_job.h"
#include "game/risker/windows/ui_adventurer_list.h"
#include "game/risker/windows/ui_job_tree.h"
#include "game/risker/windows/ui_new_risker_job.h"
#include "game/ui/uui_manager.h"
#include "server/rules/riskers/riskers.h"
#include "support/game/journey.h"
#include "support/server/starter_ids.h"

namespace test {
namespace {

using namespace game;

// The ids are 0 until SeedReadyVillager has run, so a test calls it before OpenSheetOf or
// CareerOnServer.
class JobChange : public Journey {
 protected:
  // Mabel, a villager, has earned her first level: she may become a farmer, whom Hazel can teach.
  void SeedReadyVillager() {
    auto seed = server.Seed("ada").Level(2);
    mabel_ = seed.RiskerId(kMabel);
    hazel_ = seed.RiskerId(kHazel);
    // The experience is granted through the server's own rule and not written into the record, so
    // that the level follows from it as it would in play.
    seed.With(
        [&](server::Context& context) { server::GrantRiskerExp(context, server::RiskerById(context, mabel_), 40); });
  }
  // Starts from the main screen with its row of buttons folded, since a tap on BtnNav while they
  // are out would fold them away. The sheet is opened by id through the list window, so it does
  // not matter where the adventurer stands in the list.
  void OpenSheetOf(int64_t id) {
    player.Tap("UICastle/BtnNav");
    player.WaitFor("UICastle/BtnFuncRisker");
    player.Tap("UICastle/BtnFuncRisker");
    player.WaitFor("UIAdventurerList/AdventurerListItem/BtnDetails");
    // A window can be there before it takes input, so each one is waited for twice: until it is
    // shown, and until input is free.
    player.WaitForInput();
    const auto list = UUIManager::S().GetUIWindow<UIAdventurerList>();
    list->OpenSheet(PlayerDataManager::S().GetRiskerInfoById(id));
    player.WaitFor("UIAdventurer/TextName");
    player.WaitForInput();
  }
  // Looks the window up on each call, and is only to be used while UIAdventurer is open, as the
  // result is dereferenced unchecked.
  UIAdventurerChangeJob& Panel() { return UUIManager::S().GetUIWindow<UIAdventurer>()->ChangeJobPanel(); }
  // Reads the server's record and not the client's store, so a change that the client only assumes
  // does not pass. An unknown id gives 0.
  int32_t CareerOnServer(int64_t id) {
    // Kept in a local so that the list the loop walks stays alive until the end.
    const server::Player saved = server.GetPlayer("ada");
    for (const auto& risker : saved.riskers()) {
      if (risker.risker_id() == id) return risker.career();
    }
    return 0;
  }

  int64_t mabel_ = 0, hazel_ = 0;
};

// A villager ready for a new job sees both life jobs on the carousel, the farmer first with Hazel as its tutor; the
// change plays the lesson, and the server holds the new job, whose look the carousel then shows.
TEST_F(JobChange, AReadyVillagerBecomesAFarmerTaughtByAFarmer) {
  SeedReadyVillager();
  player.EnterCastle("ada");
  OpenSheetOf(mabel_);
  player.Tap("UIAdventurer/ToggleChangeJob");
  player.WaitFor("UIAdventurer/LoopScrollView/Cell");
  StepSeconds(1);
  RiskerScrollView& carousel = *Panel().Carousel();
  // Stops the test here, because the cells are read by index below.
  ASSERT_EQ(carousel.cellData().size(), 2u);
  EXPECT_FALSE(carousel.Loops()) << "two cells do not go round";
  EXPECT_EQ(carousel.cellData()[0].Config->ID, kFarmer);
  EXPECT_EQ(carousel.cellData()[1].Config->ID, kArtisan);
  EXPECT_TRUE(carousel.cellData()[1].IsLock()) << "the artisan waits for a workshop";
  ASSERT_TRUE(Panel().Tutor());
  EXPECT_EQ(Panel().Tutor()->ID(), hazel_) << "the one farmer who can teach";
  EXPECT_TRUE(player.IsShown("UIAdventurer/ObjTutor"));
  player.Screenshot("job_change_panel");

  // The artisan's cell shows what unlocks it, and no tutor; back on the farmer, Hazel is chosen again.
  player.Tap(*carousel.CellOf(1)->Root()->Find("button"));
  // Selected is tested for null before its ID is read, as the condition runs again and again while
  // the carousel turns.
  player.WaitUntil("the artisan chosen", [&] { return Panel().Selected() && Panel().Selected()->ID == kArtisan; });
  // The choice is made before the panel has finished changing, so what is shown is checked a
  // little later.
  StepSeconds(0.6f);
  EXPECT_TRUE(player.IsShown("UIAdventurer/UnlockRoot"));
  EXPECT_FALSE(player.IsShown("UIAdventurer/ObjTutor"));
  EXPECT_FALSE(Panel().Tutor()) << "the farmer's tutor is not sent for another job";
  player.Screenshot("job_change_locked");
  player.Tap(*carousel.CellOf(0)->Root()->Find("button"));
  player.WaitUntil("the farmer chosen", [&] { return Panel().Selected() && Panel().Selected()->ID == kFarmer; });
  StepSeconds(0.6f);
  // Coming back to the farmer must choose a tutor again, since the artisan's cell had cleared it
  // and the transfer below goes ahead with this one.
  ASSERT_TRUE(Panel().Tutor());

  player.Tap("UIAdventurer/BtnTransfer");
  player.WaitFor("UINewRiskerJob/StudentPlace");
  // The server has the new job while the ceremony is still playing: the lesson is only a show and
  // does not decide the change.
  player.WaitUntil("the server holds the farmer", [&] { return CareerOnServer(mabel_) == kFarmer; });
  StepSeconds(5);
  player.Screenshot("job_change_ceremony");
  player.WaitFor("UINewRiskerJob/SkillBg");
  StepSeconds(0.5f);
  player.Screenshot("job_change_skills");
  // The skills page covers the end of the ceremony, and Close appears only after it has been
  // tapped away.
  player.Tap("UINewRiskerJob/SkillBg");
  player.WaitFor("UINewRiskerJob/Close");
  StepSeconds(1.2f);
  player.Screenshot("job_change_done");
  player.Tap("UINewRiskerJob/Close");
  player.WaitUntilGone("UINewRiskerJob");
  // The client's own copy must have the new skill too. Contains leaves room for other skills she
  // may have.
  EXPECT_THAT(PlayerDataManager::S().GetRiskerInfoById(mabel_)->Info().skills(), testing::Contains(4));
  // The two choices shrink to one cell, her own job. The list is fetched afresh on each try,
  // because the panel refills it after the ceremony.
  player.WaitUntil("the carousel shows the farmer", [&] {
    const auto& cells = Panel().Carousel()->cellData();
    return cells.size() == 1 && cells[0].Config->ID == kFarmer;
  });
  EXPECT_TRUE(player.IsShown("UIAdventurer/TextNoProfession")) << "a farmer is at the top of the tree";
  StepSeconds(1);
  player.Screenshot("job_change_top");
}

// The job tree opens on the adventurer's own job, and a locked job lists what unlocks it with the player's progress.
TEST_F(JobChange, TheJobTreeOpensOnTheAdventurersJobAndListsALockedJobsConditions) {
  SeedReadyVillager();
  player.EnterCastle("ada");
  OpenSheetOf(hazel_);
  player.Tap("UIAdventurer/ToggleChangeJob");
  player.WaitFor("UIAdventurer/BtnIllustrations");
  player.Tap("UIAdventurer/BtnIllustrations");
  player.WaitFor("UIJobTree/InfoPanel");
  const auto tree = UUIManager::S().GetUIWindow<UIJobTree>();
  // Stops the test if no job is chosen, as the next line reads through the result.
  ASSERT_TRUE(tree->Chosen());
  EXPECT_EQ(tree->Chosen()->ID, kFarmer) << "Hazel is a farmer";
  // ViewState holds the id of the job whose branch is open, and 0 for the overview of both
  // branches, as the end of this test shows.
  EXPECT_EQ(tree->ViewState(), kFarmer) << "the farmer's branch";
  EXPECT_FALSE(player.IsShown("UIJobTree/UnlockRoot"));
  player.Tap("UIJobTree/Node#9");
  player.WaitUntil("the artisan chosen", [&] { return tree->Chosen() && tree->Chosen()->ID == kArtisan; });
  EXPECT_TRUE(player.IsShown("UIJobTree/UnlockRoot"));
  // The seed builds no workshop, so the player has 0 of the 1 that the artisan needs.
  EXPECT_EQ(player.Text("UIJobTree/UnlockConditions/Text"), "Workshops 0/1");
  StepSeconds(1);
  player.Screenshot("job_tree_locked");
  player.Tap("UIJobTree/zonglanBtn");
  EXPECT_EQ(tree->ViewState(), 0);
  EXPECT_TRUE(player.IsShown("UIJobTree/life_type") && player.IsShown("UIJobTree/fight_type"));
  player.Screenshot("job_tree_overview");
}

// Each window of a job change, in both languages and at the smallest and the widest screen.
TEST_F(JobChange, TheWindowsReadInBothLanguagesAtEverySize) {
  SeedReadyVillager();
  player.EnterCastle("ada");
  // Two languages at two sizes make four rounds. A round has to end on the main screen with its
  // windows closed, because OpenSheetOf starts the next one there. Nobody taps BtnTransfer, so
  // Mabel is still a villager with a tutor to pick in the last round.
  for (const char* language : {"en", "zh"}) {
    UAppliaction::SetKey("languageCode", language);
    // The new language shows only after a restart, while the screen size below is changed in the
    // running game.
    player.Restart();
    for (const engine::Int2 size : {engine::Int2(1136, 640), engine::Int2(2560, 1080)}) {
      SCOPED_TRACE(fmt::format("{} {}", language, size.x));
      engine::Screen::SetSize(size);
      // Puts language and width into the name so that rounds do not overwrite each other, as in
      // job_change_en_1136.
      const auto shot = [&](std::string_view name) {
        player.Screenshot(fmt::format("{}_{}_{}", name, language, size.x));
      };
      OpenSheetOf(mabel_);
      player.Tap("UIAdventurer/ToggleChangeJob");
      player.WaitFor("UIAdventurer/LoopScrollView/Cell");
      StepSeconds(1);
      shot("job_change");
      player.Tap("UIAdventurer/IconTutor");
      player.WaitFor("UUISimpleTips/Btn");
      shot("job_tutor_tip");
      player.Tap("UUISimpleTips/Btn");
      player.WaitFor("UIChangeProfessionTutor/BtnStart");
      StepSeconds(1);
      shot("job_tutor_picker");
      // Confirms the tutor and closes the picker; the job itself does not change here.
      player.Tap("UIChangeProfessionTutor/BtnStart");
      player.WaitUntilGone("UIChangeProfessionTutor");
      player.Tap("UIAdventurer/BtnIllustrations");
      player.WaitFor("UIJobTree/backRootview");
      StepSeconds(0.5f);
      shot("job_tree");
      player.Tap("UIJobTree/Close");
      player.WaitUntilGone("UIJobTree");
      player.Tap("UIAdventurer/Close");
      player.WaitUntilGone("UIAdventurer");
      player.Tap("UIAdventurerList/Close");
      player.WaitUntilGone("UIAdventurerList");
      // Nothing done in this test unlocks a job, so the server is made to say so. The push alone
      // brings up the window, in each round anew.
      proto::Task_UpdateUnlockProfession unlocked;
      unlocked.add_transition_id(kArcher);
      server.Push("ada", unlocked);
      player.WaitFor("UINewProfession/TextFuncName");
      StepSeconds(1);
      shot("job_new_profession");
      player.Tap("UINewProfession/Close");
      player.WaitUntilGone("UINewProfession");
    }
  }
}

// The tutor speaks first and the two take turns until one has no line left: t0, s0, t1, and then
// the student has no answer. So t2 is never spoken, although the tutor's list still holds it. A
// list of animations that is too short does not end the talk; its lines just go without a trigger.
TEST(Ceremony, LinesAlternateFromTheTutorAndStopAtTheShorterList) {
  row::PeopleTransition step;
  step.TeacherTalk = {"t0", "t1", "t2"};
  step.TeacherAni = {"a0"};
  step.StudentTalk = {"s0"};
  const auto lines = UINewRiskerJob::BuildTalk(step);
  // Stops the test on a wrong count, because the lines are read by index below.
  ASSERT_EQ(lines.size(), 3u) << "t0 s0 t1: no second student line to answer t1 with";
  EXPECT_EQ(lines[0].text, "t0");
  EXPECT_EQ(lines[0].trigger, "a0");
  EXPECT_TRUE(lines[0].by_tutor);
  EXPECT_EQ(lines[1].text, "s0");
  EXPECT_FALSE(lines[1].by_tutor);
  EXPECT_EQ(lines[2].text, "t1");
  EXPECT_EQ(lines[2].trigger, "") << "past the end of the tutor's animations";
}

}  // namespace
}  // namespace test
