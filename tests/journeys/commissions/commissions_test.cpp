#include <regex>

#include "engine/canvas/controls/scroll_view.h"
#include "engine/canvas/controls/toggle.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/text/text.h"
#include "engine/canvas/ui_rect.h"
#include "engine/platform/preferences.h"
#include "engine/platform/screen.h"
#include "engine/render/camera/camera.h"
#include "engine/render/texture.h"
#include "engine/scene/scenes.h"
#include "game/castle/main_screen/ui_player_info.h"
#include "game/commission/commission_controllers.h"
#include "game/commission/commission_info_data.h"
#include "game/commission/commission_manager.h"
#include "game/config/rows.h"
#include "game/config/tables/rows/combat_rows.h"
#include "game/config/tables/rows/commission_rows.h"
#include "game/config/tables/rows/constant_rows.h"
#include "game/config/tables/rows/level_rows.h"
#include "game/ui/tips/uui_notify.h"
#include "game/ui/uui_manager.h"
#include "server/rule.h"
#include "server/rules/economy/goods.h"
#include "support/game/journey.h"

namespace test {
namespace {

using game::CommissionManager;

constexpr int32_t kCommissionFeature = 13;
constexpr int32_t kWolves = 1001, kBandits = 1002, kCave = 1003;
constexpr int32_t kBeach = 1;

class Commissions : public Journey {
 protected:
  // The city offers no commissions of its own here, so that the list can be empty, and holds only those seeded: nor
  // do the level points on open land offer their levels.
  Commissions() {
    SetTable<game::row::LabourCommission>("[]");
    SetTable<game::row::LevelData>("[]");
    SetTable<game::row::BattleCommission>(Battles());
  }

  // The battles of the game, none of which the server offers by itself.
  static std::string Battles() {
    std::string battles = engine::ReadFile(engine::SourceFolder() / "content/Configs/BattleCommission.json").value();
    static const std::regex kUnlock(R"("CommissionUnlockConditionID": \[\d+\])");
    return std::regex_replace(battles, kUnlock, R"("CommissionUnlockConditionID": [99])");
  }

  void Enter() {
    server.Seed("ada").Feature(kCommissionFeature);
    player.EnterCastle("ada");
  }

  // The wolves are on offer, the bandits being fought, and the cave done, with two of the city's adventurers. The
  // fights under way are out on the beach, where the castle stages none of them.
  void OfferBattles(proto::CommissionStatusType cave_status = proto::CST_SUCCESS_NotReward) {
    server.Seed("ada").With([cave_status](server::Context& context) {
      const auto add = [&](int32_t row, proto::CommissionStatusType status) -> proto::CommissionInfo& {
        proto::CommissionInfo& commission = *context.player.add_commissions();
        commission.set_id(context.NewId());
        commission.set_config_id(row);
        commission.set_type(proto::CT_Battle_Commission);
        commission.set_status(status);
        commission.set_start_time(context.now);
        commission.set_spawn_id(context.tables.GetConfigByID<game::row::BattleCommission>(row)->MonsterSpawn);
        commission.set_reward_gold(100 * row % 1000);
        commission.set_reward_exp(10);
        commission.set_reward_risker_exp(30);
        return commission;
      };
      add(kWolves, proto::CST_None);
      proto::CommissionInfo& bandits = add(kBandits, proto::CST_Doing);
      bandits.set_start_time(context.now);
      bandits.set_end_time(context.now + 600'000);
      bandits.set_scene_id(kBeach);
      proto::CommissionInfo& cave = add(kCave, cave_status);
      if (cave_status == proto::CST_Doing) cave.set_scene_id(kBeach);
      for (const proto::RiskerInfo& risker : context.player.riskers()) {
        if (cave.risker_id_size() < 2) cave.add_risker_id(risker.risker_id());
      }
      cave.add_drop_items()->set_config_id(101);
      cave.mutable_drop_items(0)->set_count(3);
    });
  }

  // A bread order that wants more wood than the city has, and one given up, waiting for its successor; with a mason,
  // a bridge order beside them, asked by someone else.
  void OfferOrders(bool with_mason = false) {
    constexpr int32_t kOrderFeature = 177, kWood = 101;
    SetTable<game::row::OrderCommission>(R"([
        {"ID": 4001, "Condition": 99, "Name": "Order_Bread", "Icon": "Icon_Commission_Wolves", "DeleteTime": 60, "ItemId": [1]},
        {"ID": 4002, "Condition": 99, "Name": "Order_Bridge", "Icon": "Icon_Commission_Wolves", "DeleteTime": 60, "ItemId": [1]}])");
    SetTable<game::row::OrderCommissionShow>(R"([{"ID": 1, "AvatarLooksGroup": 2, "Scale": 100,
        "YellowDesc": "Order_Bread_Talk", "Postion": [0, -80, 0], "ItemPostion": [0, -60, 0], "ItemScale": 100,
        "DialogRotation": 180, "OrderItemRotation": 180},
        {"ID": 2, "AvatarLooksGroup": 3, "Scale": 100, "YellowDesc": "Order_Show_Mason", "Postion": [0, -80, 0],
        "ItemPostion": [0, -60, 0], "ItemScale": 100, "DialogRotation": 180, "OrderItemRotation": 180}])");
    server.Seed("ada").Feature(kOrderFeature);
    server.Seed("ada").With([this, with_mason](server::Context& context) {
      const auto add = [&](proto::CommissionStatusType status) -> proto::CommissionInfo& {
        proto::CommissionInfo& order = *context.player.add_commissions();
        order.set_id(context.NewId());
        order.set_config_id(4001);
        order.set_type(proto::CT_Order_Commission);
        order.set_status(status);
        order.set_order_commission_show_id(1);
        order.set_reward_gold(80);
        return order;
      };
      proto::CommissionInfo& wanted = add(proto::CST_Doing);
      proto::CommissionDropItem& wood = *wanted.add_need_items();
      wood.set_config_id(kWood);
      wood.set_count(50);
      bread_ = wanted.id();
      proto::CommissionInfo& given_up = add(proto::CST_REMOVE_WAIT_REFRESH);
      given_up.set_start_next_refresh_time(context.now);
      given_up.set_next_refresh_time(context.now + 60'000);
      replaced_ = given_up.id();
      if (!with_mason) return;
      proto::CommissionInfo& bridge = add(proto::CST_Doing);
      bridge.set_config_id(4002);
      bridge.set_order_commission_show_id(2);
      bridge_ = bridge.id();
    });
  }

