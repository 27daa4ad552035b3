#include "engine/audio/audio.h"
#include "engine/base/files.h"
#include "engine/platform/screen.h"
#include "game/castle/buildings/castle_building_view.h"
#include "game/castle/gates/out_land_gate.h"
#include "game/castle/main_screen/ui_castle.h"
#include "game/castle/views/castle_perception_view.h"
#include "game/castle/windows/ui_building.h"
#include "game/config/tables/rows/story_rows.h"
#include "game/core/app/u_appliaction.h"
#include "game/data/models/building_info_data.h"
#include "game/data/models/risker_info_data.h"
#include "game/data/player_data_manager.h"
#include "game/devtools/test.h"
#include "game/guide/guide_runer.h"
#include "game/guide/run/guide_run_group.h"
#include "game/guide/run/guide_run_steps.h"
#include "game/guide/visuals/guide_hole_effect.h"
#include "game/guide/visuals/ui_guide_arrow.h"
#include "game/guide/visuals/ui_guide_drag_arrow.h"
#include "game/risker/windows/recruit/ui_new_risker_get.h"
#include "game/social/roam/cruise_mgr.h"
#include "game/story/cutscene_mgr.h"
#include "game/story/story_data.h"
#include "game/story/story_manager.h"
#include "game/ui/input/gestures.h"
#include "game/ui/uui_manager.h"
#include "journeys/hold/store_summary.h"
#include "support/game/journey.h"

namespace game::guide {
namespace {

class FirstLesson : public test::Journey {
 protected:
  static Ref<UIGuideArrow> Arrow() { return UUIManager::S().GetUIWindow<UIGuideArrow>(); }
  static bool PointsAt(std::string_view path) {
    const Ref<UIGuideArrow> arrow = Arrow();
    return arrow && arrow->IsVisable() && arrow->Data().m_Target &&
           arrow->Data().m_Target->Path().ends_with(std::string(path));
  }
  void WaitForArrowAt(std::string_view path) {
    player.WaitUntil(fmt::format("the arrow at {}", path), [&] { return PointsAt(path); });
    StepSeconds(0.5f);
    ExpectTheArrowHidesNoWords(path);
  }
  // The arrow leaves every word of the window that it points into to be read, but those of its target.
  void ExpectTheArrowHidesNoWords(std::string_view path) {
    const Ref<Node> target = Arrow()->Data().m_Target;
    const Ref<Canvas> window = target->GetInParents<Canvas>();
    const Box2 arrow = ShownBox(player.Find("UIGuideArrow/UI_dianji"));
    for (const Ref<Text>& text : window->GetNode().GetAllInTree<Text>(Search::kActive)) {
      if (text->GetText().empty() || text->GetColor().a <= 0 || text->GetNode().IsInside(*target)) continue;
      if (!ShownBox(text->GetNode()).Overlaps(arrow)) continue;
      for (size_t i = 0; i < text->Letters().size(); ++i) {
        const Box2 cell = text->LetterBox(i);
        const Vec2 a = text->Rect().LocalToScreen(cell.min), b = text->Rect().LocalToScreen(cell.max);
        if (Box2{glm::min(a, b), glm::max(a, b)}.Overlaps(arrow)) {
          ADD_FAILURE() << "the arrow at " << path << " hides \"" << text->GetText() << "\"";
          break;
        }
      }
    }
  }
  static Vec2 ScreenCenterOf(std::string_view window_path) {
    return UUIManager::S().GetTranByNamePath(window_path)->Get<UiRect>()->ScreenBox().Center();
  }
  static bool HandShown() {
    const Ref<UIGuideDragArrow> hand = UUIManager::S().GetUIWindow<UIGuideDragArrow>();
    return hand && hand->IsVisable();
  }
  static bool FunctionsOpen() { return UUIManager::S().GetUIWindow<UICastle>()->GetObjFuncActive(); }
  static bool PointsAtBuilding(int32_t level_id) {
    const Ref<UIGuideArrow> arrow = Arrow();
    if (!arrow || !arrow->IsVisable() || !arrow->Data().m_Target) return false;
    const auto buildings = CastlePerceptionView::S().GetBuildingListByBuildLevelId(level_id);
    return !buildings.empty() && buildings.back()->GetNode().Path() == arrow->Data().m_Target->Path();
  }
  void WaitForArrowAtBuilding(int32_t level_id) {
    // The house's work takes its builder twelve seconds.
    constexpr double kWorkSeconds = 30;
    player.WaitUntil(
        fmt::format("the arrow at building {}", level_id), [&] { return PointsAtBuilding(level_id); }, kWorkSeconds);
    StepSeconds(1);
  }
  std::vector<int32_t> Records() {
    const auto stored = server.GetPlayer("newbie");
    return {stored.guide_records().begin(), stored.guide_records().end()};
  }
  void WaitForRecord(int32_t record) {
    player.WaitUntil(fmt::format("record {} is kept", record),
                     [&] { return std::ranges::count(Records(), record) > 0; });
  }

  // The opening: the camera glides to the town hall under black bars, and the mayor speaks; a tap shows each line
  // whole, and the next goes on.
  void ReadTheMayorsWelcome(std::string_view shot = {}) {
    player.WaitFor("UIBlackSide/Top");
    player.WaitFor("UUIDailog/lb_left");
    if (!shot.empty()) player.Screenshot(shot);
    for (int tap = 0; tap < 8 && player.IsShown("UUIDailog/TapAnywhere"); ++tap) {
      player.Tap("UUIDailog/TapAnywhere");
      StepSeconds(0.2f);
    }
    player.WaitUntilGone("UUIDailog");
  }

  // The mayor's bubble: a tap while the words type shows them whole, and a tap on the bubble goes on.
  void ReadTheMayorsBubble() {
    player.WaitFor("UUIFloatdialog/lb_right");
    for (int tap = 0; tap < 4 && player.IsShown("UUIFloatdialog/lb_right"); ++tap) {
      player.Tap(player.IsShown("UUIFloatdialog/AutoComplete") ? "UUIFloatdialog/AutoComplete"
                                                               : "UUIFloatdialog/bt_right");
      StepSeconds(0.2f);
    }
    player.WaitUntilGone("UUIFloatdialog/lb_right");
  }

  // Sends a command of the GM menu's row `entry` with one argument, and closes the menu once `done` holds.
  void SendTheGmCommand(std::string_view entry, std::string_view name, std::string_view argument,
                        const std::function<bool()>& done) {
    StepSeconds(game::Test::kKeyRepeat);
    PressKey(Key::kF12);
    const std::string row = fmt::format("UUIGMTools/{}/bt", entry);
    player.WaitFor(row);
    player.Tap(row);
    EXPECT_EQ(player.Text("UUIGMCmdSend/lb_name"), name);
    player.TypeInto("UUIGMCmdSend/Argument_0000/InputField", argument);
    player.Tap("UUIGMCmdSend/bt_send");
    player.WaitUntil("the command is carried out", done);
    player.Tap("UUIGMCmdSend/bt_close");
    player.Tap("UUIGMTools/bt_close");
    player.WaitUntilGone("UUIGMTools");
  }

