#include <gmock/gmock.h>
#include <google/protobuf/text_format.h>

#include "engine/base/global.h"
#include "engine/base/text.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/sprite.h"
#include "engine/canvas/text/fonts.h"
#include "engine/canvas/ui.h"
#include "engine/platform/screen.h"
#include "game/castle/camera/castle_camera_controllor.h"
#include "game/castle/main_screen/ui_castle.h"
#include "game/castle/main_screen/ui_player_info.h"
#include "game/castle/tips/screen_tips.h"
#include "game/castle/windows/ui_building.h"
#include "game/commission/commission_manager.h"
#include "game/config/rows.h"
#include "game/config/tables/rows/commission_rows.h"
#include "game/config/tables/rows/level_rows.h"
#include "game/config/tables/rows/system_rows.h"
#include "game/core/ext/display_text.h"
#include "game/core/log/debuger.h"
#include "game/data/player_data_manager.h"
#include "game/env/time_of_day/tod_manager.h"
#include "game/social/roam/cruise_mgr.h"
#include "game/social/roam/joystick.h"
#include "game/story/story_data.h"
#include "game/story/story_manager.h"
#include "game/ui/effects/run_effects.h"
#include "game/ui/tips/uui_notify.h"
#include "game/ui/uui_manager.h"
#include "game/ui/uui_tip_drawer.h"
#include "game/ui/windows/uui_message_box_frame.h"
#include "support/game/journey.h"