  void OpenOrders() {
    player.EnterCastle("ada");
    CommissionManager::S().OpenOrderCommission();
    player.WaitFor("UIOrderCommission/CommonCommission");
  }

  int64_t bread_ = 0, replaced_ = 0, bridge_ = 0;

  static game::UIPlayerInfo& Bar() { return *game::UUIManager::S().TryToCreateWindow<game::UIPlayerInfo>(); }

  void OpenList() {
    player.Tap("UICastle/BtnFuncCommissior");
    player.WaitFor("UICommissionMain/CommissionItem_0000");
  }
  // The cave lost while the player was away, and its report opened from the main screen's sign of a finished
  // commission.
  void OpenTheReportOfTheLostCave() {
    OfferBattles(proto::CST_FAIL_NotReward);
    Enter();
    player.Tap("UICastle/BgComplete");
  }
};

TEST_F(Commissions, TheListSaysWhenThereIsNoneAndShowsTheClaimableFirstTheUrgentLast) {
  Enter();
  player.Tap("UICastle/BtnFuncCommissior");
  player.WaitForText("There are no commissions just now.");
  player.Screenshot("commissions_none");
  player.Tap("UICommissionMain/Close");
  player.WaitUntilGone("UICommissionMain");
  StepSeconds(0.5);
  EXPECT_FALSE(player.ShowsText("There are no commissions just now.")) << "the notice ends with its list";

  OfferBattles();
  OpenList();
  player.WaitFor("UICommissionMain/CommissionItem_0002");
  EXPECT_EQ(player.Text("UICommissionMain/CommissionItem_0000/TextName"),
            "The Echoing Cave<color=#2F7FB0> (Explore)</color>");
  EXPECT_EQ(player.Text("UICommissionMain/CommissionItem_0001/TextName"),
            "Wolves at the Sheepfold<color=#2F7FB0> (Hunt)</color>");
  EXPECT_EQ(player.Text("UICommissionMain/CommissionItem_0002/TextName"),
            "Bandits on the Toll Road<color=#2F7FB0> (Guard)</color>");
  EXPECT_TRUE(player.IsShown("UICommissionMain/CommissionItem_0000/ButtonGetReward"));
  EXPECT_TRUE(player.IsShown("UICommissionMain/CommissionItem_0000/Complete"));
  EXPECT_TRUE(player.IsShown("UICommissionMain/CommissionItem_0001/ButtonReceive"));
  EXPECT_EQ(player.Text("UICommissionMain/CommissionItem_0001/CountDown"), "5m");
  EXPECT_TRUE(player.IsShown("UICommissionMain/CommissionItem_0002/Progress"));
  EXPECT_TRUE(player.IsShown("UICommissionMain/CommissionItem_0002/ButtonBattlePos"));
  EXPECT_EQ(player.Text("UICommissionMain/CommissionItem_0001/Reward0/Count"), "<color=#E35E8AFF>200</color>")
      << "doubled, as the first of the day's rewards";
  player.Screenshot("commissions_list");

  // The life tab is not open: the battle list stays as it was.
  player.Tap("UICommissionMain/tabLife");
  player.WaitForText("This is not open yet.");
  EXPECT_TRUE(player.Get<engine::Toggle>("UICommissionMain/tabFight").IsOn());
  EXPECT_TRUE(player.IsShown("UICommissionMain/CommissionItem_0002"));

  player.Tap("UICommissionMain/CommissionItem_0000/ButtonGetReward");
  player.WaitUntilGone("UICommissionMain/CommissionItem_0002");
  EXPECT_EQ(player.Text("UICommissionMain/CommissionItem_0000/TextName"),
            "Wolves at the Sheepfold<color=#2F7FB0> (Hunt)</color>");
  EXPECT_EQ(server.Requests<proto::C2S_RewardCommission>().size(), 1);
}

// Given up, the wolves make way for the next commission, which can be had at once for diamonds from the waiting row.
TEST_F(Commissions, AGivenUpCommissionWaitsInItsRowAndComesBackForDiamonds) {
  std::string battles = Battles();
  const std::string wolves = fmt::format(R"("ID": {},)", kWolves);
  battles.replace(battles.find(wolves), wolves.size(), wolves + R"( "DeleteTime": 600,)");
  SetTable<game::row::BattleCommission>(battles);
  server.Seed("ada").Diamonds(100);
  Enter();
  OfferBattles();
  OpenList();
  player.Tap("UICommissionMain/CommissionItem_0001/ButtonDelete");
  player.WaitForText("Give this commission up? Another comes in 10m.");
  player.Tap("UUIMessageBox/Bt_OK");
  std::string row;
  player.WaitUntil("the wolves wait in their row", [&] {
    for (int i = 0; i < 3 && row.empty(); ++i) {
      const std::string path = fmt::format("UICommissionMain/CommissionItem_{:04}", i);
      if (player.IsShown(path + "/WaitPanel/QuickBtn")) row = path;
    }
    return !row.empty();
  });
  EXPECT_EQ(player.Text(row + "/TextWait"), "A new commission is on its way");
  EXPECT_EQ(player.Text(row + "/QuickPrice"), "8");
  player.Screenshot("commission_waiting");
  // The notice of the give-up leaves the countdown and the price of the waiting row to be read, as it stands and as it
  // fades: the window has no free place for it, and it stands above the window.
  ASSERT_FALSE(game::UUIManager::S().LiveTips<game::UUINotify>().empty());
  for (int frame = 0; frame < 150; ++frame) {
    for (const engine::Ref<game::UUINotify>& notice : game::UUIManager::S().LiveTips<game::UUINotify>()) {
      const engine::Ref<engine::Node> plate = notice->Root()->FindBelow("Image");
      if (plate->Get<engine::CanvasGroup>()->Alpha() <= 0) continue;
      for (const std::string part : {"/TextWaitTime", "/QuickBtn", "/WaitBar"}) {
        ASSERT_FALSE(
            plate->Get<engine::UiRect>()->ScreenBox().Overlaps(player.Get<engine::UiRect>(row + part).ScreenBox()))
            << part << ", frame " << frame;
      }
    }
    Step();
  }

  player.Tap(row + "/QuickBtn");
  player.Tap("UUIMessageBoxFrame/BtnSure");
  player.WaitUntil("the wolves back", [] {
    return CommissionManager::S().GetCommission(kWolves)->Info().status() == proto::CST_None &&
           CommissionManager::S().GetCommission(kWolves)->Info().next_refresh_time() == 0;
  });
  EXPECT_EQ(server::CountOf(server.GetPlayer("ada"), kDiamond), 92) << "as the row priced it";
  player.WaitUntil("no row waits", [&] { return !player.IsShown(row + "/WaitPanel"); });
}

// The list shows the bar with the warehouse only; closed, the main screen takes its bar back with the city's base info.
TEST_F(Commissions, TheBarShowsTheWarehouseOverTheListAndTheCityAgainOnceItCloses) {
  Enter();
  OfferBattles();
  player.WaitUntil("the main screen has its bar",
                   [] { return Bar().CurStyle() == game::TopInfoStyle::StorageAndBaseInfo; });
  OpenList();
  EXPECT_EQ(Bar().CurStyle(), game::TopInfoStyle::Storage);
  EXPECT_TRUE(player.IsShown("UIPlayerInfo/BtnStore"));
  EXPECT_FALSE(player.IsShown("UIPlayerInfo/PlayerBaseInfo"));

  player.Tap("UICommissionMain/Close");
  player.WaitUntilGone("UICommissionMain");
  player.WaitUntil("the bar shows the city again",
                   [] { return Bar().CurStyle() == game::TopInfoStyle::StorageAndBaseInfo; });
  player.WaitFor("UIPlayerInfo/PlayerBaseInfo");
  EXPECT_TRUE(player.IsShown("UIPlayerInfo/BtnStore"));
  StepSeconds(1);  // while the base info drops in
  player.Screenshot("commissions_closed_bar");
}

TEST_F(Commissions, AFinishedCommissionReportsWhatItPaysAndWhatEachAdventurerGained) {
  OpenTheReportOfTheLostCave();
  player.WaitFor("UICommissionOnlineReport/FailSignet");
  EXPECT_FALSE(player.IsShown("UICommissionOnlineReport/SuccessSignet"));
  EXPECT_EQ(player.Text("UICommissionOnlineReport/TextName"), "The Echoing Cave");
  // The wood that it dropped, then the row's fail amounts that are above 0: city experience, experience, gold.
  EXPECT_EQ(player.TextsOf("UICommissionOnlineReport/Rewards"), (std::vector<std::string>{"3", "15", "30", "150"}));
  EXPECT_EQ(player.Text("UICommissionOnlineReport/RiskerItem_0000/TextExp"), "EXP+30");
  EXPECT_TRUE(player.IsShown("UICommissionOnlineReport/RiskerItem_0001"));
  EXPECT_FALSE(player.IsShown("UICommissionOnlineReport/BtnLeft"));
  EXPECT_FALSE(player.IsShown("UICommissionOnlineReport/BtnRight"));
  player.Screenshot("commission_report_failed");

  player.Tap("UICommissionOnlineReport/BtnGetReward");
  player.WaitUntilGone("UICommissionOnlineReport");
  EXPECT_EQ(server.Requests<proto::C2S_RewardCommission>().size(), 1);
  player.WaitUntil("it is claimed", [] { return CommissionManager::S().CompletedCommissionCount() == 0; });
}

// The green disc over the commissions button stands exactly while a commission waits to be claimed: not while the
// battles are on offer or under way, as soon as one is lost, and no more once its report has been claimed.
TEST_F(Commissions, TheGreenDiscStandsOnlyWhileACommissionWaitsToBeClaimed) {
  OfferBattles(proto::CST_Doing);
  Enter();
  player.WaitFor("UICastle/BtnFuncCommissior");
  StepSeconds(1);
  EXPECT_FALSE(player.IsShown("UICastle/BgComplete"));
  player.Screenshot("commission_disc_nothing_to_claim");

  server.Seed("ada").With([](server::Context& context) {
    proto::CommissionInfo& cave =
        *std::ranges::find(*context.player.mutable_commissions(), kCave, &proto::CommissionInfo::config_id);
    cave.set_status(proto::CST_FAIL_NotReward);
    cave.set_result_type(proto::CRT_Failure);
    proto::Task_CommissionStatusChange change;
    *change.mutable_info() = cave;
    context.Push(change);
  });
  player.WaitFor("UICastle/BgComplete");
  player.Screenshot("commission_disc_a_battle_lost");
  player.Tap("UICastle/BgComplete");
  player.Tap("UICommissionOnlineReport/BtnGetReward");
  player.WaitUntilGone("UICommissionOnlineReport");
  player.WaitUntilGone("UICastle/BgComplete");
}

// Claimed while its adventurers' bars still fill, the report leaves the bars that close with it.
TEST_F(Commissions, AReportClaimedWhileItsBarsFillLeavesThemAlone) {
  OpenTheReportOfTheLostCave();
  player.WaitFor("UICommissionOnlineReport/RiskerItem_0000/ExpBar");
  player.Tap("UICommissionOnlineReport/BtnGetReward");
  player.WaitUntilGone("UICommissionOnlineReport");
  StepSeconds(3);
}

TEST_F(Commissions, TheListAndTheReportReadInChinese) {
  game::UAppliaction::SetKey("languageCode", "zh");
  Enter();
  OfferBattles();
  OpenList();
  player.WaitFor("UICommissionMain/CommissionItem_0002");
  EXPECT_EQ(player.Text("UICommissionMain/CommissionItem_0001/TextName"), "羊圈外的狼<color=#2F7FB0>（狩猎）</color>");
  player.Screenshot("commissions_list_zh");
  player.Tap("UICommissionMain/Close");
  player.WaitUntilGone("UICommissionMain");
  StepSeconds(1);  // while the main screen slides back
  player.Tap("UICastle/BgComplete");
  player.WaitFor("UICommissionOnlineReport/SuccessSignet");
  EXPECT_EQ(player.Text("UICommissionOnlineReport/RiskerItem_0000/TextExp"), "经验+30");
  player.Screenshot("commission_report_zh");
}

// Opened once the list has closed, when the bar at the top is back, the report still has the screen to itself; and
// a long name reads on its card at the size of the other cards, in both languages, from 16:9 to 21:9.
TEST_F(Commissions, TheReportAfterTheListClearsTheBarAndNamesEachAdventurerInFull) {
  constexpr int32_t kAldric = 7001, kOakwhisper = 7036;
  constexpr float kCardNameSize = 16;
  server.Seed("ada").With([](server::Context& context) {
    proto::RiskerInfo& risker = context.player.mutable_riskers()->at(1);  // the second of the team
    risker.clear_name();
    risker.set_risker_first_name_id(kAldric);
    risker.set_risker_last_name_id(kOakwhisper);
  });
  Enter();
  OfferBattles();
  for (const char* language : {"en", "zh"}) {
    game::UAppliaction::SetKey("languageCode", language);
    player.Restart();
    for (const engine::Int2 size : {engine::Int2(1136, 640), engine::Int2(2560, 1080)}) {
      engine::Screen::SetSize(size);
      OpenList();
      player.Tap("UICommissionMain/Close");
      player.WaitUntilGone("UICommissionMain");
      player.WaitFor("UIPlayerInfo/PlayerBaseInfo");
      StepSeconds(1);  // while the main screen slides back
      player.Tap("UICastle/BgComplete");
      player.WaitFor("UICommissionOnlineReport/RiskerItem_0001/TextName");
      StepSeconds(1);
      const engine::Box2 report = player.Get<engine::UiRect>("UICommissionOnlineReport/BasePanel").ScreenBox();
      for (const engine::Box2& part : player.TopBar()) EXPECT_FALSE(report.Overlaps(part)) << language << size.x;
      for (const char* card : {"RiskerItem_0000", "RiskerItem_0001"}) {
        auto& name = player.Get<engine::Text>(fmt::format("UICommissionOnlineReport/{}/TextName", card));
        EXPECT_EQ(name.ShownFontSize(), kCardNameSize) << card << " " << language << size.x;
      }
      player.Screenshot(fmt::format("commission_report_after_the_list_{}_{}", language, size.x));
      player.Tap("UICommissionOnlineReport/BtnBack");
      player.WaitUntilGone("UICommissionOnlineReport");
    }
    engine::Screen::SetSize(engine::Screen::kDefaultSize);
  }
}

// The main screen's buttons of the commissions and of the orders bear the titles of the windows that they open.
TEST_F(Commissions, TheButtonsOfTheCommissionsAndTheOrdersBearTheTitlesOfTheirWindows) {
  OfferOrders();
  Enter();
  const struct {
    std::string_view button, title;
  } buttons[] = {{"BtnFuncCommissior", "UICommissionMain/TextTitle"},
                 {"BtnFuncOrder", "UIOrderCommission/TextFunName"}};
  for (const auto& [button, title] : buttons) {
    SCOPED_TRACE(button);
    const std::string path = fmt::format("UICastle/{}", button);
    if (!player.IsShown(path)) player.Tap("UICastle/BtnNav");
    const std::string label = player.Text(path + "/Text");
    player.Screenshot(fmt::format("main_screen_{}", button));
    player.Tap(path);
    EXPECT_EQ(label, player.Text(title));
    const std::string window = std::string(title.substr(0, title.find('/')));
    player.Tap(window + "/Close");
    player.WaitUntilGone(window);
  }
}

TEST_F(Commissions, TheOrderBoardStandsEachOrderOnItsSlotAndShowsTheChosenOne) {
  OfferOrders();
  OpenOrders();
  const int64_t bread = bread_, replaced = replaced_;
  const auto slot = [](int64_t id) {
    return fmt::format("UIOrderCommission/OrderItem_{:04}/Body", engine::Preferences::GetInt(std::to_string(id)));
  };
  player.WaitFor(slot(bread));
  EXPECT_TRUE(player.IsShown(slot(replaced) + "/Refresh"));
  EXPECT_FALSE(player.IsShown(slot(bread) + "/Refresh"));
  EXPECT_EQ(player.Text("UIOrderCommission/TopCommonItem/Text"), "Fresh Bread for the Inn");
  EXPECT_EQ(player.Text("UIOrderCommission/NeedItem_0000/NeedItemCount"), "<color=#D9534F>30</color>/50");
  EXPECT_FALSE(player.IsShown("UIOrderCommission/WaitCommission"));
  const int places = game::Constants()->MaxOrderPoint;
  int free = 0;
  for (int i = 0; i < places; ++i) {
    const std::string item = fmt::format("UIOrderCommission/OrderItem_{:04}", i);
    EXPECT_NE(player.IsShown(item + "/Body"), player.IsShown(item + "/EmptySpot"))
        << "an order or a free place: " << item;
    free += player.IsShown(item + "/EmptySpot");
  }
  EXPECT_EQ(free, places - 2) << "the board shows its free places beside its two orders";
  player.Screenshot("orders_board");

  player.Tap(slot(replaced));
  player.WaitFor("UIOrderCommission/WaitCommission");
  EXPECT_FALSE(player.IsShown("UIOrderCommission/CommonCommission"));
  EXPECT_EQ(player.Text("UIOrderCommission/TextWaitTitle"), "A new order comes in place of the one given up");
  player.Screenshot("orders_waiting");
}

// An order that comes back is given up by its button at once; a second tap while the server has not yet answered asks
// no more.
TEST_F(Commissions, AnOrderTappedAwayTwiceInQuickSuccessionIsGivenUpOnce) {
  OfferOrders();
  SetTable<game::row::OrderCommission>(R"([{"ID": 4001, "Condition": 99, "Name": "Order_Bread",
      "Icon": "Icon_Commission_Wolves", "DeleteTime": 60, "ItemId": [1], "CommissionRepatType": 1}])");
  OpenOrders();
  player.WaitFor("UIOrderCommission/ButtonDelete");
  player.WaitForInput();
  const engine::Vec2 button = player.Reach("UIOrderCommission/ButtonDelete");
  server.Hold<proto::C2S_RemoveCommission>();
  TapAt(button);
  TapAt(button);
  server.Release();
  player.WaitFor("UIOrderCommission/WaitCommission");
  EXPECT_EQ(std::ranges::count(server.RequestNames(), "C2S_RemoveCommission"), 1);
  EXPECT_EQ(server.GetPlayer("ada").commissions(0).status(), proto::CST_REMOVE_WAIT_REFRESH);
}

