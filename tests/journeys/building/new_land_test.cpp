/*
 * Plays through opening a block of land: the tap on it, the price window, the clearing and the tap
 * that ends it, and then building on it. What was paid is read from the server's player and the
 * block's status mostly from the client's own data, so the tests also show that the two agree.
 * Other journeys cover a shortage paid with diamonds, a connection lost in the middle, land the
 * city is too small for, and the signpost at the jetty. The castle has to be entered before a
 * block can be looked up or tapped.
 */
#include "engine/platform/screen.h"
#include "engine/scene/scenes.h"
#include "game/castle/camera/castle_camera_controllor.h"
#include "game/castle/gates/castle_gate.h"
#include "game/castle/views/castle_perception_view.h"
#include "game/castle/views/castle_region_view.h"
#include "game/castle/windows/ui_building_function.h"
#include "game/data/models/regin_info_data.h"
#include "game/data/player_data_manager.h"
#include "game/guide/visuals/guide_door_tip.h"
#include "game/ui/uui_manager.h"
#include "journeys/building/building_by_hand.h"
#include "server/rules/economy/goods.h"
#include "support/server/starter_ids.h"

namespace test {
namespace {

using namespace game;
using testing::ElementsAre;
using testing::HasSubstr;

// The meadow east of the village: 300 gold and 4 wood, cleared in 30 seconds, from city level 2.
constexpr int32_t kMeadow = 2;
constexpr int64_t kMeadowGold = 300, kMeadowWood = 4;
constexpr double kMeadowSeconds = 30;

class NewLand : public BuildingByHand {
 protected:
  // Views without region info are passed over, since the info is tested before its id is read.
  static Ref<CastleRegionView> Block(int32_t config_id) {
    return CastlePerceptionView::S().FindOneI<CastleRegionView>([&](const CastleRegionView& view) {
      return view.GetReginInfo() && view.GetReginInfo()->config_id() == config_id;
    });
  }
  // The client's view of the block; ServerBlock gives the server's, and a test that compares the
  // two needs both.
  static proto::BlockStatus StatusOf(int32_t config_id) {
    return PlayerDataManager::S().GetReginInoDataByID(config_id)->blockInfo.block_status();
  }
  // A block that the server has no entry for comes back as a default BlockInfo, so a missing entry
  // shows up as a wrong status and not as a crash.
  proto::BlockInfo ServerBlock(int32_t config_id) {
    const server::Player ada = server.GetPlayer("ada");
    for (const proto::BlockInfo& block : ada.blocks()) {
      if (block.config_id() == config_id) return block;
    }
    return {};
  }
  int64_t Count(int32_t item) { return server::CountOf(server.GetPlayer("ada"), item); }

