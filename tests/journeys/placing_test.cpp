/*
 * Places a house from the build menu and collects a house's rent by pressing and dragging at
 * points on the screen. The helpers turn grid cells and world positions into screen points through
 * the castle camera, and the drags are built on them. A placing runs in a fixed order: open the
 * menu, drag the house out, then confirm, as each step works on what the one before left on the
 * screen. Results are read from the client's own data, in one test also from the server's account,
 * and in two again after a restart, which shows what was really kept.
 */
#include <gmock/gmock.h>

#include "engine/navigation/navigation.h"
#include "game/castle/buildings/building_top_widget.h"
#include "game/castle/buildings/castle_building_reward_item.h"
#include "game/castle/buildings/castle_building_view.h"
#include "game/castle/camera/castle_camera_controllor.h"
#include "game/castle/gates/castle_gate.h"
#include "game/castle/grid/castle_grid_manager.h"
#include "game/castle/views/castle_perception_view.h"
#include "game/castle/windows/ui_building.h"
#include "game/castle/windows/ui_building_function.h"
#include "game/data/models/building_info_data.h"
#include "game/data/player_data_manager.h"
#include "game/ui/uui_manager.h"
#include "server/rules/goods.h"
#include "support/game/journey.h"
#include "support/server/starter_ids.h"

namespace test {
namespace {

using namespace game;

// The new city's first house covers the cells (9..11, 44..46); the cells (9..11, 48..50) are free.
constexpr int32_t kZone = 1;
// Each is the middle cell of a 3 by 3 footprint: a house centred on {10, 45} has its lowest corner
// at {9, 44}, and one centred on {10, 49} has it at {9, 48}.
constexpr CellPoint kOnTheHouse{10, 45}, kFreeGround{10, 49};
// The entries are named by their position in the bar, so a change in their order changes what
// these two names tap.
constexpr const char* kRotate = "UIBuildingFunction/ContentItem_0000";
constexpr const char* kConfirm = "UIBuildingFunction/ContentItem_0002";

class Placing : public Journey {
 protected:
  // Looked up on each call and dereferenced at once, so it needs a castle that has been entered,
  // but it stays right after a restart.
  static CastleGate& Gate() { return *Root().G<CastleGate>(); }

  static Vec2 OnScreen(Vec3 world) {
    const Vec3 seen = Gate().CameraControllor()->CastleCamera->WorldToScreen(world);
    // The z here is the depth. A point behind the camera would still give an x and a y, but
    // pressing there would not reach it.
    EXPECT_GT(seen.z, 0) << "in front of the camera";
    return {seen.x, seen.y};
  }
  static Vec2 CellOnScreen(CellPoint cell) {
    Vec3 world;
    EXPECT_TRUE(CastleGridManager::S().TryGetWorldPos(kZone, cell.X, cell.Y, world));
    return OnScreen(world + Vec3(0.75f, 0, 0.75f));
  }
  // This is the client's count. The server's is read through server.GetPlayer, and the two can
  // differ while a request is under way.
  static int64_t Owned(int32_t item) { return PlayerDataManager::S().GetItemNumByType(item); }
  static Ref<CastleBuildingView> Placed() { return Gate().CurrentBuilding(); }

