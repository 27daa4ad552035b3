#include <gmock/gmock.h>

#include "engine/canvas/ui.h"
#include "engine/physics/physics.h"
#include "engine/platform/picture.h"
#include "engine/render/camera/camera.h"
#include "engine/scene/templates/template.h"
#include "game/castle/buildings/building_mgr.h"
#include "game/castle/buildings/castle_building_view.h"
#include "game/castle/buildings/roads/castle_road.h"
#include "game/castle/camera/castle_camera_controllor.h"
#include "game/castle/gates/castle_gate.h"
#include "game/castle/grid/castle_grid_manager.h"
#include "game/castle/views/castle_perception_view.h"
#include "game/castle/windows/ui_building.h"
#include "game/config/tables/rows/building_rows.h"
#include "game/data/player_data_manager.h"
#include "game/ui/uui_manager.h"
#include "journeys/building/building_by_hand.h"
#include "server/rules/economy/goods.h"
#include "support/server/starter_ids.h"

namespace test {
namespace {

using namespace game;
using engine::Key;

// Roads on the free ground west of the village, x 9-17 by y 34-38.
class Roads : public BuildingByHand {
 protected:
  static RoadMixData& Editor() { return *BuildingMgr::S().Editor(0); }
  static Vec2 OnScreen(CellPoint cell) { return CellOnScreen(cell); }

  void Enter() {
    server.Seed("ada").Gold(1000);
    player.EnterCastle("ada");
    Gate().CameraControllor()->SetLookAt(CellMiddle({12, 36}));
    StepSeconds(2);
  }

  // As a player begins a road: the dirt road is dragged out of the menu's roads on to the cell, and the ring's confirm
  // starts the drawing from it.
  void BeginAt(CellPoint cell) {
    OpenBuildMenu();
    ChooseInMenu(kDecorations);
    DragOutOfTheMenu("Dirt Road", cell);
    ASSERT_EQ(Gate().DragType(), CastleDragType::ConstructDrag);
    player.Tap("UIBuildingFunction/ContentItem_0002");
    ASSERT_EQ(Gate().DragType(), CastleDragType::ConstructRoadDrag);
    ASSERT_EQ(Editor().Line().size(), 1);
    StepSeconds(1.5f);
  }

  // One drag through the cells, a few frames to each.
  void DrawThrough(std::initializer_list<CellPoint> cells) {
    PressAt(OnScreen(*cells.begin()));
    for (const CellPoint cell : cells) GlideTo(OnScreen(cell), 6);
    Release();
    Step(2);
  }

  // The ring's cancel, then its confirm.
  void Confirm() {
    player.Tap("UIBuildingFunction/ContentItem_0001");
    player.WaitUntil("the roads", [] { return Gate().DragType() == CastleDragType::None; });
    Step(2);
  }