namespace test {
namespace {

using namespace game;
using MainScreen = Journey;

constexpr int32_t kQuestFeature = 14, kDiaryFeature = 15;

template <class Push>
Push Parse(std::string_view text) {
  Push push;
  EXPECT_TRUE(google::protobuf::TextFormat::ParseFromString(std::string(text), &push)) << text;
  return push;
}

std::string SpriteOf(const Player& player, std::string_view path) {
  const Ref<Image> image = player.Find(path).Get<Image>();
  return image && image->GetSprite() ? image->GetSprite()->Name() : "";
}

TEST_F(MainScreen, ShowsTheCityAndUnfoldsItsButtons) {
  server.Seed("ada").Gold(1234).Diamonds(56);
  player.EnterCastle("ada");
  player.WaitFor("UIPlayerInfo/TextLv");
  EXPECT_EQ(player.Text("UIPlayerInfo/TextLv"), "1");
  EXPECT_EQ(player.Text("UIPlayerInfo/Currency_0000/Text"), "1,234");
  EXPECT_EQ(player.Text("UIPlayerInfo/Currency_0001/Text"), "56");

  server.Seed("ada").Gold(2000);
  player.WaitForText("2,000");

  player.Tap("UICastle/BtnNav");
  player.WaitFor("UICastle/BtnFuncRisker");
  player.Tap("UIPlayerInfo/BtnShowCityInfoTip");
  player.Screenshot("main_screen");
  player.Tap("UIPlayerInfo/BtnHideCityInfoTip");
  player.Tap("UICastle/BtnNav");
  player.WaitUntilGone("UICastle/BtnFuncRisker");
}

// The city's tip hangs from its plate, and moves along where it would hide a button of the page beneath it: the quest
// button of the main screen, or the build menu's way back; and it stops above the build menu's header.
TEST_F(MainScreen, TheCityTipLeavesTheButtonsOfThePageBeneathItToBeSeen) {
  player.EnterCastle("ada");
  const auto expect_clear_of = [&](std::string_view page, std::string_view shot, std::string_view header = {}) {
    player.Tap("UIPlayerInfo/BtnShowCityInfoTip");
    StepSeconds(0.5f);
    const Box2 tip = player.Get<UiRect>("UIPlayerInfo/CityInfoTipBG").ScreenBox();
    std::vector<std::string> hidden;
    for (const Ref<Selectable>& button : player.Find(page).GetAllInTree<Selectable>(Search::kActive)) {
      const Box2 box = button->Rect().ScreenBox();
      if (box.Size().y < Screen::Size().y / 3 && box.Overlaps(tip)) hidden.push_back(button->GetNode().Name());
    }
    EXPECT_THAT(hidden, testing::IsEmpty()) << page;
    if (!header.empty()) EXPECT_FALSE(tip.Overlaps(player.Get<UiRect>(header).ScreenBox())) << header;
    player.Screenshot(shot);
    player.Tap("UIPlayerInfo/BtnHideCityInfoTip");
    player.WaitUntilGone("UIPlayerInfo/CityInfoTipBG");
  };
  for (const Int2 size : {Int2(1136, 640), Int2(2560, 1080)}) {
    Screen::SetSize(size);
    StepSeconds(0.5f);
    expect_clear_of("UICastle", fmt::format("city_tip_main_screen_{}", size.x));
    player.Tap("UICastle/BtnNav");
    player.Tap("UICastle/BtnFuncBuit");
    player.WaitFor("UIBuilding/Entry_0000");
    StepSeconds(0.5f);
    expect_clear_of("UIBuilding", fmt::format("city_tip_build_menu_{}", size.x), "UIBuilding/ImgOperBoder");
    player.Tap("UIBuilding/BtnBack");
    player.WaitUntilGone("UIBuilding");
  }
  Screen::SetSize(Screen::kDefaultSize);
}

TEST_F(MainScreen, SlidesInWithWhatTheServerHolds) {
  server.Seed("ada").Level(3).Gold(4321).Diamonds(65).Item(kWood, 3);
  player.EnterCastle("ada");
  const Ref<UICastle> screen = UUIManager::S().GetUIWindow<UICastle>();
  player.WaitUntil("the screen has slid in", [&] { return screen->ShowAniCompleted(); });
  const server::Player saved = server.GetPlayer("ada");
  EXPECT_EQ(player.Text("UIPlayerInfo/TextLv"), "3");
  EXPECT_EQ(player.Text("UIPlayerInfo/Currency_0000/Text"), "4,321");
  EXPECT_EQ(player.Text("UIPlayerInfo/Currency_0001/Text"), "65");
  EXPECT_EQ(
      player.Text("UIPlayerInfo/TextStore"),
      fmt::format("{}/{}", PlayerDataManager::S().GetCountByBarnType(proto::BT_MAIN), saved.role().package_max_size()));
  EXPECT_EQ(player.Text("UIPlayerInfo/TextTime"), TODManager::S().TimeOfDay());
  EXPECT_EQ(SpriteOf(player, "UIPlayerInfo/IconWeather7"), "☀️");

  server.Push("ada", Parse<proto::Task_DayWeather>("day_sub_type: -1 weather_type: 1"));
  player.WaitUntil("the strip shows rain", [&] { return SpriteOf(player, "UIPlayerInfo/IconWeather7") == "🌧️"; });
  player.Tap("UIPlayerInfo/BtnDayTime");
  EXPECT_THAT(player.Text("UIPlayerInfo/TextWeatherName"),
              testing::AnyOf("Wet morning", "Rainy day", "Rainy dusk", "Rainy night"));
  player.Screenshot("main_screen_rain");

  // Hidden, the bar hears nothing of the day; shown again, it follows at once.
  UITools::SetTopInfoStyle(TopInfoStyle::None);
  UUIManager::S().GetUIWindow<UIPlayerInfo>()->HideWindow();
  Step(2);
  TODManager::S().SetTODDaySub(proto::DST_NIGHT);
  Step(2);
  UITools::SetTopInfoStyle(TopInfoStyle::StorageAndBaseInfo);
  player.WaitUntil("the night is shown", [&] { return player.IsShown("UIPlayerInfo/ImgDay4"); });
}

// Through a whole day of the weather strip, an icon that the strip's ends would cut has faded out: what shows is whole.
TEST_F(MainScreen, TheWeatherStripShowsNoIconCutByItsEnds) {
  player.EnterCastle("ada");
  Node& strip = player.WaitFor("UIPlayerInfo/ObjTimeWeather");
  const Box2 seen = strip.Parent()->Get<UiRect>()->ScreenBox();
  for (float x = 0; x > -298; x -= 7) {
    strip.SetLocalPosition({x, strip.LocalPosition().y, strip.LocalPosition().z});
    Step();
    for (int i = 0; i < 8; ++i) {
      const Image& icon = player.Get<Image>(fmt::format("UIPlayerInfo/IconWeather{}", i));
      const Box2 box = icon.Rect().ScreenBox();
      if (icon.GetColor().a > 0.05f) {
        EXPECT_TRUE(box.min.x >= seen.min.x && box.max.x <= seen.max.x) << "icon " << i << " at " << x;
      }
    }
    if (x == -14) player.Screenshot("weather_strip");
  }
}

// A grey button opens nothing, but a tap on it says that it is not open yet.
TEST_F(MainScreen, LockedButtonsAreGreyUntilTheirFeatureOpens) {
  player.EnterCastle("ada");
  EXPECT_FALSE(player.IsShown("UICastle/BtnStroy")) << "quests are locked";
  player.Tap("UICastle/BtnNav");
  const Ref<Button> recruit = player.WaitFor("UICastle/BtnFuncRecurit").Get<Button>();
  EXPECT_FALSE(recruit->IsInteractable());
  player.Screenshot("main_screen_locked");
  const auto page = UUIManager::S().GetCurrentNavigationWindow();
  player.Tap("UICastle/BtnFuncRecurit");
  player.WaitForText("Needs city level 2");
  EXPECT_EQ(UUIManager::S().GetCurrentNavigationWindow(), page) << "nothing opens";
  player.Screenshot("main_screen_locked_tapped");
  player.WaitUntil("the notice has gone", [&] { return !player.ShowsText("Needs city level 2"); });

  server.Seed("ada").Feature(kQuestFeature);
  player.WaitFor("UICastle/BtnStroy");
  player.Tap("UICastle/BtnNav");
  player.WaitUntilGone("UICastle/BtnFuncRisker");
}

// The heroes are there to be looked at from the first day.
TEST_F(MainScreen, TheHeroesButtonIsOpenFromTheStart) {
  player.EnterCastle("ada");
  player.Tap("UICastle/BtnNav");
  const Ref<Button> heroes = player.WaitFor("UICastle/BtnFuncRisker").Get<Button>();
  EXPECT_TRUE(heroes->IsInteractable());
  player.Tap("UICastle/BtnFuncRisker");
  player.WaitFor("UIAdventurerList");
  EXPECT_FALSE(player.ShowsText("Not open yet"));
}

// Building is open from the first day: its button is not greyed, and opens the menu without a word of a lock.
TEST_F(MainScreen, TheBuildButtonIsOpenFromTheStart) {
  player.EnterCastle("ada");
  player.Tap("UICastle/BtnNav");
  EXPECT_TRUE(player.WaitFor("UICastle/BtnFuncBuit").Get<Button>()->IsInteractable());
  player.Tap("UICastle/BtnFuncBuit");
  player.WaitFor("UIBuilding/Entry_0000");
  StepSeconds(0.5f);
  EXPECT_FALSE(player.ShowsText("Not open yet"));
  player.Screenshot("main_screen_build_opened");
}

// One that no city level opens comes when the server says, celebrated at once; its icon flies to the button.
TEST_F(MainScreen, APushedUnlockFliesToItsButtonAndFreesIt) {
  constexpr int32_t kTribeFeature = 17;
  player.EnterCastle("ada");
  player.Tap("UICastle/BtnNav");
  player.WaitFor("UICastle/BtnFuncRisker");
  EXPECT_FALSE(player.IsShown("UICastle/BtnFuncTribe")) << "no neighbours yet";
  player.Tap("UICastle/BtnNav");
  player.WaitUntilGone("UICastle/BtnFuncRisker");
  const Ref<Button> tribe = UUIManager::S().GetUIWindow<UICastle>()->FindChild<Button>("BtnFuncTribe");

  server.Seed("ada").Feature(kTribeFeature);
  player.WaitFor("UUIFuncUnlock/TextFuncName");
  player.WaitUntil("it may be closed", [&] { return player.Get<Button>("UUIFuncUnlock/CloseBtn").IsInteractable(); });
  EXPECT_EQ(player.Text("UUIFuncUnlock/TextFuncName"), "Neighbours");
  player.Screenshot("unlock_celebrated");
  EXPECT_FALSE(player.IsShown("UICastle/BtnFuncTribe") && tribe->IsInteractable()) << "not before it has flown";
  player.Tap("UUIFuncUnlock/CloseBtn");
  StepSeconds(1.1);
  EXPECT_TRUE(player.IsShown("UICastle/BtnFuncTribe")) << "the group opens for the flight";
  EXPECT_FALSE(tribe->GetNode().Get<Graphic>()->IsEnabled()) << "the button waits for its icon";
  player.Screenshot("unlock_landed");
  player.WaitUntilGone("UUIFuncUnlock");
  EXPECT_TRUE(tribe->IsInteractable());
}

// Zoomed in close, the ground under the middle of the screen offers a roam; roaming changes the screen until it ends.
TEST_F(MainScreen, AZoomCloseOffersARoamFromTheGroundInTheMiddle) {
  constexpr int32_t kRoamFeature = 16;
  server.Seed("ada").Feature(kRoamFeature);
  player.EnterCastle("ada");
  const Ref<UICastle> screen = UUIManager::S().GetUIWindow<UICastle>();
  const auto roam_tip = [&] { return UUIManager::S().TryToGetTip<UICruiseTip>(screen->cruiseTipId); };
  EXPECT_FALSE(roam_tip());
  Vec3 ground;
  EXPECT_FALSE(screen->CheckHitPos({Screen::Size().x / 2.f, Screen::Size().y - 4.f}, /*show_notice=*/true, ground))
      << "far beyond the walls";
  player.WaitForText("Drop the adventurer on open ground.");
  for (int notch = 0; notch < 16 && !screen->CruiseTipShow; ++notch) {
    TurnWheel(1);
    StepSeconds(0.3);
  }
  player.WaitUntil("the roam tip", [&] { return bool(roam_tip()); });
  player.Screenshot("main_screen_roam_tip");
  player.Tap(*roam_tip()->Root()->FindBelow("BtnBeginCruise"));
  player.WaitUntil("the walk", [] { return CruiseMgr::S().InCruise(); });
  Step();
  EXPECT_FALSE(screen->CruiseTipShow);
  EXPECT_TRUE(player.IsShown("UICastle/Joystick"));
  EXPECT_FALSE(player.IsShown("UICastle/BtnNav"));
  EXPECT_FALSE(player.IsShown("UICastle/BtnChangeView")) << "a roam is seen in the free view";
  player.Tap("UICastle/BtnCancelCruise");
  player.WaitUntil("the walk's end", [] { return !CruiseMgr::S().InCruise(); });
  player.WaitUntilGone("UICastle/BtnCancelCruise");
  EXPECT_FALSE(player.IsShown("UICastle/Joystick"));
  EXPECT_TRUE(player.IsShown("UICastle/BtnNav"));
  EXPECT_TRUE(player.IsShown("UICastle/BtnChangeView"));

  // A stick that is held as the screen goes is let go.
  screen->BeginCurise();
  Step();
  const Ref<Joystick> stick = CruiseMgr::S().CruiseJoystick();
  ASSERT_TRUE(stick);
  PressAt(player.Reach("UICastle/Joystick"));
  GlideTo(player.CenterOf("UICastle/Joystick") + Vec2(40, 0));
  Step();
  EXPECT_GT(stick->Data().power, 0.3f);
  screen->UUIWindow::DoHide(/*force=*/false, /*immediately=*/true);
  ASSERT_TRUE(stick);
  EXPECT_FALSE(stick->IsOnArea());
  EXPECT_EQ(stick->Point->AnchoredPosition(), Vec2(0));
  Release();
}

// The lead's portrait, dragged out of the roam panel and let go over open ground, starts a roam there; let go where
// nobody may walk, it goes back with a word why.
TEST_F(MainScreen, TheLeadIsDraggedOntoTheGroundToRoam) {
  constexpr int32_t kRoamFeature = 16;
  server.Seed("ada").Feature(kRoamFeature);
  player.EnterCastle("ada");
  const Ref<UICastle> screen = UUIManager::S().GetUIWindow<UICastle>();
  // Chinese letters fill their line to the foot, so a label that hangs over the screen's edge loses its feet.
  const Box2 label = player.Find("UICastle/SelfBtnCruise/Text").Get<UiRect>()->ScreenBox();
  const Box2 whole_screen{Vec2(0), Screen::Size()};
  EXPECT_TRUE(whole_screen.Contains(label.min) && whole_screen.Contains(label.max)) << "the roam button's label shows";
  player.Tap("UICastle/SelfBtnCruise");
  player.WaitFor("UICastle/SelfCruiseRisker");
  player.WaitUntilGone("UICastle/SelfBtnCruise");
  player.Screenshot("main_screen_roam_panel");

  Node& panel = player.Find("UICastle/SelfCruiseDragBG");
  const size_t pieces = panel.ChildCount();
  Vec3 ground;
  const Vec2 nowhere(Screen::Size().x / 2.f, Screen::Size().y - 4.f);
  ASSERT_FALSE(screen->CheckHitPos(nowhere, false, ground)) << "far beyond the walls";
  player.DragTo("UICastle/SelfCruiseRisker", nowhere);
  player.WaitForText("Drop the adventurer on open ground.");
  EXPECT_FALSE(screen->OnDragRisker);
  EXPECT_TRUE(server.Requests<proto::C2S_EnterOtherPlayerCity>().empty());

  player.DragTo("UICastle/SelfCruiseRisker", Vec2(Screen::Size()) / 2.f);
  player.WaitUntil("the walk", [] { return CruiseMgr::S().InCruise(); });
  Step();
  EXPECT_EQ(panel.ChildCount(), pieces) << "no copy is left behind";
  player.Tap("UICastle/BtnCancelCruise");
  player.WaitFor("UICastle/SelfBtnCruise");
}

// A level battle under way rises in its panel with the time that it may take; a won one offers its reward; with
// none left the panel goes.
TEST_F(MainScreen, TheLevelPanelFollowsItsBattles) {
  constexpr int32_t kLevel = 9;
  SetTable<row::LevelData>(R"([{"ID": 9, "Name": "Commission_Fair", "BaseTime": 150}])");
  player.EnterCastle("ada");
  const Ref<UICastle> screen = UUIManager::S().GetUIWindow<UICastle>();
  const auto set_state = [](proto::CommissionStatusType status) {
    proto::CommissionInfo info;
    info.set_id(77);
    info.set_config_id(kLevel);
    info.set_type(proto::CT_Level_Commission);
    info.set_status(status);
    CommissionManager::S().UpdateCommission(info, /*is_login=*/true);
  };
  set_state(proto::CST_Doing);
  // Its battle is not on the screen.
  CommissionManager::S().DestroySimulator(CommissionManager::S().GetCommissionById(77));
  screen->SelectLevelData(CommissionManager::S().GetCommissionById(77));
  UUIManager::S().UpdateUIData();
  player.WaitFor("UICastle/TabLevel/TextName");
  EXPECT_EQ(player.Text("UICastle/TabLevel/TextName"), "The Spring Fair");
  EXPECT_TRUE(player.Get<Toggle>("UICastle/TogLevel").IsOn()) << "the chosen battle opens the panel";
  StepSeconds(1.5);
  EXPECT_EQ(player.Text("UICastle/TextLevelTime"), ToSecondTimeString(150));
  EXPECT_TRUE(player.IsShown("UICastle/BtnLevelQuickFinish"));
  EXPECT_FALSE(player.IsShown("UICastle/BtnLevelReward"));
  player.Screenshot("main_screen_level_panel");

  set_state(proto::CST_SUCCESS_NotReward);
  Step();
  EXPECT_TRUE(player.IsShown("UICastle/BtnLevelReward"));
  EXPECT_FALSE(player.IsShown("UICastle/BtnLevelQuickFinish"));
  EXPECT_EQ(player.Get<Slider>("UICastle/s_battlePro").Value(), 0);

  set_state(proto::CST_SUCCESS);
  screen->OnLevelEnd();
  player.WaitUntilGone("UICastle/TogLevel");
}

TEST_F(MainScreen, TheDiaryGlowsWhenThereAreEnoughPagesForALine) {
  const auto glows = [] {
    const Ref<UICastle> screen = UUIManager::S().GetUIWindow<UICastle>();
    const Ref<Node> diary = screen ? screen->FindChild<Node>("BtnVidOzBook") : nullptr;
    return diary && diary->Get<UIRunEffect>();
  };
  server.Seed("ada").Feature(kDiaryFeature).Diamonds(5);
  player.EnterCastle("ada");
  player.WaitFor("UICastle/BtnVidOzBook");
  EXPECT_FALSE(glows());

  server.Seed("ada").Diamonds(50);
  player.Restart();
  player.WaitFor("UICastle/BtnVidOzBook");
  EXPECT_TRUE(glows());
  player.Screenshot("main_screen_diary_glow");
}

TEST_F(MainScreen, AFullWarehouseShowsIt) {
  auto seed = server.Seed("ada");
  for (const int32_t kind :
       {kWood,  kStone,      kClay,   kIronOre,  kCrystal, kWheat, kCarrot, kApple, kMilk,  kWool,
        kBread, kCarrotSoup, kCheese, kApplePie, kCake,    kPlank, kBrick,  kNails, kCloth, kChair}) {
    seed.Item(kind, 1);
  }
  player.EnterCastle("ada");
  player.WaitFor("UIPlayerInfo/Full");
  EXPECT_EQ(player.Text("UIPlayerInfo/FullText"), "Full");
  player.Screenshot("main_screen_full_warehouse");
  player.Tap("UIPlayerInfo/BtnStore");
  player.Screenshot("warehouse_every_good");
}

TEST_F(MainScreen, AGainAcrossALevelFillsTheBarTwice) {
  server.Seed("ada").Item(kCityExp, 10);
  player.EnterCastle("ada");
  player.WaitFor("UIPlayerInfo/TextLv");
  UUIManager::S().GetUIWindow<UIPlayerInfo>()->UpdateExp(100, 110, true);
  const Ref<Slider> bar = player.WaitFor("UIPlayerInfo/SliderExp").Get<Slider>();
  player.WaitUntil("the bar is full", [&] { return bar->Value() > 0.9f; });
  player.WaitUntil("the bar fills again", [&] { return bar->Value() < 0.6f; });
  player.Tap("UIPlayerInfo/BtnShowCityInfoTip");
  player.WaitForText("110/160");
  EXPECT_EQ(player.Text("UIPlayerInfo/TextLv"), "2");
  EXPECT_FLOAT_EQ(bar->Value(), 0.5f);
}

TEST_F(MainScreen, TheTopLevelShowsAFullBarAndAnEmptyOneShowsNone) {
  int missing_rows = 0;
  const engine::LogListener listener{[&](engine::LogLevel, std::string_view line) {
    if (line.find("No CityLevel Config") != line.npos) ++missing_rows;
  }};
  server.Seed("ada").Level(10).Item(kCityExp, 7600);
  player.EnterCastle("ada");
  Global<DebugerConfig>().LogSwitch = true;
  const Ref<Slider> bar = player.WaitFor("UIPlayerInfo/SliderExp").Get<Slider>();
  EXPECT_EQ(bar->Value(), 1);
  server.Seed("ada").Item(kCityExp, 7700);
  player.Tap("UIPlayerInfo/BtnShowCityInfoTip");
  player.WaitForText("7700/7500");
  StepSeconds(2);
  EXPECT_EQ(missing_rows, 0) << "the top level is no missing row";
  EXPECT_EQ(bar->Value(), 1);
  for (const auto& [level, exp, ratio] : {std::tuple{10, 7500, 1.f}, {10, 9999, 1.f}, {1, 0, 0.f}}) {
    EXPECT_EQ(UIPlayerInfo::ExpRatio(level, exp), ratio) << level << " " << exp;
  }
  UUIManager::S().GetUIWindow<UIPlayerInfo>()->SetLevelAndExp(1, 0);
  EXPECT_FALSE(player.IsShown("UIPlayerInfo/SliderExp/_fill")) << "no stub of fill";
}

TEST_F(MainScreen, PushedQuestsAndTalksFillTheirLists) {
  const int64_t hazel = server.Seed("ada").Feature(kQuestFeature).RiskerId(kHazel);
  SetTable<row::RiskerEvent>(R"([{"ID": 1, "Name": "Event_Tea", "EventPriority": 2, "EventSmallIcon": "🍵",
                                  "EventAnimation": "-1"}])");
  player.EnterCastle("ada");
  server.Push("ada", Parse<proto::Task_QuestStatusChange>("info { id: 77 config_id: 1 status: QST_Doing }"));
  player.WaitFor("UICastle/StoryItem_0000/IconQuest");
  server.Push("ada", Parse<proto::Task_RiskerEventChange>(fmt::format("id: {} event_id: 1", hazel)));
  player.WaitFor("UICastle/RiskerTalkElt_0000/BtnElt");
  EXPECT_EQ(SpriteOf(player, "UICastle/RiskerTalkElt_0000/IconImage"), "🍵");
  player.Screenshot("main_screen_lists");
}

