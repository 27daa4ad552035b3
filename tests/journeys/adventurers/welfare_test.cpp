/*
 * Plays two reward campaigns from the castle's buttons: the seven days of signing in and the draw
 * of a card. The helpers of the fixture open a window and wait for a part of it, so a test can go
 * on at once; ShuffleCards needs the window that OpenCards opens. Rewards are proved by counting
 * goods in the server's record before and after, and by the number of requests sent. The last test
 * claims nothing and takes screenshots of the windows in two languages and at two sizes.
 */
#include <gmock/gmock.h>

#include "engine/platform/screen.h"
#include "game/core/app/u_appliaction.h"
#include "server/rules/economy/goods.h"
#include "support/game/journey.h"

namespace test {
namespace {

constexpr int32_t kGold = 1;

class Welfare : public Journey {
 protected:
  void OpenSignIn() {
    player.Tap("UICastle/BtnActiveSevenDays");
    player.WaitFor("UIActivitySevenDays/DayRow_0000");
  }
  void OpenCards() {
    player.Tap("UICastle/BtnOnlineReward");
    player.WaitFor("UIOnlineReward/xiBtn");
  }
  // Until this has been done, a tap on a card is answered with a message and draws nothing.
  void ShuffleCards() {
    player.Tap("UIOnlineReward/xiBtn");
    player.WaitFor("UIOnlineReward/pleaseSelectTF");
  }
};

TEST_F(Welfare, DayOneIsClaimedOnceAndTomorrowsNoticeFollows) {
  player.EnterCastle("ada");
  OpenSignIn();
  EXPECT_TRUE(player.IsShown("UIActivitySevenDays/DayRow_0000/lingBtn"));
  EXPECT_FALSE(player.IsShown("UIActivitySevenDays/DayRow_0000/kelingBtn"));
  // Rows are numbered from 0: DayRow_0001 is the second day and reads "Tomorrow", DayRow_0002
  // reads "In 2 days", and DayRow_0006 is the seventh. Of the two coming days checked here, just
  // the nearer one has a countdown.
  EXPECT_EQ(player.Text("UIActivitySevenDays/DayRow_0001/kelingTF"), "Tomorrow");
  EXPECT_TRUE(player.IsShown("UIActivitySevenDays/DayRow_0001/lastTimeArea")) << "the countdown to tomorrow";
  EXPECT_EQ(player.Text("UIActivitySevenDays/DayRow_0002/kelingTF"), "In 2 days");
  EXPECT_FALSE(player.IsShown("UIActivitySevenDays/DayRow_0002/lastTimeArea"));
  EXPECT_FALSE(player.IsShown("UIActivitySevenDays/DayRow_0006/rewardNum1")) << "an adventurer has no count";
  EXPECT_FALSE(player.IsShown("UIActivitySevenDays/DayRow_0002/rewardNum1")) << "a single building has no count";
  EXPECT_EQ(player.Text("UIActivitySevenDays/DayRow_0000/rewardNum1"), "500");

  // Taken before the claim, so that the 500 promised by the row can be found again as the
  // difference.
  const int64_t gold = server::CountOf(server.GetPlayer("ada"), kGold);
  player.Tap("UIActivitySevenDays/DayRow_0000/lingBtn");
  player.WaitFor("UIActivitySevenDays/DayRow_0000/yilingquImg");
  EXPECT_FALSE(player.IsShown("UIActivitySevenDays/DayRow_0000/lingBtn"));
  EXPECT_EQ(server.Requests<proto::C2S_GetSevenDayLoginWelfare>().size(), 1);
  EXPECT_EQ(server::CountOf(server.GetPlayer("ada"), kGold), gold + 500);

  player.Tap("UIActivitySevenDays/Close");
  // Closing the sign-in window brings up the notice for tomorrow, which has to be put away before
  // the castle can be used.
  player.WaitFor("UIActivitySevenDaysTomorrow/knowBtn");
  player.Tap("UIActivitySevenDaysTomorrow/knowBtn");
  player.WaitUntilGone("UIActivitySevenDaysTomorrow");
  // The countdown to the next day hangs below the button's name, and leaves the icon to be seen.
  player.WaitFor("UICastle/activeSeventimeBG");
  const engine::Box2 countdown = ShownBox(player.Find("UICastle/activeSeventimeBG"));
  EXPECT_FALSE(countdown.Overlaps(ShownBox(player.Find("UICastle/BtnActiveSevenDays/_icon"))));
  EXPECT_FALSE(countdown.Overlaps(ShownBox(player.Find("UICastle/BtnActiveSevenDays/Text"))));
  player.Screenshot("sign_in_countdown_on_the_main_screen");

  // The next day is pushed while the player is on line, and its row can be claimed.
  server.AdvanceClock(24 * 60 * 60);
  OpenSignIn();
  // The row turns claimable when the server's push arrives, which may be after the window has
  // opened, so it is waited for.
  player.WaitFor("UIActivitySevenDays/DayRow_0001/lingBtn");
  EXPECT_TRUE(player.IsShown("UIActivitySevenDays/DayRow_0000/yilingquImg"));

  // The adventurer of the seventh day is summed up in a tip of its own.
  player.ScrollTo("UIActivitySevenDays/DayRow_0006/clickIcon1");
  player.Tap("UIActivitySevenDays/DayRow_0006/clickIcon1");
  player.WaitFor("UIEntrustTips");
  const engine::Vec2 screen(engine::Screen::Size());
  const auto is_on_screen = [&] {
    const engine::Box2 tip = ShownBox(player.Find("UIEntrustTips"));
    // The first condition rules out a box without width: one from (0, 0) to (0, 0) would pass the
    // four bounds although nothing is seen.
    return tip.max.x > tip.min.x && tip.min.x >= 0 && tip.min.y >= 0 && tip.max.x <= screen.x && tip.max.y <= screen.y;
  };
  player.WaitUntil("the tip stands whole on the screen", is_on_screen);
  player.Screenshot("sign_in_adventurer_tip");
}

TEST_F(Welfare, ACardDrawnTwiceInAHurrySendsOneRequestAndShowsTheServersPick) {
  player.EnterCastle("ada");
  OpenCards();
  player.WaitForInput();
  // The qualified name picks UiDriver's Tap instead of Player's own, with WaitForInput called by
  // hand before it.
  player.UiDriver::Tap("UIOnlineReward/Card1");
  player.WaitForText("Shuffle the cards first.");
  ShuffleCards();

  // The server picks the prize, so the test cannot know it beforehand. It notes the stock of every
  // item in this list and later looks for the one that grew.
  const std::vector<std::pair<int32_t, int64_t>> pool{{1, 200}, {2, 5}, {101, 10}, {102, 10}, {201, 3}};
  std::vector<int64_t> before;
  for (const auto& [item, count] : pool) before.push_back(server::CountOf(server.GetPlayer("ada"), item));
  // The answer is held back before the first tap, so that the second tap falls while the first
  // request is still open.
  server.Hold<proto::C2S_GetOnlineRewardWelfare>();
  player.WaitForInput();
  player.UiDriver::Tap("UIOnlineReward/Card2");
  Step(2);
  player.UiDriver::Tap("UIOnlineReward/Card2");
  Step(2);
  server.Release();
  player.WaitFor("UIOnlineReward/Card2/select");
  EXPECT_EQ(server.Requests<proto::C2S_GetOnlineRewardWelfare>().size(), 1);

  int64_t won = 0;
  for (size_t i = 0; i < pool.size(); ++i) {
    // If item 101 went from 0 to 10, won becomes 10 and the card has to read "10". Items whose
    // count stayed the same leave won alone.
    const int64_t gained = server::CountOf(server.GetPlayer("ada"), pool[i].first) - before[i];
    if (gained != 0) won = gained;
  }
  EXPECT_NE(won, 0);
  EXPECT_EQ(player.Text("UIOnlineReward/Card2/zheng/num"), std::to_string(won));
  player.WaitFor("UIOnlineReward/timeStrTF");
  // One draw of five is used up, although the card was tapped twice.
  EXPECT_THAT(player.Text("UIOnlineReward/haveTimesTF"), testing::HasSubstr("1/5"));
  player.WaitForInput();
  // Another card is tried while the time to the next draw is running; it must be refused with a
  // message.
  player.UiDriver::Tap("UIOnlineReward/Card0");
  player.WaitForText("The next draw is not ready yet.");
}

// Every window of the two campaigns, in both languages and at the two sizes.
TEST_F(Welfare, TheWindowsReadInBothLanguagesAtEverySize) {
  player.EnterCastle("ada");
  for (const char* language : {"en", "zh"}) {
    // Set before the restart, so that the client comes up in this language.
    game::UAppliaction::SetKey("languageCode", language);
    player.Restart();
    for (const engine::Int2 size : {engine::Int2(1136, 640), engine::Int2(2560, 1080)}) {
      engine::Screen::SetSize(size);
      OpenSignIn();
      player.Screenshot(fmt::format("sign_in_{}_{}", language, size.x));
      player.Tap("UIActivitySevenDays/Close");
      // No day is claimed and no card is drawn in this test, so each round meets the same windows,
      // this notice included.
      player.WaitFor("UIActivitySevenDaysTomorrow/knowBtn");
      player.Screenshot(fmt::format("sign_in_tomorrow_{}_{}", language, size.x));
      player.Tap("UIActivitySevenDaysTomorrow/knowBtn");
      player.WaitUntilGone("UIActivitySevenDaysTomorrow");
      OpenCards();
      player.Screenshot(fmt::format("online_cards_{}_{}", language, size.x));
      ShuffleCards();
      // The cards get a second to come to rest before the picture is taken.
      StepSeconds(1);
      player.Screenshot(fmt::format("online_cards_shuffled_{}_{}", language, size.x));
      player.Tap("UIOnlineReward/Close");
      player.WaitUntilGone("UIOnlineReward");
      StepSeconds(1);
    }
    // The restart for the next language, and whatever follows the test, should begin at the
    // default size.
    engine::Screen::SetSize(engine::Screen::kDefaultSize);
  }
}

}  // namespace
}  // namespace test
