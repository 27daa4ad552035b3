/*
 * Plays the commission windows through taps and drags, and checks both what they show and what the
 * server is asked for and keeps. Tables and the player are prepared on the server first, then the
 * castle is entered, then a window is opened and a team or an order is sent. The battle tests
 * reach the detail window through the castle's list, while the labour tests put in a table of one
 * row and hand its commission to the window directly. The order tests have a fixture of their own,
 * which places a single unfinished order on the board.
 */
#include <gmock/gmock.h>

#include "engine/canvas/controls/slider.h"
#include "engine/canvas/ui_rect.h"
#include "engine/platform/preferences.h"
#include "engine/platform/screen.h"
#include "engine/render/renderers/renderer.h"
#include "engine/scene/scenes.h"
#include "game/commission/commission_info_data.h"
#include "game/commission/commission_manager.h"
#include "game/commission/windows/ui_entrust_detail.h"
#include "game/config/tables/rows/commission_rows.h"
#include "game/data/models/risker_info_data.h"
#include "game/data/player_data_manager.h"
#include "game/ui/uui_manager.h"
#include "server/rule.h"
#include "server/rules/economy/goods.h"
#include "support/game/journey.h"

namespace test {
namespace {

// The unnamed namespaces further down reopen this one, so the order tests use these constants too.
constexpr int32_t kCommissionFeature = 13, kWolves = 1001;

// The wolves on offer, and the two fighters of a new city to send against them.
class CommissionTeam : public Journey {
 protected:
  // Tests that need a labour commission call SetTable again with a row of their own, before Enter,
  // and that replaces this empty table.
  CommissionTeam() { SetTable<game::row::LabourCommission>("[]"); }

  void Enter() {
    // The feature is given before the castle is entered, because OpenWolves goes through the
    // castle's commission button.
    server.Seed("ada").Feature(kCommissionFeature);
    player.EnterCastle("ada");
  }

  // Must start from the castle with no window open, and counts on the wolves being the first row
  // of the list. The wait is for the third place of the team, number 0002, so that all three are
  // there before a drag aims at one.
  void OpenWolves() {
    player.Tap("UICastle/BtnFuncCommissior");
    player.WaitFor("UICommissionMain/CommissionItem_0000/ButtonReceive");
    player.Tap("UICommissionMain/CommissionItem_0000/ButtonReceive");
    player.WaitFor("UIEntrustDetail/TeamItem_0002");
    player.WaitForInput();
  }

  // Drags the candidate up into that place of the team.
  void DragIntoTeam(int candidate, int place) {
    // The target is worked out anew for each drag from the place's box on the screen, so it stays
    // right after a change of screen size. Numbers are padded to four digits: place 2 is
    // TeamItem_0002.
    const engine::Vec2 to =
        player.Get<engine::UiRect>(fmt::format("UIEntrustDetail/TeamItem_{:04}", place)).ScreenBox().Center();
    player.DragTo(fmt::format("UIEntrustDetail/RiskerItem_{:04}/Figure", candidate), to);
    // Property shows that the place is filled. When somebody stood there before the drag it may be
    // showing already, so this wait alone does not prove that an exchange is done.
    player.WaitFor(fmt::format("UIEntrustDetail/TeamItem_{:04}/Property", place));
  }

