#include <gmock/gmock.h>

#include <optional>

#include "engine/canvas/ui.h"
#include "engine/navigation/navigation.h"
#include "engine/platform/screen.h"
#include "engine/render/renderers/renderer.h"
#include "engine/scene/scenes.h"
#include "game/castle/buildings/building_inspector.h"
#include "game/castle/buildings/building_mgr.h"
#include "game/castle/buildings/building_top_widget.h"
#include "game/castle/buildings/castle_building_reward_item.h"
#include "game/castle/buildings/castle_building_view.h"
#include "game/castle/camera/castle_camera_controllor.h"
#include "game/castle/gates/castle_gate.h"
#include "game/castle/grid/castle_grid_manager.h"
#include "game/castle/grid/castlel_grid.h"
#include "game/castle/main_screen/ui_castle.h"
#include "game/castle/views/castle_perception_view.h"
#include "game/castle/windows/ui_building.h"
#include "game/castle/windows/ui_building_function.h"
#include "game/config/rows.h"
#include "game/config/tables/rows/item_rows.h"
#include "game/config/tables/rows/story_rows.h"
#include "game/core/app/u_appliaction.h"
#include "game/core/res/resources_manager.h"
#include "game/data/models/building_info_data.h"
#include "game/data/player_data_manager.h"
#include "game/env/time_of_day/tod_manager.h"
#include "game/ui/effects/run_effects.h"
#include "game/ui/ext/nodes.h"
#include "game/ui/uui_manager.h"
#include "journeys/building/building_by_hand.h"
#include "server/rules/buildings/packing.h"
#include "server/rules/economy/goods.h"
#include "support/server/starter_ids.h"

namespace test {
namespace {

using namespace game;

// Texts that stand side by side leave at least this much between them, in pixels.
constexpr float kHairGap = 4;

// Where a text's lines stand on the screen, as its alignment places them in its rectangle.
Box2 ScreenInk(Text& text) {
  const Box2 box = text.Rect().ScreenBox();
  const Vec2 size = text.Lines().size * box.Size() / text.Rect().LocalBox().Size();
  const Vec2 min = box.min + (box.Size() - size) * text.Alignment().point;
  return {min, min + size};
}

// The new city's first house covers the cells (9..11, 44..46); the cells (9..11, 48..50) are free.
constexpr CellPoint kOnTheHouse{10, 45}, kFreeGround{10, 49};
constexpr const char* kRotate = "UIBuildingFunction/ContentItem_0000";

class Placing : public BuildingByHand {
 protected:
  static int64_t Owned(int32_t item) { return PlayerDataManager::S().GetItemNumByType(item); }
  static Ref<CastleBuildingView> Placed() { return Gate().CurrentBuilding(); }