  // The bakery's panel opened where the arrow points, and a cook chosen and set to work.
  void GiveTheBakeryItsCook() {
    player.Tap("UIGuideArrow/Circle");
    player.WaitFor("UIBuildingView/BtnAddWorker");
    WaitForArrowAt("BtnAddWorker");
    player.Tap("UIGuideArrow/Circle");
    WaitForArrowAt("SelectRiskerBtn");
    player.Tap("UIGuideArrow/Circle");
    WaitForArrowAt("BtnStartWork");
    player.Tap("UIGuideArrow/Circle");
    player.WaitUntilGone("UIAssignRisker");
    StepSeconds(1);
  }

  // From the plus to the house drawn out of the menu, held over free land.
  void DrawTheHouseOut() {
    WaitForArrowAt("BtnNav");
    player.Tap("UIGuideArrow/Circle");
    WaitForArrowAt("BtnFuncBuit");
    player.Tap("UIGuideArrow/Circle");
    player.WaitFor("UIBuilding/Entry_0000");
    StepSeconds(0.5f);
    const Vec2 from = player.Reach("UIBuilding/Entry_0000");
    PressAt(from);
    Step();
    GlideTo(from + Vec2(0, 60), 6);
    GlideTo(from + Vec2(0, 260), 10);
    GlideTo(kFreeLand, 10);
    Release();
    StepSeconds(1);
  }
  // The house laid out and confirmed, and its builder chosen where the arrows point.
  void LayOutTheHouseWithABuilder() {
    DrawTheHouseOut();
    player.Tap("UIBuildingFunction/ContentItem_0002");
    WaitForArrowAt("SelectRiskerBtn");
    player.Tap("UIGuideArrow/Circle");
    WaitForArrowAt("BtnStartWork");
    player.Tap("UIGuideArrow/Circle");
    player.WaitUntilGone("UIAssignRisker");
    WaitForRecord(20);
  }

  // A screenshot of one step of a part of the lesson, when the part is to be shot.
  void Shoot(std::string_view part, std::string_view step) {
    if (!part.empty()) player.Screenshot(fmt::format("{}_{}", part, step));
  }
  // The mayor's bubble, seen whole and read.
  void HearTheMayor(std::string_view part, std::string_view step = "words") {
    player.WaitFor("UUIFloatdialog/lb_right");
    StepSeconds(1);
    Shoot(part, step);
    ReadTheMayorsBubble();
  }

  // The meadow folk ask for help; the list, the wolves, a fighter drawn into the team where the hand shows, and the
  // team sent out.
  void SendTheFirstTeamAgainstTheWolves(std::string_view shots = {}) {
    HearTheMayor(shots);
    EXPECT_FALSE(player.IsShown("UIBuildingView")) << "the bakery's panel has closed for the main screen";
    WaitForArrowAt("BtnFuncCommissior");
    Shoot(shots, "list");
    player.Tap("UIGuideArrow/Circle");
    WaitForArrowAt("ButtonReceive");
    Shoot(shots, "wolves");
    player.Tap("UIGuideArrow/Circle");
    player.WaitFor("UIEntrustDetail/TeamItem_0000");
    player.WaitFor("UIGuideDragArrow/UI_dianji");
    const Ref<GuideAnimatorFunctions> hand = UUIManager::S().GetUIWindow<UIGuideDragArrow>()->AniFuns();
    const Vec3 hand_start = hand->GetNode().LocalPosition();
    player.WaitUntil("the hand on its way up from the candidate",
                     [&] { return glm::distance(hand->GetNode().LocalPosition(), hand_start) > 20.0f; });
    Shoot(shots, "team");
    const Vec2 place = player.Get<UiRect>("UIEntrustDetail/TeamItem_0000").ScreenBox().Center();
    player.WaitForInput();
    player.DragTo("UIEntrustDetail/RiskerItem_0000/Figure", place);
    player.WaitFor("UIEntrustDetail/TeamItem_0000/Property");
    WaitForArrowAt("BtnStart");
    Shoot(shots, "start");
    player.Tap("UIGuideArrow/Circle");
    if (player.IsShown("UUIMessageBox/Bt_OK")) player.Tap("UUIMessageBox/Bt_OK");  // a weak team is asked about
    WaitForRecord(52);
    EXPECT_EQ(server.Requests<proto::C2S_StartCommission>().size(), 1);
  }

  // The mayor watches the fight with the player to its end, and the arrows lead to its pay.
  void WatchTheFightAndClaimItsPay(std::string_view shots = {}) {
    HearTheMayor(shots);
    EXPECT_FALSE(player.IsShown("UIGuideArrow/Circle")) << "nothing to claim while the team fights";
    constexpr double kFightSeconds = 600;
    player.WaitUntil("the fight's end", [&] { return player.IsShown("UUIFloatdialog/lb_right"); }, kFightSeconds);
    HearTheMayor(shots, "over");
    WaitForArrowAt("BtnFuncCommissior");
    player.Tap("UIGuideArrow/Circle");
    WaitForArrowAt("ButtonGetReward");
    Shoot(shots, "claim");
    player.Tap("UIGuideArrow/Circle");
    WaitForRecord(54);
    EXPECT_EQ(server.Requests<proto::C2S_RewardCommission>().size(), 1);
    player.WaitUntilGone("UICommissionMain");
  }

  // A new city level's ceremony, if it comes before the mayor speaks, and the news of its features, which the mayor
  // waits for.
  void CloseALevelsCeremony(std::string_view shots = {}) {
    player.WaitUntil("the mayor or a level's ceremony",
                     [&] { return player.IsShown("UUIFloatdialog/lb_right") || player.IsShown("UICityLevelUp"); });
    if (!player.IsShown("UICityLevelUp")) return;
    EXPECT_FALSE(player.IsShown("UUIFloatdialog/lb_right")) << "the mayor waits for the ceremony";
    player.WaitUntil("the ceremony takes a tap",
                     [&] { return player.Get<Button>("UICityLevelUp/CloseBtn").IsInteractable(); });
    StepSeconds(1);
    Shoot(shots, "level_up");
    player.Tap("UICityLevelUp/CloseBtn");
    player.WaitUntilGone("UICityLevelUp");
    CloseTheNewFeatures();
  }