TEST_F(MainScreen, TheCoinQuestGlowsWhileTheCoffersHoldEnoughForIt) {
  for (const int64_t gold : {999, 1000}) {
    server.Seed("ada").Feature(kQuestFeature).Gold(gold);
    player.EnterCastle("ada");
    server.Push("ada", Parse<proto::Task_QuestStatusChange>(
                           fmt::format("info {{ id: 77 config_id: {} status: QST_Doing }}", kGranderHall)));
    player.WaitUntil("the quest is known", [] { return bool(StoryManager::S().GetStoryDataByConfigId(kGranderHall)); });
    StepSeconds(0.4f);
    int glowing = 0;
    for (int row = 0; row < 4; ++row) {
      const std::string path = fmt::format("UICastle/StoryItem_{:04}/IconQuest", row);
      if (player.IsShown(path) && player.Find(path).LocalScale().x > 1.01f) ++glowing;
    }
    EXPECT_EQ(glowing, gold >= 1000 ? 1 : 0) << gold << " coins";
  }
}

// The third house meets the first quest. While the quest book is shut its row shows the icon alone, with no check or
// glow that a tap could not answer; once the book opens, the met quest wears its check and glows.
TEST_F(MainScreen, AMetQuestLooksDoneOnlyOnceItsBookOpens) {
  for (const bool is_open : {false, true}) {
    SCOPED_TRACE(is_open ? "open" : "shut");
    PlayerSeed ada = server.Seed("ada");
    if (is_open) ada.Feature(kQuestFeature);
    ada.Building(kHouse);
    player.EnterCastle("ada");
    player.WaitUntil("the first quest is met", [] {
      const auto quest = StoryManager::S().GetStoryDataByConfigId(kMoreRoofs);
      return quest && quest->CheckFinishState();
    });
    StepSeconds(0.4f);
    EXPECT_EQ(player.IsShown("UICastle/StoryItem_0000/ImgComplete"), is_open);
    EXPECT_EQ(player.Find("UICastle/StoryItem_0000/IconQuest").LocalScale().x > 1.01f, is_open);
    player.Screenshot(is_open ? "main_screen_quest_met" : "main_screen_quest_met_book_shut");
  }
}