// The banner of the day's double rewards passes over the castle alone, as it stands at the height of the windows' close
// buttons: one that comes while the orders are open waits for them to close.
TEST_F(Commissions, TheDoubleRewardsBannerKeepsOffAnOpenWindow) {
  OfferOrders();
  OpenOrders();
  EXPECT_FALSE(player.IsShown("UIPlayerInfo/RewardEffectRoot"));
  const int32_t count = CommissionManager::S().MultiRewardCount() == 2 ? 3 : 2;
  proto::Task_CommissionMultipleRewardCount push;
  push.set_reward_count(count);
  server.Push("ada", push);
  player.WaitUntil("the count arrives", [&] { return CommissionManager::S().MultiRewardCount() == count; });
  StepSeconds(1);
  EXPECT_FALSE(player.IsShown("UIPlayerInfo/RewardEffectRoot")) << "over the orders' close button";
  player.Tap("UIOrderCommission/Close");
  player.WaitUntilGone("UIOrderCommission");
  player.WaitFor("UIPlayerInfo/RewardEffectRoot");
  EXPECT_EQ(player.Text("UIPlayerInfo/RewardTextEffect"), fmt::format("Double reward {}/5", count));

  // A window opened over it sends it away at once.
  push.set_reward_count(count + 1);
  server.Push("ada", push);
  player.WaitUntil("the next count arrives", [&] { return CommissionManager::S().MultiRewardCount() == count + 1; });
  player.WaitFor("UIPlayerInfo/RewardEffectRoot");
  CommissionManager::S().OpenOrderCommission();
  player.WaitFor("UIOrderCommission/Close");
  Step(2);
  EXPECT_FALSE(player.IsShown("UIPlayerInfo/RewardEffectRoot"));
  player.Tap("UIOrderCommission/Close");
}