  // Gives a copy of what the server has saved, or an empty commission when the wolves are not
  // there.
  proto::CommissionInfo Wolves() {
    const server::Player saved = server.GetPlayer("ada");
    for (const auto& each : saved.commissions()) {
      if (each.config_id() == kWolves) return each;
    }
    return {};
  }
};

TEST_F(CommissionTeam, TwoFightersDraggedIntoTheTeamSetOutAndTheServerHoldsThemBusy) {
  Enter();
  OpenWolves();
  // Places are numbered from 0, so three places end at 0002 and 0003 must be missing.
  EXPECT_FALSE(player.IsShown("UIEntrustDetail/TeamItem_0003")) << "three go against the wolves";
  EXPECT_TRUE(player.IsShown("UIEntrustDetail/TeamItem_0000/Empty"));
  EXPECT_TRUE(player.IsShown("UIEntrustDetail/RiskerItem_0001")) << "the lead and the archer";
  EXPECT_FALSE(player.IsShown("UIEntrustDetail/ExpectTip")) << "nobody chosen yet";
  player.Screenshot("commission_detail_empty");

  DragIntoTeam(0, 0);
  EXPECT_TRUE(player.IsShown("UIEntrustDetail/RiskerItem_0000/Check"));
  EXPECT_TRUE(player.IsShown("UIEntrustDetail/ExpectTip"));
  // The second fighter goes to the third place and leaves the middle one empty, so that the
  // request can show whether places are kept or closed up.
  DragIntoTeam(1, 2);
  player.Screenshot("commission_detail_team");

  player.Tap("UIEntrustDetail/BtnStart");
  if (player.IsShown("UUIMessageBox/Bt_OK")) player.Tap("UUIMessageBox/Bt_OK");  // a weak team asks first
  player.WaitUntil("the start is asked for", [&] { return server.Requests<proto::C2S_StartCommission>().size() == 1; });
  const proto::C2S_StartCommission sent = server.Requests<proto::C2S_StartCommission>().at(0);
  // The request has five ids whatever the size of the team, with 0 for a place without a fighter.
  // Here they are first fighter, 0, second fighter, 0, 0.
  ASSERT_EQ(sent.risker_ids_size(), 5);
  EXPECT_NE(sent.risker_ids(0), 0);
  EXPECT_EQ(sent.risker_ids(1), 0) << "an empty place";
  EXPECT_NE(sent.risker_ids(2), 0);
  EXPECT_EQ(sent.risker_ids(3), 0);
  EXPECT_EQ(sent.risker_ids(4), 0);
  player.WaitUntil("the wolves are under way", [&] { return Wolves().status() == proto::CST_Doing; });
  const proto::CommissionInfo wolves = Wolves();
  // The server keeps only the two real ids and drops the zeros of the request.
  ASSERT_EQ(wolves.risker_id_size(), 2);
  EXPECT_EQ(wolves.end_time(), 0) << "the fight's clock waits for the team to gather";
  const server::Player saved = server.GetPlayer("ada");
  for (const int64_t id : wolves.risker_id()) {
    // The adventurers are marked busy in their own records, apart from the commission that lists
    // them.
    EXPECT_EQ(RecordOf(saved.riskers(), &proto::RiskerInfo::risker_id, id).big_state(), proto::RBST_COMMISSION);
  }
  player.WaitForText("The team sets out!");
  player.Screenshot("commission_detail_departure");
  // Nothing is tapped here: the window closes by itself once the departure has played.
  player.WaitUntilGone("UIEntrustDetail");
  player.WaitFor("UICommissionMain/CommissionItem_0000/ButtonBattlePos");
}

// A candidate let go over a place that is taken stands there instead of the one who stood there.
TEST_F(CommissionTeam, ACandidateDroppedOnATakenPlaceTakesItFromTheOneThere) {
  Enter();
  OpenWolves();
  DragIntoTeam(0, 0);
  // Both drags aim at place 0, and the second candidate arrives while the first still stands
  // there.
  DragIntoTeam(1, 0);
  // The first candidate's mark is waited for because the drag's own wait can end before the
  // exchange. Its going shows that the one replaced is free again.
  player.WaitUntilGone("UIEntrustDetail/RiskerItem_0000/Check");
  EXPECT_TRUE(player.IsShown("UIEntrustDetail/RiskerItem_0001/Check"));
  // The other two places stay empty, so the one replaced was not moved along to the next place.
  EXPECT_TRUE(player.IsShown("UIEntrustDetail/TeamItem_0001/Empty"));
  EXPECT_TRUE(player.IsShown("UIEntrustDetail/TeamItem_0002/Empty"));
}

// A start that the server refuses ends the departure, and the team can be sent again.
TEST_F(CommissionTeam, ARefusedStartShowsTheTeamAgain) {
  Enter();
  OpenWolves();
  DragIntoTeam(0, 0);
  // The refusal is set up before the tap, since it applies to the next start that reaches the
  // server.
  server.RefuseNext<proto::C2S_StartCommission>();
  player.Tap("UIEntrustDetail/BtnStart");
  if (player.IsShown("UUIMessageBox/Bt_OK")) player.Tap("UUIMessageBox/Bt_OK");
  // A refused request is counted like any other, so this shows that the server was asked, not that
  // it agreed.
  player.WaitUntil("the start is refused", [&] { return server.Requests<proto::C2S_StartCommission>().size() == 1; });
  player.WaitFor("UIEntrustDetail/CenterPanel");
  EXPECT_TRUE(player.IsShown("UIEntrustDetail/BottomPanel"));
  EXPECT_FALSE(player.IsShown("UIEntrustDetail/Departure"));
  EXPECT_TRUE(player.IsShown("UIEntrustDetail/TeamItem_0000/Property")) << "the team as it was";
  // The window's own times for the departure are added up, with a second to spare. A departure
  // still running after the refusal would have closed the window by then.
  StepSeconds(game::UIEntrustDetail::scaleTime + game::UIEntrustDetail::delayTime + game::UIEntrustDetail::moveTime +
              1);
  EXPECT_TRUE(player.IsShown("UIEntrustDetail/CenterPanel")) << "the window stays";
  EXPECT_EQ(Wolves().status(), proto::CST_None);
  // The refusal is expected to log exactly one error, and TakeErrors takes it out of the log.
  EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("S2C_StartCommission")));
}