TEST_F(MainScreen, FitsEveryScreenInBothLanguages) {
  server.Seed("ada").Gold(2'000'000'000).Diamonds(1'234'567'890).Item(kCityExp, 1'500'000'000).With([](auto& context) {
    context.player.mutable_role()->set_city_name("Castle Greymantle of the Northern Marches");
    context.player.mutable_role()->set_application_process(2);
  });
  player.EnterCastle("ada");
  for (const char* language : {"en", "zh"}) {
    UAppliaction::SetKey("languageCode", language);
    player.Restart();
    player.Tap("UIPlayerInfo/BtnProsperityTip");
    for (const Int2 size : {Int2(2560, 1080), Int2(1024, 768), Int2(1136, 640)}) {
      Screen::SetSize(size);
      player.Screenshot(fmt::format("main_screen_{}_{}", language, size.x));
    }
    player.Tap("UICastle/BtnNav");
    player.Tap("UIPlayerInfo/BtnShowCityInfoTip");
    player.Screenshot(fmt::format("main_screen_{}_open", language));
    player.Tap("UIPlayerInfo/BtnHideCityInfoTip");
  }
}

// The words under the buttons read at one size: none is shrunk to fit its box, with every feature open, in either
// language, whether the menu is shut or open.
TEST_F(MainScreen, EveryButtonsLabelReadsAtItsOwnSizeInBothLanguages) {
  server.Seed("ada").Level(10);
  player.EnterCastle("ada");
  for (const auto feature : AllRows<row::Open>()) server.Seed("ada").Feature(feature->ID);
  for (const char* language : {"en", "zh"}) {
    UAppliaction::SetKey("languageCode", language);
    player.Restart();
    player.WaitFor("UICastle/BtnFuncCommissior");
    for (const bool open : {false, true}) {
      if (open) player.Tap("UICastle/BtnNav");
      StepSeconds(1);
      std::vector<const Node*> nodes{&player.Find("UICastle")};
      for (size_t i = 0; i < nodes.size(); ++i) {
        for (const Node* child : nodes[i]->ChildList()) {
          if (child->IsActive()) nodes.push_back(child);
        }
        const Ref<Text> label = nodes[i]->Get<Text>();
        if (!label || !label->IsEnabled() || label->GetText().empty()) continue;
        EXPECT_EQ(label->ShownFontSize(), label->FontSize())
            << nodes[i]->Path() << " \"" << label->GetText() << "\" " << language << (open ? " open" : " shut");
      }
      player.Screenshot(fmt::format("main_screen_labels_{}_{}", language, open ? "open" : "shut"));
    }
  }
}

