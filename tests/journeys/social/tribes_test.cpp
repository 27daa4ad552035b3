/*
 * Plays the tribe window end to end against a test server: an order's friendship arrives, a
 * level's reward is claimed, a locked tribe is shown, and the texts are checked in two languages
 * and two screen sizes. The Tribes fixture fills the commission tables and seeds the player before
 * a test enters the castle; the tests then hold what the window says against the server's own
 * record. The last test runs without a fixture and checks how one level's row becomes a list of
 * rewards.
 */
#include "engine/canvas/controls/slider.h"
#include "engine/platform/screen.h"
#include "game/commission/windows/orders/ui_tribe.h"
#include "game/config/tables/rows/commission_rows.h"
#include "game/core/app/u_appliaction.h"
#include "game/ui/uui_manager.h"
#include "server/rule.h"
#include "server/rules/economy/goods.h"
#include "support/game/journey.h"

namespace test {
namespace {

// Tribe ids start at 1 but the window's items count from 0: the river folk, id 1, are
// TribeItem_0000, and the hill clans, id 2, are TribeItem_0001.
constexpr int32_t kOrderFeature = 177, kWood = 101, kRiverOrder = 4101, kRiverFolk = 1, kHillClans = 2;

// A city of level 3, which has met both tribes and is friends with the river folk; their order of eight wood, which
// the city has, wins 40 friendship, more than the 30 of their first level.
class Tribes : public Journey {
 protected:
  Tribes() {
    // With no labour rows and a single order row, 4101 is the one commission these tables can
    // describe.
    SetTable<game::row::LabourCommission>("[]");
    SetTable<game::row::OrderCommission>(R"([{"ID": 4101, "Condition": 99, "TribeID": 1, "Name": "Order_RiverNets",
        "Icon": "RiverFolk", "DeleteTime": 60, "RepatTime": 60, "CommissionRepatType": 1, "CommissionQuality": 2,
        "ItemId": [10, 1]}])");
    server.Seed("ada").Level(3).Feature(kOrderFeature).Item(kWood, 8);
  }

  // Writes the order into the player's record as already running, with its need and rewards set
  // here. It is called before EnterCastle, so the order is in place when the client comes in.
  void OfferRiverOrder() {
    server.Seed("ada").With([this](server::Context& context) {
      proto::CommissionInfo& order = *context.player.add_commissions();
      order.set_id(context.NewId());
      order.set_config_id(kRiverOrder);
      order.set_type(proto::CT_Order_Commission);
      order.set_status(proto::CST_Doing);
      order.set_order_commission_show_id(3);
      order.set_reward_gold(48);
      order.set_reward_tribe_friend_exp(40);
      proto::CommissionDropItem& wood = *order.add_need_items();
      wood.set_config_id(kWood);
      wood.set_count(8);
      order_ = order.id();
    });
  }

  // The tribe button may be folded away, so the navigation button is tapped only when it is not
  // showing. Waiting for the second tribe's item means the list is filled before a test reads or
  // taps it.
  void OpenTribes() {
    if (!player.IsShown("UICastle/BtnFuncTribe")) player.Tap("UICastle/BtnNav");
    player.Tap("UICastle/BtnFuncTribe");
    player.WaitFor("UITribe/TribeItem_0001");
    player.WaitForInput();
  }

  // Looks the record up afresh at each call, so it can be polled while a claim is on its way.
  proto::TribeInfo RiverFolk() {
    return RecordOf(server.GetPlayer("ada").tribes(), &proto::TribeInfo::tribe_id, kRiverFolk);
  }

  int64_t order_ = 0;
};