// The window at the two sizes, in both languages.
TEST_F(CommissionTeam, TheDetailWindowReadsInBothLanguagesAtEverySize) {
  Enter();
  for (const char* language : {"en", "zh"}) {
    // The language is stored before the restart, so that the game comes up in it.
    game::UAppliaction::SetKey("languageCode", language);
    player.Restart();
    for (const engine::Int2 size : {engine::Int2(1136, 640), engine::Int2(2560, 1080)}) {
      engine::Screen::SetSize(size);
      OpenWolves();
      DragIntoTeam(0, 0);
      player.Screenshot(fmt::format("commission_detail_{}_{}", language, size.x));
      // Both windows are closed again because OpenWolves begins at the castle's button, and the
      // next size starts from there.
      player.Tap("UIEntrustDetail/Close");
      player.WaitUntilGone("UIEntrustDetail");
      player.Tap("UICommissionMain/Close");
      player.WaitUntilGone("UICommissionMain");
      StepSeconds(1);
    }
    // The default size is put back before the next language restarts the game, and so that the
    // last size does not outlive the test.
    engine::Screen::SetSize(engine::Screen::kDefaultSize);
  }
}

// A celebration, which one adventurer is certain to win: the bar fills to its rate over a second and then shines;
// without the adventurer the rate is gone, and so is its light.
TEST_F(CommissionTeam, TheRateBarFillsToTheRateAndShinesAtACertainSuccess) {
  SetTable<game::row::LabourCommission>(R"([{"ID": 1, "Type": 3, "Name": "Commission_Harvest", "BaseTime": 60,
                                             "BasePeopleNum": 2, "CommissionQuality": 1}])");
  Enter();
  // The manager is asked only after Enter, when the game has its commissions; 1 is the ID of the
  // row put in above.
  const auto fair = game::CommissionManager::S().GetCommission(1);
  ASSERT_TRUE(fair);
  // The window is created directly and given its commission after it is shown, without going
  // through the list.
  const engine::Ref<game::UIEntrustDetail> window = game::UUIManager::S().TryToCreateWindow<game::UIEntrustDetail>();
  window->ShowAsNavigationWindow(true, true);
  window->SetCommissionData(fair);
  player.WaitFor("UIEntrustDetail/TeamItem_0001");
  player.WaitForInput();
  EXPECT_FALSE(player.IsShown("UIEntrustDetail/SuccessPanel")) << "nobody chosen";
  DragIntoTeam(0, 0);
  EXPECT_EQ(player.Text("UIEntrustDetail/TextSuccess"), "100.0%");
  // The slider is looked up at each call, so every check reads the value of that moment.
  const auto bar = [&] { return player.Get<engine::Slider>("UIEntrustDetail/SuccessBar").Value(); };
  // Halfway through the second of filling the bar should be near 0.5. The bounds of 0.2 and 0.8
  // leave room for the time that the drag's wait has already used.
  StepSeconds(0.5);
  EXPECT_GT(bar(), 0.2f);
  EXPECT_LT(bar(), 0.8f) << "still filling";
  EXPECT_FALSE(player.IsShown("UIEntrustDetail/WeiTuoEffect_UI_GaoShenglv"));
  // With the half second before, at least a second and a half has passed, more than the filling
  // takes.
  StepSeconds(1);
  EXPECT_FLOAT_EQ(bar(), 1);
  EXPECT_TRUE(player.IsShown("UIEntrustDetail/WeiTuoEffect_UI_GaoShenglv"));
  player.Screenshot("commission_rate_certain");

  // The team is emptied through the window's own methods rather than by a drag: ClearRisker first,
  // then UpdateSelectedRisker, after which the panel goes.
  window->ClearRisker();
  window->UpdateSelectedRisker();
  player.WaitUntilGone("UIEntrustDetail/SuccessPanel");
  // Another half second gives a light that comes late the time to show itself. Neither the high
  // nor the low one may appear without a team.
  StepSeconds(0.5);
  EXPECT_FALSE(player.IsShown("UIEntrustDetail/WeiTuoEffect_UI_GaoShenglv"));
  EXPECT_FALSE(player.IsShown("UIEntrustDetail/WeiTuoEffect_UI_DiShenglv"));
}