  void DragHouseOutTo(CellPoint cell) { DragOutOfTheMenu("House", cell); }
  // Draws a lifted or new building from where it stands on to that cell.
  void DragPlacedTo(CellPoint cell) {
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
  // Lifts the building by a long press, as a player does before moving it.
  void LiftByLongPress(const CastleBuildingView& building) {
    PressAt(OnScreen(building.WorldCenter()));
    StepSeconds(1);
    Release();
    Step(2);
  }
  // Enters with the first house full of rent that many milliseconds from now, and gives what floats over it.
  Ref<CastleBuildingRewardItem> EnterWithRentFullIn(int64_t milliseconds, proto::Rotation turned = proto::R0) {
    server.Seed("ada").With([milliseconds, turned](server::Context& context) {
      for (proto::BuildingInfo& building : *context.player.mutable_buildings()) {
        if (building.config_id() != kHouse) continue;
        building.set_gold_full_time(context.now + milliseconds);
        building.mutable_position()->set_rotation(turned);
      }
    });
    player.EnterCastle("ada");
    const Ref<CastleBuildingView> house = CastlePerceptionView::S().GetBuildingByIdAndIndex(LevelId(kHouse, 1), 0);
    if (!house) throw std::runtime_error("the first house is not in the castle");
    StepSeconds(1.5f);
    return house->GetNode().GetInTree<CastleBuildingRewardItem>();
  }
};

// The decoration tabs show pictures, chosen by name, and no words: packed up, roads, trees and the others.
TEST_F(Placing, TheDecorationTabsShowAPictureOfTheirKind) {
  player.EnterCastle("ada");
  OpenBuildMenu();
  ChooseInMenu(kDecorations);
  const std::vector<std::string> pictures = {"DecorationItem_box", "DecorationItem_road", "DecorationItem_tree",
                                             "DecorationItem_others"};
  for (size_t i = 0; i < pictures.size(); ++i) {
    const std::string tab = fmt::format("UIBuilding/DecorationItem/Tab_{:04}", i);
    const Shared<Sprite>& picture = player.Get<Image>(tab + "/Icon").GetSprite();
    ASSERT_TRUE(picture) << tab;
    EXPECT_EQ(picture->Name(), pictures[i]);
    EXPECT_FALSE(player.IsShown(tab + "/Text")) << tab;
  }
  EXPECT_TRUE(player.IsShown("UIBuilding/DecorationItem/Tab_0001/chose")) << "the roads are chosen first";
  player.Screenshot("placing_decoration_tabs");
}

// The packed-up tab of a castle that has packed nothing away says so, where every other tab asks for a drag.
TEST_F(Placing, AnEmptyPackedUpTabSaysThatNothingIsPackedUp) {
  player.EnterCastle("ada");
  OpenBuildMenu();
  ChooseInMenu(kDecorations);
  const auto hint_reads = [&](std::string_view english) {
    return player.Reads(player.Text("UIBuilding/DragNotice"), english);
  };
  EXPECT_TRUE(hint_reads("Drag one onto your land")) << "over the roads";
  ChooseInMenu(kPackedUp);
  player.WaitUntil("the packed-up tab's list", [&] { return hint_reads("Nothing is packed up yet"); });
  EXPECT_FALSE(player.IsShown("UIBuilding/Entry_0000"));
  player.Screenshot("placing_packed_up_none");
  ChooseInMenu(kOtherDecorations);
  player.WaitUntil("the other decorations' list", [&] { return hint_reads("Drag one onto your land"); });
  EXPECT_TRUE(player.IsShown("UIBuilding/Entry_0000"));
}

TEST_F(Placing, TheMarkOfANewBuildingShowsWholeInItsCardAndClearOfItsProsperity) {
  player.EnterCastle("ada");
  OpenBuildMenu();
  ChooseInMenu("UIBuilding/Category_0001");
  ASSERT_TRUE(player.IsShown("UIBuilding/Entry_0000/ImgNewFunc")) << "the workshop is new to a new castle";
  const Box2 mark = player.Find("UIBuilding/Entry_0000/ImgNewFunc").Children().at(0)->Get<UiRect>()->ScreenBox();
  const Box2 card = player.Get<UiRect>("UIBuilding/Entry_0000").ScreenBox();
  EXPECT_EQ(Intersection(mark, card), mark) << "within the card, which the list shows whole";
  EXPECT_FALSE(mark.Overlaps(player.Get<UiRect>("UIBuilding/Entry_0000/Prosperity").ScreenBox()));
  player.Screenshot("placing_build_menu_new");
}

// A card gives its price as the picture and amount of its first material, light on a dark pill of its own within the
// card; a road is free, with no picture.
TEST_F(Placing, ACardShowsItsPriceAsAPictureAndAnAmount) {
  player.EnterCastle("ada");
  OpenBuildMenu();
  const std::string house = "UIBuilding/Entry_0000";
  ASSERT_EQ(player.Text(house + "/TextName"), "House");
  EXPECT_EQ(player.Text(house + "/TextPrice"), "150");
  const Shared<Sprite>& coin = player.Get<Image>(house + "/ImgPrice").GetSprite();
  ASSERT_TRUE(coin);
  EXPECT_EQ(coin->Name(), ResourcesManager::S().LoadIcon(*FindRow<row::Item>(kGold))->Name());
  const Box2 pill = player.Get<UiRect>(house + "/ImgPriceRoot").ScreenBox();
  EXPECT_EQ(Intersection(pill, player.Get<UiRect>(house).ScreenBox()), pill);

  ChooseInMenu(kDecorations);
  ASSERT_EQ(player.Text("UIBuilding/Entry_0000/TextName"), "Dirt Road");
  EXPECT_EQ(player.Text("UIBuilding/Entry_0000/TextPrice"), "Free");
  EXPECT_FALSE(player.IsShown("UIBuilding/Entry_0000/ImgPrice"));
}

TEST_F(Placing, AHouseFromTheMenuIsTurnedRefusedOnAnOverlapPaidForOnFreeGroundAndCompletedByATap) {
  player.EnterCastle("ada");
  const int64_t gold = Owned(kGold), wood = Owned(kWood);
  OpenBuildMenu();
  player.Screenshot("placing_build_menu");

  DragHouseOutTo(kOnTheHouse);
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
  EXPECT_EQ(Placed()->RotationType(), (before + 1) % 4);

  Confirm();
  player.WaitForText("There is no room for it here.");
  EXPECT_EQ(Owned(kGold), gold) << "nothing is paid for an overlap";
  EXPECT_EQ(Gate().DragType(), CastleDragType::ConstructDrag);

  DragPlacedTo(kFreeGround);
  EXPECT_EQ(Placed()->Rect().Min(), CellPoint(9, 48));
  EXPECT_TRUE(UUIManager::S().GetUIWindow<UIBuildingFunction>()->Entries().back().enable);
  player.Screenshot("placing_on_free_ground");
  const Box2 ring = player.Find("UIBuildingFunction/p_root").Get<UiRect>()->ScreenBox();
  const float below_the_middle = OnScreen(Placed()->WorldCenter() - Vec3(0, 2, 0)).y;
  EXPECT_NEAR(ring.max.y, below_the_middle, 1) << "the ring hangs below the building, clear of its walls";
  const proto::Rotation turned = Placed()->RotationType();
  Confirm();
  player.WaitUntil("the house is built", [] { return Gate().DragType() == CastleDragType::None; });
  player.Tap("UIAssignRisker/BtnClose");  // a new building asks for a builder
  player.WaitUntilGone("UIAssignRisker");
  EXPECT_TRUE(player.IsShown("UICastle/BtnNav")) << "the main screen's bottom bar is back";
  EXPECT_TRUE(player.IsShown("UICastle/ObjTopBtnGroup")) << "and its top buttons";
  EXPECT_FALSE(Gate().DragEditorMode);

  EXPECT_EQ(Owned(kGold), gold - 150);
  EXPECT_EQ(Owned(kWood), wood - 5);
  const Ref<CastleBuildingView> house = CastlePerceptionView::S().FindPlacedBuilding(Placed()->BuildID());
  ASSERT_TRUE(house);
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
  const Ref<CastleBuildingRewardItem> done = house->GetNode().GetInTree<CastleBuildingRewardItem>();
  ASSERT_TRUE(done && done->GetNode().IsActive());
  EXPECT_EQ(done->type, CastleBuildingRewardItem::kComplete) << "done, and waiting for a tap";
  player.Screenshot("placing_done");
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

TEST_F(Placing, AQuickDragThatBeginsOnTheNewHouseMovesTheHouseAndNotTheView) {
  player.EnterCastle("ada");
  OpenBuildMenu();
  DragHouseOutTo(kOnTheHouse);
  ASSERT_EQ(Gate().DragType(), CastleDragType::ConstructDrag);
  const Vec3 view = Gate().CameraControllor()->CastleCamera->GetNode().Position();
  // The first step of the drag already ends far from the house.
  const Vec2 house = OnScreen(Placed()->WorldCenter());
  PressAt(house);
  Step();
  GlideTo(house + Vec2(-300, 0), 1);
  GlideTo(CellOnScreen(kFreeGround), 6);
  Release();
  StepSeconds(0.5f);
  EXPECT_EQ(Placed()->Rect().Min(), CellPoint(9, 48));
  EXPECT_EQ(Gate().CameraControllor()->CastleCamera->GetNode().Position(), view);
}

// The whole of the drawn house takes the press, its roof as well as its base.
TEST_F(Placing, APressOnTheRoofOfTheNewHouseDragsTheHouse) {
  player.EnterCastle("ada");
  OpenBuildMenu();
  DragHouseOutTo(kOnTheHouse);
  ASSERT_EQ(Gate().DragType(), CastleDragType::ConstructDrag);
  std::optional<Box3> drawn;
  for (const Ref<engine::Renderer>& part : Placed()->Building().GetAllInTree<engine::Renderer>()) {
    if (!part->GetNode().IsActive()) continue;
    const Box3 box = part->Bounds();
    drawn = drawn ? Box3{glm::min(drawn->min, box.min), glm::max(drawn->max, box.max)} : box;
  }
  ASSERT_TRUE(drawn);
  ASSERT_GT(drawn->max.y, Placed()->Inspector()->GetGround()->Bounds().max.y)
      << "the roof stands above the box of the ground";
  // Just below the ridge, which is higher than the box of the ground.
  const Vec3 ridge = {(drawn->min.x + drawn->max.x) / 2, drawn->max.y, (drawn->min.z + drawn->max.z) / 2};
  PressAt(OnScreen(ridge) - Vec2(0, 6));
  Step();
  GlideTo(CellOnScreen(kFreeGround), 12);
  Release();
  StepSeconds(0.5f);
  EXPECT_EQ(Placed()->Rect().Min(), CellPoint(9, 48));
}

// Two planks of wood short: the ring's confirm offers them for diamonds, and only the player's yes builds the house.
TEST_F(Placing, AHouseShortOfWoodIsOfferedForDiamondsAndBuiltForThem) {
  server.Seed("ada").Item(kWood, 3).Diamonds(100);
  player.EnterCastle("ada");
  const int64_t gold = Owned(kGold);
  OpenBuildMenu();
  DragHouseOutTo(kFreeGround);
  ASSERT_EQ(Gate().DragType(), CastleDragType::ConstructDrag);
  Confirm();
  player.WaitFor("UUIAssetNotEnoughTip/BtnSure");
  player.Screenshot("placing_shortage");
  EXPECT_TRUE(server.Requests<proto::C2S_ConstructBuilding>().empty()) << "nothing is asked before the player agrees";

  player.Tap("UUIAssetNotEnoughTip/BtnSure");
  player.WaitUntil("the house is built", IsEditingDone);
  ASSERT_EQ(server.Requests<proto::C2S_ConstructBuilding>().size(), 1);
  EXPECT_TRUE(server.Requests<proto::C2S_ConstructBuilding>()[0].is_use_diamonds());
  const server::Player ada = server.GetPlayer("ada");
  EXPECT_EQ(CountOf(ada, kWood), 0);
  EXPECT_LT(CountOf(ada, kDiamond), 100);
  EXPECT_EQ(CountOf(ada, kGold), gold - 150);
  EXPECT_EQ(Owned(kDiamond), CountOf(ada, kDiamond)) << "the client agrees";
}

// The offer stands over the house while it may still be dragged: a yes given after it was dragged on to the first
// house pays for nothing and asks for nothing, and the house can be put on free ground and bought there.
TEST_F(Placing, AHouseDraggedOnToAnotherWhileItsDiamondOfferStandsIsRefusedForWantOfRoomAndBuiltOnFreeGround) {
  server.Seed("ada").Item(kWood, 3).Diamonds(100);
  player.EnterCastle("ada");
  OpenBuildMenu();
  DragHouseOutTo(kFreeGround);
  player.Tap(kConfirm);
  player.WaitFor("UUIAssetNotEnoughTip/BtnSure");
  DragPlacedTo(kOnTheHouse);
  ASSERT_EQ(Placed()->Rect().Min(), CellPoint(9, 44)) << "the drag went through the offer";
  ASSERT_TRUE(player.IsShown("UUIAssetNotEnoughTip/BtnSure"));

  player.Tap("UUIAssetNotEnoughTip/BtnSure");
  player.WaitForText("There is no room for it here.");
  player.Screenshot("placing_no_room_after_the_offer");
  EXPECT_TRUE(server.Requests<proto::C2S_ConstructBuilding>().empty()) << "nothing is asked for on taken cells";
  EXPECT_EQ(Gate().DragType(), CastleDragType::ConstructDrag) << "the house is still being placed";
  EXPECT_FALSE(UUIManager::S().GetUIWindow<UIBuildingFunction>()->Entries().back().enable);

  DragPlacedTo(kFreeGround);
  player.Tap(kConfirm);
  player.Tap("UUIAssetNotEnoughTip/BtnSure");
  player.WaitUntil("the house is built", IsEditingDone);
  const auto requests = server.Requests<proto::C2S_ConstructBuilding>();
  ASSERT_EQ(requests.size(), 1);
  EXPECT_TRUE(requests[0].is_use_diamonds());
  EXPECT_EQ(CellPoint(requests[0].position().pos().x(), requests[0].position().pos().y()), CellPoint(9, 48));
}

TEST_F(Placing, ADoubleTapAndALostConnectionBuildAndChargeOnce) {
  player.EnterCastle("ada");
  const int64_t gold = Owned(kGold);
  const size_t buildings = server.GetPlayer("ada").buildings_size();
  OpenBuildMenu();
  DragHouseOutTo(kFreeGround);
  ASSERT_EQ(Gate().DragType(), CastleDragType::ConstructDrag);

  DoubleTapThroughALostConnection<proto::C2S_ConstructBuilding>(player.Reach(kConfirm), "the house is built",
                                                                IsEditingDone);

  EXPECT_EQ(server.GetPlayer("ada").buildings_size(), buildings + 1);
  EXPECT_EQ(CountOf(server.GetPlayer("ada"), kGold), gold - 150);
  EXPECT_EQ(Owned(kGold), gold - 150) << "the client agrees";
  EXPECT_EQ(PlayerDataManager::S().Buildings().size(), buildings + 1);
}

// A press held on the bakery as soon as the castle is there lifts it; it is drawn over the grid with the mouse.
TEST_F(Placing, ABakeryHeldAtOnceIsLiftedPutBackByARefusalAndMovedOnceDespiteADoubleTapAndALostConnection) {
  player.EnterCastle("ada");
  const int64_t id = PlayerDataManager::S().GetBuildingsByConfigId(kBakery).at(0)->ID();
  const Ref<CastleBuildingView> bakery = CastlePerceptionView::S().FindBuilding(id);
  ASSERT_TRUE(bakery);
  const proto::Position stood = bakery->ToPosition();
  // The first time, a shot of the ring that fills while the finger holds.
  bool first = true;
  const auto lift = [&] {
    PressAt(OnScreen(bakery->WorldCenter()));
    StepSeconds(0.6f);
    if (std::exchange(first, false)) {
      ASSERT_TRUE(player.IsShown("UUILongPressCircle")) << "the ring shows while the finger holds";
      EngineHarness::Screenshot("placing_long_press");
    }
    StepSeconds(0.4f);
    Release();
    Step(2);
    ASSERT_EQ(Gate().DragType(), CastleDragType::MoveBuildingDrag) << "held long enough, it is lifted";
    player.WaitFor(kConfirm);
  };
  lift();
  player.Screenshot("placing_bakery_lifted");
  DragPlacedTo(kFreeGround);
  EXPECT_EQ(bakery->Rect().Min(), CellPoint(9, 48));
  server.RefuseNext<proto::C2S_MoveBuilding>(proto::NoSuchBuilding);
  Confirm();
  EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("S2C_MoveBuilding")));
  StepSeconds(1);
  EXPECT_EQ(Gate().DragType(), CastleDragType::None);
  EXPECT_EQ(bakery->ToPosition().pos().x(), stood.pos().x()) << "a refusal puts it back";
  EXPECT_EQ(bakery->ToPosition().pos().y(), stood.pos().y());