// Each slot draws the one who asks with a camera of its own, from a stage far off the map and from the other stages,
// into a picture of three pixels to each unit of the slot. A free slot's camera rests, and the stages go with the
// board.
TEST_F(Commissions, EachSlotDrawsItsGiverFromAStageOfItsOwn) {
  OfferOrders();
  OpenOrders();
  const std::string bread = fmt::format("UIOrderCommission/OrderItem_{:04}/Body/MaskImageL",
                                        engine::Preferences::GetInt(std::to_string(bread_)));
  player.WaitFor(bread);
  const auto stages = [] {
    std::vector<engine::Ref<engine::Camera>> found;
    for (const auto& camera : engine::FindComponents<engine::Camera>(engine::Search::kAll)) {
      if (camera->GetNode().Parent() && camera->GetNode().Parent()->Name() == "left_npc") found.push_back(camera);
    }
    return found;
  };
  const auto cameras = stages();
  ASSERT_EQ(std::ssize(cameras), game::Constants()->MaxOrderPoint);
  for (size_t i = 0; i < cameras.size(); ++i) {
    EXPECT_EQ(cameras[i]->GetNode().Parent()->Position(), engine::Vec3(2000.f * static_cast<float>(i + 1)));
    EXPECT_EQ(cameras[i]->far_clip, 450);
    EXPECT_EQ(cameras[i]->culling_mask, engine::LayerMask::Of({"UI3DTo2D"})) << "it sees its stage only";
  }
  EXPECT_EQ(std::ranges::count_if(cameras, [](const auto& camera) { return camera->IsEnabled(); }), 1)
      << "only the running order's giver is drawn";

  player.Screenshot("orders_board_giver");
  const engine::Vec2 size = player.Get<engine::UiRect>(bread).Size();
  const auto texture = player.Get<engine::RawImage>(bread + "/RawImageL").GetTexture();
  ASSERT_TRUE(texture);
  EXPECT_EQ(texture->Size(), engine::Int2(std::ceil(3 * size.x), std::ceil(3 * size.y)));
  const engine::Picture& drawn = std::static_pointer_cast<engine::RenderTexture>(texture)->Pixels();
  int figure = 0;
  for (int y = 0; y < drawn.size.y; ++y) {
    for (int x = 0; x < drawn.size.x; ++x) figure += drawn.At({x, y}).a > 0.5f;
  }
  EXPECT_GT(figure, drawn.size.x * drawn.size.y / 20) << "the giver stands in the picture";

  player.Tap("UIOrderCommission/Close");
  player.WaitUntilGone("UIOrderCommission");
  StepSeconds(1);
  EXPECT_TRUE(stages().empty());
}