// The friendship of a delivered order flies to the tribe's bar on the board; the tribe window then has the level's
// reward due, which one tap claims and a second does not claim again.
TEST_F(Tribes, AnOrdersFriendshipFliesToTheBarAndTheLevelsRewardIsClaimedOnce) {
  OfferRiverOrder();
  player.EnterCastle("ada");
  if (!player.IsShown("UICastle/BtnFuncOrder")) player.Tap("UICastle/BtnNav");
  player.Tap("UICastle/BtnFuncOrder");
  player.WaitFor("UIOrderCommission/CommonCommission");
  EXPECT_TRUE(player.IsShown("UIOrderCommission/TribeEntry"));
  player.Tap("UIOrderCommission/ButtonCommit");
  player.WaitFor("UIOrderCommission/TribeRoot");
  // The bar still shows the old value here; the waits below follow the animation in its order,
  // from the bar to the flying number, its effect and the bar's leaving.
  EXPECT_EQ(player.Text("UIOrderCommission/TribeRoot/tx_pro"), "0/30");
  EXPECT_FALSE(player.IsShown("UIOrderCommission/ButtonGroup")) << "the buttons wait for the friendship";
  player.WaitFor("UIOrderCommission/goodWill");
  EXPECT_EQ(player.Text("UIOrderCommission/goodWill/Text"), "+40");
  player.Screenshot("tribe_friendship_flies");
  player.WaitFor("UIOrderCommission/effectTag");
  player.WaitUntilGone("UIOrderCommission/TribeRoot");
  player.WaitFor("UIOrderCommission/WaitCommission");  // and then the wait for the next order
  // The server keeps all 40, past the level's mark of 30, while the window below caps its text at
  // 30/30.
  EXPECT_EQ(RiverFolk().current_friend_exp(), 40);
  EXPECT_EQ(server::CountOf(server.GetPlayer("ada"), kWood), 0);
  player.Tap("UIOrderCommission/Close");
  player.WaitUntilGone("UIOrderCommission");

  OpenTribes();
  EXPECT_EQ(player.Text("UITribe/tx_itemName"), "The River Folk");
  EXPECT_EQ(player.Text("UITribe/tx_level"), "1");
  EXPECT_EQ(player.Text("UITribe/tx_pro"), "30/30") << "the ten beyond the mark wait for the claim";
  EXPECT_TRUE(player.IsShown("UITribe/rewardreddot"));
  EXPECT_TRUE(player.IsShown("UITribe/LevelItem_0000/Effect_beijingxuanzhuanguang")) << "the level that is due";
  EXPECT_FALSE(player.IsShown("UITribe/LevelItem_0000/Arrow"));
  EXPECT_TRUE(player.IsShown("UITribe/LevelItem_0001/Arrow"));
  EXPECT_FALSE(player.IsShown("UITribe/LevelItem_0005")) << "five levels of seven";
  player.Screenshot("tribe_reward_due");
  // Read after the delivery, so that whatever the order paid is not counted in the 200 of the
  // level's reward.
  const int64_t gold = server::CountOf(server.GetPlayer("ada"), kGold);
  player.Tap("UITribe/bt_rewardall");
  // The server's record changes before the window hears of it, so each is waited for in turn.
  player.WaitUntil("the reward is claimed", [&] { return RiverFolk().current_level() == 2; });
  player.WaitUntil("the window shows the next level", [&] { return player.Text("UITribe/tx_level") == "2"; });
  EXPECT_EQ(server::CountOf(server.GetPlayer("ada"), kGold), gold + 200);
  // The claim takes the mark off the total and keeps the rest: 40 - 30 = 10, now counted towards
  // the 60 of level 2.
  EXPECT_EQ(RiverFolk().current_friend_exp(), 10);
  EXPECT_EQ(player.Text("UITribe/tx_level"), "2");
  EXPECT_EQ(player.Text("UITribe/tx_pro"), "10/60");
  EXPECT_FALSE(player.IsShown("UITribe/rewardreddot"));
  EXPECT_TRUE(player.IsShown("UITribe/LevelItem_0000/i_hadreward"));
  player.Tap("UITribe/bt_rewardall");
  // A second for a wrongly sent request to reach the server; the count covers the whole test, so 1
  // is the first claim alone.
  StepSeconds(1);
  EXPECT_EQ(server.Requests<proto::C2S_ReceiveTribeFriendReward>().size(), 1) << "nothing more is due";
}

// The window opens on the tribe it is asked for, keeps its choice for one it does not know, and a locked tribe says
// what it waits for.
TEST_F(Tribes, TheWindowOpensOnTheTribeItIsAskedFor) {
  player.EnterCastle("ada");
  // The tribe is named before the window is shown, so it opens on that tribe instead of switching
  // to it afterwards.
  const auto open = [&](int32_t tribe) {
    const engine::Ref<game::UITribe> window = game::UUIManager::S().TryToCreateWindow<game::UITribe>();
    window->OpenTribeByID(tribe);
    window->ShowAsNavigationWindow();
    player.WaitFor("UITribe/TribeItem_0001");
    player.WaitForInput();
  };
  open(kHillClans);
  EXPECT_EQ(player.Text("UITribe/tx_itemName"), "The Hill Clans");
  EXPECT_TRUE(player.IsShown("UITribe/lb_lock"));
  EXPECT_EQ(player.Text("UITribe/tx_lockdes"), "Needs city level 5");
  EXPECT_TRUE(player.IsShown("UITribe/TribeItem_0001/TribeLock"));
  EXPECT_FALSE(player.IsShown("UITribe/TribeItem_0000/TribeLock"));
  player.Screenshot("tribe_locked");
  game::UUIManager::S().GetUIWindow<game::UITribe>()->OpenTribeByID(99);
  // Asking for a tribe does not by itself prove what an open window shows, so a refresh is forced
  // before the name is read again.
  game::UUIManager::S().UpdateUIData<game::UITribe>();
  StepSeconds(0.2);
  EXPECT_EQ(player.Text("UITribe/tx_itemName"), "The Hill Clans") << "kept";
  player.Tap("UITribe/TribeItem_0000");
  EXPECT_EQ(player.Text("UITribe/tx_itemName"), "The River Folk");
  EXPECT_FALSE(player.IsShown("UITribe/lb_lock"));
  player.Tap("UITribe/bt_tribecommission");
  player.WaitFor("UIOrderCommission/Panel");
  EXPECT_FALSE(game::UUIManager::S().GetUIWindow<game::UITribe>()) << "the board takes its place";
}