  lift();
  DragPlacedTo(kFreeGround);
  DoubleTapThroughALostConnection<proto::C2S_MoveBuilding>(player.Reach(kConfirm), "the bakery is put down",
                                                           IsEditingDone);
  const auto stored = [&] {
    const server::Player ada = server.GetPlayer("ada");
    for (const proto::BuildingInfo& building : ada.buildings()) {
      if (building.id() == id) return building.position();
    }
    return proto::Position();
  };
  EXPECT_EQ(stored().pos().x(), 9);
  EXPECT_EQ(stored().pos().y(), 48);
  EXPECT_EQ(bakery->Rect().Min(), CellPoint(9, 48)) << "the client agrees";

  player.Restart();
  const Ref<CastleBuildingView> again = CastlePerceptionView::S().FindBuilding(id);
  ASSERT_TRUE(again);
  EXPECT_EQ(again->Rect().Min(), CellPoint(9, 48));
}

// The back key on the ring of a lifted building puts it back as the ring's cross does, and does not ask to leave.
TEST_F(Placing, TheBackKeyPutsALiftedBakeryBackWhereItStood) {
  player.EnterCastle("ada");
  const Ref<CastleBuildingView> bakery = CastlePerceptionView::S().GetBuildingByIdAndIndex(kBakery, 0);
  ASSERT_TRUE(bakery);
  const CellPoint stood = bakery->Rect().Min();
  LiftByLongPress(*bakery);
  ASSERT_EQ(Gate().DragType(), CastleDragType::MoveBuildingDrag);
  DragPlacedTo(kFreeGround);
  PressKey(Key::kEscape);
  StepSeconds(1);
  EXPECT_FALSE(player.IsShown("UUIMessageBox")) << "the key puts the bakery down before it asks to leave";
  EXPECT_EQ(Gate().DragType(), CastleDragType::None);
  EXPECT_FALSE(player.IsShown(kConfirm));
  EXPECT_EQ(bakery->Rect().Min(), stood);
  EXPECT_TRUE(server.Requests<proto::C2S_MoveBuilding>().empty());
}

// A window or a lesson that chooses the bakery while a house is laid out from the menu, or the first house is lifted,
// puts that one away first: a tap on the ground and the cancel that follow leave the bakery standing where it stood,
// in the castle's index, the first house on its own cells, and no house of the menu on the ground.
TEST_F(Placing, ABakeryChosenWhileAnotherBuildingIsPlacedStaysWhereItStands) {
  player.EnterCastle("ada");
  const int64_t bakery_id = PlayerDataManager::S().GetBuildingsByConfigId(kBakery).at(0)->ID();
  const int64_t house_id = PlayerDataManager::S().GetBuildingsByConfigId(kHouse).at(0)->ID();
  const Ref<CastleBuildingView> bakery = CastlePerceptionView::S().FindBuilding(bakery_id);
  const Ref<CastleBuildingView> house = CastlePerceptionView::S().FindBuilding(house_id);
  ASSERT_TRUE(bakery && house);
  const CellPoint bakery_stood = bakery->Rect().Min(), house_stood = house->Rect().Min();
  for (const CastleDragType placing : {CastleDragType::ConstructDrag, CastleDragType::MoveBuildingDrag}) {
    SCOPED_TRACE(placing == CastleDragType::ConstructDrag ? "a house laid out" : "the first house lifted");
    if (placing == CastleDragType::ConstructDrag) {
      OpenBuildMenu();
      DragHouseOutTo(kFreeGround);
    } else {
      LiftByLongPress(*house);
    }
    ASSERT_EQ(Gate().DragType(), placing);
    Gate().SelectedBuilding(*bakery);
    TapAt(CellOnScreen(kFreeGround));
    StepSeconds(1);
    Gate().PutAwayWhatIsPlaced();
    StepSeconds(1.5f);
    EXPECT_EQ(Gate().DragType(), CastleDragType::None);
    ASSERT_TRUE(CastlePerceptionView::S().FindPlacedBuilding(bakery_id)) << "the bakery is in the castle";
    EXPECT_EQ(bakery->Rect().Min(), bakery_stood);
    ASSERT_TRUE(CastlePerceptionView::S().FindPlacedBuilding(house_id)) << "the first house is in the castle";
    EXPECT_EQ(house->Rect().Min(), house_stood);
    EXPECT_THAT(CastlePerceptionView::S().Find<CastleBuildingView>(
                    [](const CastleBuildingView& view) { return view.BuildID() < 0; }),
                testing::IsEmpty())
        << "the house of the menu is put away";
  }
  EXPECT_TRUE(server.Requests<proto::C2S_ConstructBuilding>().empty());
  EXPECT_TRUE(server.Requests<proto::C2S_MoveBuilding>().empty());
}

// A reply that speaks of a building that is not there leaves the bakery where the player put it.
TEST_F(Placing, AMoveAnsweredForAnotherBuildingLeavesTheBakeryWhereItWasPut) {
  player.EnterCastle("ada");
  const Ref<CastleBuildingView> bakery = CastlePerceptionView::S().GetBuildingByIdAndIndex(kBakery, 0);
  ASSERT_TRUE(bakery);
  LiftByLongPress(*bakery);
  ASSERT_EQ(Gate().DragType(), CastleDragType::MoveBuildingDrag);
  DragPlacedTo(kFreeGround);
  proto::S2C_MoveBuilding elsewhere;
  elsewhere.mutable_code()->set_msg(proto::OK);
  elsewhere.mutable_building_info()->set_id(987654);
  elsewhere.mutable_building_info()->mutable_position()->mutable_pos()->set_zone_id(987654);
  server.AnswerNext<proto::C2S_MoveBuilding>(elsewhere);
  Confirm();
  StepSeconds(1);
  EXPECT_EQ(Gate().DragType(), CastleDragType::None);
  EXPECT_EQ(bakery->Rect().Min(), CellPoint(9, 48));
  EXPECT_EQ(bakery->ToPosition().pos().zone_id(), kZone);
}

// Lanterns are built from city level 2 on, also out of the stock.
TEST_F(Placing, ALanternPackedUpIsPlacedAgainFromTheMenuForNothingAndOnceDespiteADoubleTapAndALostConnection) {
  server.Seed("ada").Level(2);
  player.EnterCastle("ada");
  const auto lanterns = [] { return PlayerDataManager::S().GetBuildingsByConfigId(kLantern).size(); };
  const size_t before = lanterns();
  const Ref<CastleBuildingView> lantern = CastlePerceptionView::S().GetBuildingByIdAndIndex(kLantern, 0);
  ASSERT_TRUE(lantern);
  Gate().CameraControllor()->SetLookAt(lantern->WorldCenter());
  StepSeconds(2);
  PressAt(OnScreen(lantern->WorldCenter()));
  StepSeconds(1);
  Release();
  player.Tap("UIBuildingFunction/ContentItem_0001");
  player.WaitUntil("the lantern is packed up", [] { return BuildingMgr::S().GetFreeBuildCount(kLantern) == 1; });
  EXPECT_EQ(lanterns(), before - 1);
  const int64_t gold = Owned(kGold);

  OpenBuildMenu();
  ChooseInMenu(kDecorations);
  ChooseInMenu(kPackedUp);
  player.Screenshot("placing_packed_up");
  EXPECT_EQ(player.Text("UIBuilding/Entry_0000/FreeBuildNum"), "1 packed up");
  EXPECT_TRUE(player.Reads(player.Text("UIBuilding/DragNotice"), "Drag one onto your land")) << "one waits there";
  const float count_ends = ScreenInk(*player.Find("UIBuilding/Entry_0000/FreeBuildNum").Get<Text>()).max.x;
  const float arrow_starts = player.Find("UIBuilding/Entry_0000/DragTip").Get<UiRect>()->ScreenBox().min.x;
  EXPECT_LE(count_ends + kHairGap, arrow_starts) << "the count keeps clear of the arrow beside it";
  DragOutOfTheMenu("Lantern", kFreeGround);
  ASSERT_EQ(Gate().DragType(), CastleDragType::ConstructDrag);

  DoubleTapThroughALostConnection<proto::C2S_ConstructBuilding>(player.Reach(kConfirm), "the lantern stands",
                                                                IsEditingDone);
  player.Screenshot("placing_packed_up_placed");

  const auto on_the_server = [&] {
    const server::Player ada = server.GetPlayer("ada");
    return static_cast<size_t>(std::ranges::count(ada.buildings(), kLantern, &proto::BuildingInfo::config_id));
  };
  EXPECT_EQ(on_the_server(), before);
  EXPECT_EQ(server::FreeCountOf(server.GetPlayer("ada"), kLantern), 0);
  EXPECT_EQ(CountOf(server.GetPlayer("ada"), kGold), gold) << "it costs nothing";
  EXPECT_EQ(Owned(kGold), gold);
  EXPECT_EQ(BuildingMgr::S().GetFreeBuildCount(kLantern), 0) << "the client agrees";
  EXPECT_EQ(lanterns(), before);

  player.Restart();
  EXPECT_EQ(lanterns(), before);
  const auto on_free_ground = [](const CastleBuildingView& view) {
    return view.Config() && view.Config()->ID == kLantern && view.Rect().Min() == kFreeGround;
  };
  EXPECT_TRUE(CastlePerceptionView::S().FindOne<CastleBuildingView>(on_free_ground)) << "it stands where it was put";
  EXPECT_EQ(BuildingMgr::S().GetFreeBuildCount(kLantern), 0);
  EXPECT_EQ(Owned(kGold), gold);
}

// Each decoration put down is followed by another of its kind, while the city allows one more: the last that it allows
// is followed by none, which the server would refuse.
TEST_F(Placing, TheLastFountainThatTheCityAllowsIsFollowedByNoOther) {
  server.Seed("ada").Level(3).Gold(20000).Diamonds(500).Building(kFountain);  // beside the starter's
  player.EnterCastle("ada");
  const auto fountains = [] { return PlayerDataManager::S().GetBuildingsByConfigId(kFountain).size(); };
  ASSERT_EQ(fountains(), 2);
  Gate().CameraControllor()->SetLookAt(CellMiddle(kFreeGround));
  StepSeconds(2);
  OpenBuildMenu();
  ChooseInMenu(kDecorations);
  ChooseInMenu(kOtherDecorations);
  DragOutOfTheMenu("Fountain", kFreeGround);
  player.Tap(kConfirm);
  player.WaitUntil("the third fountain", [&] { return fountains() == 3; });
  StepSeconds(1);
  EXPECT_TRUE(IsEditingDone()) << "a fourth fountain follows the pointer";
  EXPECT_EQ(server.Requests<proto::C2S_ConstructBuilding>().size(), 1);
}

// The next lantern begins beside the last one, wherever the pointer is when the server's answer comes: here over the
// woods past the castle's wall, which are no ground to build on.
TEST_F(Placing, ALanternPutDownIsFollowedByAnotherBesideItWhereverThePointerHasGone) {
  server.Seed("ada").Level(2).Gold(20000);
  player.EnterCastle("ada");
  Gate().CameraControllor()->SetLookAt(CellMiddle(kFreeGround));
  StepSeconds(2);
  OpenBuildMenu();
  ChooseInMenu(kDecorations);
  ChooseInMenu(kOtherDecorations);
  DragOutOfTheMenu("Lantern", kFreeGround);
  const size_t lanterns = PlayerDataManager::S().GetBuildingsByConfigId(kLantern).size();
  server.Hold<proto::C2S_ConstructBuilding>();
  TapAt(player.Reach(kConfirm));
  StepSeconds(0.5f);
  GlideTo(Vec2(1120, 620), 4);
  server.Release();
  player.WaitUntil("the lantern",
                   [&] { return PlayerDataManager::S().GetBuildingsByConfigId(kLantern).size() > lanterns; });
  StepSeconds(0.5f);
  EXPECT_FALSE(std::ranges::any_of(FindComponents<Text>(), [](const Ref<Text>& text) {
    return text->GetText() == "That is not ground you can build on.";
  }));
  ASSERT_EQ(Gate().DragType(), CastleDragType::ConstructDrag) << "no lantern follows";
  const CellPoint next = Placed()->Rect().Min();
  EXPECT_LE(std::max(std::abs(next.X - kFreeGround.X), std::abs(next.Y - kFreeGround.Y)), 2) << next.X << "," << next.Y;
}

// Drawn out of the menu onto the ground just past the castle's last column, where a cell of the grid's edge lies, a
// road or a house finds no ground to stand on, as over the woods; an error is what a journey fails on.
TEST_F(Placing, ABuildingDrawnOutOfTheMenuPastTheLastColumnFindsNoGround) {
  server.Seed("ada").Level(2).Gold(20000);
  player.EnterCastle("ada");
  const CastlelGrid& grid = *CastleGridManager::S().GetGrid(kZone);
  const int y = grid.Height() / 2;
  const Vec3 last = CellMiddle({grid.Width() - 1, y});
  const Vec3 past = last + (last - CellMiddle({grid.Width() - 2, y}));
  for (const char* name : {"Dirt Road", "House"}) {
    SCOPED_TRACE(name);
    Gate().CameraControllor()->SetLookAt(past);
    StepSeconds(2);
    proto::PVector2 cell;
    ASSERT_TRUE(Gate().HitGround(OnScreen(past), cell));
    ASSERT_EQ(cell.x(), grid.Width()) << "the ground past the last column has a cell of the grid's edge";
    OpenBuildMenu();
    if (std::string_view(name) == "Dirt Road") ChooseInMenu(kDecorations);
    // It leaves the menu straight for the ground past the last column, in the middle of the screen.
    const Vec2 from = player.Reach(MenuCard(name));
    PressAt(from);
    Step();
    GlideTo(from + Vec2(0, 20), 2);
    GlideTo(OnScreen(past), 1);
    StepSeconds(1);
    Release();
    StepSeconds(0.5f);
    EXPECT_EQ(Gate().DragType(), CastleDragType::None) << "nothing is laid out";
    CancelWhatIsPlaced();
    UUIManager::S().HideAllWindowExceptSpecial();
    UICastle::ShowMainScreen();
    StepSeconds(1);
  }
}

// The menu opened again over a house being laid out, as a quest's way to a building opens it, gives a second house
// that finds no ground: the first is put away with it, and the main screen comes back whole, chat and friends too.
TEST_F(Placing, ASecondHouseThatFindsNoGroundLeavesTheMainScreenWhole) {
  server.Seed("ada").Level(2).Gold(20000);
  player.EnterCastle("ada");
  const CastlelGrid& grid = *CastleGridManager::S().GetGrid(kZone);
  const int y = grid.Height() / 2;
  const Vec3 last = CellMiddle({grid.Width() - 1, y});
  const Vec3 past = last + (last - CellMiddle({grid.Width() - 2, y}));
  Gate().CameraControllor()->SetLookAt(past);
  StepSeconds(2);
  OpenBuildMenu();
  DragHouseOutTo({grid.Width() - 6, y});
  ASSERT_EQ(Gate().DragType(), CastleDragType::ConstructDrag);

  UIBuilding::Open();
  player.WaitFor("UIBuilding/Entry_0000");
  StepSeconds(0.5f);
  const Vec2 from = player.Reach(MenuCard("House"));
  PressAt(from);
  Step();
  GlideTo(from + Vec2(0, 20), 2);
  GlideTo(OnScreen(past), 1);
  StepSeconds(1);
  Release();
  StepSeconds(0.5f);
  EXPECT_EQ(Gate().DragType(), CastleDragType::None) << "nothing is laid out";
  PressKey(Key::kEscape);
  player.WaitFor("UICastle");
  StepSeconds(1);
  for (const char* button : {"UICastle/BtnNav", "UICastle/BtnChat", "UICastle/BtnFriends"}) {
    EXPECT_TRUE(player.IsShown(button)) << button;
  }
  EXPECT_FALSE(Gate().DragEditorMode);
}

// A house laid out from the build menu waits at its ring while the player opens the warehouse from the top bar and
// upgrades it there: the upgrade hides every window but the main screen, the ring too, and once the builders are
// left unchosen the main screen comes back whole, with the house that nothing could finish put away.
TEST_F(Placing, AHouseWhoseRingAnotherWindowHidesIsPutAwayAndTheMainScreenIsWhole) {
  server.Seed("ada").Level(5).Gold(50000);
  player.EnterCastle("ada");
  OpenBuildMenu();
  DragHouseOutTo(kFreeGround);
  ASSERT_EQ(Gate().DragType(), CastleDragType::ConstructDrag);

  player.Tap("UIPlayerInfo/BtnStore");
  player.Tap("UIWarehouse/BtnUpgrade");
  player.Tap("UIBuildingUpGradeNew/BtnBuildingLevelUp");
  player.WaitFor("UIAssignRisker");  // the upgrade asks for builders
  PressKey(Key::kEscape);
  player.WaitFor("UICastle");
  StepSeconds(4);  // the top buttons slide in
  for (const char* button : {"UICastle/BtnNav", "UICastle/BtnChat", "UICastle/BtnFriends"}) {
    EXPECT_TRUE(player.IsShown(button)) << button;
  }
  EXPECT_EQ(Gate().DragType(), CastleDragType::None) << "nothing is laid out";
  EXPECT_FALSE(Gate().DragEditorMode);
  EXPECT_FALSE(Gate().CurrentBuilding()) << "the house is put away";
}

// A refused pack up leaves the lantern standing where it stood, and the castle lets the next building be lifted.
TEST_F(Placing, ALanternWhosePackingUpIsRefusedStandsAgainAndTheNextLiftWorks) {
  server.Seed("ada").Level(2);
  player.EnterCastle("ada");
  const Ref<CastleBuildingView> lantern = CastlePerceptionView::S().GetBuildingByIdAndIndex(kLantern, 0);
  ASSERT_TRUE(lantern);
  const CellPoint stood = lantern->Rect().Min();
  const auto lift = [&](const CastleBuildingView& view) {
    Gate().CameraControllor()->SetLookAt(view.WorldCenter());
    StepSeconds(2);
    PressAt(OnScreen(view.WorldCenter()));
    StepSeconds(1);
    Release();
    Step(2);
  };
  lift(*lantern);
  ASSERT_EQ(Gate().DragType(), CastleDragType::MoveBuildingDrag);
  server.RefuseNext<proto::C2S_PackUpBuild>();
  player.Tap("UIBuildingFunction/ContentItem_0001");
  EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("S2C_PackUpBuild")));
  StepSeconds(1);
  EXPECT_EQ(Gate().DragType(), CastleDragType::None);
  EXPECT_EQ(lantern->Rect().Min(), stood);
  EXPECT_EQ(BuildingMgr::S().GetFreeBuildCount(kLantern), 0);