// Each slot's order is told by its own giver: choosing one puts its title and its words in the left window.
TEST_F(Commissions, TheLeftWindowShowsTheGiverOfTheChosenOrder) {
  OfferOrders(true);
  OpenOrders();
  const auto slot = [](int64_t id) {
    return fmt::format("UIOrderCommission/OrderItem_{:04}/Body", engine::Preferences::GetInt(std::to_string(id)));
  };
  const int64_t bread = bread_, bridge = bridge_;
  player.WaitFor(slot(bridge));
  ASSERT_NE(slot(bread), slot(bridge));
  const struct {
    int64_t order;
    std::string title, words;
  } cases[] = {{bridge, "Timber for the Bridge", "Bring what I need and I will pay you well."},
               {bread, "Fresh Bread for the Inn", "Five logs for the oven, and the first loaf is yours."}};
  for (const auto& chosen : cases) {
    player.WaitUntil("the slot can be chosen", [&] {
      player.Tap(slot(chosen.order));
      return player.Text("UIOrderCommission/TopCommonItem/Text") == chosen.title;
    });
    EXPECT_EQ(player.Text("UIOrderCommission/TextDialog"), chosen.words);
    EXPECT_TRUE(player.IsShown(slot(chosen.order) + "/NormalSelect"));
    EXPECT_TRUE(player.IsShown("UIOrderCommission/CommonCommission"));
    EXPECT_FALSE(player.IsShown("UIOrderCommission/WaitCommission"));
  }
  EXPECT_FALSE(player.IsShown(slot(bridge) + "/NormalSelect")) << "only the chosen slot is marked";
}

