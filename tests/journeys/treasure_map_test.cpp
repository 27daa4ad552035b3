/*
 * Plays through the diary's treasure map with one point open and another locked. The fixture seeds
 * a won level on the server and taps its way to the map; the test then compares what the window
 * shows with the goods and requests on the server's side.
 */
#include <gmock/gmock.h>

#include "game/story/windows/vidoz/ui_treasure_map.h"
#include "game/story/windows/vidoz/ui_vidoz_treasure.h"
#include "server/rules/economy/goods.h"
#include "support/game/journey.h"

namespace test {
namespace {

using game::EExtraPointState;
using game::UITreasureExtraPoint;

constexpr int32_t kDiaryFeature = 15, kHollowLevel = 2001, kWood = 101;

class TreasureMap : public Journey {
 protected:
  // The Hollow, the meadow's first level point, is done; the Burrow is not.
  void EnterWithTheHollowDone() {
    // The won commission is seeded before the player enters, so the client meets the point as
    // already open.
    server.Seed("ada").Feature(kDiaryFeature).With([](server::Context& context) {
      proto::CommissionInfo& won = *context.player.add_commissions();
      won.set_id(context.NewId());
      won.set_config_id(kHollowLevel);
      won.set_type(proto::CT_Level_Commission);
      won.set_status(proto::CST_SUCCESS);
    });
    player.EnterCastle("ada");
    player.Tap("UICastle/BtnVidOzBook");
    player.WaitFor("UIVidoz/Tag02");
    StepSeconds(1);
    player.Tap("UIVidoz/Tag02");
    player.WaitFor("UIVidoz/extraPoint_1");
    StepSeconds(1);
  }
  // Looked up again at each call, so the state is that of the moment.
  UITreasureExtraPoint& Point(int32_t id) {
    return player.Get<UITreasureExtraPoint>(fmt::format("UIVidoz/extraPoint_{0}", id));
  }
  int64_t Wood() { return server::CountOf(server.GetPlayer("ada"), kWood); }
};

TEST_F(TreasureMap, AnOpenPointPaysOnceAndTheChestWaitsForTheWholeMap) {
  EnterWithTheHollowDone();
  EXPECT_EQ(Point(1).State(), EExtraPointState::UnLocked);
  EXPECT_EQ(Point(2).State(), EExtraPointState::Locked);
  EXPECT_TRUE(player.Reads(player.Text("UIVidoz/textSchedule"), "50% explored"));
  player.Screenshot("treasure_map");

  // The payment is measured as a difference, so the 40 holds whatever stock the player starts
  // with.
  const int64_t wood = Wood();
  player.Tap("UIVidoz/extraPoint_1");
  player.WaitFor("UIVidoz/Vidoz_BoxTips/BtnSure");
  player.Screenshot("treasure_point_reward");
  player.Tap("UIVidoz/Vidoz_BoxTips/BtnSure");
  player.WaitUntilGone("UIVidoz/Vidoz_BoxTips");
  EXPECT_EQ(Wood(), wood + 40);
  EXPECT_TRUE(Point(1).AlreadyGot());

  player.Tap("UIVidoz/extraPoint_1");
  player.WaitFor("UIVidoz/Vidoz_BoxTips/Bottom");
  EXPECT_TRUE(player.Reads(player.Text("UIVidoz/Vidoz_BoxTips/Bottom"), "You dug it up already."));
  EXPECT_FALSE(player.IsShown("UIVidoz/Vidoz_BoxTips/BtnSure")) << "no second claim";
  // The second tap only opened the tips; a request for it would make this 2.
  EXPECT_EQ(server.Requests<proto::C2S_ReceiveLevelReward>().size(), 1u);
  player.Tap("UIVidoz/Vidoz_BoxTips/Bg");
  player.WaitUntilGone("UIVidoz/Vidoz_BoxTips");

  StepSeconds(3);  // the dug-up goods have flown to the warehouse
  player.Tap("UIVidoz/treasureBox");
  player.WaitFor("UIVidoz/Vidoz_BoxTips/BtnSure");
  // The button is shown but cannot be pressed, because only one of the points is done.
  EXPECT_FALSE(player.Get<engine::Button>("UIVidoz/Vidoz_BoxTips/BtnSure").IsInteractable())
      << "half of the map is not all of it";
  player.Screenshot("treasure_chest");
}

}  // namespace
}  // namespace test