  lift(*lantern);
  EXPECT_EQ(Gate().DragType(), CastleDragType::MoveBuildingDrag) << "lifted again";
  player.Tap("UIBuildingFunction/ContentItem_0001");
  player.WaitUntil("the lantern is packed up", [] { return BuildingMgr::S().GetFreeBuildCount(kLantern) == 1; });
  EXPECT_EQ(Gate().DragType(), CastleDragType::None);
}

// Lanterns are built from city level 2 on, so at level 1 the lantern's card is locked.
TEST_F(Placing, ALockedCardSaysWhyOnceADragWhenItIsDrawnUpOutOfTheListAndPlacesNothing) {
  player.EnterCastle("ada");
  OpenBuildMenu();
  ChooseInMenu(kDecorations);
  ChooseInMenu(kOtherDecorations);
  // The card says it too.
  const auto notices = [] {
    int count = -1;
    for (const auto& top : Scenes::TopNodes()) {
      for (const Ref<Text>& text : top->GetAllInTree<Text>(Search::kActive)) {
        count += text->GetText() == "Unlocks at city level 2";
      }
    }
    return count;
  };
  const Vec2 from = player.Reach(MenuCard("Lantern"));
  PressAt(from);
  Step();
  GlideTo(from + Vec2(60, 0), 6);
  EXPECT_EQ(notices(), 0) << "along the list it says nothing";
  GlideTo(from + Vec2(60, 260), 10);
  Step(2);
  EXPECT_EQ(notices(), 1);
  GlideTo(from + Vec2(60, 20), 8);
  GlideTo(from + Vec2(60, 260), 8);
  Step(2);
  EXPECT_EQ(notices(), 1) << "once in a drag";
  Release();
  StepSeconds(0.5f);
  EXPECT_EQ(Gate().DragType(), CastleDragType::None) << "a locked card places nothing";
}