// Before the tribes are met the window has nobody to show, and chooses nobody.
TEST_F(Journey, TheTribeWindowWithNoTribesChoosesNone) {
  player.EnterCastle("ada");
  game::UUIManager::S().TryToCreateWindow<game::UITribe>()->ShowAsNavigationWindow();
  // There is no tribe item to wait for, so the claim button tells that the window is up. The
  // second after it gives an item time to appear, or its absence would prove nothing.
  player.WaitFor("UITribe/bt_rewardall");
  StepSeconds(1);
  EXPECT_FALSE(player.IsShown("UITribe/TribeItem_0000"));
  EXPECT_EQ(player.Text("UITribe/tx_itemName"), "");
}

// Two languages at two sizes, with a picture of the open and the locked tribe each time, make
// eight screenshots, told apart by language and width, as in tribes_en_1136.
TEST_F(Tribes, TheWindowReadsInBothLanguagesAtEverySize) {
  player.EnterCastle("ada");
  for (const char* language : {"en", "zh"}) {
    // The language is set before the restart, so that the game comes up in it.
    game::UAppliaction::SetKey("languageCode", language);
    player.Restart();
    for (const engine::Int2 size : {engine::Int2(1136, 640), engine::Int2(2560, 1080)}) {
      engine::Screen::SetSize(size);
      OpenTribes();
      EXPECT_TRUE(player.TextFaults().empty()) << testing::PrintToString(player.TextFaults());
      player.Screenshot(fmt::format("tribes_{}_{}", language, size.x));
      player.Tap("UITribe/TribeItem_0001");
      player.Screenshot(fmt::format("tribes_locked_{}_{}", language, size.x));
      player.Tap("UITribe/Close");
      player.WaitUntilGone("UITribe");
      StepSeconds(1);
    }
    // Back to the default size before the next language restarts the game, and before another test
    // runs.
    engine::Screen::SetSize(engine::Screen::kDefaultSize);
  }
}

// The three lists are matched by position, and the parameter lists may be shorter than the list of
// kinds. Position 1, kind -1, is dropped together with its 9, so rewards[1] comes from position 2
// and still gets 24, not 9. Position 4 has no parameter in either list and gets 0.
TEST(TribeRewards, AreReadFromTheirThreeListsByIndex) {
  game::row::TribeReward level;
  level.RewardType = {0, -1, 5, 6, 1};
  level.RewardParamA = {2, 9, 24, 3001};
  level.RewardParamB = {20};
  const auto rewards = game::UITribe::CreateRewardData(level);
  using Kind = game::UITribe::RewardType;
  ASSERT_EQ(rewards.size(), 4) << "the negative kind is left out";
  EXPECT_EQ(rewards[0].Type, Kind::Item);
  EXPECT_EQ(rewards[0].ItemID, 2);
  EXPECT_EQ(rewards[0].ItemCount, 20);
  EXPECT_EQ(rewards[1].Type, Kind::BuildLevelID);
  EXPECT_EQ(rewards[1].BuildLevelID, 24);
  // A building level goes into its own field and leaves the item id at 0.
  EXPECT_EQ(rewards[1].ItemID, 0);
  EXPECT_EQ(rewards[2].Type, Kind::BluePrint);
  EXPECT_EQ(rewards[2].ItemID, 3001);
  EXPECT_EQ(rewards[3].Type, Kind::CityExp);
  EXPECT_EQ(rewards[3].ItemID, 0) << "a missing parameter, and the kind alone";
}

}  // namespace
}  // namespace test