// A commission that asks for a job offers only the adventurers of that job.
TEST_F(CommissionTeam, ACommissionThatAsksForAJobOffersOnlyThatJob) {
  // The labour row below names this row by its ID in LabourCommissionPick. The 2 in ConditionNum
  // is the career that the adventurers are counted by further down.
  SetTable<game::row::LabourCommissionPick>(R"([{"ID": 1, "LabourCommissionCondition": 1, "ConditionNum": [2]}])");
  SetTable<game::row::LabourCommission>(R"([{"ID": 1, "Type": 3, "Name": "Commission_Harvest", "BaseTime": 60,
                                             "BasePeopleNum": 1, "CommissionQuality": 1, "LabourCommissionPick": 1}])");
  Enter();
  const auto fair = game::CommissionManager::S().GetCommission(1);
  ASSERT_TRUE(fair);
  ASSERT_TRUE(fair->IsJobLimit());
  const auto life = game::PlayerDataManager::S().AllLifeRisker();
  const auto of_the_job = std::ranges::count_if(life, [&](const auto& risker) { return risker->Info().career() == 2; });
  // The city needs some adventurers of the job and some of another. With none or with all of them,
  // the length of the list would prove nothing about the choice.
  ASSERT_GT(of_the_job, 0);
  ASSERT_LT(of_the_job, std::ssize(life)) << "some of another job";
  const engine::Ref<game::UIEntrustDetail> window = game::UUIManager::S().TryToCreateWindow<game::UIEntrustDetail>();
  window->ShowAsNavigationWindow(true, true);
  window->SetCommissionData(fair);
  player.WaitFor("UIEntrustDetail/TeamItem_0000");
  // Cards are numbered from 0, so a job with three adventurers must show card 0002 and not 0003.
  EXPECT_TRUE(player.IsShown(fmt::format("UIEntrustDetail/RiskerItem_{:04}", of_the_job - 1)));
  EXPECT_FALSE(player.IsShown(fmt::format("UIEntrustDetail/RiskerItem_{:04}", of_the_job)));
}

// Repairs whose two places each ask for an ability of their own: the first place is selected, a dragged adventurer
// fills it and shows how much of what it asks it brings, and the selection moves on to the second place.
TEST_F(CommissionTeam, EachPlaceOfARepairAsksItsOwnAbilityAndTheSelectionMovesOn) {
  // TargetNum is read in pairs, one pair to a place: 200 with 12 for the first and 202 with 10 for
  // the second. The 12 and the 10 are the amounts the places show. The labour row points here
  // through its LaburCommissionID of 9.
  SetTable<game::row::LabourCommissionTarget>(R"([{"ID": 9, "LabourTargetType": 2, "TargetNum": [200, 12, 202, 10],
                                                   "MaxWinRate": [100000]}])");
  SetTable<game::row::LabourCommission>(
      R"([{"ID": 1, "Type": 2, "Name": "Commission_Repairs", "Desc": "Commission_Repairs_Desc", "BaseTime": 60,
                                             "BasePeopleNum": 2, "CommissionQuality": 1, "LaburCommissionID": 9}])");
  Enter();
  const auto repairs = game::CommissionManager::S().GetCommission(1);
  ASSERT_TRUE(repairs);
  ASSERT_TRUE(repairs->IsMultiCapacity());
  const engine::Ref<game::UIEntrustDetail> window = game::UUIManager::S().TryToCreateWindow<game::UIEntrustDetail>();
  window->ShowAsNavigationWindow(true, true);
  window->SetCommissionData(repairs);
  player.WaitFor("UIEntrustDetail/LifeMultiItem_0001");
  player.WaitForInput();
  // These places take over from the usual team panel, so DragIntoTeam, which looks for a TeamItem,
  // cannot be used in this test.
  EXPECT_FALSE(player.IsShown("UIEntrustDetail/Team"));
  EXPECT_EQ(player.Text("UIEntrustDetail/LifeMultiItem_0000/TextCapacity"), "12");
  EXPECT_EQ(player.Text("UIEntrustDetail/LifeMultiItem_0001/TextCapacity"), "10");
  // Check has two meanings in this window: on a place it marks the one selected, on an
  // adventurer's card it marks one already chosen.
  EXPECT_TRUE(player.IsShown("UIEntrustDetail/LifeMultiItem_0000/Check"));
  EXPECT_TRUE(player.IsShown("UIEntrustDetail/LifeMultiItem_0000/WeiTuoEffect_UI_XuanZhong"));
  EXPECT_FALSE(player.IsShown("UIEntrustDetail/LifeMultiItem_0001/Check"));

  const engine::Vec2 to = player.Get<engine::UiRect>("UIEntrustDetail/LifeMultiItem_0000").ScreenBox().Center();
  player.DragTo("UIEntrustDetail/RiskerItem_0000/Figure", to);
  // The fighter's place is full when its Empty sign goes; the short step after it lets the bar
  // begin to move.
  player.WaitUntilGone("UIEntrustDetail/LifeMultiItem_0000/Empty");
  StepSeconds(0.2);
  EXPECT_GT(player.Get<engine::Slider>("UIEntrustDetail/LifeMultiItem_0000/CapacityBar").Value(), 0.f);
  EXPECT_TRUE(player.IsShown("UIEntrustDetail/LifeMultiItem_0001/Check")) << "on to the next place";
  EXPECT_FALSE(player.IsShown("UIEntrustDetail/LifeMultiItem_0000/Check"));
  EXPECT_FALSE(player.IsShown("UIEntrustDetail/LifeMultiItem_0000/WeiTuoEffect_UI_XuanZhong"));
  player.Screenshot("commission_detail_places_of_their_own");

  // A tap selects a place again, and the list is drawn up for what it asks.
  player.Tap("UIEntrustDetail/LifeMultiItem_0000/IconCapacity");
  player.WaitFor("UIEntrustDetail/LifeMultiItem_0000/Check");
  EXPECT_FALSE(player.IsShown("UIEntrustDetail/LifeMultiItem_0001/Check"));
  EXPECT_TRUE(player.IsShown("UIEntrustDetail/RiskerItem_0000/Check")) << "the chosen one stays chosen";
}