// Whatever a card gives as the reason for its lock, with figures of two places, reads whole on it in either language.
TEST_F(Placing, EveryReasonForALockReadsWholeOnItsCardInBothLanguages) {
  player.EnterCastle("ada");
  for (const char* language : {"zh", "en"}) {
    UAppliaction::SetKey("languageCode", language);
    player.Restart();
    OpenBuildMenu();
    ChooseInMenu(kDecorations);
    ChooseInMenu(kOtherDecorations);
    Node& card = MenuCard("Lantern");
    player.Screenshot(fmt::format("placing_locked_card_{}", language));

    UAppliaction& texts = Root();
    std::vector<std::string> reasons{texts.FormatWord("UI_BUILDING_LOCK_BUILDING", 99),
                                     texts.FormatWord("UI_BUILDING_LOCK_MAX_ADD", 99, 99),
                                     texts.Item("UI_BUILDING_LOCK_MAX_NUM")};
    for (const Ptr<const row::Condition> condition : AllRows<row::Condition>()) {
      for (const std::string& tip : condition->ConditionTips) reasons.push_back(texts.FormatWord(tip, 99));
    }
    Text& shown = *FindInAllChild(card, "TextLock")->Get<Text>();
    for (const std::string& reason : reasons) {
      shown.SetText(reason);
      EXPECT_THAT(player.TextFaults(), testing::IsEmpty()) << reason;
    }

    // The reason stands within the line that frames the card, some 11 points in from its foot, and under the name.
    constexpr float kFrameLine = 11;
    const Box2 whole = card.Get<UiRect>()->ScreenBox();
    const Box2 reason = shown.Rect().ScreenBox();
    const float points = Screen::Size().y / UUIManager::S().Size().y;
    EXPECT_GE(reason.min.y - whole.min.y, kFrameLine * points) << "the reason runs over the card's frame";
    EXPECT_FALSE(reason.Overlaps(FindInAllChild(card, "TextName")->Get<UiRect>()->ScreenBox())) << "and its name";
  }
}