  // Brings the block into the middle of the screen and taps it there.
  void TapBlock(int32_t config_id) {
    const Vec3 top = Block(config_id)->WorldTop();
    // The camera needs its two seconds before the point is projected. A screen position worked out
    // earlier would belong to the old view, and the tap would land beside the block.
    Gate().CameraControllor()->SetLookAt(top);
    StepSeconds(2);
    const Vec3 seen = Gate().CameraControllor()->CastleCamera->WorldToScreen(top);
    TapAt({seen.x, seen.y});
    StepSeconds(0.5f);
  }
  // A clearing is followed by the window that puts a worker on the land, which the player closes.
  void ExpectWorkersAskedFor() {
    player.Tap("UIAssignRisker/BtnClose");
    player.WaitUntilGone("UIAssignRisker");
  }
};

TEST_F(NewLand, ABlockIsPaidForOnceClearedInTimeAndStaysOpenAfterARestart) {
  server.Seed("ada").Level(2);
  player.EnterCastle("ada");
  const int64_t gold = Count(kGold), wood = Count(kWood);
  TapBlock(kMeadow);
  TapBlock(kMeadow);
  player.WaitFor("UUIUnlockCondition/BtnSure");
  // The next check spells the gold out as "2,300/300", so a different starting sum should stop the
  // test here. The wood's text is built from the count instead.
  ASSERT_EQ(gold, 2300);
  EXPECT_EQ(player.Text("UUIUnlockCondition/ContentItem2_0000/ContentNum"), "2,300/300")
      << "in thousands, as the bar at the top counts the gold";
  EXPECT_EQ(player.Text("UUIUnlockCondition/ContentItem2_0001/ContentNum"), fmt::format("{}/{}", wood, kMeadowWood));
  player.Screenshot("new_land_price");
  // A good of the price is named while its icon is held, and no longer once it is let go.
  PressAt(player.Reach("UUIUnlockCondition/ContentItem2_0001/MaterialIcon"));
  player.WaitFor("UUISimpleItemInfo/Tip");
  EXPECT_TRUE(player.Reads(player.Text("UUISimpleItemInfo/Tip"), "Wood"));
  // The box is measured while the icon is still held, because the tip is gone after the release.
  const Box2 held_tip = player.Get<UiRect>("UUISimpleItemInfo/Tip").ScreenBox();
  EXPECT_FALSE(held_tip.Overlaps(player.Get<UiRect>("UUIUnlockCondition/TextTitle").ScreenBox()))
      << "the tip leaves the window's title to be read";
  EXPECT_FALSE(held_tip.Overlaps(player.Get<UiRect>("UUIUnlockCondition/ContentItem2_0001/ContentNum").ScreenBox()))
      << "and what the player has of the good";
  const Vec2 screen = Vec2(Screen::Size());
  EXPECT_TRUE(held_tip.min.x >= 0 && held_tip.min.y >= 0 && held_tip.max.x <= screen.x && held_tip.max.y <= screen.y)
      << "and stays on the screen";
  player.Screenshot("new_land_price_good_held");
  Release();
  Step();
  EXPECT_FALSE(player.IsShown("UUISimpleItemInfo/Tip"));

  player.Tap("UUIUnlockCondition/BtnSure");
  StepSeconds(1);
  ExpectWorkersAskedFor();
  // 2300 gold less 300 leaves 2000. The price is taken when the clearing starts, not when it ends.
  EXPECT_EQ(Count(kGold), gold - kMeadowGold);
  EXPECT_EQ(Count(kWood), wood - kMeadowWood);
  EXPECT_EQ(StatusOf(kMeadow), proto::BS_UNLOCKING);
  EXPECT_EQ(server.Requests<proto::C2S_UnLockBlock>().size(), 1);
  player.Screenshot("new_land_clearing");

  // TapBlock itself takes 2.5 seconds, so this tap falls well inside the 30 of the clearing. The
  // full 30 are stepped after it, which puts the next tap past the end however long the steps
  // before it took.
  TapBlock(kMeadow);
  EXPECT_TRUE(server.Requests<proto::C2S_CompletedUnLockBlock>().empty()) << "not before its time";
  StepSeconds(kMeadowSeconds);
  TapBlock(kMeadow);
  // Time alone does not open the block: the second tap asks for it, and the status follows once
  // the server has answered.
  player.WaitUntil("the block opens", [] { return StatusOf(kMeadow) == proto::BS_UNLOCKED; });
  EXPECT_EQ(ServerBlock(kMeadow).block_status(), proto::BS_UNLOCKED);
  player.Screenshot("new_land_open");

  player.Restart();
  EXPECT_EQ(StatusOf(kMeadow), proto::BS_UNLOCKED);
  // Still a single price of 300 gone: neither the completion nor the new login charged again.
  EXPECT_EQ(Count(kGold), gold - kMeadowGold);
}

// Once the meadow is open, a house dragged out of the build menu on to it is built there.
TEST_F(NewLand, AHouseIsBuiltOnAnOpenedBlock) {
  constexpr CellPoint kOnTheMeadow{35, 45};
  // The open block is put into the server's player before the castle is entered, so the client
  // loads it as open and the test needs no clearing.
  server.Seed("ada").Level(2).With([](server::Context& context) {
    proto::BlockInfo& meadow = *context.player.add_blocks();
    meadow.set_id(context.NewId());
    meadow.set_config_id(kMeadow);
    meadow.set_block_status(proto::BS_UNLOCKED);
  });
  player.EnterCastle("ada");
  const int64_t gold = Count(kGold);
  Gate().CameraControllor()->SetLookAt(CellMiddle(kOnTheMeadow));
  StepSeconds(2);
  OpenBuildMenu();
  DragOutOfTheMenu("House", kOnTheMeadow);
  // Letting go of the drag does not build yet. The house stays in hand until the button below
  // confirms it, and only then does the drag type return to None.
  ASSERT_EQ(Gate().DragType(), CastleDragType::ConstructDrag);
  EXPECT_TRUE(UUIManager::S().GetUIWindow<UIBuildingFunction>()->Entries().back().enable) << "the cells are free";
  player.Tap("UIBuildingFunction/ContentItem_0002");
  player.WaitUntil("the house is placed", [] { return Gate().DragType() == CastleDragType::None; });
  player.Screenshot("new_land_built_on");
  const server::Player ada = server.GetPlayer("ada");
  const auto on_the_meadow = std::ranges::find_if(ada.buildings(), [](const proto::BuildingInfo& building) {
    // The server keeps the corner of the 3 by 3 house while the drag aims at its middle cell, so
    // {35, 45} is stored as {34, 44}. Matching x as well as the kind keeps the village's other
    // houses out.
    return building.config_id() == kHouse && building.position().pos().x() == kOnTheMeadow.X - 1;
  });
  ASSERT_NE(on_the_meadow, ada.buildings().end());
  EXPECT_EQ(on_the_meadow->position().pos().y(), kOnTheMeadow.Y - 1);
  EXPECT_EQ(Count(kGold), gold - 150);
}

TEST_F(NewLand, WoodThatIsShortIsOfferedForDiamonds) {
  // One wood against a price of 4 leaves 3 to be made up with diamonds. The wood in hand is used
  // too, which is why it ends at 0.
  server.Seed("ada").Level(2).Item(kWood, 1).Diamonds(500);
  player.EnterCastle("ada");
  TapBlock(kMeadow);
  player.WaitFor("UUIUnlockCondition/BtnGet");
  player.Tap("UUIUnlockCondition/BtnSure");
  player.WaitFor("UUIAssetNotEnoughTip/BtnSure");
  player.Screenshot("new_land_shortage");
  EXPECT_TRUE(server.Requests<proto::C2S_UnLockBlock>().empty()) << "nothing is asked before the player agrees";

  player.Tap("UUIAssetNotEnoughTip/BtnSure");
  StepSeconds(1);
  ExpectWorkersAskedFor();
  // Asserted, since the next line reads the first request.
  ASSERT_EQ(server.Requests<proto::C2S_UnLockBlock>().size(), 1);
  EXPECT_TRUE(server.Requests<proto::C2S_UnLockBlock>()[0].is_use_diamond());
  EXPECT_EQ(Count(kWood), 0);
  EXPECT_LT(Count(kDiamond), 500);
  EXPECT_EQ(StatusOf(kMeadow), proto::BS_UNLOCKING);
}

TEST_F(NewLand, AConnectionLostWhileClearingChargesOnce) {
  server.Seed("ada").Level(2);
  player.EnterCastle("ada");
  const int64_t gold = Count(kGold);
  TapBlock(kMeadow);
  // The hold has to be in place before the tap, so that the connection drops while the request is
  // under way. It is released only after the drop, and the client then has up to 60 seconds to
  // recover.
  server.Hold<proto::C2S_UnLockBlock>();
  player.Tap("UUIUnlockCondition/BtnSure");
  server.DropConnections();
  server.Release();
  player.WaitUntil("the block is being cleared", [] { return StatusOf(kMeadow) == proto::BS_UNLOCKING; }, 60);
  StepSeconds(1);
  player.WaitFor("UIAssignRisker/BtnClose");
  // The drop is expected to leave an error in the log.
  EXPECT_THAT(log.TakeErrors(), testing::Contains(HasSubstr("Disconnect")));
  // One price of 300 is gone; a request charged again after the reconnection would make it 600.
  EXPECT_EQ(Count(kGold), gold - kMeadowGold);
  EXPECT_EQ(ServerBlock(kMeadow).block_status(), proto::BS_UNLOCKING);
  // Equal end times show that the client counts down the server's clearing and not one of its own.
  EXPECT_EQ(ServerBlock(kMeadow).end_time(), PlayerDataManager::S().GetReginInoDataByID(kMeadow)->blockInfo.end_time());
}

// Land that the city has not grown for says, in the player's language, which city level it waits for, and asks the
// server nothing.
TEST_F(NewLand, LandOutOfReachSaysWhichCityLevelItNeeds) {
  constexpr int32_t kSouthField = 3, kFarLand = 4;
  struct Case {
    const char* language;
    int32_t block;
    std::string_view words;
  };
  server.Seed("ada").Level(2);
  player.EnterCastle("ada");
  // Both English cases come first, so the language changes, and the client restarts for it, only
  // between the groups.
  for (const Case& each : {Case{"en", kSouthField, "Needs city level 3"}, Case{"en", kFarLand, "Needs city level 5"},
                           Case{"zh", kSouthField, "需要城市等级3"}}) {
    if (Root().Language != each.language) {
      UAppliaction::SetKey("languageCode", each.language);
      player.Restart();
    }
    TapBlock(each.block);
    player.WaitForText(each.words, 2);
    EXPECT_FALSE(player.IsShown("UUIUnlockCondition")) << each.words;
    player.Screenshot(fmt::format("new_land_out_of_reach_{}_{}", each.language, each.block));
    StepSeconds(3);  // until the notice has gone
  }
  EXPECT_TRUE(server.Requests<proto::C2S_UnLockBlock>().empty());
}

// No tutorial stands between a new player and the signpost at the jetty: a tap on it, with the mouse, tells of the new
// world, in either language and on a wide or a square screen, and the player can wave the page away.
TEST_F(NewLand, TheSignpostAtTheJettyTellsOfTheNewWorld) {
  player.EnterCastle("ada");
  for (const char* language : {"en", "zh"}) {
    UAppliaction::SetKey("languageCode", language);
    player.Restart();
    Ref<GuideDoorTip> door;
    for (const auto& top : Scenes::TopNodes()) {
      // The search runs over active nodes only. Its lambda stores what it finds in door and
      // returns whether that is set, which ends both the walk through the tree and the loop. It is
      // repeated for each language because the restart builds the scene anew.
      if (top->AnyInTree(Search::kActive, [&](Node& node) { return bool(door = node.Get<GuideDoorTip>()); })) break;
    }
    ASSERT_TRUE(door) << "the castle has its signpost";
    const Vec3 middle = door->GetNode().Position() + Vec3(0, 1.5f, 0);
    Gate().CameraControllor()->SetLookAt(middle);
    StepSeconds(2);
    player.Screenshot(fmt::format("new_land_signpost_{}", language));
    TapAt(OnScreen(middle));
    player.WaitFor("UINewWorld/bt_skip_left");
    // Width to height is about 2.37, 1.33 and 1.78 here. The last size stays set, so the closing
    // tap and the next language's signpost run at 1136 by 640.
    for (const Int2 size : {Int2(2560, 1080), Int2(1024, 768), Int2(1136, 640)}) {
      Screen::SetSize(size);
      StepSeconds(0.2f);
      player.Screenshot(fmt::format("new_world_{}_{}", language, size.x));
    }
    player.Tap("UINewWorld/bt_skip_left");
    player.WaitUntilGone("UINewWorld");
    player.WaitForText(std::string_view(language) == "en" ? "The new world is not open yet." : "新大陆尚未开放。");
    EXPECT_EQ(Root().G<CastleGate>(), &Gate()) << "the player stays at home";
  }
}
}  // namespace
}  // namespace test
