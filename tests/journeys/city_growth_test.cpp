/*
 * Grants city experience on the server and follows it to the client's level-up ceremony. The first
 * grant must change the stored experience without opening the window; the second must open it,
 * show the rewards and, once closed, leave the new level in the player panel. Waits separate the
 * steps because the client catches up over time.
 */
#include "engine/canvas/ui.h"
#include "game/castle/main_screen/ui_player_info.h"
#include "game/castle/windows/ui_city_level_up.h"
#include "game/data/player_data_manager.h"
#include "server/rules/goods.h"
#include "support/game/journey.h"

namespace test {
namespace {

using namespace game;
using CityGrowth = Journey;

void GiveExperience(TestServer& server, int64_t exp) {
  server.Seed("ada").With([exp](server::Context& context) { server::Reward(context, {{kCityExp, exp}}); });
}

void CloseCeremony(Player& player) {
  // The button exists before it accepts taps, so tapping without this wait could do nothing and
  // leave the window open.
  player.WaitUntil("the ceremony may be closed",
                   [&] { return player.Get<Button>("UICityLevelUp/CloseBtn").IsInteractable(); });
  player.Tap("UICityLevelUp/CloseBtn");
  player.WaitUntilGone("UICityLevelUp");
}

TEST_F(CityGrowth, ExperienceOpensTheCeremonyWithWhatIsNew) {
  player.EnterCastle("ada");
  GiveExperience(server, 30);
  player.WaitUntil("the apprenticeship is over", [&] { return PlayerDataManager::S().CityExp() == 30; });
  StepSeconds(8);  // the gain's display, and the apprentice's badge giving way to the bar
  EXPECT_FALSE(player.IsShown("UICityLevelUp")) << "the first experience is no level";

  // With the earlier 30 this makes 70 granted in all, and the city reaches level 2.
  GiveExperience(server, 40);
  player.WaitUntil("the ceremony opens", [] { return bool(UUIManager::S().GetUIWindow<UICityLevelUp>()); }, 20);
  // The window object can exist before its label is ready to be read.
  player.WaitFor("UICityLevelUp/CityLevel");
  EXPECT_EQ(player.Text("UICityLevelUp/CityLevel"), "2");
  EXPECT_FALSE(player.Get<Button>("UICityLevelUp/CloseBtn").IsInteractable()) << "not in the first two seconds";
  player.WaitUntil("the strip of what comes next", [&] { return player.IsShown("UICityLevelUp/bottomNew"); });
  EXPECT_EQ(player.Text("UICityLevelUp/goldReward/TextGoldNum"), "300");
  EXPECT_EQ(player.Text("UICityLevelUp/diamondReward/TextDiamondNum"), "7");
  EXPECT_TRUE(player.IsShown("UICityLevelUp/NewFuncUnlock/Content/item_0"));
  player.Screenshot("city_level_up");
  CloseCeremony(player);
  EXPECT_EQ(player.Text("UIPlayerInfo/TextLv"), "2");
}

}  // namespace
}  // namespace test
