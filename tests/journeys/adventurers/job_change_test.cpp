/*
 * Drives the job-change windows as a player would, against a seeded test server, and checks what
 * the screen, the client's data and the server hold afterwards. The tests on the shared fixture
 * seed the player "ada" first and enter the castle second, then walk from the roster to an
 * adventurer's sheet and on to its new-job tab, the tutor picker or the job tree. The panel and
 * the server's record are looked up afresh at each use, because a change of job alters both. Two
 * plain tests at the end of their sections call static functions directly, without the fixture:
 * one maps tree views to frames, the other builds the ceremony's lines.
 */
#include <gmock/gmock.h>

#include "engine/canvas/controls/scroll_view.h"
#include "engine/platform/screen.h"
#include "game/config/tables/rows/risker_rows.h"
#include "game/core/app/u_appliaction.h"
#include "game/data/player_data_manager.h"
#include "game/risker/change_job_manager.h"
#include "game/risker/windows/jobs/risker_scroll_view.h"
#include "game/risker/windows/jobs/ui_adventurer_change_job.h"
#include "game/risker/windows/jobs/ui_change_profession_tutor.h"
#include "game/risker/windows/jobs/ui_job_tree.h"
#include "game/risker/windows/jobs/ui_new_risker_job.h"
#include "game/risker/windows/roster/ui_adventurer_list.h"
#include "game/risker/windows/sheet/ui_adventurer.h"
#include "game/ui/uui_manager.h"
#include "journeys/figures.h"
#include "server/rules/riskers/riskers.h"
#include "support/game/journey.h"
#include "support/server/starter_ids.h"

namespace test {
namespace {

using namespace game;

// Holds the steps that the tests share. The helpers assume the castle is on screen with no other
// window over it, so a test that opens a sheet twice has to close the sheet and the roster in
// between.
class JobChange : public Journey {
 protected:
  // Mabel, a villager, has earned her first level: she may become a farmer, whom Hazel can teach.
  void SeedReadyVillager() {
    auto seed = server.Seed("ada").Level(2);
    // The ids are looked up by name here and kept, since the later steps on both the client and
    // the server find an adventurer by id.
    mabel_ = seed.RiskerId(kMabel);
    hazel_ = seed.RiskerId(kHazel);
    seed.With(
        [&](server::Context& context) { server::GrantRiskerExp(context, server::RiskerById(context, mabel_), 40); });
  }
  // Taps its way to the roster but then asks the list itself to open the sheet, so the result
  // doesn't depend on which row the adventurer stands in or whether that row is scrolled into
  // view.
  void OpenSheetOf(int64_t id) {
    player.Tap("UICastle/BtnNav");
    player.WaitFor("UICastle/BtnFuncRisker");
    player.Tap("UICastle/BtnFuncRisker");
    player.WaitFor("UIAdventurerList/AdventurerListItem/BtnDetails");
    // The details button being there is not enough: input must be accepted too before the test
    // goes on, and the same holds for the sheet below.
    player.WaitForInput();
    const auto list = UUIManager::S().GetUIWindow<UIAdventurerList>();
    list->OpenSheet(PlayerDataManager::S().GetRiskerInfoById(id));
    player.WaitFor("UIAdventurer/TextName");
    player.WaitForInput();
  }
  // The sheet's new-job tab, with its carousel settled.
  void OpenNewJobOf(int64_t id) {
    OpenSheetOf(id);
    player.Tap("UIAdventurer/ToggleChangeJob");
    player.WaitFor("UIAdventurer/LoopScrollView/Cell");
    StepSeconds(1);
  }
  // Looks the sheet up on each call and dereferences it unchecked, so it may be called only while
  // the sheet is open.
  UIAdventurerChangeJob& Panel() { return UUIManager::S().GetUIWindow<UIAdventurer>()->ChangeJobPanel(); }
  // Reads the career from the server's record rather than from the client, so a change shown on
  // screen but never saved would be noticed. An id that isn't found gives 0, which a caller can't
  // tell from a stored career of 0.
  int32_t CareerOnServer(int64_t id) {
    // Fetched again on every call, as one test polls this function until the new job arrives.
    const server::Player saved = server.GetPlayer("ada");
    for (const auto& risker : saved.riskers()) {
      if (risker.risker_id() == id) return risker.career();
    }
    return 0;
  }

