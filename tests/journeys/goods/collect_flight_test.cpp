/*
 * Follows collected goods on their flight across the screen, from where they were gathered to the
 * warehouse that takes them in. The first test gets there through real play: open the farm, assign
 * a worker, drag a recipe, collect. The other two call UUICommonCollect::ShowCollectTip directly,
 * which lets them choose the start, overlap two flights or take the effects away. Positions are
 * sampled at fixed moments of the flight, so the waits between the checks are part of what is
 * tested.
 */
#include "engine/canvas/ui.h"
#include "game/castle/buildings/castle_building_view.h"
#include "game/castle/camera/castle_camera_controllor.h"
#include "game/castle/gates/castle_gate.h"
#include "game/castle/main_screen/ui_player_info.h"
#include "game/castle/production/common_collection_tip.h"
#include "game/castle/views/castle_perception_view.h"
#include "game/ui/uui_manager.h"
#include "game/ui/windows/uui_small_popups.h"
#include "server/rules/economy/goods.h"
#include "support/game/journey.h"
#include "support/server/starter_ids.h"

namespace test {
namespace {

using namespace game;

// The top bar's icon of the warehouse, where collected goods land.
constexpr int32_t kWarehouseIcon = 51001;

class CollectFlight : public Journey {
 protected:
  static CastleGate& Gate() { return *Root().G<CastleGate>(); }

  // Brings the farm into view and taps it. Its screen position is worked out only after the camera
  // has had two seconds to move, as a point projected earlier would no longer lie on the farm.
  void OpenFarm() {
    const Ref<CastleBuildingView> farm = CastlePerceptionView::S().FindBuilding(seed.BuildingId(kFarm));
    ASSERT_TRUE(farm);
    Gate().CameraControllor()->SetLookAt(farm->WorldTop());
    StepSeconds(2);
    const Vec3 seen = Gate().CameraControllor()->CastleCamera->WorldToScreen(farm->WorldCenter());
    TapAt({seen.x, seen.y});
    player.WaitFor("UIBuildingView/ObjGoods");
    StepSeconds(1);
  }

  void AssignHazel() {
    player.Tap("UIBuildingView/BtnAddWorker");
    player.ChooseCandidate("Hazel");
    player.Tap("UIAssignRisker/BtnStartWork");
    player.WaitUntilGone("UIAssignRisker");
    StepSeconds(0.5f);
  }

  // The tip lives inside the collect window, so the result is null whenever that window is not
  // there.
  static Ref<CommonCollectionTip> Tip() {
    const Ref<UUICommonCollect> window = UUIManager::S().GetUIWindow<UUICommonCollect>();
    return window ? window->Root()->GetInTree<CommonCollectionTip>() : nullptr;
  }

  // Where the flying item is, on the screen.
  Vec2 ItemOnScreen() { return player.Find("UUICommonCollect/itemRoot").Get<UiRect>()->ScreenBox().Center(); }