TEST_F(Placing, AFullHouseShowsItsGoldAndATapCollectsTheRent) {
  const Ref<CastleBuildingRewardItem> icon = EnterWithRentFullIn(-1000);
  ASSERT_TRUE(icon) << "the gold floats over it";
  EXPECT_EQ(icon->type, CastleBuildingRewardItem::kGold);
  player.Screenshot("placing_rent");

  const int64_t gold = Owned(kGold);
  TapAt(OnScreen(icon->GetNode().Position()));
  player.WaitUntil("the rent is paid", [&] { return Owned(kGold) == gold + 15; });
  player.Restart();
  EXPECT_EQ(Owned(kGold), gold + 15);
}

// The coin is a flat disc: over a house that stands turned, or once the player has turned the view, it still shows its
// face and never its edge.
TEST_F(Placing, TheGoldFacesTheViewHoweverTheHouseAndTheViewAreTurned) {
  const Ref<CastleBuildingRewardItem> icon = EnterWithRentFullIn(-1000, proto::R90);
  ASSERT_TRUE(icon && icon->GetNode().IsActive());
  const auto level = [](Vec3 direction) { return glm::normalize(Vec3(direction.x, 0, direction.z)); };
  const auto facing = [&] {
    return glm::dot(level(icon->GetNode().Forward()), level(CastleCameraControllor::MainCamera()->GetNode().Forward()));
  };
  constexpr float kSquarelyOn = 0.99f;
  EXPECT_GT(facing(), kSquarelyOn) << "over a house turned a quarter";
  player.Screenshot("placing_rent_turned_house");

  const Vec2 middle = Vec2(Screen::Size()) * 0.5f;
  Drag(middle, middle + Vec2(Screen::Size().x * 0.2f, 0), 12, Key::kMouseRight);
  StepSeconds(1.5f);
  ASSERT_TRUE(icon && icon->GetNode().IsActive());
  const float yaw = CastleCameraControllor::CurrentControllor()->GetRotationY();
  EXPECT_TRUE(yaw > 10 && yaw < 350) << "the view has turned, to " << yaw;
  EXPECT_GT(facing(), kSquarelyOn) << "after the view turned";
  player.Screenshot("placing_rent_turned_view");
}