// Each tells of the first main point that the company may take on, or of a reward that waits there.
TEST_F(MainScreen, TheExploreButtonMarksAPointWithinReachOrAWaitingReward) {
  constexpr int32_t kExploreFeature = 18;
  // Locked, so that only the pushes below offer them.
  SetTable<row::BattleCommission>(R"([{"ID": 1, "Name": "Commission_Harvest", "StrengthRecommend": 1,
                                         "CommissionUnlockConditionID": [99]},
                                       {"ID": 2, "Name": "Commission_Repairs", "StrengthRecommend": 99999,
                                         "CommissionUnlockConditionID": [99]}])");
  SetTable<row::ExplorePointData>(R"([{"ID": 1, "UnlockGameID": 1}, {"ID": 2, "UnlockGameID": 2}])");
  server.Seed("ada").Feature(kExploreFeature);
  player.EnterCastle("ada");
  player.WaitFor("UICastle/BtnLetter");
  struct Case {
    std::string pushed;
    bool is_new, has_reward;
  };
  for (const auto& [pushed, is_new, has_reward] : {
           Case{"id: 2 config_id: 2 status: CST_FAIL", false, false},  // beyond the company
           Case{"id: 1 config_id: 1", true, false},
           Case{"id: 1 config_id: 1 status: CST_Doing", false, false},
           Case{"id: 1 config_id: 1 status: CST_SUCCESS_NotReward", false, true},
       }) {
    server.Push("ada", Parse<proto::Task_CommissionStatusChange>("info { type: CT_Battle_Commission spawn_id: 1 " +
                                                                 pushed + " }"));
    player.WaitUntil(pushed, [&] {
      return player.IsShown("UICastle/BtnLetter/NewTag") == is_new &&
             player.IsShown("UICastle/BtnLetter/BoxTag") == has_reward;
    });
  }
  player.WaitForText("The commission \"Bring in the Harvest\" is done");  // the name stands apart from the words
  player.Screenshot("main_screen_explore_reward");
}