// A harvest asks the whole team for one amount of an ability: the panel says how much, and its bar fills with what the
// chosen bring.
TEST_F(CommissionTeam, AHarvestShowsWhatTheWholeTeamMustBringAndHowMuchItDoes) {
  // Target row 3001 is not put in here, so the 20 expected below comes from the table already
  // loaded.
  SetTable<game::row::LabourCommission>(R"([{"ID": 1, "Type": 2, "Name": "Commission_Harvest",
      "Desc": "Commission_Harvest_Desc", "BaseTime": 60, "BasePeopleNum": 2, "CommissionQuality": 1,
      "LaburCommissionID": 3001}])");
  Enter();
  const auto harvest = game::CommissionManager::S().GetCommission(1);
  ASSERT_TRUE(harvest);
  ASSERT_TRUE(harvest->IsTotalCapacity());
  const engine::Ref<game::UIEntrustDetail> window = game::UUIManager::S().TryToCreateWindow<game::UIEntrustDetail>();
  window->ShowAsNavigationWindow(true, true);
  window->SetCommissionData(harvest);
  player.WaitFor("UIEntrustDetail/TotalPanel");
  player.WaitForInput();
  EXPECT_EQ(player.Text("UIEntrustDetail/TextTotalCapacity"), "20");
  EXPECT_FALSE(player.IsShown("UIEntrustDetail/AdditionPanel"));
  EXPECT_FALSE(player.IsShown("UIEntrustDetail/CelebrationPanel"));
  EXPECT_EQ(player.Text("UIEntrustDetail/TextListHint"), "Drag adventurers up into the team.")
      << "a labour team takes workers, not fighters";
  const auto bar = [&] { return player.Get<engine::Slider>("UIEntrustDetail/TotalBar").Value(); };
  // With nobody chosen the bar stands at exactly 0, so anything above it after the drag was
  // brought by the adventurer.
  EXPECT_EQ(bar(), 0.f);
  DragIntoTeam(0, 0);
  EXPECT_GT(bar(), 0.f);
  // The place is compared with the card and not with a fixed number, so the test holds whatever
  // the first adventurer can do.
  EXPECT_EQ(player.Text("UIEntrustDetail/TeamItem_0000/TextPower"),
            player.Text("UIEntrustDetail/RiskerItem_0000/TextPower"))
      << "the place shows the ability asked for, as the card does";
  player.Screenshot("commission_detail_harvest");
}

// A rate counts thousandths of a percent and is rounded to one decimal: 33'300 gives 33.3%, and
// 99'999, which is 99.999, rounds up to 100.0%. A rate just short of certain therefore reads the
// same as a certain one.
TEST(CommissionRates, ReadInTenthsOfAPercent) {
  const struct {
    int32_t rate;
    std::string_view text;
  } cases[] = {{100'000, "100.0%"}, {0, "0.0%"}, {33'300, "33.3%"}, {99'999, "100.0%"}, {500, "0.5%"}};
  for (const auto& [rate, text] : cases) EXPECT_EQ(game::UIEntrustDetail::RateText(rate), text) << rate;
}

}  // namespace
}  // namespace test