// A sign to tap is as plain by night as by day: the coin keeps its gold when the castle darkens round it.
TEST_F(Placing, TheGoldShinesByNightAsByDay) {
  const Ref<CastleBuildingRewardItem> icon = EnterWithRentFullIn(-1000);
  ASSERT_TRUE(icon && icon->GetNode().IsActive());
  const auto brightness = [&] {
    const engine::Color seen = Capture().At(Int2(OnScreen(icon->GetNode().Position())));
    return seen.r + seen.g + seen.b;
  };
  const float by_day = brightness();
  TODManager::S().SetTODDaySub(proto::DST_NIGHT);
  StepSeconds(10);
  ASSERT_TRUE(icon && icon->GetNode().IsActive());
  constexpr float kAsBright = 0.9f;
  EXPECT_GT(brightness(), kAsBright * by_day) << "by day " << by_day;
  player.Screenshot("placing_rent_by_night");
}

TEST_F(Placing, RentTappedTwiceThroughALostConnectionIsPaidOnce) {
  const Ref<CastleBuildingRewardItem> icon = EnterWithRentFullIn(-1000);
  ASSERT_TRUE(icon);
  const int64_t gold = Owned(kGold);
  DoubleTapThroughALostConnection<proto::C2S_BuildingReceiveGold>(OnScreen(icon->GetNode().Position()), "the rent",
                                                                  [&] { return Owned(kGold) != gold; });
  EXPECT_EQ(Owned(kGold), gold + 15);
  EXPECT_EQ(CountOf(server.GetPlayer("ada"), kGold), gold + 15) << "the server agrees";
  player.Restart();
  EXPECT_EQ(Owned(kGold), gold + 15);
}