// On the local server the features whose windows this build lacks stay locked, so that no button leads nowhere.
TEST_F(MainScreen, NoButtonLeadsToAWindowThatIsNotThere) {
  std::vector<std::string> warnings;
  const engine::LogListener listener{[&](engine::LogLevel level, std::string_view line) {
    if (level == engine::LogLevel::kWarning && line.find("is not a window") != line.npos) warnings.emplace_back(line);
  }};
  server.Seed("ada").Level(10);
  player.EnterCastle("ada");
  Global<DebugerConfig>().LogSwitch = true;
  server.Push("ada", Parse<proto::Task_QuestStatusChange>("info { id: 77 config_id: 1 status: QST_Doing }"));
  player.Tap("UICastle/BtnNav");
  player.WaitFor("UICastle/BtnFuncRisker");
  const std::vector<std::pair<std::string_view, std::string_view>> buttons{
      {"BtnFuncRisker", "UIAdventurerList"},
      {"BtnFuncCommissior", "UICommissionMain"},
      {"BtnVidOzBook", "UIVidoz"},
      {"BtnLetter", "UIExploreMode"},
      {"BtnFuncTribe", "UITribe"},
      {"BtnFuncOrder", "UIOrderCommission"},
      {"BtnActiveSevenDays", "UIActivitySevenDays"},
      {"BtnOnlineReward", "UIOnlineReward"},
      {"BtnChat", "UIChat"},
      {"BtnStroy", "UIStory"},
      {"BtnFuncRecurit", "UIRecruitRisker"},
  };
  for (const auto& [button, window] : buttons) {
    const std::string path = fmt::format("UICastle/{}", button);
    const bool is_reachable = player.IsShown(path) && player.Get<Button>(path).IsInteractable();
    EXPECT_FALSE(is_reachable && !Registry<WindowClass>::Find(window)) << button << " opens " << window;
  }
  player.Screenshot("main_screen_top_level_open");

  // The quests of a city of that level are open, and a tap on one opens their book on it.
  player.Tap("UICastle/StoryItem_0000/IconQuest");
  player.WaitFor("UIStory/TextTitle");
  EXPECT_TRUE(player.Reads(player.Text("UIStory/TextTitle"), "More Roofs"));
  EXPECT_THAT(warnings, testing::IsEmpty());
}

// Gold and diamonds cannot be bought in this build: their plus says so instead of doing nothing.
TEST_F(MainScreen, ThePlusBesideGoldAndDiamondsSaysThatBuyingIsNotOpenYet) {
  player.EnterCastle("ada");
  for (const char* row : {"Currency_0000", "Currency_0001"}) {
    SCOPED_TRACE(row);
    player.Tap(fmt::format("UIPlayerInfo/{}/BtnAdd", row));
    player.WaitForText("Not open yet");
    StepSeconds(3);
  }
}