  // City level 3, its ceremony and news closed (and the town hall's panel that the news may lead to), the mayor's
  // words on walking read, and Walk tapped where the arrow points: the lesson's hand then waits for the drag.
  void WalkLessonUpToTheDrag(std::string_view shot = {}) {
    server.Seed("newbie").Level(3);
    CloseALevelsCeremony();
    StepSeconds(1);
    if (player.IsShown("UIBuildingView/CloseDetailBtn")) player.Tap("UIBuildingView/CloseDetailBtn");
    player.WaitFor("UUIFloatdialog/lb_right");
    StepSeconds(1);
    if (!shot.empty()) player.Screenshot(shot);
    ReadTheMayorsBubble();
    WaitForArrowAt("SelfBtnCruise");
    player.Tap("UIGuideArrow/Circle");
    player.WaitFor("UIGuideDragArrow/UI_dianji");
  }

  // The features of a new level, told of one after the other, each closed by a tap once it takes one.
  void CloseTheNewFeatures() {
    constexpr int kMostFeatures = 8;
    for (int shown = 0; shown < kMostFeatures; ++shown) {
      StepSeconds(1);
      if (!player.IsShown("UUIFuncUnlock/CloseBtn")) return;
      EXPECT_FALSE(player.IsShown("UUIFloatdialog/lb_right")) << "the mayor waits for the news";
      player.WaitUntil("the news takes a tap", [&] {
        return !player.IsShown("UUIFuncUnlock/CloseBtn") ||
               player.Get<Button>("UUIFuncUnlock/CloseBtn").IsInteractable();
      });
      if (player.IsShown("UUIFuncUnlock/CloseBtn")) player.Tap("UUIFuncUnlock/CloseBtn");
    }
  }

  // The book of quests opens on the roofs that now stand, and the arrows lead to the quest's reward.
  void ClaimTheFirstQuest(std::string_view shots = {}) {
    // The fight's pay may have raised the city a level, whose ceremony is closed first.
    CloseALevelsCeremony(shots);
    HearTheMayor(shots);
    WaitForArrowAt("IconQuest");
    Shoot(shots, "row");
    player.Tap("UIGuideArrow/Circle");
    WaitForArrowAt("BtnClaim");
    Shoot(shots, "book");
    const int64_t gold_before = PlayerDataManager::S().GetItemNumByType(kGold);
    player.Tap("UIGuideArrow/Circle");
    WaitForRecord(56);
    player.WaitUntil("the quest's gold is in",
                     [&] { return PlayerDataManager::S().GetItemNumByType(kGold) >= gold_before + kRoofsGold; });
    player.WaitUntilGone("UIStory");
  }