namespace test {
namespace {

// kBread is the ID of the order row the fixture puts in, and kWood the item that the order asks
// for.
constexpr int32_t kOrderFeature = 177, kWood = 101, kBread = 4001;

class OrderBoard : public Journey {
 protected:
  // One order on the board, wanting eight wood of a city that has five. The board takes no other by itself.
  OrderBoard() {
    SetTable<game::row::LabourCommission>("[]");
    // The times in this row are 60, which the test of the next order outlasts by stepping 61
    // seconds.
    SetTable<game::row::OrderCommission>(R"([{"ID": 4001, "Condition": 99, "Name": "Order_Bread",
        "Icon": "Icon_Commission_Wolves", "DeleteTime": 60, "RepatTime": 60, "ItemId": [1]}])");
    server.Seed("ada").Feature(kCommissionFeature).Feature(kOrderFeature).Item(kWood, 5).Diamonds(100);
    // Captures this to keep the id that the server gives out; bread_ is 0 until the lambda has
    // run.
    server.Seed("ada").With([this](server::Context& context) {
      proto::CommissionInfo& order = *context.player.add_commissions();
      order.set_id(context.NewId());
      order.set_config_id(kBread);
      order.set_type(proto::CT_Order_Commission);
      order.set_status(proto::CST_Doing);
      order.set_order_commission_show_id(1);
      order.set_reward_gold(80);
      proto::CommissionDropItem& wood = *order.add_need_items();
      wood.set_config_id(kWood);
      wood.set_count(8);
      bread_ = order.id();
    });
  }

  // Looks the order up by its own id and not by its row, because the order that follows appears
  // under the same id.
  proto::CommissionInfo Bread() {
    return RecordOf(server.GetPlayer("ada").commissions(), &proto::CommissionInfo::id, bread_);
  }

  int64_t bread_ = 0;
};

// The order short of three wood is paid for in diamonds: one purchase, then the claim; its place shows the wait, and
// another order comes to it when the wait is over.
TEST_F(OrderBoard, AnOrderShortOfWoodIsPaidInDiamondsAndAnotherTakesItsPlace) {
  player.EnterCastle("ada");
  // The order button may be out of sight in the castle, and BtnNav brings it out; when it is
  // already shown that tap is left out.
  if (!player.IsShown("UICastle/BtnFuncOrder")) player.Tap("UICastle/BtnNav");
  player.Tap("UICastle/BtnFuncOrder");
  player.WaitFor("UIOrderCommission/CommonCommission");
  // What the city has is coloured because it falls short of what is wanted: 5 of 8.
  EXPECT_EQ(player.Text("UIOrderCommission/NeedItem_0000/NeedItemCount"), "<color=#D9534F>5</color>/8");
  player.Screenshot("orders_short_of_wood");
  player.Tap("UIOrderCommission/ButtonCommit");
  player.WaitFor("UUIAssetNotEnoughTip/BtnSure");
  EXPECT_EQ(player.Text("UUIAssetNotEnoughTip/ContentNum"), "3");
  player.Tap("UUIAssetNotEnoughTip/BtnSure");
  player.WaitUntil("the order is delivered", [&] { return Bread().status() == proto::CST_SUCCESS_WAIT_REFRESH; });
  const auto purchases = server.Requests<proto::C2S_DiamondBuyItem>();
  // Only the missing three are bought, 8 less 5, and in a single purchase.
  ASSERT_EQ(purchases.size(), 1);
  EXPECT_EQ(purchases[0].item_id(0), kWood);
  EXPECT_EQ(purchases[0].count(0), 3);
  ASSERT_EQ(server.Requests<proto::C2S_RewardCommission>().size(), 1);
  const std::vector<std::string> names = server.RequestNames();
  // Both names are looked for in the one list of requests, so their positions can be compared. The
  // counts checked above make sure that neither search runs to the end.
  const auto bought = std::ranges::find(names, "C2S_DiamondBuyItem");
  const auto claimed = std::ranges::find(names, "C2S_RewardCommission");
  EXPECT_LT(bought - names.begin(), claimed - names.begin()) << "the purchase, then the claim";
  // Five in store and three bought, less the eight delivered, leave none.
  EXPECT_EQ(server::CountOf(server.GetPlayer("ada"), kWood), 0);

  // The place on the board is kept in the preferences under the order's id. It need not be the
  // first, so the path is built from the stored number.
  const std::string slot =
      fmt::format("UIOrderCommission/OrderItem_{:04}/Body", engine::Preferences::GetInt(std::to_string(bread_)));
  player.WaitFor(slot + "/Refresh");
  player.Screenshot("orders_waiting_for_the_next");
  StepSeconds(61);
  player.WaitUntil("a new order", [&] { return Bread().status() == proto::CST_Doing; });
  player.WaitUntilGone(slot + "/Refresh");
  EXPECT_TRUE(player.IsShown(slot));
  player.Screenshot("orders_the_next");
}