// With no room for another adventurer, the room tip offers the build menu, where houses are.
TEST_F(MainScreen, TheFullRoomTipLeadsToTheBuildMenu) {
  server.Seed("ada").Risker(kLead);
  player.EnterCastle("ada");
  const Ref<UICastle> screen = UUIManager::S().GetUIWindow<UICastle>();
  player.WaitUntil("the screen has slid in", [&] { return screen->ShowAniCompleted(); });
  UITools::SetTopInfoStyle(TopInfoStyle::HC);  // as the rooms and the summons show it
  ASSERT_LE(PlayerDataManager::S().GetRoomCountByRace(proto::RT_Human),
            PlayerDataManager::S().GetRiskerCountByRace(proto::RT_Human));
  player.Tap("UIPlayerInfo/BtnPeople_rl");
  player.Tap("UIPlayerInfo/goBtn");
  player.WaitFor("UIBuilding");
  EXPECT_EQ(UUIManager::S().GetCurrentNavigationWindow(), UUIManager::S().GetUIWindow<UIBuilding>());
  player.Screenshot("main_screen_rooms_to_build_menu");
}

// The lead alone in the village: the tip speaks of one adventurer as a person would.
TEST_F(MainScreen, TheRoomTipSaysOneAdventurerInTheSingular) {
  server.Seed("ada").With([](server::Context& context) {
    google::protobuf::RepeatedPtrField<proto::RiskerInfo>& riskers = *context.player.mutable_riskers();
    riskers.DeleteSubrange(1, riskers.size() - 1);
  });
  player.EnterCastle("ada");
  for (const char* language : {"en", "zh"}) {
    UAppliaction::SetKey("languageCode", language);
    player.Restart();
    const Ref<UICastle> screen = UUIManager::S().GetUIWindow<UICastle>();
    player.WaitUntil("the screen has slid in", [&] { return screen->ShowAniCompleted(); });
    UITools::SetTopInfoStyle(TopInfoStyle::HC);
    player.Tap("UIPlayerInfo/BtnPeople_rl");
    if (language == std::string_view("en")) player.WaitForText("1 adventurer lives here");
    player.Screenshot(fmt::format("main_screen_room_tip_{}", language));
  }
}

// The picture on each pill of the top bar, wherever its emoji stands in the font's cell, is drawn in the middle of
// its pill's height, as the coin is: the bed of the bed count stood on the pill's lower edge.
TEST_F(MainScreen, EachPictureOfTheTopBarSitsInTheMiddleOfItsPill) {
  player.EnterCastle("ada");
  const Ref<UICastle> screen = UUIManager::S().GetUIWindow<UICastle>();
  player.WaitUntil("the screen has slid in", [&] { return screen->ShowAniCompleted(); });
  UITools::SetTopInfoStyle(TopInfoStyle::HC);  // with the bed count, as the rooms show it
  StepSeconds(1);
  int pictures = 0;
  for (const Ref<Image>& icon : player.Find("UIPlayerInfo/Wealth").GetAllInTree<Image>(engine::Search::kActive)) {
    const Ref<Image> pill = icon->GetNode().Parent() ? icon->GetNode().Parent()->Get<Image>() : nullptr;
    if (!icon->GetSprite() || !pill || !pill->GetSprite() || pill->GetSprite()->Name() != "pill") continue;
    // What the picture draws: the pixels of the pill that change when it is hidden.
    const Box2 place = pill->Rect().ScreenBox();
    const engine::Picture with = Capture();
    icon->GetNode().SetActive(false);
    const engine::Picture without = Capture();
    icon->GetNode().SetActive(true);
    int lowest = static_cast<int>(place.max.y), highest = -1;
    for (int y = static_cast<int>(place.min.y); y < static_cast<int>(place.max.y); ++y) {
      for (int x = static_cast<int>(place.min.x); x < static_cast<int>(place.max.x); ++x) {
        const engine::Color a = with.At({x, y}), b = without.At({x, y});
        if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < 0.1f) continue;
        lowest = std::min(lowest, y);
        highest = std::max(highest, y);
      }
    }
    const std::string& emoji = icon->GetSprite()->Name();
    ASSERT_GE(highest, lowest) << emoji << " draws nothing on its pill";
    EXPECT_NEAR(static_cast<float>(lowest + highest + 1) / 2, place.Center().y, 3)
        << emoji << " on " << icon->GetNode().Parent()->Name();
    ++pictures;
  }
  EXPECT_GE(pictures, 3) << "the beds, the coins and the diamonds";
}

// Three notices at once, the widest that a notice grows: none comes under the bar at the top, as it stands or as it
// rises and fades.
TEST_F(MainScreen, NoticesStayClearOfTheTopBar) {
  player.EnterCastle("ada");
  for (int i = 0; i < 3; ++i) {
    UUITipDrawer::S().ShowNotify(fmt::format("Notice {}: the warehouse is full, and the market wants more bread", i));
  }
  player.WaitFor("UIPlayerInfo/Wealth");
  ASSERT_FALSE(player.TopBar().empty());
  for (int frame = 0; frame < 150; ++frame) {
    Step();
    for (const Ref<UUINotify>& notice : UUIManager::S().LiveTips<UUINotify>()) {
      const Ref<Node> frame_node = notice->Root()->FindBelow("Image");
      if (frame_node->Get<CanvasGroup>()->Alpha() <= 0) continue;
      const Box2 seen = frame_node->Get<UiRect>()->ScreenBox();
      for (const Box2& bar : player.TopBar()) ASSERT_FALSE(seen.Overlaps(bar)) << "frame " << frame;
    }
    if (frame == 20) player.Screenshot("notices_under_the_bar");
  }
}