// The commissions of the starter game name no camera shot of their own: the way to one looks at it as the camera
// stands, and closes the list.
TEST_F(Commissions, TheWayToACommissionLooksAtItWithoutAShotOfItsOwn) {
  OfferBattles();
  Enter();
  OpenList();
  std::string way;
  for (int row = 0; row < 3 && way.empty(); ++row) {
    const std::string button = fmt::format("UICommissionMain/CommissionItem_{:04}/ButtonBattlePos", row);
    if (!player.IsShown(button)) continue;
    game::ScrollTo(player.Get<engine::ScrollView>("UICommissionMain/CommonListScroll"), player.Find(button));
    StepSeconds(0.3f);
    way = button;
  }
  ASSERT_FALSE(way.empty()) << "no commission shows the way to it";
  player.Tap(way);
  player.WaitUntilGone("UICommissionMain/CommissionItem_0000");
}

// An order renewed in its place comes as another row, asked by someone else: its slot shows the new one.
TEST_F(Commissions, ARenewedOrderShowsItsNewTitleAndGiver) {
  OfferOrders();
  OpenOrders();
  const int64_t bread = bread_;
  const auto slot =
      fmt::format("UIOrderCommission/OrderItem_{:04}/Body", engine::Preferences::GetInt(std::to_string(bread)));
  player.WaitFor(slot);
  server.Seed("ada").With([bread](server::Context& context) {
    for (proto::CommissionInfo& order : *context.player.mutable_commissions()) {
      if (order.id() != bread) continue;
      order.set_config_id(4002);
      order.set_order_commission_show_id(2);
      proto::Task_CommissionStatusChange renewed;
      *renewed.mutable_info() = order;
      context.Push(renewed);
    }
  });
  player.WaitUntil("the renewed order is shown", [&] {
    player.Tap(slot);
    return player.Text("UIOrderCommission/TopCommonItem/Text") == "Timber for the Bridge";
  });
  EXPECT_EQ(player.Text("UIOrderCommission/TextDialog"), "Bring what I need and I will pay you well.");
  EXPECT_EQ(game::CommissionManager::S().GetCommission(4002)->Id(), bread);
}