  // Seeded when the fixture is constructed, so the account exists before any test body enters the
  // castle. Its building ids are what OpenFarm looks the farm up by.
  PlayerSeed seed = server.Seed("ada");
};

TEST_F(CollectFlight, CollectedWheatFliesFromItsLineIntoTheTopBarsWarehouseWhichCountsUp) {
  player.EnterCastle("ada");
  OpenFarm();
  AssignHazel();
  const Vec2 target = player.Reach(player.Find("UIBuildingView/Line_0000/ImgGoods"));
  player.DragTo("UIBuildingView/Recipe_0000/ImgGoods", target, 12);
  player.WaitFor("UIBuildingView/Line_0000/Collect", 120);
  // Line position and stock are both taken before the tap, because collecting changes the stock
  // and starts the flight from that line.
  const Vec2 line = player.Find("UIBuildingView/Line_0000/First").Get<UiRect>()->ScreenBox().Center();
  const int64_t stored = server::CountOf(server.GetPlayer("ada"), kWheat);

  player.Tap("UIBuildingView/Line_0000/Collect");
  ASSERT_EQ(server::CountOf(server.GetPlayer("ada"), kWheat), stored + 1);
  player.WaitFor("UUICommonCollect/itemRoot");
  const Vec2 store = UUIManager::S().GetUIWindow<UIPlayerInfo>()->GetImgScreenPoint(kWarehouseIcon);
  EXPECT_LT(glm::distance(ItemOnScreen(), line), 40) << "it starts at the line";
  EXPECT_FALSE(player.IsShown("UUICommonCollect/WareHouseRoot")) << "the top bar's warehouse stands in";
  // First sample, 0.6 seconds in: the item must be over 40 pixels from the warehouse but nearer
  // than the line is. The second comes 0.65 later, at about 1.25 seconds, when it must be within
  // 12 pixels.
  StepSeconds(0.6);
  const float halfway = glm::distance(ItemOnScreen(), store);
  EXPECT_GT(halfway, 40) << "still on its way";
  EXPECT_LT(halfway, glm::distance(line, store));
  Screenshot("collect_flight");
  EXPECT_THAT(player.TextFaults(), testing::IsEmpty());
  StepSeconds(0.65);
  EXPECT_LT(glm::distance(ItemOnScreen(), store), 12) << "it lands on the warehouse";

  player.WaitUntilGone("UUICommonCollect", 3);
  const std::string count = player.Text("UIPlayerInfo/TextStore");
  const server::Player saved = server.GetPlayer("ada");
  // Counts entries in the main barn and not their amounts: a stack of 20 wheat adds one. With 12
  // entries and a limit of 50 the bar reads "12/50".
  const auto entries = std::ranges::count(saved.role().items(), proto::BT_MAIN, &proto::Item::barn_type);
  EXPECT_EQ(count, fmt::format("{}/{}", entries, saved.role().package_max_size())) << "counted up to the store";
}

TEST_F(CollectFlight, WithTheTopBarClosedTwoFlightsLandInTheWindowsOwnWarehouseAndItClosesAfterTheSecond) {
  player.EnterCastle("ada");
  player.WaitFor("UIPlayerInfo/ImgStore");
  // With the top bar gone the flight has no icon to land on, and the collect window shows a
  // warehouse of its own instead.
  UUIManager::S().GetUIWindow<UIPlayerInfo>()->HideWindow(/*force=*/true, /*immediately=*/true);
  StepSeconds(0.5);
  const Vec2 from(200, 200);
  UUICommonCollect::ShowCollectTip(kWheat, -3, from);
  player.WaitFor("UUICommonCollect/itemRoot");
  // Sets the second flight 0.2 seconds behind the first, enough for a moment when one has landed
  // and the other has not.
  StepSeconds(0.2);
  UUICommonCollect::ShowCollectTip(kWood, 1, from);
  ASSERT_TRUE(Tip());
  EXPECT_EQ(Tip()->PlayingAnimCount(), 2);
  const server::Player saved = server.GetPlayer("ada");
  const auto entries = std::ranges::count(saved.role().items(), proto::BT_MAIN, &proto::Item::barn_type);
  EXPECT_EQ(player.Text("UUICommonCollect/StorageNum"), fmt::format("{}/{}", entries, saved.role().package_max_size()));
  // The bar shows the same share as the text: 12 of 50 fills 0.24. Both numbers are cast first, as
  // dividing the integers would give 0.
  EXPECT_NEAR(player.Get<Image>("UUICommonCollect/ImageSlide").FillAmount(),
              static_cast<float>(entries) / static_cast<float>(saved.role().package_max_size()), 1e-4);

  StepSeconds(0.9);
  Screenshot("collect_flight_own_warehouse");
  EXPECT_THAT(player.TextFaults(), testing::IsEmpty());
  // The first flight is now about 1.35 seconds old and the second 1.15, so only the first is
  // expected at the warehouse.
  StepSeconds(0.25);
  const Vec2 warehouse = player.Find("UUICommonCollect/WareHouseRoot").Get<UiRect>()->ScreenBox().Center();
  EXPECT_LT(glm::distance(ItemOnScreen(), warehouse), 12) << "the first has landed";
  StepSeconds(0.4);
  EXPECT_TRUE(player.IsShown("UUICommonCollect")) << "the second is still on its way";
  // A finished flight leaves the count, and the window has to stay until it reaches zero.
  EXPECT_EQ(Tip()->PlayingAnimCount(), 1);
  player.WaitUntilGone("UUICommonCollect", 1);
}

TEST_F(CollectFlight, AnItemWithoutEffectsStillFliesAndShrinks) {
  player.EnterCastle("ada");
  // This flight serves to bring the window up, since the effects can be removed only from a tip
  // that exists. The one started after that is the one examined.
  UUICommonCollect::ShowCollectTip(kWheat, 1, Vec2(300, 300));
  player.WaitFor("UUICommonCollect/itemRoot");
  const Ref<CommonCollectionTip> tip = Tip();
  ASSERT_TRUE(tip);
  tip->sceneEffectGetItem = nullptr;
  tip->sceneEffectSplash = nullptr;
  UUICommonCollect::ShowCollectTip(kWheat, 1, Vec2(300, 300));
  StepSeconds(0.5);
  std::vector<Ref<Node>> images;
  for (const Ref<Node>& child : player.Find("UUICommonCollect/root").Children()) {
    if (child->Name() == "itemRoot") images.push_back(child);
  }
  // Guards the index below: the entry at 0 is the flight started with effects, the entry at 1 the
  // one without.
  ASSERT_EQ(images.size(), 2u);
  EXPECT_EQ(images[1]->Children().size(), 1u) << "only the item, with no trail or splash";
  // Grown to about 1.7 after half a second, and below 0.2 some 0.8 seconds later, so the scaling
  // has to work without the effects too.
  EXPECT_NEAR(images[1]->Children()[0]->LocalScale().x, 1.7f, 0.05f);
  StepSeconds(0.8);
  EXPECT_LT(images[1]->Children()[0]->LocalScale().x, 0.2f);
  player.WaitUntilGone("UUICommonCollect", 2);
}

}  // namespace
}  // namespace test