// A notice rises from the foot of the screen, but steps clear of the buttons there and of what they say: the main
// screen's, and those of the build menu, so that the player reads it and still sees every button.
TEST_F(MainScreen, NoticesStepClearOfTheButtonsAtTheFoot) {
  player.EnterCastle("ada");
  const auto expect_clear_of = [&](std::string_view page, std::string_view shot) {
    UUITipDrawer::S().ShowNotifyWord("UI_FoodJudge_RunningDown_Text");
    StepSeconds(1.5f);  // it has risen into its place
    const std::vector<Box2> notices = player.NoticePlates();
    ASSERT_EQ(notices.size(), 1) << page;
    std::vector<std::string> hidden;
    for (const Ref<Selectable>& button : player.Find(page).GetAllInTree<Selectable>(Search::kActive)) {
      const Box2 box = button->Rect().ScreenBox();
      if (box.Size().y < Screen::Size().y / 3 && box.Overlaps(notices[0])) hidden.push_back(button->GetNode().Name());
    }
    for (const Ref<Text>& text : player.Find(page).GetAllInTree<Text>(Search::kActive)) {
      if (!text->GetText().empty() && text->Rect().ScreenBox().Overlaps(notices[0])) hidden.push_back(text->GetText());
    }
    EXPECT_THAT(hidden, testing::IsEmpty()) << page;
    player.Screenshot(shot);
    StepSeconds(3);
  };
  player.Tap("UICastle/BtnNav");
  player.WaitFor("UICastle/BtnFuncRisker");
  StepSeconds(0.5f);
  expect_clear_of("UICastle", "notice_over_the_main_screens_buttons");
  player.Tap("UICastle/BtnFuncBuit");
  player.WaitFor("UIBuilding/Entry_0000");
  StepSeconds(0.5f);
  expect_clear_of("UIBuilding", "notice_over_the_build_menu");
}

// The frame of the keys goes round the build menu's button and the badge on its corner, so that "New" still reads.
TEST_F(MainScreen, TheKeysFrameTheBuildButtonRoundItsBadge) {
  player.EnterCastle("ada");
  player.WaitFor("UICastle/BtnNavTips");
  for (const Int2 size : {Int2(1136, 640), Int2(2560, 1080)}) {
    Screen::SetSize(size);
    Step();
    player.Get<Button>("UICastle/BtnChangeView").Select();
    PressKey(Key::kDown);
    ASSERT_TRUE(player.IsFramed("UICastle/BtnNav")) << size.x;
    const Box2 badge = player.Get<UiRect>("UICastle/BtnNavTips").ScreenBox();
    const Box2 frame = player.FocusFrame().value();
    EXPECT_TRUE(frame.Contains(badge.min) && frame.Contains(badge.max)) << "the frame crosses the badge at " << size.x;
    player.Screenshot(fmt::format("focus_on_the_build_button_{}", size.x));
  }
  Screen::SetSize(Screen::kDefaultSize);
}

TEST_F(MainScreen, NoticesShowTogetherAndFade) {
  player.EnterCastle("ada");
  for (const char* text : {"First", "Second"}) UUIManager::S().GetUIWindow<UICastle>()->ShowNoticeTip(text);
  EXPECT_EQ(player.Text("UICastle/NoticeItem_0000/Text"), "First");
  EXPECT_EQ(player.Text("UICastle/NoticeItem_0001/Text"), "Second");
  player.Screenshot("main_screen_notices");
  player.WaitUntilGone("UICastle/NoticeItem_0001");
  StepSeconds(0.1);
  UUIManager::S().GetUIWindow<UICastle>()->ShowNoticeTip("Third");
  EXPECT_EQ(player.Text("UICastle/NoticeItem_0000/Text"), "Third");
}

// The notices stand under every window: while a box stands over the main screen they wait, the line on the screen
// with them, and show once it has gone, so that no notice shows half under the box.
TEST_F(MainScreen, NoticesWaitWhileABoxStandsOverTheScreen) {
  player.EnterCastle("ada");
  const Ref<UICastle> screen = UUIManager::S().GetUIWindow<UICastle>();
  screen->ShowNoticeTip("First");
  ASSERT_TRUE(player.IsShown("UICastle/NoticeItem_0000"));
  UUIMessageBoxFrame::Show_Title_Desc_Diamond_BtnSure_MessageBox("UI_Quickfinish_UseDiamond",
                                                                 "UI_BUILDING_BUILD_QUICKFINISH_DESC", "", {}, 0);
  player.WaitFor("UUIMessageBoxFrame/BtnSure");
  screen->ShowNoticeTip("Second");
  Step();
  EXPECT_FALSE(player.IsShown("UICastle/NoticeItem_0000")) << "the line on the screen went";
  EXPECT_FALSE(player.IsShown("UICastle/NoticeItem_0001")) << "the new one waits";
  player.Tap("UUIMessageBoxFrame/Close");
  player.WaitUntilGone("UUIMessageBoxFrame");
  Step(2);
  EXPECT_EQ(player.Text("UICastle/NoticeItem_0000/Text"), "First");
  EXPECT_EQ(player.Text("UICastle/NoticeItem_0001/Text"), "Second");
}

TEST_F(MainScreen, BringsAStrayCameraHome) {
  player.EnterCastle("ada");
  CastleCameraControllor::CurrentControllor()->TargetLookAtPos.x += 70;
  player.WaitFor("UICastle/CameraGoHomeBtn");
  player.Screenshot("main_screen_far_from_home");
  player.Tap("UICastle/CameraGoHomeBtn");
  player.WaitUntilGone("UICastle/CameraGoHomeBtn");
}

TEST(MainScreenTexts, TheConcentratingTextLosesLettersNotBytes) {
  const std::vector<std::pair<std::string, std::array<std::string, 3>>> cases{
      {"Gathering...", {"Gathering.", "Gathering..", "Gathering..."}},
      {"集结中…", {"集结", "集结中", "集结中…"}},
      {"…", {"", "", "…"}},
      {"", {"", "", ""}},
  };
  for (const auto& [text, forms] : cases) EXPECT_EQ(UICastle::AssemblyForms(text), forms) << text;
}

}  // namespace
}  // namespace test