TEST_F(Commissions, TheOrderBoardReadsInChinese) {
  game::UAppliaction::SetKey("languageCode", "zh");
  OfferOrders();
  OpenOrders();
  EXPECT_EQ(player.Text("UIOrderCommission/TopCommonItem/Text"), "客栈的新鲜面包");
  player.Screenshot("orders_board_zh");
}

// The two of a battle gather round the spawn's gathering point: each on its place of the formation, on the ground.
TEST_F(Commissions, TheTeamOfABattleStandsInFormationAtItsGatheringPoint) {
  SetTable<game::row::MonsterSpawn>(R"([{"ID": 1, "MapIndex": 1, "AssemblyPoint": 100, "MonsterGroup": [1],
      "SpawnWeight": [100], "MonsterStanceType": [1], "MonsterStanceNums": [400]}])");
  Enter();
  std::vector<int64_t> team;
  server.Seed("ada").With([&](server::Context& context) {
    proto::CommissionInfo& battle = *context.player.add_commissions();
    battle.set_id(context.NewId());
    battle.set_config_id(kWolves);
    battle.set_type(proto::CT_Battle_Commission);
    battle.set_status(proto::CST_Doing);
    battle.set_spawn_id(1);
    battle.set_start_time(context.now);
    battle.set_end_time(context.now + 600'000);
    for (const proto::RiskerInfo& risker : context.player.riskers()) battle.add_risker_id(risker.risker_id());
    team.assign(battle.risker_id().begin(), battle.risker_id().end());
  });
  CommissionManager::S().QueryCommissions(proto::GET_NONE);
  player.WaitUntil("the battle is known",
                   [&] { return bool(CommissionManager::S().GetCommissionByRisker(team.at(0))); });
  const auto battle = CommissionManager::S().GetCommissionByRisker(team.at(0));
  using game::BattleCommissionController;
  const engine::Vec3 gathering{28.5f, -1.3f, 102};
  const std::vector<engine::Vec3> offsets = BattleCommissionController::StandPos();
  std::multiset<int> slots;
  for (const int64_t id : team) {
    const engine::Vec3 place = BattleCommissionController::GetStandPos(*battle, id);
    const auto slot = std::ranges::find_if(
        offsets, [&](engine::Vec3 offset) { return glm::distance(place, gathering + offset) < 0.01f; });
    ASSERT_NE(slot, offsets.end()) << id;
    slots.insert(static_cast<int>(slot - offsets.begin()));
  }
  ASSERT_GT(team.size(), offsets.size());
  for (int slot = 1; slot < std::ssize(offsets); ++slot) EXPECT_EQ(slots.count(slot), 1) << slot;
  EXPECT_EQ(slots.count(0), team.size() - offsets.size() + 1) << "those beyond five stand with the first";
  EXPECT_LT(glm::distance(BattleCommissionController::GetStandPos(*battle, 424242), gathering), 0.01f);
}

}  // namespace
}  // namespace test