// Shown by name, as the window manager can show any window: the commissions that ended while the player was away.
TEST_F(CommissionTeam, TheOfflineReportListsWhatEndedMeanwhileAndClaimsItByRowAndAllAtOnce) {
  constexpr int32_t kBandits = 1002;
  server.Seed("ada").With([](server::Context& context) {
    // The return type is written out because a lambda left to deduce it would return a copy
    // instead of the stored commission.
    const auto add = [&](int32_t row, proto::CommissionStatusType status) -> proto::CommissionInfo& {
      proto::CommissionInfo& commission = *context.player.add_commissions();
      commission.set_id(context.NewId());
      commission.set_config_id(row);
      commission.set_type(proto::CT_Battle_Commission);
      commission.set_status(status);
      commission.set_on_off_line_status(proto::OffLineStatus);
      commission.set_spawn_id(context.tables.GetConfigByID<game::row::BattleCommission>(row)->MonsterSpawn);
      commission.set_reward_gold(200);
      commission.set_reward_exp(20);
      commission.set_reward_risker_exp(30);
      // The team begins with an empty place, and the loop fills up to three entries, so two
      // adventurers follow the 0.
      commission.add_risker_id(0);
      for (const proto::RiskerInfo& risker : context.player.riskers()) {
        if (commission.risker_id_size() < 3) commission.add_risker_id(risker.risker_id());
      }
      commission.add_risker_exp(30);  // shorter than the team
      return commission;
    };
    // The order of these two calls is the order of the report's rows: the wolves are 0000 and the
    // bandits 0001.
    add(kWolves, proto::CST_SUCCESS_NotReward);
    add(kBandits, proto::CST_FAIL_NotReward);
  });
  Enter();
  const auto open = [&] {
    game::UUIManager::S().TryToCreateWindowByName("UICommissionOfflineReport")->ShowAsNavigationWindow();
    // The last adventurer of the last row is waited for, so the whole list is there when the
    // checks begin.
    player.WaitFor("UICommissionOfflineReport/CommissionItem_0001/RiskerItem_0001");
  };
  open();
  const std::string won = "UICommissionOfflineReport/CommissionItem_0000",
                    lost = "UICommissionOfflineReport/CommissionItem_0001";
  EXPECT_TRUE(player.IsShown(won + "/BgSuccess"));
  EXPECT_FALSE(player.IsShown(won + "/BgFail"));
  EXPECT_EQ(player.Text(won + "/TextRewardGold"), "200");
  EXPECT_EQ(player.Text(won + "/RiskerItem_0000/TextEXPGet"), "EXP+30");
  EXPECT_FALSE(player.IsShown(won + "/RiskerItem_0002")) << "the empty place has no row";
  EXPECT_TRUE(player.IsShown(lost + "/BgFail"));
  // Both were given the same rewards, yet the lost one shows half the gold, 100 for 200, and 20
  // experience where the won one shows 30.
  EXPECT_EQ(player.Text(lost + "/TextRewardGold"), "100") << "what a loss pays";
  EXPECT_EQ(player.Text(lost + "/RiskerItem_0000/TextEXPGet"), "EXP+20");
  EXPECT_TRUE(player.IsShown("UICommissionOfflineReport/BtnOneReward"));
  player.Screenshot("commission_offline_report");

  player.Tap(won + "/BtnReward");
  // A claimed row leaves the list and the rest move up, so it is the second path that disappears.
  // From here on the path named won leads to the bandits, as the name below confirms.
  player.WaitUntilGone(lost);
  EXPECT_EQ(player.Text(won + "/TextComissionName"), "Bandits on the Toll Road");
  player.Tap("UICommissionOfflineReport/BtnOneReward");
  player.WaitUntilGone(won);
  // The row's own button sends a different request, so only the claim of everything is counted
  // here.
  EXPECT_EQ(server.Requests<proto::C2S_OneKeyRewardCommission>().size(), 1);
  EXPECT_EQ(RecordOf(server.GetPlayer("ada").commissions(), &proto::CommissionInfo::config_id, kBandits).status(),
            proto::CST_FAIL);
}

