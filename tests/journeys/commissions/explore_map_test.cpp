// The explore map over the castle: it opens on the first point of its chain, and a won point lifts its mist and
// leaves a chest that opens once its reward has come.
#include <gmock/gmock.h>

#include "engine/platform/screen.h"
#include "game/castle/gates/out_land_gate.h"
#include "game/commission/explore_box_controller.h"
#include "game/commission/windows/world/ui_explore_mode.h"
#include "game/core/app/u_appliaction.h"
#include "server/rule.h"
#include "server/rules/economy/goods.h"
#include "support/game/journey.h"

namespace test {
namespace {

constexpr int32_t kEdgeOfTheWoods = 1101, kExploreLevel = 2;

class ExploreMap : public Journey {
 protected:
  void Enter() {
    server.Seed("ada").Level(kExploreLevel);
    player.EnterCastle("ada");
  }

  void OpenTheMap() {
    player.Tap("UICastle/BtnLetter");
    player.WaitFor("UIExploreMode/CommisionDetailRoot");
    player.WaitForInput();
  }

  void CloseTheMap() {
    player.Tap("UIExploreMode/Close");
    player.WaitUntilGone("UIExploreMode/Panel");
  }

  proto::CommissionInfo Point() {
    const server::Player saved = server.GetPlayer("ada");
    for (const auto& each : saved.commissions()) {
      if (each.config_id() == kEdgeOfTheWoods) return each;
    }
    return {};
  }

  void WinThePoint() {
    server.Seed("ada").With([](server::Context& context) {
      for (auto& each : *context.player.mutable_commissions()) {
        if (each.config_id() != kEdgeOfTheWoods) continue;
        each.set_status(proto::CST_SUCCESS_NotReward);
        each.set_result_type(proto::CRT_Success);
      }
    });
  }
};

TEST_F(ExploreMap, ItOpensOnTheFirstPointAndAWonPointLiftsItsMistAndLeavesAChest) {
  Enter();
  ASSERT_EQ(Point().status(), proto::CST_None) << "the first point is offered";
  OpenTheMap();
  EXPECT_TRUE(player.Reads(player.Text("UIExploreMode/PointName"), "Edge of the Woods"));
  EXPECT_TRUE(player.Reads(player.Text("UIExploreMode/TextStartLevel"), "Take it on"));
  player.Screenshot("explore_map_first_point");
  CloseTheMap();

  WinThePoint();
  OpenTheMap();
  EXPECT_TRUE(player.Reads(player.Text("UIExploreMode/TextStartLevel"), "Lift the mist"));
  EXPECT_TRUE(player.IsShown("UIExploreMode/SuccessState"));
  player.Tap("UIExploreMode/StartLevel");
  player.WaitUntil("the mist lifts", [&] { return Point().status() == proto::CST_SUCCESS_UnLockFog; });
  player.WaitUntil("a chest stands at the point", [] { return bool(game::UIExploreMode::curController()); });

  const int64_t gold = server::CountOf(server.GetPlayer("ada"), kGold);
  StepSeconds(2);  // the map steps aside while the mist fades
  if (!player.IsShown("UIExploreMode/StartLevel")) OpenTheMap();
  player.Screenshot("explore_map_chest");
  player.WaitUntil("the button offers the chest",
                   [&] { return player.Reads(player.Text("UIExploreMode/TextStartLevel"), "Open the chest"); });
  player.Tap("UIExploreMode/StartLevel");
  player.WaitUntil("the reward is claimed", [&] { return Point().status() == proto::CST_SUCCESS; });
  player.WaitUntil("the chest has opened", [] {
    const auto boxes = game::UIExploreMode::curController();
    return !boxes || boxes->views.empty();
  });
  EXPECT_GT(server::CountOf(server.GetPlayer("ada"), kGold), gold);
}

// The map and the world map at the two sizes, in both languages.
// The castle's points are explored over the castle: from the beach, the explore map takes the player home first.
TEST_F(ExploreMap, FromTheBeachItTakesThePlayerHomeAndOpensThere) {
  constexpr int32_t kBeach = 1;
  Enter();
  Root().GoToMap(kBeach);
  player.WaitUntil("the beach", [] {
    const engine::Ref<game::OutLandGate> beach = game::UAppliaction::Get<game::OutLandGate>();
    return beach && beach->InitCompleted();
  });
  player.WaitUntilGone("UUILoading");
  player.Tap("UICastle/BtnLetter");
  player.WaitForCastle();
  player.WaitFor("UIExploreMode/CommisionDetailRoot");
  EXPECT_TRUE(player.Reads(player.Text("UIExploreMode/PointName"), "Edge of the Woods"));
}

TEST_F(ExploreMap, ReadsInBothLanguagesAtEverySize) {
  Enter();
  for (const char* language : {"en", "zh"}) {
    game::UAppliaction::SetKey("languageCode", language);
    player.Restart();
    for (const engine::Int2 size : {engine::Int2(1136, 640), engine::Int2(2560, 1080)}) {
      engine::Screen::SetSize(size);
      OpenTheMap();
      StepSeconds(1);
      player.Screenshot(fmt::format("explore_map_{}_{}", language, size.x));
      player.Tap("UIExploreMode/WorldMap");
      player.WaitFor("UIWorldMap/MapNameBtn_0001");
      player.Screenshot(fmt::format("world_map_{}_{}", language, size.x));
      player.Tap("UIWorldMap/Close");
      player.WaitFor("UIExploreMode/CommisionDetailRoot");
      CloseTheMap();
      StepSeconds(1);
    }
    engine::Screen::SetSize(engine::Screen::kDefaultSize);
  }
}

// The world map lists home and the beach beyond the sea; home leads back to the explore map, and the beach, with no
// point of it offered yet, says that it cannot be reached.
TEST_F(ExploreMap, TheWorldMapListsTheMapsAndLeadsBackToTheExploreMap) {
  Enter();
  OpenTheMap();
  player.Tap("UIExploreMode/WorldMap");
  player.WaitFor("UIWorldMap/MapNameBtn_0001");
  EXPECT_TRUE(player.Reads(player.Text("UIWorldMap/MapNameBtn_0000/MapName"), "Home"));
  EXPECT_TRUE(player.Reads(player.Text("UIWorldMap/MapNameBtn_0001/MapName"), "Dream Beach"));
  player.Tap("UIWorldMap/MapNameBtn_0001");
  player.WaitForText("That land cannot be reached yet.");
  EXPECT_TRUE(player.IsShown("UIWorldMap/MapNameBtn_0000")) << "it stays";
  player.Tap("UIWorldMap/MapNameBtn_0000");
  player.WaitFor("UIExploreMode/CommisionDetailRoot");
  EXPECT_FALSE(player.IsShown("UIWorldMap/Panel"));
}

}  // namespace
}  // namespace test