  void OpenBuildMenu() {
    player.Tap("UICastle/BtnNav");
    player.Tap("UICastle/BtnFuncBuit");
    player.WaitFor("UIBuilding/Entry_0000");
    StepSeconds(0.5f);
  }
  // Presses the house's entry, draws it up out of the menu and on to that cell, and lets go.
  void DragHouseOutTo(CellPoint cell) {
    Node* house = nullptr;
    // The entry is recognised by its shown name, so the house may stand in any of the first three
    // places. The name is compared in English.
    for (const std::string& name : {"UIBuilding/Entry_0000", "UIBuilding/Entry_0001", "UIBuilding/Entry_0002"}) {
      Node& entry = player.Find(name);
      if (entry.Find("TextName")->Get<Text>()->GetText() == "House") house = &entry;
    }
    ASSERT_NE(house, nullptr) << "the house is on the first tab";
    const Vec2 from = player.Reach(*house);
    PressAt(from);
    Step();
    // The pull is made in stages: 60 up in 6 steps, then to 260 up in 10, both measured from the
    // press point, and only then across to the cell. The house must be out of the menu before it
    // is steered.
    GlideTo(from + Vec2(0, 60), 6);
    GlideTo(from + Vec2(0, 260), 10);
    GlideTo(CellOnScreen(cell), 12);
    Release();
    StepSeconds(0.5f);
  }
  // Draws a lifted or new building from where it stands on to that cell.
  void DragPlacedTo(CellPoint cell) {
    // Pressed at its centre, so that the building's middle, not an edge of it, ends on the target
    // cell. Needs a building in hand, as Placed is dereferenced.
    PressAt(OnScreen(Placed()->WorldCenter()));
    Step();
    GlideTo(CellOnScreen(cell), 12);
    Release();
    StepSeconds(0.5f);
  }
  void Confirm() {
    player.Tap(kConfirm);
    StepSeconds(0.5f);
  }
};

TEST_F(Placing, AHouseFromTheMenuIsTurnedRefusedOnAnOverlapPaidForOnFreeGroundAndCompletedByATap) {
  player.EnterCastle("ada");
  const int64_t gold = Owned(kGold), wood = Owned(kWood);
  OpenBuildMenu();
  player.Screenshot("placing_build_menu");

  DragHouseOutTo(kOnTheHouse);
  // Letting go does not end the drag mode: the house stays in hand, still movable and turnable,
  // until it is confirmed.
  ASSERT_EQ(Gate().DragType(), CastleDragType::ConstructDrag);
  ASSERT_TRUE(Placed());
  const Ref<UIBuilding> menu = UUIManager::S().GetUIWindow<UIBuilding>();
  EXPECT_FALSE(menu && menu->IsVisable()) << "the menu gives way";
  EXPECT_EQ(Placed()->Rect().Min(), CellPoint(9, 44)) << "its middle follows the pointer";
  EXPECT_FALSE(UUIManager::S().GetUIWindow<UIBuildingFunction>()->Entries().back().enable) << "it overlaps";
  player.Screenshot("placing_on_a_house");

  const proto::Rotation before = Placed()->RotationType();
  player.Tap(kRotate);
  StepSeconds(0.3f);
  // Rotation has four values and wraps, so a turn from 3 gives 0.
  EXPECT_EQ(Placed()->RotationType(), (before + 1) % 4);

  // The confirm is tapped although its entry is disabled: the player must get an answer in words,
  // and the house must stay in hand for another try.
  Confirm();
  player.WaitForText("There is no room for it here.");
  EXPECT_EQ(Owned(kGold), gold) << "nothing is paid for an overlap";
  EXPECT_EQ(Gate().DragType(), CastleDragType::ConstructDrag);

  DragPlacedTo(kFreeGround);
  EXPECT_EQ(Placed()->Rect().Min(), CellPoint(9, 48));
  EXPECT_TRUE(UUIManager::S().GetUIWindow<UIBuildingFunction>()->Entries().back().enable);
  player.Screenshot("placing_on_free_ground");
  // Noted after the second drag, so the comparison after the restart also shows that the turn was
  // saved with the building.
  const proto::Rotation turned = Placed()->RotationType();
  Confirm();
  player.WaitUntil("the house is built", [] { return Gate().DragType() == CastleDragType::None; });
  EXPECT_TRUE(player.IsShown("UICastle/BtnNav")) << "the main screen's bottom bar is back";
  EXPECT_TRUE(player.IsShown("UICastle/ObjTopBtnGroup")) << "and its top buttons";
  EXPECT_FALSE(Gate().DragEditorMode);

  EXPECT_EQ(Owned(kGold), gold - 150);
  EXPECT_EQ(Owned(kWood), wood - 5);
  const Ref<CastleBuildingView> house = CastlePerceptionView::S().FindPlacedBuilding(Placed()->BuildID());
  ASSERT_TRUE(house);
  // Kept as a plain number, because the restart builds the views anew and only the id still leads
  // to this house.
  const int64_t id = house->BuildID();
  EXPECT_EQ(house->DataInfo->GetBuildingStatus(), proto::CREATE);
  EXPECT_TRUE(house->GetNode().Get<CastleBuildingProcess>()) << "it counts down";
  const Ref<Node> obstacle = house->GetNode().Find("_NAV_OB");
  ASSERT_TRUE(obstacle && obstacle->Get<NavObstacle>()) << "people walk round it";
  player.Screenshot("placing_counting_down");

  StepSeconds(16);
  EXPECT_EQ(house->DataInfo->GetBuildingStatus(), proto::CREATE) << "time alone completes nothing";
  UUIManager::S().TryToHideWindow<UIBuildingFunction>();
  StepSeconds(0.5f);
  TapAt(OnScreen(house->WorldCenter()));
  player.WaitUntil("the house is finished", [&] { return house->DataInfo->GetBuildingStatus() == proto::DEFAULT; });

  player.Restart();
  const Ref<CastleBuildingView> again = CastlePerceptionView::S().FindBuilding(id);
  ASSERT_TRUE(again);
  EXPECT_EQ(again->DataInfo->GetBuildingStatus(), proto::DEFAULT);
  EXPECT_EQ(again->Rect().Min(), CellPoint(9, 48));
  EXPECT_EQ(again->RotationType(), turned);
  EXPECT_EQ(Owned(kGold), gold - 150) << "paid once";
}

TEST_F(Placing, ADoubleTapAndALostConnectionBuildAndChargeOnce) {
  player.EnterCastle("ada");
  const int64_t gold = Owned(kGold);
  const size_t buildings = server.GetPlayer("ada").buildings_size();
  OpenBuildMenu();
  DragHouseOutTo(kFreeGround);
  ASSERT_EQ(Gate().DragType(), CastleDragType::ConstructDrag);

  // The hold is set before the first tap, so the second finds the request still open. The
  // connections drop before the release, so the building has to come through on a new one.
  server.Hold<proto::C2S_ConstructBuilding>();
  // Worked out once, so both taps hit the same point whatever the first one changes on the screen.
  const Vec2 confirm = player.Reach(kConfirm);
  TapAt(confirm);
  Step(2);
  TapAt(confirm);
  Step(2);
  server.DropConnections();
  server.Release();
  player.WaitUntil("the house is built", [] { return Gate().DragType() == CastleDragType::None; });
  StepSeconds(1);
  // Losing the connection may log errors, and only those that name a disconnect are accepted. An
  // empty list passes too.
  EXPECT_THAT(log.TakeErrors(), testing::Each(testing::HasSubstr("Disconnect")));

  EXPECT_EQ(server.GetPlayer("ada").buildings_size(), buildings + 1);
  EXPECT_EQ(CountOf(server.GetPlayer("ada"), kGold), gold - 150);
  EXPECT_EQ(Owned(kGold), gold - 150) << "the client agrees";
  EXPECT_EQ(PlayerDataManager::S().Buildings().size(), buildings + 1);
}

TEST_F(Placing, AFullHouseShowsItsGoldAndATapCollectsTheRent) {
  server.Seed("ada").With([](server::Context& context) {
    for (proto::BuildingInfo& building : *context.player.mutable_buildings()) {
      // Puts the moment of full gold 1000 before the server's present time, so the house is
      // already full when the player logs in.
      if (building.config_id() == kHouse) building.set_gold_full_time(context.now - 1000);
    }
  });
  player.EnterCastle("ada");
  const Ref<CastleBuildingView> house = CastlePerceptionView::S().GetBuildingByIdAndIndex(LevelId(kHouse, 1), 0);
  ASSERT_TRUE(house);
  StepSeconds(1.5f);
  const Ref<CastleBuildingRewardItem> icon = house->GetNode().GetInTree<CastleBuildingRewardItem>();
  ASSERT_TRUE(icon) << "the gold floats over it";
  EXPECT_EQ(icon->type, CastleBuildingRewardItem::kGold);
  player.Screenshot("placing_rent");

  const int64_t gold = Owned(kGold);
  TapAt(OnScreen(icon->GetNode().Position()));
  // The match is exact: a rent paid twice in one go would give 30 and never meet it. The same sum
  // after the restart shows that the server holds it too.
  player.WaitUntil("the rent is paid", [&] { return Owned(kGold) == gold + 15; });
  player.Restart();
  EXPECT_EQ(Owned(kGold), gold + 15);
}

}  // namespace
}  // namespace test