  // Grass in the starter castle's first view, where a house stands free.
  static constexpr Vec2 kFreeLand{460, 250};
  static constexpr int32_t kHouse = 3, kBakery = 4;
  static constexpr int32_t kGold = 1, kRoofsGold = 300, kRoofs = 1;
};

TEST_F(FirstLesson, ANewPlayerIsLedFromThePlusToTheHouseBackWhenTheMenuClosesAndNotAgainOnceItIsLaidOut) {
  WithTheShippedLessons();
  player.EnterCastle("newbie");
  StepSeconds(0.5f);
  EXPECT_FALSE(PointsAt("BtnNav")) << "the arrow waits for the mayor";
  ReadTheMayorsWelcome("first_lesson_mayor");
  WaitForArrowAt("BtnNav");
  player.Screenshot("first_lesson_plus");
  const Vec2 circle = player.Reach("UIGuideArrow/Circle");
  EXPECT_LT(glm::distance(circle, ScreenCenterOf("UICastle/Root_Panel/BtnNav")), 4.0f);

  // A tap beside the circle only rings round it.
  TapAt({circle.x - 400, circle.y + 200});
  StepSeconds(0.2f);
  ASSERT_TRUE(Arrow()->HoleEffect());
  EXPECT_TRUE(Arrow()->HoleEffect()->Played());
  EXPECT_FALSE(FunctionsOpen());
  EXPECT_TRUE(PointsAt("BtnNav"));

  player.Tap("UIGuideArrow/Circle");
  WaitForArrowAt("BtnFuncBuit");
  EXPECT_TRUE(FunctionsOpen());
  player.Screenshot("first_lesson_build");

  player.Tap("UIGuideArrow/Circle");
  player.WaitFor("UIBuilding/Entry_0000");
  player.WaitFor("UIGuideDragArrow/UI_dianji");
  const Ref<UIBuilding> menu = UUIManager::S().GetUIWindow<UIBuilding>();
  EXPECT_EQ(menu->HighType, EFunction);
  EXPECT_EQ(menu->HighIndex, 0);
  EXPECT_TRUE(player.Reads(player.Text("UIBuilding/Entry_0000/TextName"), "House"));
  // The hand presses, slides onto the land and comes back for another go.
  const Ref<GuideAnimatorFunctions> hand = UUIManager::S().GetUIWindow<UIGuideDragArrow>()->AniFuns();
  const Vec3 start = hand->GetNode().LocalPosition();
  StepSeconds(0.8f);
  player.Screenshot("first_lesson_hand");
  EXPECT_GT(glm::distance(hand->GetNode().LocalPosition(), start), 50.0f);
  player.WaitUntil("the hand's next press", [&] {
    return hand->m_ArrowAni->GetNode().IsActive() && hand->GetNode().LocalPosition() == hand->m_DefaultPos;
  });

  // Closing the menu instead of dragging goes back to the plus.
  player.Tap("UIBuilding/BtnBack");
  player.WaitUntilGone("UIBuilding");
  WaitForArrowAt("BtnNav");
  EXPECT_FALSE(player.IsShown("UIGuideDragArrow/UI_dianji"));

  // A house drawn out and cancelled is gone, and the plus is shown again.
  DrawTheHouseOut();
  EXPECT_EQ(std::ranges::count(Records(), 10), 0);
  player.Tap("UIBuildingFunction/ContentItem_0001");
  WaitForArrowAt("BtnNav");

  // Laid out and confirmed, the house is kept on the server, and the plus is not shown again.
  DrawTheHouseOut();
  player.Tap("UIBuildingFunction/ContentItem_0002");
  WaitForRecord(10);
  WaitForArrowAt("SelectRiskerBtn");
  player.Restart();
  player.WaitForCastle();
  StepSeconds(2);
  EXPECT_FALSE(PointsAt("BtnNav"));
  // The house left without a builder is shown, and the button of its bar that asks for one.
  WaitForArrowAtBuilding(kHouse);
  player.Tap("UIGuideArrow/Circle");
  WaitForArrowAt("bt_Assign_Risker");
  player.Screenshot("first_lesson_builder_button");
  player.Tap("UIGuideArrow/Circle");
  WaitForArrowAt("SelectRiskerBtn");
}

// The hand presses on the house's card and slides to the lesson's spot on the land, also when the mayor is done a
// moment sooner, as he is in Chinese, and the menu's entries come only after the lesson's step has begun.
class HouseHand : public FirstLesson, public testing::WithParamInterface<const char*> {};

TEST_P(HouseHand, PressesOnTheHousesCard) {
  UAppliaction::SetKey(UAppliaction::kLanguageCodeKey, GetParam());
  WithTheShippedLessons();
  player.EnterCastle("newbie");
  StepSeconds(0.5f);
  ReadTheMayorsWelcome(fmt::format("first_lesson_mayor_{}", GetParam()));
  WaitForArrowAt("BtnNav");
  player.Screenshot(fmt::format("first_lesson_plus_{}", GetParam()));
  const Vec2 circle = player.Reach("UIGuideArrow/Circle");
  TapAt({circle.x - 400, circle.y + 200});  // beside the circle, which only rings round it
  StepSeconds(0.2f);
  player.Tap("UIGuideArrow/Circle");
  WaitForArrowAt("BtnFuncBuit");
  player.Screenshot(fmt::format("first_lesson_build_{}", GetParam()));
  player.Tap("UIGuideArrow/Circle");
  player.WaitFor("UIGuideDragArrow/UI_dianji");
  const Ref<GuideAnimatorFunctions> hand = UUIManager::S().GetUIWindow<UIGuideDragArrow>()->AniFuns();
  const Ref<UiRect> plane = hand->GetNode().Parent()->Get<UiRect>();
  const Vec2 pressed = plane->LocalToScreen(Vec2(hand->m_DefaultPos));
  EXPECT_TRUE(player.Get<UiRect>("UIBuilding/Entry_0000").ScreenBox().Contains(pressed))
      << "pressed at " << pressed.x << " " << pressed.y;
  const Vec2 dropped = plane->LocalToScreen(Vec2(hand->m_TargetPos));
  EXPECT_LT(glm::distance(dropped, Vec2(460, 250)), 1.0f) << "dropped at " << dropped.x << " " << dropped.y;
  StepSeconds(0.3f);
  player.Screenshot(fmt::format("first_lesson_hand_{}", GetParam()));
}

INSTANTIATE_TEST_SUITE_P(FirstLesson, HouseHand, testing::Values("en", "zh"),
                         [](const auto& language) { return std::string(language.param); });

TEST_F(FirstLesson, TheGmCommandsTakeTapsWhileTheArrowHoldsTheScreenAndTheLessonGoesOnAfter) {
  WithTheShippedLessons();
  config.Set("IsDebug", true);
  server.AllowGmCommands();
  config.Set(AppConfig::kGmToolUrl, server.GmToolUrl());
  player.EnterCastle("newbie");
  ReadTheMayorsWelcome();
  WaitForArrowAt("BtnNav");

  const int64_t gold = PlayerDataManager::S().GetItemNumByType(kGold);
  SendTheGmCommand("Entry_0001", "Add gold", "500",
                   [&] { return PlayerDataManager::S().GetItemNumByType(kGold) == gold + 500; });

  EXPECT_TRUE(PointsAt("BtnNav"));
  player.Tap("UIGuideArrow/Circle");
  WaitForArrowAt("BtnFuncBuit");
}

// A level that a GM command raises while the arrow holds the screen is celebrated over the arrow: "Tap anywhere to
// close" closes the ceremony and each new feature, and the lesson goes on after.
TEST_F(FirstLesson, ALevelRaisedWhileTheArrowHoldsTheScreenIsClosedWithATapAnywhere) {
  WithTheShippedLessons();
  config.Set("IsDebug", true);
  server.AllowGmCommands();
  config.Set(AppConfig::kGmToolUrl, server.GmToolUrl());
  player.EnterCastle("newbie");
  ReadTheMayorsWelcome();
  WaitForArrowAt("BtnNav");
  SendTheGmCommand("Entry_0003", "Add city experience", "60", [] { return PlayerDataManager::S().RoleLevel() == 2; });

  player.WaitFor("UICityLevelUp/clickClosePanelTF");
  EXPECT_TRUE(Arrow()->IsVisable());
  player.WaitUntil("the ceremony may be closed",
                   [&] { return player.Get<Button>("UICityLevelUp/CloseBtn").IsInteractable(); });
  player.Screenshot("first_lesson_level_over_the_arrow");
  player.Tap("UICityLevelUp/CloseBtn");
  player.WaitUntilGone("UICityLevelUp");
  // Each feature that the level opens is shown in turn, until none follows.
  for (int feature = 0; feature < 8; ++feature) {
    if (!StepUntil([&] { return player.IsShown("UUIFuncUnlock"); }, 4)) break;
    player.WaitUntil("the feature may be closed",
                     [&] { return player.Get<Button>("UUIFuncUnlock/CloseBtn").IsInteractable(); });
    player.Tap("UUIFuncUnlock/CloseBtn");
    player.WaitUntilGone("UUIFuncUnlock");
  }
  WaitForArrowAt("BtnNav");
  player.Tap("UIGuideArrow/Circle");
  WaitForArrowAt("BtnFuncBuit");
}

// A free story that comes while the lesson shows the house to draw out hides the lesson's screen, and the lesson, which
// looks for its buttons in vain meanwhile, holds no tap back from the story and its choice; it goes on after.
TEST_F(FirstLesson, AStoryThatComesDuringTheLessonTakesItsTaps) {
  std::string stories = engine::ReadFile(engine::SourceFolder() / "content/Configs/TFreeStory.json").value_or("[]");
  const size_t condition = stories.find(R"("Condition": 4)");
  ASSERT_NE(condition, std::string::npos);
  stories.replace(condition, 14, R"("Condition": 0)");  // also for a city of the first level
  SetTable<row::TFreeStory>(stories);
  WithTheShippedLessons();
  player.EnterCastle("newbie");
  ReadTheMayorsWelcome();
  WaitForArrowAt("BtnNav");
  player.Tap("UIGuideArrow/Circle");
  WaitForArrowAt("BtnFuncBuit");
  player.Tap("UIGuideArrow/Circle");
  player.WaitFor("UIBuilding/Entry_0000");
  StepSeconds(0.5f);

  server.Seed("newbie").With([](server::Context& context) { context.player.set_next_free_story(context.now); });
  player.WaitUntil("the story's cutscene", [] { return CutsceneMgr::S().InCutscene(); });
  player.WaitFor("UUIDailog/bt_countine_left");
  // From the story's first words on, a window's opening may hold taps back for a moment, but no more.
  constexpr int kMomentFrames = 6;
  int held = 0, longest = 0;
  const auto count = [&] {
    held = UUIManager::S().IsInputBlocked() ? held + 1 : 0;
    longest = std::max(longest, held);
    Step();
  };
  for (int frame = 0; !player.IsShown("UISelectStory/Btn01"); ++frame) {
    ASSERT_LT(frame, 10 * 30) << "the choice comes";
    count();
  }
  for (int frame = 0; frame < 3 * 30; ++frame) count();
  EXPECT_LE(longest, kMomentFrames) << "frames in a row in which the story took no tap";
  player.Tap("UISelectStory/Btn01");
  player.WaitUntil("the answer kept", [&] { return server.GetPlayer("newbie").free_stories_size() == 1; });
  player.WaitUntil("the cutscene's end", [] { return !CutsceneMgr::S().InCutscene(); }, 30);

  // The lesson takes the player on from the plus button or the list of buildings, wherever it was left.
  player.WaitFor("UICastle/BtnNav");
  if (!PointsAt("BtnNav") && !player.IsShown("UICastle/BtnFuncBuit")) player.Tap("UICastle/BtnNav");
  if (PointsAt("BtnNav")) player.Tap("UIGuideArrow/Circle");
  if (PointsAt("BtnFuncBuit")) {
    player.Tap("UIGuideArrow/Circle");
  } else if (!player.IsShown("UIBuilding")) {
    player.Tap("UICastle/BtnFuncBuit");
  }
  player.WaitFor("UIBuilding/Entry_0000");
  player.WaitFor("UIGuideDragArrow/UI_dianji");
}

TEST_F(FirstLesson, AGameQuitAfterTheHouseTakesUpTheLessonWhereItWasLeft) {
  WithTheShippedLessons();
  player.EnterCastle("newbie");
  ReadTheMayorsWelcome();
  LayOutTheHouseWithABuilder();
  player.Restart();
  player.WaitForCastle();
  StepSeconds(2);
  EXPECT_FALSE(PointsAt("BtnNav")) << "nothing that was done is played again";
  EXPECT_THAT(Records(), testing::IsSupersetOf({10, 20}));
  EXPECT_EQ(std::ranges::count(Records(), 30), 0);
  WaitForArrowAtBuilding(kHouse);
  player.Tap("UIGuideArrow/Circle");
  WaitForRecord(30);

  player.Restart();
  player.WaitForCastle();
  // The lesson goes on at the bakery.
  WaitForArrowAtBuilding(kBakery);
  EXPECT_THAT(Records(), testing::IsSupersetOf({10, 20, 30}));
}

TEST_F(FirstLesson, TheHouseGetsABuilderIsFinishedWithOneTapAndTheBakerysFirstBreadGoesOnTheFirstLine) {
  WithTheShippedLessons();
  player.EnterCastle("newbie");
  ReadTheMayorsWelcome();
  DrawTheHouseOut();
  player.Screenshot("first_lesson_laid_out");
  player.Tap("UIBuildingFunction/ContentItem_0002");
  WaitForArrowAt("SelectRiskerBtn");
  player.Screenshot("first_lesson_builder");
  player.Tap("UIGuideArrow/Circle");
  WaitForArrowAt("BtnStartWork");
  player.Screenshot("first_lesson_start_work");
  player.Tap("UIGuideArrow/Circle");
  player.WaitUntilGone("UIAssignRisker");
  WaitForRecord(20);
  const auto houses = CastlePerceptionView::S().GetBuildingListByBuildLevelId(kHouse);
  const Shared<BuildingInfoData> house = houses.back()->DataInfo;
  EXPECT_GT(house->Info().risker_id(), 0) << "the house has its builder";

  // Built, it is finished by one tap on the arrowed house.
  WaitForArrowAtBuilding(kHouse);
  player.Screenshot("first_lesson_finish");
  EXPECT_EQ(house->GetBuildingStatus(), proto::CREATE);
  player.Tap("UIGuideArrow/Circle");
  player.WaitUntil("the house stands", [&] { return house->GetBuildingStatus() == proto::DEFAULT; });
  WaitForRecord(30);

  // The camera turns to the bakery, whose panel the arrow opens; a cook is chosen where the arrows point.
  WaitForArrowAtBuilding(kBakery);
  const auto bakery = CastlePerceptionView::S().GetBuildingListByBuildLevelId(kBakery).back();
  EXPECT_LT(glm::distance(OnScreen(bakery->WorldCenter()), Vec2(engine::Screen::Size()) * 0.5f), 200.0f);
  player.Screenshot("first_lesson_bakery");
  GiveTheBakeryItsCook();

  // Only the pulsing recipe is taken, and only onto the first line.
  const std::string first_recipe = "UIBuildingView/Recipe_0000/ImgGoods";
  const Vec2 first_line = player.Reach(player.Find("UIBuildingView/Line_0000/ImgGoods"));
  player.WaitUntil("the recipe pulses",
                   [&] { return player.Find("UIBuildingView/Recipe_0000/ImgGoods/Icon").LocalScale().x > 1.05f; });
  player.Screenshot("first_lesson_recipe");
  // Covered by the guide but for the pulsing recipe and the first line, the rest is reached by where it is drawn.
  if (player.IsShown("UIBuildingView/Recipe_0001/ImgGoods")) {
    Drag(ScreenCenterOf("UIBuildingView/ProductWheel/RadialSliderImage/Recipe_0001/ImgGoods"), first_line, 12);
    StepSeconds(1);
    EXPECT_TRUE(server.Requests<proto::C2S_ProductionItem>().empty()) << "another recipe stays put";
  }
  // Let go over the wheel, it goes back, and is offered again.
  Drag(player.Reach(first_recipe), player.Reach(first_recipe) + Vec2(-40, 0), 12);
  StepSeconds(3);
  EXPECT_TRUE(server.Requests<proto::C2S_ProductionItem>().empty()) << "nothing is made of a recipe let go at once";
  player.WaitUntil("the recipe pulses again",
                   [&] { return player.Find("UIBuildingView/Recipe_0000/ImgGoods/Icon").LocalScale().x > 1.05f; });
  Drag(player.Reach(first_recipe), first_line, 12);
  WaitForRecord(40);
  const auto baked = server.Requests<proto::C2S_ProductionItem>();
  ASSERT_EQ(baked.size(), 1);
  EXPECT_TRUE(player.IsShown("UIBuildingView/Line_0000/TextTime")) << "the bread is baking on the first line";
  EXPECT_FALSE(player.IsShown("UIBuildingView/Line_0001/TextTime"));
  player.Screenshot("first_lesson_bread");
  // The recipe's own drag, switched off while the lesson relayed it, is back, and was told whose drop it was.
  const Ref<OnDragEvent> drag = player.Find(first_recipe).Get<OnDragEvent>();
  ASSERT_TRUE(drag);
  EXPECT_TRUE(drag->IsEnabled());
  EXPECT_TRUE(drag->IsForGuide);
  EXPECT_THAT(Records(), testing::IsSupersetOf({10, 20, 30, 40}));

  player.Restart();
  player.WaitForCastle();
  StepSeconds(2);
  EXPECT_FALSE(player.IsShown("UIGuideArrow/Circle"));
  // Only the next lesson runs, which waits for the bread.
  for (const int32_t record : {7, 10, 20, 30, 40}) EXPECT_FALSE(UAppliaction::S().Runner().StartedRecord(record));
  EXPECT_TRUE(UAppliaction::S().Runner().StartedRecord(50));
}

TEST_F(FirstLesson, APlayerWhoTakesLongerThanTheHousesWorkToChooseIsLedOnWithoutABoxOutOfReach) {
  WithTheShippedLessons();
  player.EnterCastle("newbie");
  ReadTheMayorsWelcome();
  DrawTheHouseOut();
  player.Tap("UIBuildingFunction/ContentItem_0002");
  WaitForArrowAt("SelectRiskerBtn");
  const Shared<BuildingInfoData> house =
      CastlePerceptionView::S().GetBuildingListByBuildLevelId(kHouse).back()->DataInfo;
  // The house's own work runs out while the player reads the candidates.
  StepSeconds(20);
  EXPECT_FALSE(player.IsShown("UUIMessageBox/Bt_OK")) << "no question stands behind the lesson's veil";
  player.Tap("UIGuideArrow/Circle");
  WaitForArrowAt("BtnStartWork");
  player.Tap("UIGuideArrow/Circle");
  player.WaitUntilGone("UIAssignRisker");
  EXPECT_FALSE(player.IsShown("UUIMessageBox/Bt_OK"));
  WaitForArrowAtBuilding(kHouse);
  player.Tap("UIGuideArrow/Circle");
  player.WaitUntil("the house stands", [&] { return house->GetBuildingStatus() == proto::DEFAULT; });
  WaitForRecord(30);
  WaitForArrowAtBuilding(kBakery);
  EXPECT_FALSE(player.IsShown("UUIMessageBox/Bt_OK"));
}

TEST_F(FirstLesson, ACastleThatHasGrownPastItsFirstLevelIsNotLed) {
  WithTheShippedLessons();
  server.Seed("veteran").Level(2);
  player.EnterCastle("veteran");
  StepSeconds(2);
  EXPECT_FALSE(player.IsShown("UIGuideArrow/Circle"));
  EXPECT_FALSE(UAppliaction::S().Runner().IsGuideRunning());
  EXPECT_FALSE(UAppliaction::S().Runner().FirstGuideStep());
  EXPECT_THAT(server.GetPlayer("veteran").guide_records(), testing::Contains(60));
  // The castle's functions answer the plus at once.
  player.Tap("UICastle/Root_Panel/BtnNav");
  StepSeconds(0.5f);
  EXPECT_TRUE(FunctionsOpen());
}

TEST_F(FirstLesson, TheWholeOpeningLessonFromTheMayorToTheNewcomerPlaysByTapsAndEndsInStepWithTheServer) {
  WithTheShippedLessons();
  player.EnterCastle("newbie");
  // The camera glides to the town hall under black bars, and the mayor speaks; the arrow waits for the words.
  player.WaitFor("UIBlackSide/Top");
  player.WaitFor("UUIDailog/lb_left");
  StepSeconds(1);
  player.Screenshot("lesson_opening");
  EXPECT_FALSE(PointsAt("BtnNav"));
  const auto town_hall = CastlePerceptionView::S().GetBuildingListByBuildLevelId(1).back();
  EXPECT_LT(glm::distance(OnScreen(town_hall->WorldCenter()), Vec2(engine::Screen::Size()) * 0.5f), 200.0f);
  ReadTheMayorsWelcome();
  EXPECT_FALSE(player.IsShown("UIBlackSide/Top")) << "the bars go with the words";
  WaitForArrowAt("BtnNav");
  WaitForRecord(7);

  // The house and its builder, its finish, and the bakery's first bread.
  LayOutTheHouseWithABuilder();
  WaitForArrowAtBuilding(kHouse);
  player.Tap("UIGuideArrow/Circle");
  WaitForRecord(30);
  WaitForArrowAtBuilding(kBakery);
  GiveTheBakeryItsCook();
  const std::string first_recipe = "UIBuildingView/Recipe_0000/ImgGoods";
  player.WaitUntil("the recipe pulses",
                   [&] { return player.Find("UIBuildingView/Recipe_0000/ImgGoods/Icon").LocalScale().x > 1.05f; });
  Drag(player.Reach(first_recipe), player.Reach(player.Find("UIBuildingView/Line_0000/ImgGoods")), 12);
  WaitForRecord(40);

  // The mayor asks to wait for the bread; once it is baked, the arrow points at Collect.
  player.WaitFor("UUIFloatdialog/lb_right");
  StepSeconds(1);
  player.Screenshot("lesson_bread_wait");
  EXPECT_FALSE(player.IsShown("UIBuildingView")) << "the mayor speaks over the castle";
  player.Tap("UUIFloatdialog/bt_right");
  player.WaitUntilGone("UUIFloatdialog");
  EXPECT_FALSE(player.IsShown("UIGuideArrow/Circle")) << "nothing to collect before the bread is baked";
  constexpr double kBakingSeconds = 40;
  player.WaitUntil("the arrow at the bakery", [&] { return PointsAtBuilding(kBakery); }, kBakingSeconds);
  StepSeconds(1);
  player.Tap("UIGuideArrow/Circle");
  WaitForArrowAt("Collect");
  player.Screenshot("lesson_collect");
  constexpr int32_t kBread = 201;
  const int64_t bread_before = PlayerDataManager::S().GetItemNumByType(kBread);
  player.Tap("UIGuideArrow/Circle");
  constexpr std::string_view kCompletionSound = "event:/UI/event/renwuwancheng";
  player.WaitUntil("the completion sound", [&] { return engine::Audio::PlayingCount(kCompletionSound) > 0; });
  WaitForRecord(50);
  player.WaitUntil("the bread is in", [&] { return PlayerDataManager::S().GetItemNumByType(kBread) > bread_before; });

  SendTheFirstTeamAgainstTheWolves("lesson_commission");
  WatchTheFightAndClaimItsPay("lesson_fight");
  ClaimTheFirstQuest("lesson_quest");

  // The bakery's fame brings a newcomer, whom the welcome window greets; a tap applauds once all is in.
  player.WaitFor("UUIFloatdialog/lb_right");
  StepSeconds(2);  // the quest's gold flies to the bar
  player.Screenshot("lesson_newcomer_words");
  player.Tap("UUIFloatdialog/bt_right");
  player.WaitFor("UINewRiskerGet/TextNewRiskerName");
  const Ref<UINewRiskerGet> welcome = UUIManager::S().GetUIWindow<UINewRiskerGet>();
  player.Tap("UINewRiskerGet/CloseMask");
  EXPECT_TRUE(player.IsShown("UINewRiskerGet/TextNewRiskerName")) << "taps before all is in do nothing";
  player.WaitUntil("the newcomer is all in", [&] { return welcome && welcome->CanClosePanel(); });
  StepSeconds(0.5f);
  player.Screenshot("lesson_newcomer_welcome");
  for (const char* effect : {"EffectFirst/UIEffect_XinShouJiaRu_2", "EffectSecond/UIEffect_XinShouJiaRu_1",
                             "EffectBg/UIEffect_ShengJi_TongYong", "ClapHold/sceneeffect_giveclap_hold"}) {
    EXPECT_TRUE(player.IsShown(fmt::format("UINewRiskerGet/{}", effect))) << effect;
  }
  player.Tap("UINewRiskerGet/ClapArea");
  player.WaitFor("UINewRiskerGet/ClapClick/sceneeffect_giveclap_click");
  player.WaitFor("UINewRiskerGet/FlyIcon/UIEffect_XinShouJiaRu_3");
  player.WaitUntilGone("UINewRiskerGet");
  WaitForRecord(60);
  EXPECT_EQ(server.Requests<proto::C2S_CreateDefaultRisker>().size(), 1);

  // The fight's pay raised the city to level 2, which opened the friends' list while the lessons ran: its own lesson
  // follows the welcome. The walk, of level 3, is not yet open, and its lesson does not begin.
  ASSERT_EQ(PlayerDataManager::S().RoleLevel(), 2);
  player.WaitFor("UUIFloatdialog/lb_right");
  StepSeconds(1);
  ReadTheMayorsBubble();
  WaitForArrowAt("BtnFriends");
  player.Tap("UIGuideArrow/Circle");
  player.WaitFor("UIFriendList");
  WaitForRecord(3002);
  player.Tap("UIFriendList/BtnBack");
  player.WaitUntilGone("UIFriendList");
  StepSeconds(1);
  EXPECT_FALSE(UAppliaction::S().Runner().IsGuideRunning());
  EXPECT_FALSE(player.IsShown("UIGuideArrow/Circle"));

  // The client's store holds what the server holds.
  StepSeconds(2);
  const auto stored = server.GetPlayer("newbie");
  std::vector<int64_t> server_riskers, client_riskers, server_buildings, client_buildings;
  for (const auto& risker : stored.riskers()) server_riskers.push_back(risker.risker_id());
  for (const auto& [id, risker] : PlayerDataManager::S().PlayerRiskersInfo()) client_riskers.push_back(id);
  for (const auto& building : stored.buildings()) server_buildings.push_back(building.id());
  for (const auto& [id, building] : PlayerDataManager::S().Buildings()) client_buildings.push_back(id);
  EXPECT_THAT(client_riskers, testing::UnorderedElementsAreArray(server_riskers));
  EXPECT_THAT(client_buildings, testing::UnorderedElementsAreArray(server_buildings));
  for (const auto& building : stored.buildings()) {
    const auto mine = PlayerDataManager::S().GetBuildingById(building.id());
    ASSERT_TRUE(mine);
    EXPECT_EQ(mine->Info().status(), building.status());
    EXPECT_EQ(mine->Info().level(), building.level());
  }
  int64_t server_bread = 0;
  for (const auto& item : stored.role().items()) {
    if (item.type() == kBread) server_bread += item.num();
  }
  EXPECT_EQ(PlayerDataManager::S().GetItemNumByType(kBread), server_bread);
  EXPECT_EQ(test::StoreSummary(), test::ServerSummary(stored));
  std::map<int32_t, int> server_quests, client_quests;
  // A claimed quest leaves the client's list.
  for (const auto& quest : stored.quests()) {
    if (quest.status() != proto::QST_SUCCESS) server_quests[quest.config_id()] = quest.status();
  }
  for (const auto& quest : StoryManager::S().GetStoryDataList()) {
    client_quests[quest->Info().config_id()] = quest->Info().status();
  }
  EXPECT_EQ(client_quests, server_quests);
  EXPECT_EQ(test::RecordOf(stored.quests(), &proto::QuestInfo::config_id, kRoofs).status(), proto::QST_SUCCESS);

  // Nothing of it is played again.
  player.Restart();
  player.WaitForCastle();
  StepSeconds(2);
  EXPECT_FALSE(player.IsShown("UUIDailog/lb_left"));
  EXPECT_FALSE(player.IsShown("UIGuideArrow/Circle"));
  EXPECT_FALSE(UAppliaction::S().Runner().IsGuideRunning());
}

// The cat house, entered in the moment before the mayor speaks of the quest, hides the main screen and the quest's row
// on it: the lesson leaves the screen to the player, and points at the row once they are back from the cat house.
TEST_F(FirstLesson, TheCatHouseEnteredBeforeTheQuestLeavesTheScreenFreeAndTheArrowComesOnTheWayBack) {
  WithTheShippedLessons();
  server.Seed("newbie").Building(kHouse).With([](server::Context& context) {
    for (const int32_t record : {7, 10, 20, 30, 40, 50, 52, 54}) context.player.add_guide_records(record);
  });
  player.EnterCastle("newbie");
  player.WaitUntil("the quiet before the mayor's words", [] {
    const auto& groups = UAppliaction::S().Runner().RunGroup();
    return !groups.empty() && groups.front()->Current() && groups.front()->Current()->Guid() == "quiet";
  });
  player.Tap("UICastle/BtnStroy");
  player.WaitFor("UIMaoshe/Close");
  ReadTheMayorsBubble();
  constexpr int kLooks = 10;
  for (int look = 0; look < kLooks; ++look) {
    StepSeconds(1);
    EXPECT_FALSE(UUIManager::S().IsInputBlocked()) << "after " << look + 1 << " s";
    EXPECT_FALSE(player.IsShown("UIGuideArrow/Circle")) << "after " << look + 1 << " s";
  }
  player.Tap("UIMaoshe/Close");
  WaitForArrowAt("IconQuest");
  player.Tap("UIGuideArrow/Circle");
  WaitForArrowAt("BtnClaim");
  player.Tap("UIGuideArrow/Circle");
  WaitForRecord(56);
}

// Quit after the team set out, after its pay and after the quest, the lesson goes on at the next thing to do, and asks
// for nothing twice.
TEST_F(FirstLesson, ARestartAtTheCommissionOrTheQuestGoesOnThereAndAsksForNothingTwice) {
  WithTheShippedLessons();
  server.Seed("newbie").Building(kHouse).With([](server::Context& context) {
    for (const int32_t record : {7, 10, 20, 30, 40, 50}) context.player.add_guide_records(record);
  });
  player.EnterCastle("newbie");
  SendTheFirstTeamAgainstTheWolves();

  player.Restart();
  player.WaitForCastle();
  WatchTheFightAndClaimItsPay();
  EXPECT_EQ(server.Requests<proto::C2S_StartCommission>().size(), 1) << "the wolves were not asked for again";

  player.Restart();
  player.WaitForCastle();
  ClaimTheFirstQuest();
  EXPECT_EQ(server.Requests<proto::C2S_RewardCommission>().size(), 1) << "the pay was not asked for again";

  player.Restart();
  player.WaitForCastle();
  ReadTheMayorsBubble();
  player.WaitFor("UINewRiskerGet/TextNewRiskerName");
  EXPECT_EQ(server.Requests<proto::C2S_QuestReward>().size(), 1) << "the quest was not asked for again";
}

TEST_F(FirstLesson, ARestartDuringTheWelcomeTakesTheLessonUpThereAndGivesNoSecondNewcomer) {
  WithTheShippedLessons();
  server.Seed("newbie").With([](server::Context& context) {
    for (const int32_t record : {7, 10, 20, 30, 40, 50, 52, 54, 56}) context.player.add_guide_records(record);
  });
  player.EnterCastle("newbie");
  EXPECT_FALSE(player.IsShown("UUIDailog/lb_left")) << "the mayor's welcome is not played again";
  ReadTheMayorsBubble();
  player.WaitFor("UINewRiskerGet/TextNewRiskerName");
  const size_t riskers = server.GetPlayer("newbie").riskers_size();

  player.Restart();
  player.WaitForCastle();
  // The group saved no record yet, so it starts again; the newcomer, given already, is not given twice.
  ReadTheMayorsBubble();
  WaitForRecord(60);
  EXPECT_FALSE(player.IsShown("UINewRiskerGet/TextNewRiskerName"));
  EXPECT_EQ(static_cast<size_t>(server.GetPlayer("newbie").riskers_size()), riskers);
  EXPECT_EQ(server.Requests<proto::C2S_CreateDefaultRisker>().size(), 2);
}

TEST_F(FirstLesson, AFriendsCityStartsNoLessonAndTheOwnTakesItUpAgainOnTheWayHome) {
  WithTheShippedLessons();
  const int64_t bo = server.Seed("bo").Level(2).Id();
  server.Seed("newbie").With([](server::Context& context) { context.player.add_guide_records(7); });
  player.EnterCastle("newbie");
  WaitForArrowAt("BtnNav");

  CruiseMgr::S().BeginVist(bo);
  player.WaitUntil("bo's city", [bo] { return CruiseMgr::S().InVisiting() && CruiseMgr::S().IntervieweeID() == bo; });
  player.WaitForCastle();
  player.WaitFor("UICastle/BtnGoHome");
  StepSeconds(2);
  EXPECT_FALSE(player.IsShown("UIGuideArrow/Circle"));
  EXPECT_FALSE(player.IsShown("UUIDailog/lb_left"));
  EXPECT_FALSE(player.IsShown("UUIFloatdialog/lb_right"));
  EXPECT_FALSE(UAppliaction::S().Runner().IsGuideRunning());
  EXPECT_EQ(Records(), (std::vector<int32_t>{1, 7}));

  player.Tap("UICastle/BtnGoHome");
  player.WaitUntil("home", [] { return !CruiseMgr::S().InVisiting(); });
  player.WaitForCastle();
  WaitForArrowAt("BtnNav");
}

TEST_F(FirstLesson, TheBeachStartsNoLessonAndTheOwnTakesItUpAgainOnTheWayHome) {
  constexpr int32_t kDreamBeach = 1;
  WithTheShippedLessons();
  player.EnterCastle("newbie");
  player.WaitFor("UIBlackSide/Top");

  // The beach's main screen is the castle's, whose first show would start the opening there, with no town hall to
  // glide to.
  Root().GoToMap(kDreamBeach);
  player.WaitUntil("the beach", [] {
    const Ref<OutLandGate> beach = UAppliaction::Get<OutLandGate>();
    return beach && beach->InitCompleted() && !UUIManager::S().GetUIWindowByName("UUILoading");
  });
  player.WaitFor("UICastle");
  StepSeconds(2);
  EXPECT_FALSE(UAppliaction::S().Runner().IsGuideRunning());
  EXPECT_FALSE(player.IsShown("UUIDailog/lb_left"));
  EXPECT_EQ(std::ranges::count(Records(), 7), 0);

  Root().GoToCastle(Root().MyRaceType);
  player.WaitForCastle();
  ReadTheMayorsWelcome();
  WaitForRecord(7);
}

// The friends' list and the walk each get a short lesson when the growing city opens them, and only then.
TEST_F(FirstLesson, FriendsAndAWalkEachGetAShortLessonWhenTheyOpenInPlay) {
  WithTheShippedLessons();
  server.Seed("newbie").With([](server::Context& context) {
    for (const int32_t record : {7, 10, 20, 30, 40, 50, 52, 54, 56, 60}) context.player.add_guide_records(record);
  });
  player.EnterCastle("newbie");
  StepSeconds(2);
  EXPECT_FALSE(UAppliaction::S().Runner().IsGuideRunning());

  server.Seed("newbie").Level(2);
  CloseALevelsCeremony();
  player.WaitFor("UUIFloatdialog/lb_right");
  StepSeconds(1);
  player.Screenshot("lesson_friends_words");
  ReadTheMayorsBubble();
  WaitForArrowAt("BtnFriends");
  player.Screenshot("lesson_friends");
  player.Tap("UIGuideArrow/Circle");
  player.WaitFor("UIFriendList");
  WaitForRecord(3002);
  player.Tap("UIFriendList/BtnBack");
  player.WaitUntilGone("UIFriendList");

  WalkLessonUpToTheDrag("lesson_walk_words");
  player.WaitFor("UICastle/SelfCruiseRisker");
  StepSeconds(0.8f);
  player.Screenshot("lesson_walk");
  player.DragTo("UICastle/SelfCruiseRisker", Vec2(engine::Screen::Size()) / 2.f, 12);
  player.WaitUntil("the walk", [] { return CruiseMgr::S().InCruise(); });
  WaitForRecord(3003);

  player.Restart();
  player.WaitForCastle();
  StepSeconds(2);
  EXPECT_FALSE(UAppliaction::S().Runner().IsGuideRunning()) << "neither is given again";
}

// The walk's hand shows the way from the lead's portrait only while the portrait is there: the panel closed before the
// drag, by its cross as by a story that comes over it, the hand goes and the arrow points at Walk again.
TEST_F(FirstLesson, AWalkPanelClosedBeforeTheDragTakesTheHandAwayAndTheArrowBack) {
  WithTheShippedLessons();
  server.Seed("newbie").With([](server::Context& context) {
    for (const int32_t record : {7, 10, 20, 30, 40, 50, 52, 54, 56, 60, 3002}) context.player.add_guide_records(record);
  });
  player.EnterCastle("newbie");
  WalkLessonUpToTheDrag();
  player.Tap("UICastle/CloseCruise");
  player.WaitUntilGone("UICastle/SelfCruiseRisker");
  StepSeconds(1);
  EXPECT_FALSE(HandShown()) << "the hand stays where the portrait was";
  WaitForArrowAt("SelfBtnCruise");

  player.Tap("UIGuideArrow/Circle");
  player.WaitFor("UIGuideDragArrow/UI_dianji");
  StepSeconds(0.8f);
  player.DragTo("UICastle/SelfCruiseRisker", Vec2(engine::Screen::Size()) / 2.f, 12);
  player.WaitUntil("the walk", [] { return CruiseMgr::S().InCruise(); });
  WaitForRecord(3003);
  EXPECT_FALSE(HandShown());
}

}  // namespace
}  // namespace game::guide