  Ref<CastleBuildingView> PieceAt(CellPoint cell) {
    for (const Ref<CastleBuildingView>& view : CastlePerceptionView::S().GetIntersectedItems(kZone, {cell, {1, 1}})) {
      if (view->Config() && view->Config()->ID == kDirtRoad) return view;
    }
    return nullptr;
  }
  std::pair<RoadType, proto::Rotation> ShapeAt(CellPoint cell) {
    const Ref<CastleBuildingView> piece = PieceAt(cell);
    if (!piece) return {RoadType::Start, proto::Rotation(-1)};
    return {piece->GetNode().GetInTree<CastleRoad>()->type, piece->RotationType()};
  }
  int ServerRoads() {
    const server::Player ada = server.GetPlayer("ada");
    const auto is_laid = [](const proto::BuildingInfo& building) {
      const auto& at = building.position().pos();
      return building.config_id() == kDirtRoad && at.x() >= 9 && at.x() <= 17 && at.y() >= 34 && at.y() <= 39;
    };
    return static_cast<int>(std::ranges::count_if(ada.buildings(), is_laid));
  }
};

TEST_F(Roads, AFreshPieceShowsOneTileUntilItsNeighboursAreKnown) {
  Enter();
  for (const char* kind : {"DirtRoad", "StoneRoad"}) {
    const Ref<Node> piece = engine::Instantiate(fmt::format("Models/BuildingExternal/{}", kind));
    const Ref<CastleRoad> road = piece->GetInTree<CastleRoad>(engine::Search::kAll);
    ASSERT_TRUE(road && road->roadRes.size() == 6) << kind;
    for (size_t tile = 0; tile < road->roadRes.size(); ++tile) {
      EXPECT_EQ(road->roadRes[tile]->IsSelfActive(), tile == static_cast<size_t>(RoadType::Start)) << kind << tile;
    }
    piece->Destroy();
  }
}

// Dropped where a house is drawn, a piece does not lie unseen on the ground behind it: it comes to the nearest free
// cell in sight, and the road is drawn from there.
TEST_F(Roads, APieceDroppedOnAHousesPictureComesToACellInSight) {
  const int64_t house = server.Seed("ada").Gold(1000).BuildingAt(kHouse, 12, 36).BuildingId(kHouse);
  player.EnterCastle("ada");
  Gate().CameraControllor()->SetLookAt(CellMiddle({12, 36}));
  StepSeconds(2);
  OpenBuildMenu();
  ChooseInMenu(kDecorations);
  StepSeconds(1);
  // The first building that a ray from the camera meets on its way to that point.
  const auto first_seen = [](Vec3 world) -> Ref<CastleBuildingView> {
    const Ref<engine::Camera> camera = CastleCameraControllor::MainCamera();
    const engine::Ray ray = camera->ScreenRay(Vec2(camera->WorldToScreen(world)));
    for (const engine::RayHit& hit :
         engine::Physics::RaycastAll(ray, engine::Physics::kAnyDistance, engine::LayerMask::Of({"Dynamic"}))) {
      const Ref<BuildingViewClick> click = hit.node ? hit.node->Get<BuildingViewClick>() : nullptr;
      if (click && click->View) return click->View;
    }
    return nullptr;
  };
  const Ref<CastleBuildingView> home = ViewOfBuilding(house);
  ASSERT_TRUE(home);
  std::optional<CellPoint> hidden;
  for (int x = 8; x <= 16 && !hidden; ++x) {
    for (int y = 32; y <= 42 && !hidden; ++y) {
      const CellPoint cell(x, y);
      const bool free = CastlePerceptionView::S().GetIntersectedItems(kZone, {cell, {1, 1}}).empty();
      if (free && OnScreen(cell).y > 320 && first_seen(CellMiddle(cell)) == home) hidden = cell;
    }
  }
  ASSERT_TRUE(hidden) << "the house hides a free cell";
  DragOutOfTheMenu("Dirt Road", *hidden);
  ASSERT_EQ(Gate().DragType(), CastleDragType::ConstructDrag);
  const Ref<CastleBuildingView> piece = Gate().CurrentBuilding();
  ASSERT_TRUE(piece);
  EXPECT_NE(piece->Rect().Min(), *hidden);
  EXPECT_LE(std::max(std::abs(piece->Rect().Min().X - hidden->X), std::abs(piece->Rect().Min().Y - hidden->Y)), 6);
  EXPECT_EQ(first_seen(piece->WorldCenter()), piece) << "nothing stands before it";
  player.Screenshot("road_piece_in_sight");
  const CellPoint start = piece->Rect().Min();
  player.Tap(kConfirm);
  ASSERT_EQ(Gate().DragType(), CastleDragType::ConstructRoadDrag) << "it may lie there";
  ASSERT_EQ(Editor().Line().size(), 1);
  ASSERT_TRUE(Editor().Line().front());
  EXPECT_EQ(Editor().Line().front()->Rect().Min(), start);
}

TEST_F(Roads, AnLShapedRoadAndACrossingTakeTheirShapesAndDraggingBackUndoes) {
  Enter();
  BeginAt({10, 36});
  DrawThrough({{10, 36}, {14, 36}, {14, 39}, {14, 37}});
  ASSERT_EQ(Editor().Line().size(), 6) << "five along and one up, after going back two";
  EXPECT_FALSE(PieceAt({14, 38}));
  player.Screenshot("road_drawing");
  // The pieces show in the road's own colour, not through the green of their cells, and the ring keeps clear of them.
  const engine::Picture seen = Capture();
  const Box2 cancel = player.Get<UiRect>("UIBuildingFunction/ContentItem_0000").ScreenBox();
  const Box2 confirm = player.Get<UiRect>("UIBuildingFunction/ContentItem_0001").ScreenBox();
  for (const CellPoint cell : {CellPoint(10, 36), CellPoint(11, 36), CellPoint(12, 36), CellPoint(13, 36),
                               CellPoint(14, 36), CellPoint(14, 37)}) {
    const Vec2 middle = OnScreen(cell);
    const engine::Color colour = seen.At(Int2(middle));
    EXPECT_GT(colour.r, colour.g + 0.05f) << cell.X << " " << cell.Y << " looks green";
    EXPECT_FALSE(cancel.Contains(middle) || confirm.Contains(middle)) << cell.X << " " << cell.Y << " is covered";
  }
  Confirm();
  EXPECT_EQ(ServerRoads(), 6);
  EXPECT_EQ(server::CountOf(server.GetPlayer("ada"), kGold), 1000) << "roads are free";

  using enum RoadType;
  EXPECT_EQ(ShapeAt({10, 36}), std::pair(End, proto::R90));
  EXPECT_EQ(ShapeAt({12, 36}), std::pair(Straight, proto::R90));
  EXPECT_EQ(ShapeAt({14, 36}), std::pair(Corner, proto::R270)) << "joins the left and the top";
  EXPECT_EQ(ShapeAt({14, 37}), std::pair(End, proto::R180));

  BeginAt({12, 35});
  DrawThrough({{12, 35}, {12, 37}});
  Confirm();
  EXPECT_EQ(ServerRoads(), 8) << "the crossing is laid again, not twice";
  EXPECT_EQ(ShapeAt({12, 36}).first, Cross);
  EXPECT_EQ(ShapeAt({12, 35}), std::pair(End, proto::R0));
  player.Screenshot("road_crossing");

  player.Restart();
  player.WaitForCastle();
  StepSeconds(1);
  EXPECT_EQ(ShapeAt({12, 36}).first, Cross);
  EXPECT_EQ(ShapeAt({14, 36}), std::pair(Corner, proto::R270));
}

TEST_F(Roads, ARunIsSelectedByATapAndTakenUp) {
  Enter();
  BeginAt({10, 36});
  DrawThrough({{10, 36}, {14, 36}});
  Confirm();
  ASSERT_TRUE(BuildingMgr::S().RoadEditorState(0)) << "a laid run stays selectable";
  ASSERT_TRUE(player.IsShown("UIBuilding")) << "the menu comes back for the next run";
  EXPECT_EQ(UUIManager::S().GetUIWindow<UIBuilding>()->FiltRateFunType(), ERoad);
  StepSeconds(2);
  player.Screenshot("road_laid_menu_back");
  const Vec3 seen = Gate().CameraControllor()->CastleCamera->WorldToScreen(PieceAt({12, 36})->WorldCenter());
  TapAt({seen.x, seen.y});
  StepSeconds(0.5f);
  EXPECT_EQ(Editor().DismantleSelectionNow().size(), 5);
  // Below the run, the ring would hide the menu's tabs: it stands above the run, clear of the menu and of the run.
  const Box2 ring = player.Get<UiRect>("UIBuildingFunction/Content").ScreenBox();
  EXPECT_FALSE(ring.Overlaps(player.Get<UiRect>("UIBuilding/ObjRightBtns").ScreenBox()));
  EXPECT_FALSE(ring.Overlaps(player.Get<UiRect>("UIBuilding/Panel").ScreenBox()));
  EXPECT_FALSE(ring.Contains({seen.x, seen.y}));
  player.Screenshot("road_selected");
  player.Tap("UIBuildingFunction/ContentItem_0001");
  player.WaitUntil("the run taken up", [&] { return ServerRoads() == 0; });
  StepSeconds(0.5f);
  EXPECT_FALSE(PieceAt({12, 36}));
}

// Taking up every piece of the kind asks first, naming the kind, in both languages.
TEST_F(Roads, EveryRoadOfTheKindIsTakenUpOnceThePlayerAgrees) {
  Enter();
  BeginAt({10, 36});
  DrawThrough({{10, 36}, {14, 36}});
  Confirm();
  StepSeconds(2);
  const Vec3 seen = Gate().CameraControllor()->CastleCamera->WorldToScreen(PieceAt({12, 36})->WorldCenter());
  TapAt({seen.x, seen.y});
  StepSeconds(0.5f);
  player.Tap("UIBuildingFunction/ContentItem_0000");
  player.WaitForText("Remove every Dirt Road from the castle?");
  player.Screenshot("road_take_up_every");
  player.Tap("UUIMessageBox/Bt_OK");
  player.WaitUntil("every road taken up", [&] { return ServerRoads() == 0; });
}

// The back key on a ring cancels as its cross does: neither a road half drawn nor a house half placed is left on the
// ground without a ring to finish or drop it.
TEST_F(Roads, TheBackKeyOnARingCancelsWhatIsBeingDrawnOrPlaced) {
  Enter();
  BeginAt({10, 36});
  DrawThrough({{10, 36}, {13, 36}});
  ASSERT_EQ(Editor().Line().size(), 4);
  PressKey(Key::kEscape);
  StepSeconds(1);
  EXPECT_EQ(Gate().DragType(), CastleDragType::None);
  EXPECT_TRUE(Editor().Line().empty());
  for (int x = 10; x <= 13; ++x) EXPECT_FALSE(PieceAt({x, 36})) << x;
  EXPECT_TRUE(player.IsShown("UIBuilding")) << "back among the roads, as after the cross";
  EXPECT_FALSE(player.IsShown("UIBuildingFunction"));

  ChooseInMenu("UIBuilding/Category_0000");
  DragOutOfTheMenu("House", {12, 36});
  ASSERT_EQ(Gate().DragType(), CastleDragType::ConstructDrag);
  PressKey(Key::kEscape);
  StepSeconds(1);
  EXPECT_EQ(Gate().DragType(), CastleDragType::None);
  EXPECT_FALSE(Gate().CurrentBuilding()) << "the house that was being placed is gone";
  EXPECT_FALSE(player.IsShown("UIBuildingFunction"));
  PressKey(Key::kEscape);
  StepSeconds(1);
  EXPECT_FALSE(player.IsShown("UIBuilding")) << "the next press goes back from the menu";
  EXPECT_EQ(ServerRoads(), 0);
  player.Screenshot("back_key_after_placing");
}

// Among the roads a tap on a house selects nothing; once the back key has left the menu, a tap on a house opens it
// again.
TEST_F(Roads, AHouseOpensByATapOnceTheBackKeyHasLeftTheRoads) {
  const int64_t house = server.Seed("ada").BuildingId(kHouse);
  Enter();
  OpenBuildMenu();
  ChooseInMenu(kDecorations);
  ASSERT_TRUE(BuildingMgr::S().RoadEditorState(0));
  PressKey(Key::kEscape);
  StepSeconds(1);
  ASSERT_FALSE(player.IsShown("UIBuilding"));
  TapBuilding(house);
  EXPECT_TRUE(player.IsShown("UIRooms"));
}

TEST_F(Roads, ADoubleTapAndALostConnectionLayARunOnceForNothing) {
  Enter();
  BeginAt({10, 36});
  DrawThrough({{10, 36}, {13, 36}});
  DoubleTapThroughALostConnection<proto::C2S_ConstructRoad>(player.Reach("UIBuildingFunction/ContentItem_0001"),
                                                            "the road", IsEditingDone);
  EXPECT_EQ(ServerRoads(), 4);
  EXPECT_EQ(server::CountOf(server.GetPlayer("ada"), kGold), 1000);
  EXPECT_EQ(PlayerDataManager::S().GetItemNumByType(kGold), 1000) << "the client agrees";

  player.Restart();
  StepSeconds(1);
  EXPECT_TRUE(PieceAt({13, 36}));
  EXPECT_EQ(ServerRoads(), 4);
  EXPECT_EQ(PlayerDataManager::S().GetItemNumByType(kGold), 1000);
}

}  // namespace
}  // namespace test