// Tapped in the castle, an adventurer is followed by the panel that names it.
TEST_F(CommissionTeam, TappingAnAdventurerShowsTheFollowPanel) {
  Enter();
  // The adventurer is found by the id the server gave it, and the tap falls on the figure in the
  // castle, not on a button.
  player.TapRisker(server.Seed("ada").RiskerId(kLead));
  player.WaitFor("UIRiskerMonsterFightInfo/TxtName");
  EXPECT_FALSE(player.Text("UIRiskerMonsterFightInfo/TxtName").empty());
  EXPECT_FALSE(player.Text("UIRiskerMonsterFightInfo/TxtStatus").empty());
  player.Screenshot("follow_panel");
}

}  // namespace
}  // namespace test

namespace test {
namespace {

// The list with its rows, the order board, the report of what ended meanwhile and the follow panel, in both languages
// at the two sizes.
TEST_F(OrderBoard, TheCommissionWindowsReadInBothLanguagesAtEverySize) {
  server.Seed("ada").With([](server::Context& context) {
    proto::CommissionInfo& won = *context.player.add_commissions();
    won.set_id(context.NewId());
    won.set_config_id(kWolves);
    won.set_type(proto::CT_Battle_Commission);
    won.set_spawn_id(context.tables.GetConfigByID<game::row::BattleCommission>(kWolves)->MonsterSpawn);
    won.set_status(proto::CST_SUCCESS_NotReward);
    won.set_on_off_line_status(proto::OffLineStatus);
    won.set_reward_gold(200);
    // One adventurer is enough to give the report's row an entry to wait for.
    won.add_risker_id(context.player.riskers(0).risker_id());
  });
  const int64_t lead = server.Seed("ada").RiskerId(kLead);
  for (const char* language : {"en", "zh"}) {
    game::UAppliaction::SetKey("languageCode", language);
    // The first language enters the castle, and the second restarts the game that is already
    // there. Either way the language is set beforehand.
    if (std::string_view(language) == "en") {
      player.EnterCastle("ada");
    } else {
      player.Restart();
    }
    for (const engine::Int2 size : {engine::Int2(1136, 640), engine::Int2(2560, 1080)}) {
      // Four passes run through the same checks, and the trace tells which language and width a
      // failure belongs to.
      SCOPED_TRACE(fmt::format("{} {}", language, size.x));
      engine::Screen::SetSize(size);
      StepSeconds(1);
      const std::string suffix = fmt::format("{}_{}", language, size.x);
      player.Tap("UICastle/BtnFuncCommissior");
      player.WaitFor("UICommissionMain/CommissionItem_0000");
      player.Screenshot("commission_list_" + suffix);
      player.Tap("UICommissionMain/Close");
      player.WaitUntilGone("UICommissionMain");
      StepSeconds(1);

      if (!player.IsShown("UICastle/BtnFuncOrder")) player.Tap("UICastle/BtnNav");
      player.Tap("UICastle/BtnFuncOrder");
      player.WaitFor("UIOrderCommission/CommonCommission");
      player.Screenshot("order_board_" + suffix);
      player.Tap("UIOrderCommission/Close");
      player.WaitUntilGone("UIOrderCommission");
      StepSeconds(1);

      // The report is closed without a claim, so the won commission is still there to be listed in
      // each later pass.
      game::UUIManager::S().TryToCreateWindowByName("UICommissionOfflineReport")->ShowAsNavigationWindow();
      player.WaitFor("UICommissionOfflineReport/CommissionItem_0000/RiskerItem_0000");
      player.Screenshot("commission_offline_report_" + suffix);
      player.Tap("UICommissionOfflineReport/Close");
      player.WaitUntilGone("UICommissionOfflineReport");
      StepSeconds(1);

      player.TapRisker(lead);
      player.WaitFor("UIRiskerMonsterFightInfo/TxtName");
      player.Screenshot("follow_panel_" + suffix);
      // Nothing stands between the camera and the adventurer here: the buildings beside it are drawn as they are.
      int see_through = 0;
      // Every material on every renderer is looked at, and empty entries or ones without a shader
      // are passed over.
      for (const auto& renderer : engine::FindComponents<engine::Renderer>()) {
        see_through += std::ranges::count_if(renderer->SharedMaterials(), [](const auto& material) {
          return material && material->shader && material->shader->Name() == "Game/XRayLight";
        });
      }
      EXPECT_EQ(see_through, 0);
      // The panel is hidden by name, so that the next pass has to bring it up again with its own
      // tap.
      game::UUIManager::S().TryToHideWindow("UIRiskerMonsterFightInfo");
      player.WaitUntilGone("UIRiskerMonsterFightInfo");
    }
    engine::Screen::SetSize(engine::Screen::kDefaultSize);
  }
}

}  // namespace
}  // namespace test