// The gold shows once the house has rented for a minute of its five; a tap then collects what it has made so far, and
// the coins fly up to the top bar.
TEST_F(Placing, RentThatShowsBeforeTheHouseIsFullIsCollectedForTheTimeRented) {
  constexpr int64_t kRented = 120'000, kCycle = 300'000;
  const Ref<CastleBuildingRewardItem> icon = EnterWithRentFullIn(kCycle - kRented);
  ASSERT_TRUE(icon && icon->GetNode().IsActive()) << "the gold shows before the house is full";

  const int64_t gold = Owned(kGold);
  const Vec2 at = OnScreen(icon->GetNode().Position());
  server.Hold<proto::C2S_BuildingReceiveGold>();
  TapAt(at);
  Step(2);
  Node& bar = player.Find("UIPlayerInfo");
  EXPECT_THAT(bar.GetAllInTree<EltCollectGoldEff>(Search::kActive), testing::Not(testing::IsEmpty()))
      << "the coins fly to the bar";
  player.Screenshot("placing_rent_flying");
  TapAt(at);
  Step(2);
  server.DropConnections();
  server.Release();
  player.WaitUntil("the rent is paid", [&] { return Owned(kGold) > gold; });
  StepSeconds(1);
  EXPECT_THAT(log.TakeErrors(), testing::Each(testing::HasSubstr("Disconnect"))) << "the early tap is not refused";
  EXPECT_EQ(Owned(kGold), gold + 15 * 2 / 5) << "two minutes of five, once";
  EXPECT_EQ(CountOf(server.GetPlayer("ada"), kGold), gold + 6) << "the server agrees";
  player.Restart();
  EXPECT_EQ(Owned(kGold), gold + 6);
}

// The shop, the lantern and the fence show the pictures of a castle of old that the icon sheet names for them.
TEST_F(Placing, TheShopLanternAndFenceCardsShowTheirOwnPictures) {
  player.EnterCastle("ada");
  OpenBuildMenu();
  std::map<std::string, std::string> seen;  // name on the card, picture
  const auto look = [&](const std::string& shot) {
    for (int i = 0; player.IsShown(fmt::format("UIBuilding/Entry_{:04}", i)); ++i) {
      const std::string entry = fmt::format("UIBuilding/Entry_{:04}", i);
      const Shared<Sprite>& picture = player.Get<Image>(entry + "/RawImage").GetSprite();
      seen[player.Text(entry + "/TextName")] = picture ? picture->Name() : "";
    }
    player.Screenshot(shot);
  };
  for (int category = 0; category < 3; ++category) {
    ChooseInMenu(fmt::format("UIBuilding/Category_{:04}", category));
    look(fmt::format("placing_build_menu_pictures_{}", category));
  }
  ChooseInMenu(kDecorations);
  ChooseInMenu(kOtherDecorations);
  look("placing_build_menu_pictures_decorations");
  // Scales, a candle, and a paling fence drawn for the game.
  for (const auto& [name, picture] : std::map<std::string, std::string>{
           {"Shop", "\u2696\uFE0F"}, {"Lantern", "\U0001F56F\uFE0F"}, {"Fence", "Fence"}}) {
    ASSERT_TRUE(seen.contains(name)) << name << " is in the menu";
    EXPECT_EQ(seen[name], picture) << name;
  }
}

}  // namespace
}  // namespace test
