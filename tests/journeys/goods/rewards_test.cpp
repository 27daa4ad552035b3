/*
 * Pushes three rewards to a player already in the castle, back to back, and polls the reward
 * window to check that they are displayed one after another.
 */
#include "engine/canvas/ui.h"
#include "game/castle/main_screen/castle_property_order.h"
#include "server/rules/economy/goods.h"
#include "support/game/journey.h"

namespace test {
namespace {

using namespace game;
using Rewards = Journey;

TEST_F(Rewards, ThreePushedPackagesShowInTurn) {
  player.EnterCastle("ada");
  server.Seed("ada").With([](server::Context& context) {
    server::Reward(context, {{kWood, 2}});
    server::Reward(context, {{kStone, 3}});
    server::Reward(context, {{kClay, 4}});
  });
  // What each display shows, in the order they came; never two packages at once.
  std::vector<std::vector<std::string>> shown;
  player.WaitUntil("three displays have come and gone", [&] {
    std::vector<std::string> gains;
    if (player.IsShown("UUIResourcesGet/Node")) {
      for (const Ref<Node>& view : player.Find("UUIResourcesGet/Node").Children()) {
        if (view->IsActive()) gains.push_back(view->GetInTree<engine::Text>()->GetText());
      }
    }
    // A display stays up for many polls, so a reading is kept when it differs from the last one
    // kept. The amounts 2, 3 and 4 differ for this reason: two equal packages in a row would count
    // as one. Merged packages would give one entry with several texts.
    if (!gains.empty() && (shown.empty() || shown.back() != gains)) shown.push_back(gains);
    if (shown.size() == 2 && gains.size() == 1) player.Screenshot("reward_packages_in_turn");
    return shown.size() == 3 && !player.IsShown("UUIResourcesGet");
  });
  EXPECT_THAT(shown,
              testing::ElementsAre(testing::ElementsAre("+2"), testing::ElementsAre("+3"), testing::ElementsAre("+4")));
}

}  // namespace
}  // namespace test
