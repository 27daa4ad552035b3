/*
 * Plays the treasure map in the diary from the player's side and checks the result on the server.
 * Each test first seeds finished levels, since these decide which points are open, and then opens
 * the book at its second bookmark. Taps lead to the reward window or the locked point's tip, and
 * the claims that follow are compared with the server's goods and its list of requests. Refusals
 * and answers are set up before the step that sends the request, because they apply to the next
 * one of their kind.
 */
#include <gmock/gmock.h>

#include "game/core/app/u_appliaction.h"
#include "game/story/windows/vidoz/ui_treasure_map.h"
#include "game/story/windows/vidoz/ui_vidoz_treasure.h"
#include "server/rules/economy/goods.h"
#include "support/game/journey.h"

namespace test {
namespace {

using game::EExtraPointState;
using game::UITreasureExtraPoint;

// The level numbers are config ids of commissions, while the map numbers its points from 1: level
// 2001 opens point 1, level 2002 point 2.
constexpr int32_t kDiaryFeature = 15, kHollowLevel = 2001, kBurrowLevel = 2002, kWood = 101, kDiamond = 2;

class TreasureMap : public Journey {
 protected:
  // The Hollow, the meadow's first level point, is done; the Burrow too when asked.
  void EnterWithTheHollowDone(bool burrow_too = false) {
    // The finished levels are added to the saved player, not set, so calling this twice for one
    // player would list the Hollow twice. A test that needs a second look restarts the client
    // instead.
    server.Seed("ada").Feature(kDiaryFeature).Level(burrow_too ? 3 : 1).With([burrow_too](server::Context& context) {
      for (const int32_t level : {kHollowLevel, kBurrowLevel}) {
        if (level == kBurrowLevel && !burrow_too) continue;
        proto::CommissionInfo& won = *context.player.add_commissions();
        won.set_id(context.NewId());
        won.set_config_id(level);
        won.set_type(proto::CT_Level_Commission);
        // This is the status a commission has once its own reward is taken, so nothing of the
        // level itself is left to claim and only the map's rewards are counted.
        won.set_status(proto::CST_SUCCESS);
      }
    });
    player.EnterCastle("ada");
    player.Tap("UICastle/BtnVidOzBook");
    player.WaitFor("UIVidoz/Tag02");
    StepSeconds(1);
    player.Tap("UIVidoz/Tag02");
    player.WaitFor("UIVidoz/extraPoint_1");
    StepSeconds(1);
  }
  // Looked up on each call, so State and AlreadyGot are those of the moment; a test can ask again
  // after a claim.
  UITreasureExtraPoint& Point(int32_t id) {
    return player.Get<UITreasureExtraPoint>(fmt::format("UIVidoz/extraPoint_{0}", id));
  }
  // The server's count, not the number on the screen, where goods may still be on their way.
  int64_t Wood() { return server::CountOf(server.GetPlayer("ada"), kWood); }
};

TEST_F(TreasureMap, AnOpenPointPaysOnceAndTheChestWaitsForTheWholeMap) {
  EnterWithTheHollowDone();
  EXPECT_EQ(Point(1).State(), EExtraPointState::UnLocked);
  EXPECT_EQ(Point(2).State(), EExtraPointState::Locked);
  EXPECT_TRUE(player.Reads(player.Text("UIVidoz/textSchedule"), "50% explored"));
  player.Screenshot("treasure_map");

  const int64_t wood = Wood();
  player.Tap("UIVidoz/extraPoint_1");
  player.WaitFor("UIVidoz/Vidoz_BoxTips/BtnSure");
  player.Screenshot("treasure_point_reward");
  // Only the next claim is refused; the second tap on the same button below goes through. It has
  // to be set before the tap that sends the request.
  server.RefuseNext<proto::C2S_ReceiveLevelReward>();
  player.Tap("UIVidoz/Vidoz_BoxTips/BtnSure");
  log.TakeErrors();
  EXPECT_FALSE(Point(1).AlreadyGot()) << "a refused claim leaves the point to be dug up";
  EXPECT_EQ(Wood(), wood);
  player.Tap("UIVidoz/extraPoint_1");
  player.Tap("UIVidoz/Vidoz_BoxTips/BtnSure");
  player.WaitUntilGone("UIVidoz/Vidoz_BoxTips");
  // Compared with the count from before both claims, so 40 shows at once that the refused one paid
  // nothing and the granted one paid a single time.
  EXPECT_EQ(Wood(), wood + 40);
  EXPECT_TRUE(Point(1).AlreadyGot());

  player.Tap("UIVidoz/extraPoint_1");
  player.WaitFor("UIVidoz/Vidoz_BoxTips/Bottom");
  EXPECT_TRUE(player.Reads(player.Text("UIVidoz/Vidoz_BoxTips/Bottom"), "You dug it up already."));
  EXPECT_FALSE(player.IsShown("UIVidoz/Vidoz_BoxTips/BtnSure")) << "no second claim";
  // One refused and one granted. Tapping the dug-up point again opened its window but sent
  // nothing.
  EXPECT_EQ(server.Requests<proto::C2S_ReceiveLevelReward>().size(), 2u);
  player.Tap("UIVidoz/Vidoz_BoxTips/Bg");
  player.WaitUntilGone("UIVidoz/Vidoz_BoxTips");

  StepSeconds(3);  // the dug-up goods have flown to the warehouse
  player.Tap("UIVidoz/treasureBox");
  player.WaitFor("UIVidoz/Vidoz_BoxTips/BtnSure");
  // The chest's window does open for an unfinished map and shows the button, so being visible is
  // not enough to check; it must not take a press.
  EXPECT_FALSE(player.Get<engine::Button>("UIVidoz/Vidoz_BoxTips/BtnSure").IsInteractable())
      << "half of the map is not all of it";
  player.Screenshot("treasure_chest");
}

// A point still locked says, in the language of the game, what it holds and what opens it; a tap beside it closes it.
TEST_F(TreasureMap, ALockedPointTellsWhatOpensIt) {
  struct Case {
    const char* language;
    const char* title;
    const char* desc;
  };
  const Case cases[] = {
      {"en", "A scribbled note", "Clear the Burrow to read it."},
      {"zh", "潦草的字条", "清理兔穴之后才能读它。"},
  };
  for (const Case& c : cases) {
    game::UAppliaction::SetKey(game::UAppliaction::kLanguageCodeKey, c.language);
    // Only the first round seeds the player. The second restarts the same one, which is enough to
    // bring up the other language, and has to find its way back to the map by itself.
    if (std::string_view(c.language) == "en") {
      EnterWithTheHollowDone();
    } else {
      player.Restart();
      player.Tap("UICastle/BtnVidOzBook");
      player.WaitFor("UIVidoz/Tag02");
      StepSeconds(1);
      player.Tap("UIVidoz/Tag02");
      player.WaitFor("UIVidoz/extraPoint_2");
      StepSeconds(1);
    }
    ASSERT_EQ(Point(2).State(), EExtraPointState::Locked);
    player.Tap("UIVidoz/extraPoint_2");
    player.WaitFor("UIVidoz/UUIVidozInfoTips/Title");
    EXPECT_EQ(player.Text("UIVidoz/UUIVidozInfoTips/Title"), c.title);
    EXPECT_EQ(player.Text("UIVidoz/UUIVidozInfoTips/Desc"), c.desc);
    EXPECT_THAT(player.DrawnOver("UIVidoz/UUIVidozInfoTips/Root"), testing::IsEmpty()) << "not even the bookmarks";
    player.Screenshot(fmt::format("treasure_locked_point_{}", c.language));
    // A spot near the corner of the screen, beside the tip.
    TapAt({20, 20});
    player.WaitUntil("the tip closes", [&] { return !player.IsShown("UIVidoz/UUIVidozInfoTips/Root"); });
    // The list of requests runs through both rounds, so the second check covers the first language
    // as well.
    EXPECT_EQ(server.Requests<proto::C2S_ReceiveLevelReward>().size(), 0u) << "a locked point claims nothing";
  }
}

TEST_F(TreasureMap, TheChestOfAWholeMapOpensOnce) {
  EnterWithTheHollowDone(/*burrow_too=*/true);
  EXPECT_TRUE(player.Reads(player.Text("UIVidoz/textSchedule"), "100% explored"));
  const int64_t diamonds = server::CountOf(server.GetPlayer("ada"), kDiamond);
  player.Tap("UIVidoz/treasureBox");
  server.RefuseNext<proto::C2S_ReceiveClearMapReward>();
  player.Tap("UIVidoz/Vidoz_BoxTips/BtnSure");
  log.TakeErrors();
  EXPECT_EQ(server::CountOf(server.GetPlayer("ada"), kDiamond), diamonds) << "refused";
  player.Tap("UIVidoz/treasureBox");
  player.Tap("UIVidoz/Vidoz_BoxTips/BtnSure");
  EXPECT_EQ(server::CountOf(server.GetPlayer("ada"), kDiamond), diamonds + 20);
  // After the claim the window may still be open in its claimed form or may have closed. It is
  // opened again only in the second case, and both ways lead to the same text.
  if (!player.IsShown("UIVidoz/Vidoz_BoxTips/Bottom")) player.Tap("UIVidoz/treasureBox");
  player.WaitFor("UIVidoz/Vidoz_BoxTips/Bottom");
  EXPECT_TRUE(player.Reads(player.Text("UIVidoz/Vidoz_BoxTips/Bottom"), "Claimed"));
  EXPECT_FALSE(player.IsShown("UIVidoz/Vidoz_BoxTips/BtnSure"));
}

TEST_F(TreasureMap, AnEmptyPlaceCountsForNothingAndAClaimOfAPlaceTheMapLacksIsLeftOut) {
  // The meadow has an empty place between its two points, and the Burrow's note shows under a condition not met.
  SetTable<game::row::SceneArea>(R"([{"ID": 1, "UnlockCondition": 1, "Name": "Area_Town_Name"},
      {"ID": 2, "UnlockCondition": 1, "Name": "Area_Meadow_Name", "Levels": [1, -1, 2], "ExtraPoints": [1, 3, 2]},
      {"ID": 3, "MapDataID": 1, "UnlockCondition": 99, "Name": "Area_Beach_Name", "LevelFog": [1]},
      {"ID": 4, "UnlockCondition": 99, "Name": "Area_Woods_Name"}, {"ID": 5, "UnlockCondition": 99, "Name": "Area_Ford_Name"}])");
  SetTable<game::row::ExtraPoint>(R"([{"ID": 1, "Type": 1, "ShowCondition": -1, "GetDesc": "ExtraPoint_Hollow_Got",
      "LockedTitle": "ExtraPoint_Hollow_LockedTitle", "LockedDesc": "ExtraPoint_Hollow_LockedDesc", "Params": ["", "", "21"]},
      {"ID": 2, "Type": 6, "ShowCondition": 99, "LockedTitle": "ExtraPoint_Burrow_LockedTitle",
      "LockedDesc": "ExtraPoint_Burrow_LockedDesc", "Params": ["ExtraPoint_Burrow_Note"]}])");
  proto::S2C_QueryReceiveMapReward claims;
  claims.mutable_code()->set_msg(proto::OK);
  // Places are numbered from 1. The 1 is the Hollow's, 7 lies beyond the three places and 0 before
  // the first, so the last two have to be dropped without harm to the one that is right.
  for (const int32_t level_num : {1, 7, 0}) {
    proto::LevelRewardInfo& claim = *claims.mutable_receive_map_reward()->add_received_level_reward();
    claim.set_mini_map_id(1);
    claim.set_area_id(2);
    claim.set_level_num(level_num);
  }
  // At the loading and again as the book opens.
  for (int asked = 0; asked < 2; ++asked) server.AnswerNext<proto::C2S_QueryReceiveMapReward>(claims);
  // The tables and both answers have to be in place by now, since the first query goes out during
  // the loading.
  EnterWithTheHollowDone();
  EXPECT_TRUE(player.Reads(player.Text("UIVidoz/textSchedule"), "50% explored")) << "two points, one done";
  // No claim is made in this test, so the mark can come only from the answer above.
  EXPECT_TRUE(Point(1).AlreadyGot());
  EXPECT_FALSE(player.IsShown("UIVidoz/extraPoint_2")) << "its condition is not met";
}

}  // namespace
}  // namespace test