  struct Attribute {
    std::string name;
    int value = 0, gain = 0;
  };
  // The rows of the new-job tab: each property's value, and the gain beside it that the chosen job would bring.
  std::vector<Attribute> Attributes() {
    // Reads the rows by their four-digit index and stops at the first that isn't shown: with rows
    // 0000 to 0003 on screen, the look at 0004 ends the loop and four entries come back. A hidden
    // row in the middle would cut off those after it.
    std::vector<Attribute> rows;
    for (int i = 0;; ++i) {
      const std::string row = fmt::format("UIAdventurer/AttributeRow_{:04}", i);
      if (!player.IsShown(row)) return rows;
      // A row without a gain hides its TextAdd, and counts as a gain of 0. A leading plus sign
      // does no harm, as stoi reads "+3" as 3, but text that doesn't start with a number would
      // throw.
      const std::string gain = player.IsShown(row + "/TextAdd") ? player.Text(row + "/TextAdd") : "0";
      rows.push_back({player.Text(row + "/TextName"), std::stoi(player.Text(row + "/TextValue")), std::stoi(gain)});
    }
  }

  // Both stay 0 unless SeedReadyVillager has run; the squire's test seeds its own adventurer and
  // doesn't use them.
  int64_t mabel_ = 0, hazel_ = 0;
};

// A villager ready for a new job sees both life jobs on the carousel, the farmer first with Hazel as its tutor; the
// change plays the lesson, and the server holds the new job, whose look the carousel then shows.
TEST_F(JobChange, AReadyVillagerBecomesAFarmerTaughtByAFarmer) {
  SeedReadyVillager();
  player.EnterCastle("ada");
  OpenNewJobOf(mabel_);
  RiskerScrollView& carousel = *Panel().Carousel();
  // An assertion that stops the test, because the lines below index both cells.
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
  // Selected() may be null while the choice changes, so it is tested before its ID is read; the
  // wait for the farmer below does the same.
  player.WaitUntil("the artisan chosen", [&] { return Panel().Selected() && Panel().Selected()->ID == kArtisan; });
  StepSeconds(0.6f);
  EXPECT_TRUE(player.IsShown("UIAdventurer/UnlockRoot"));
  EXPECT_FALSE(player.IsShown("UIAdventurer/ObjTutor"));
  EXPECT_FALSE(Panel().Tutor()) << "the farmer's tutor is not sent for another job";
  player.Screenshot("job_change_locked");
  player.Tap(*carousel.CellOf(0)->Root()->Find("button"));
  player.WaitUntil("the farmer chosen", [&] { return Panel().Selected() && Panel().Selected()->ID == kFarmer; });
  StepSeconds(0.6f);
  // Nobody picked a tutor again: returning to the farmer's cell is enough to bring one back, and
  // the transfer below relies on it.
  ASSERT_TRUE(Panel().Tutor());

  player.Tap("UIAdventurer/BtnTransfer");
  player.WaitFor("UINewRiskerJob/StudentPlace");
  // Polled while the ceremony is already on screen, so the window's appearance alone isn't taken
  // as proof that the server made the change.
  player.WaitUntil("the server holds the farmer", [&] { return CareerOnServer(mabel_) == kFarmer; });
  StepSeconds(5);
  player.Screenshot("job_change_ceremony");
  player.WaitFor("UINewRiskerJob/SkillBg");
  StepSeconds(0.5f);
  player.Screenshot("job_change_skills");
  // The skills have to be tapped away before the closing button appears, so the two taps can't
  // change places.
  player.Tap("UINewRiskerJob/SkillBg");
  player.WaitFor("UINewRiskerJob/Close");
  StepSeconds(1.2f);
  player.Screenshot("job_change_done");
  player.Tap("UINewRiskerJob/Close");
  player.WaitUntilGone("UINewRiskerJob");
  EXPECT_THAT(PlayerDataManager::S().GetRiskerInfoById(mabel_)->Info().skills(), testing::Contains(4));
  // The carousel is asked for anew and goes from two cells to one. The size is checked first, so
  // that the first cell is never read from an empty list.
  player.WaitUntil("the carousel shows the farmer", [&] {
    const auto& cells = Panel().Carousel()->cellData();
    return cells.size() == 1 && cells[0].Config->ID == kFarmer;
  });
  EXPECT_TRUE(player.IsShown("UIAdventurer/TextNoProfession")) << "a farmer is at the top of the tree";
  StepSeconds(1);
  player.Screenshot("job_change_top");
}

// A squire needs no tutor to become a knight: with no lesson to watch, the figure cheers in the middle, and the skills
// it learned stand beside it, none of their words behind it. Each gain that the tab promised is what the change brings.
TEST_F(JobChange, ASquireWithoutATutorCheersBesideTheSkillsItLearnedAndGainsWhatWasPromised) {
  auto seed = server.Seed("ada").Level(2);
  const int64_t lead = seed.RiskerId(kLead);
  seed.With([&](server::Context& context) { server::GrantRiskerExp(context, server::RiskerById(context, lead), 200); });
  player.EnterCastle("ada");
  OpenNewJobOf(lead);
  ASSERT_TRUE(Panel().Selected());
  ASSERT_EQ(Panel().Selected()->ID, kKnight);
  ASSERT_FALSE(Panel().Tutor());
  // Must be read before the transfer: afterwards the same rows show the new values, and the
  // promise is gone.
  const std::vector<Attribute> promised = Attributes();
  ASSERT_FALSE(promised.empty());

  player.Tap("UIAdventurer/BtnTransfer");
  player.WaitFor("UINewRiskerJob/SkillBg");
  StepSeconds(0.5f);
  player.Screenshot("job_change_untaught_skills");
  // The box around the skills limits where the figure's pixels are counted, so the figure may
  // stand anywhere else on the screen.
  const Box2 skills = ShownBox(player.Find("UINewRiskerJob/Skills"));
  EXPECT_EQ(PixelsOfFiguresIn(*this, "UINewRiskerJob/StudentPlace", skills), 0) << "the figure hides the skills";
  player.Tap("UINewRiskerJob/SkillBg");
  player.WaitFor("UINewRiskerJob/Close");
  // Read once, without waiting: by the time the closing button shows, the server must already hold
  // the knight.
  EXPECT_EQ(CareerOnServer(lead), kKnight);
  player.Tap("UINewRiskerJob/Close");
  player.WaitUntilGone("UINewRiskerJob");
  player.WaitUntil("the carousel shows the knight", [&] {
    const auto& cells = Panel().Carousel()->cellData();
    return cells.size() == 1 && cells[0].Config->ID == kKnight;
  });
  StepSeconds(1);
  const std::vector<Attribute> got = Attributes();
  ASSERT_EQ(got.size(), promised.size());
  for (size_t i = 0; i < got.size(); ++i) {
    // Rows are matched by position, and the name only labels a failure. A row that promised 30
    // with a gain of 4 must now read 34, and one without a gain must be unchanged.
    EXPECT_EQ(got[i].value, promised[i].value + promised[i].gain) << promised[i].name;
  }
}

// The recommended tutor stands in the slot; dragged out of it, it is no longer chosen, and a candidate dragged up onto
// the slot is chosen again, while one let go elsewhere is not.
TEST_F(JobChange, ATutorIsDraggedOutOfTheSlotAndBackIntoIt) {
  SeedReadyVillager();
  player.EnterCastle("ada");
  OpenNewJobOf(mabel_);
  // The icon opens a tip first, and it is the tip's button that leads to the picker.
  player.Tap("UIAdventurer/IconTutor");
  player.WaitFor("UUISimpleTips/Btn");
  player.Tap("UUISimpleTips/Btn");
  player.WaitFor("UIChangeProfessionTutor/BtnStart");
  StepSeconds(1);
  const auto picker = UUIManager::S().GetUIWindow<UIChangeProfessionTutor>();
  ASSERT_TRUE(picker && picker->Selected());
  EXPECT_EQ(picker->Selected()->ID(), hazel_) << "the recommended tutor";

  // Taken before anything moves, since it serves both to measure the drop outside the slot and as
  // the target of the last drag.
  const Vec2 slot = player.CenterOf("UIChangeProfessionTutor/SlotButton");
  player.WaitForInput();
  player.DragTo("UIChangeProfessionTutor/SlotButton", slot + Vec2(0, 260), 10);
  Step(2);
  EXPECT_FALSE(picker->Selected()) << "let go outside the slot";
  EXPECT_TRUE(player.IsShown("UIChangeProfessionTutor/EmptySlot"));

  // Inactive children are passed over, so the drag starts on a candidate that is in use. The
  // reference also keeps the node alive while the row is used below.
  Ref<Node> first;
  for (const Ref<Node>& each : player.Find("UIChangeProfessionTutor/Candidates").Children()) {
    if (!first && each->IsActive()) first = each;
  }
  ASSERT_TRUE(first);
  Node& row = *first;
  const Vec2 start = player.Reach(row);
  // Goes straight up half of the way: from a start at y 500 to a slot at y 100 the offset is -200,
  // so the finger lets go at 300, short of the slot.
  Drag(start, start + Vec2(0, (slot.y - start.y) * 0.5f), 10);
  Step(2);
  EXPECT_FALSE(picker->Selected()) << "let go short of the slot";
  EXPECT_FALSE(picker->Carried()) << "the copy is gone";
  // Starts from the same point as the failed drag, so it also relies on the row having stayed
  // where it was.
  Drag(start, slot, 10);
  Step(2);
  ASSERT_TRUE(picker->Selected());
  EXPECT_EQ(picker->Selected()->ID(), hazel_);
  EXPECT_FALSE(picker->Carried());
  EXPECT_TRUE(row.FindBelow("Check")->IsSelfActive());
  player.Screenshot("job_tutor_dragged_in");
  player.Tap("UIChangeProfessionTutor/BtnStart");
  player.WaitUntilGone("UIChangeProfessionTutor");
  // The picker is gone by now, so this checks that its choice was handed over to the panel
  // beneath.
  ASSERT_TRUE(Panel().Tutor());
  EXPECT_EQ(Panel().Tutor()->ID(), hazel_);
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
  ASSERT_TRUE(tree->Chosen());
  EXPECT_EQ(tree->Chosen()->ID, kFarmer) << "Hazel is a farmer";
  EXPECT_EQ(tree->ViewState(), kFarmer) << "the farmer's branch";
  EXPECT_FALSE(player.IsShown("UIJobTree/UnlockRoot"));
  // The life tree sits in the farmer's frame, which scrolls it; the frame of another branch gives it back unscrolled.
  const UIJobTreeDragHelper& frames = *tree->DragHelper();
  const auto node = [&](std::string_view path) { return Ref<Node>(&player.Find(path)); };
  // Holds on to the node itself, so that the checks below can follow one tree as it moves from
  // parent to parent.
  const Ref<Node> life = node("UIJobTree/life_type");
  EXPECT_EQ(frames.curState, EContentState::LifeLeftUp);
  EXPECT_EQ(life->Parent(), frames.Frame(EContentState::LifeLeftUp));
  EXPECT_TRUE(frames.CanScroll());
  // Noted before the drag for comparison. The check asks for a move of more than 20 units, not for
  // the exact length of the drag.
  const Vec3 farmer_place = node("UIJobTree/Node#8")->Position();
  player.WaitForInput();
  player.DragBy("UIJobTree/TreeScroll", {-90, 40}, 8);
  StepSeconds(0.5);
  EXPECT_GT(glm::distance(node("UIJobTree/Node#8")->Position(), farmer_place), 20.f) << "it scrolls";
  player.Tap("UIJobTree/Node#9");
  player.WaitUntil("the artisan chosen", [&] { return tree->Chosen() && tree->Chosen()->ID == kArtisan; });
  EXPECT_EQ(frames.curState, EContentState::LifeLeftDown);
  // The former state is kept beside the current one; the frame that was left must be back at its
  // origin and switched off, or the tree would return to it displaced.
  EXPECT_EQ(frames.oldState, EContentState::LifeLeftUp);
  EXPECT_EQ(frames.Frame(EContentState::LifeLeftUp)->LocalPosition(), Vec3(0)) << "its scrolling undone";
  EXPECT_FALSE(frames.Frame(EContentState::LifeLeftUp)->IsSelfActive());
  EXPECT_EQ(life->Parent(), frames.Frame(EContentState::LifeLeftDown));
  EXPECT_TRUE(player.IsShown("UIJobTree/UnlockRoot"));
  EXPECT_EQ(player.Text("UIJobTree/UnlockConditions/Text"), "Workshops 0/1");
  StepSeconds(1);
  player.Screenshot("job_tree_locked");
  // Leaves the single branch for view 0, where both trees are shown under their common parent and
  // no frame holds them, so there is nothing to scroll.
  player.Tap("UIJobTree/zonglanBtn");
  EXPECT_EQ(tree->ViewState(), 0);
  EXPECT_TRUE(player.IsShown("UIJobTree/life_type") && player.IsShown("UIJobTree/fight_type"));
  EXPECT_EQ(frames.curState, EContentState::None);
  EXPECT_EQ(life->Parent(), node("UIJobTree/Trees")) << "home again";
  EXPECT_FALSE(frames.CanScroll());
  player.Screenshot("job_tree_overview");
  // This node leads to view -2, the whole fight tree, whereas the artisan's node above led to a
  // branch of its own.
  player.Tap("UIJobTree/Node#1");
  player.WaitUntil("the fight tree", [&] { return tree->ViewState() == -2; });
  EXPECT_EQ(frames.curState, EContentState::FightCentre);
  EXPECT_EQ(node("UIJobTree/fight_type")->Parent(), frames.Frame(EContentState::FightCentre));
  // Only the tree being looked at is moved into a frame; the other stays with the common parent.
  EXPECT_EQ(life->Parent(), node("UIJobTree/Trees"));
}

// Runs through the view numbers: -1 and -2 give a whole tree, 3 to 13 give one branch apiece, and
// 0, 2, 14, -3 and 108 give None. Only the first part of the returned pair is compared.
TEST(JobTreeFrames, EachBranchHasItsFrameAndAnyOtherIdPutsTheTreeHome) {
  using enum EContentState;
  const std::vector<std::pair<int32_t, EContentState>> views{
      {0, None},           {-1, LifeCentre},   {-2, FightCentre}, {3, FightRightDown}, {4, FightRightUp},
      {5, FightUp},        {6, FightLeftDown}, {7, FightLeftUp},  {8, LifeLeftUp},     {9, LifeLeftDown},
      {10, LifeRightDown}, {11, LifeRightUp},  {12, LifeDown},    {13, LifeUp},        {2, None},
      {14, None},          {-3, None},         {108, None}};
  for (const auto& [view, frame] : views) EXPECT_EQ(UIJobTree::GetDragState(view).first, frame) << view;
}

// Each window of a job change, in both languages and at the smallest and the widest screen.
TEST_F(JobChange, TheWindowsReadInBothLanguagesAtEverySize) {
  SeedReadyVillager();
  player.EnterCastle("ada");
  // Two languages at two sizes make four passes. Every window opened in a pass is closed again
  // within it, since the next one sets out from the castle.
  for (const char* language : {"en", "zh"}) {
    // The key is set before the restart, so that the game comes up again with the language already
    // chosen; a change of size needs no restart.
    UAppliaction::SetKey("languageCode", language);
    player.Restart();
    for (const engine::Int2 size : {engine::Int2(1136, 640), engine::Int2(2560, 1080)}) {
      // Names the pass in any failure inside it, such as "en 1136"; the screenshots carry the same
      // two parts, as in "job_change_en_1136".
      SCOPED_TRACE(fmt::format("{} {}", language, size.x));
      engine::Screen::SetSize(size);
      const auto shot = [&](std::string_view name) {
        player.Screenshot(fmt::format("{}_{}_{}", name, language, size.x));
      };
      OpenNewJobOf(mabel_);
      shot("job_change");
      player.Tap("UIAdventurer/IconTutor");
      player.WaitFor("UUISimpleTips/Btn");
      shot("job_tutor_tip");
      player.Tap("UUISimpleTips/Btn");
      player.WaitFor("UIChangeProfessionTutor/BtnStart");
      StepSeconds(1);
      shot("job_tutor_picker");
      player.Tap("UIChangeProfessionTutor/BtnStart");
      player.WaitUntilGone("UIChangeProfessionTutor");
      player.Tap("UIAdventurer/BtnIllustrations");
      player.WaitFor("UIJobTree/backRootview");
      StepSeconds(0.5f);
      shot("job_tree");
      // Closed from the top down: tree, sheet, then roster.
      player.Tap("UIJobTree/Close");
      player.WaitUntilGone("UIJobTree");
      player.Tap("UIAdventurer/Close");
      player.WaitUntilGone("UIAdventurer");
      player.Tap("UIAdventurerList/Close");
      player.WaitUntilGone("UIAdventurerList");
      // The notice is pushed on its own, so the window can be seen without earning the unlock.
      proto::Task_UpdateUnlockProfession unlocked;
      unlocked.add_transition_id(kArcher);
      server.Push("ada", unlocked);
      player.WaitFor("UINewProfession/TextFuncName");
      StepSeconds(1);
      shot("job_new_profession");
      player.Tap("UINewProfession/Close");
      player.WaitUntilGone("UINewProfession");

      // The lesson and what it taught, as the change's reply would show them: three skills, as a fighter learns them,
      // beside the figure.
      const Ref<UINewRiskerJob> ceremony = UUIManager::S().TryToCreateWindow<UINewRiskerJob>();
      // The ceremony is filled by hand and no transfer is tapped, so Mabel remains a villager and
      // the next pass finds her new-job tab as before. The data goes in before the window is
      // shown.
      ceremony->SetData(mabel_, kFarmer, {1, 2, 4}, PlayerDataManager::S().GetRiskerInfoById(hazel_), 10);
      ceremony->ShowAsConfirm();
      player.WaitFor("UINewRiskerJob/StudentPlace");
      StepSeconds(4.2f);
      shot("job_change_lesson");
      player.WaitFor("UINewRiskerJob/SkillBg");
      StepSeconds(0.5f);
      shot("job_change_skills");
      player.Tap("UINewRiskerJob/SkillBg");
      player.WaitFor("UINewRiskerJob/Close");
      StepSeconds(1.2f);
      shot("job_change_done");
      player.Tap("UINewRiskerJob/Close");
      player.WaitUntilGone("UINewRiskerJob");
    }
  }
}

// Tutor and student speak in turn until one has no line left. Here t0 plays a0, s0 answers, and t1
// follows without an animation; the student has no second line, so t2 is never reached.
TEST(Ceremony, LinesAlternateFromTheTutorAndStopAtTheShorterList) {
  row::PeopleTransition step;
  step.TeacherTalk = {"t0", "t1", "t2"};
  step.TeacherAni = {"a0"};
  step.StudentTalk = {"s0"};
  const auto lines = UINewRiskerJob::BuildTalk(step);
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
