#include <gmock/gmock.h>

#include "engine/base/text.h"
#include "engine/canvas/text/fonts.h"
#include "engine/canvas/ui.h"
#include "engine/platform/screen.h"
#include "game/castle/windows/warehouse/ui_warehouse.h"
#include "game/castle/windows/warehouse/uui_warehouse_item_tip.h"
#include "game/data/models/item_data.h"
#include "game/data/player_data_manager.h"
#include "game/net/call.h"
#include "game/ui/tips/uui_notify.h"
#include "game/ui/uui_manager.h"
#include "game/ui/uui_tip_drawer.h"
#include "server/rules/economy/goods.h"
#include "support/game/journey.h"
#include "support/server/starter_ids.h"

namespace test {
namespace {

using namespace game;

class Warehouse : public Journey {
 protected:
  static std::string CellOf(int32_t item_id) {
    for (const auto& [id, item] : PlayerDataManager::S().MainItems()) {
      if (item->Type() == item_id) return fmt::format("UIWarehouse/warehouse_{:04}", item->Index());
    }
    ADD_FAILURE() << "no stack of " << item_id;
    return {};
  }
  static int64_t Count(int32_t item_id) { return PlayerDataManager::S().GetItemNumByType(item_id); }
  // A window grown tall reaches up to the corners of the top bar, which give way to it.
  void ExpectClearOfTheCorners() {
    const Box2 frame = player.Find("UIWarehouse/Frame").Get<UiRect>()->ScreenBox();
    for (const char* corner : {"UIPlayerInfo/ObjPlayerInfo", "UIPlayerInfo/Internship", "UIPlayerInfo/ObjDayTime"}) {
      EXPECT_FALSE(player.IsShown(corner) && player.Find(corner).Get<UiRect>()->ScreenBox().Overlaps(frame)) << corner;
    }
  }
};

TEST(WarehouseCells, TheGridIsAsLargeAsTheCapacityAndEndsARow) {
  using Tab = UIWarehouse::TabType;
  for (const auto& [capacity, tab, cells] :
       {std::tuple(20, Tab::eDefault, 30), std::tuple(40, Tab::eDefault, 45), std::tuple(42, Tab::eDefault, 45),
        std::tuple(42, Tab::eProduct, 42), std::tuple(29, Tab::eTask, 30)}) {
    EXPECT_EQ(UIWarehouse::CellCount(capacity, tab), cells) << capacity;
  }
}

TEST(WarehouseCells, TheSellCountStaysBetweenOneAndWhatIsHeldAndItsPriceDoesNotOverflow) {
  bool refused = false;
  EXPECT_EQ(UUIWarehouseItemTip::ClampSellNum(19, 12, refused), 12);
  EXPECT_FALSE(refused);
  UUIWarehouseItemTip::ClampSellNum(0, 12, refused);
  EXPECT_TRUE(refused);
  EXPECT_EQ(UUIWarehouseItemTip::SellPrice(2'000'000, 2'000), 4'000'000'000);
  const int64_t typed = UUIWarehouseItemTip::AppendDigit(1, 12, 9);
  EXPECT_EQ(typed, 19);
  EXPECT_EQ(UUIWarehouseItemTip::ClampSellNum(typed, 12, refused), 12);
  EXPECT_EQ(UUIWarehouseItemTip::AppendDigit(12, 12, 5), 12) << "nothing more once all is chosen";
}

TEST_F(Warehouse, SellingMakesRoomForWhatWaitedInTheOverflowAndAFullWarehouseSaysSo) {
  server.Seed("ada").Item(kClay, 400);
  player.EnterCastle("ada");
  ASSERT_GT(PlayerDataManager::S().GetCountByBarnType(proto::BT_TEMP), 0) << "the clay overflowed";
  player.Tap("UIPlayerInfo/BtnStore");
  player.Screenshot("warehouse_full");
  player.Tap("UIWarehouse/BtnTempWarehouse");
  player.Tap("UUITempWarehouse/BtnGetAll");
  player.WaitForText("The warehouse is full.");
  const int64_t waiting = PlayerDataManager::S().GetCountByBarnType(proto::BT_TEMP);
  player.Screenshot("warehouse_overflow");
  TapAt({20, 20});
  player.WaitUntilGone("UUITempWarehouse/BtnGetAll");

  const int64_t gold = Count(kGold), wood = Count(kWood);
  player.Tap(CellOf(kWood));
  player.Tap("UUIWarehouseItemTip/BtnLeft");
  player.Tap("UUIWarehouseItemTip/BtnSellNum");
  player.Tap("UUIWarehouseItemTip/Key_0001");
  EXPECT_EQ(player.Text("UUIWarehouseItemTip/TextSellNum"), "12");
  player.Tap("UUIWarehouseItemTip/Key_0011");
  EXPECT_EQ(player.Text("UUIWarehouseItemTip/TextSellNum"), "1");
  player.Tap("UUIWarehouseItemTip/Key_0010");
  player.Tap("UUIWarehouseItemTip/BtnMax");
  const int64_t sold = std::stoll(player.Text("UUIWarehouseItemTip/TextSellNum"));
  player.Screenshot("warehouse_sell");
  EXPECT_FALSE(player.IsShown("UUIWarehouseItemTip/BtnLeft")) << "the panel's own button sells, and no other";
  EXPECT_EQ(player.Text("UUIWarehouseItemTip/BtnSellSure"), "Sell");
  player.Tap("UUIWarehouseItemTip/BtnSellSure");
  EXPECT_EQ(Count(kWood), wood - sold);
  EXPECT_EQ(Count(kGold), gold + 2 * sold);

  player.Tap("UIWarehouse/BtnTempWarehouse");
  player.Tap("UUITempWarehouse/BtnGetAll");
  player.WaitForText("Back in the warehouse.");
  EXPECT_LT(PlayerDataManager::S().GetCountByBarnType(proto::BT_TEMP), waiting);
}

// Once all that waited is back, taking all back again asks the server for nothing.
TEST_F(Warehouse, TakingAllBackFromAnEmptiedOverflowAsksForNothing) {
  server.Seed("ada").Item(kClay, 400).With([](server::Context& context) {
    context.player.mutable_role()->set_add_capacity_count(3);
  });
  player.EnterCastle("ada");
  ASSERT_GT(PlayerDataManager::S().GetCountByBarnType(proto::BT_TEMP), 0) << "the clay overflowed";
  player.Tap("UIPlayerInfo/BtnStore");
  player.Tap("UIWarehouse/BtnTempWarehouse");
  player.Tap("UUITempWarehouse/BtnGetAll");
  player.WaitForText("Back in the warehouse.");
  ASSERT_EQ(PlayerDataManager::S().GetCountByBarnType(proto::BT_TEMP), 0);
  StepSeconds(1);
  player.Tap("UUITempWarehouse/BtnGetAll");
  StepSeconds(1);
  EXPECT_EQ(server.Requests<proto::C2S_WithdrawItem>().size(), 1);
}

// Wood taken from the stack while its tip is open, as food is when an adventurer eats: the count to sell comes down
// with the stack, which the server would refuse to sell more of, and one tap sells what is left.
TEST_F(Warehouse, AStackThatShrinksUnderItsOpenTipSellsWhatIsLeftAtOneTap) {
  player.EnterCastle("ada");
  player.Tap("UIPlayerInfo/BtnStore");
  player.Tap(CellOf(kWood));
  Shared<ItemData> stack;
  for (const auto& [id, item] : PlayerDataManager::S().MainItems()) {
    if (item->Type() == kWood && !stack) stack = item;
  }
  ASSERT_TRUE(stack && stack->Num() > 3);
  const int32_t before = stack->Num();
  player.Tap("UUIWarehouseItemTip/BtnLeft");
  player.Tap("UUIWarehouseItemTip/BtnMax");
  ASSERT_EQ(player.Text("UUIWarehouseItemTip/TextSellNum"), std::to_string(before));
  proto::C2S_SoldItem elsewhere;
  proto::SoldItemData& three = *elsewhere.add_sold_item_data();
  three.set_item_id(stack->ID());
  three.set_count(3);
  Call(elsewhere);
  const int64_t wood = Count(kWood);
  player.WaitUntil("three are gone", [&] { return Count(kWood) == wood - 3; });
  Step();
  EXPECT_EQ(player.Text("UUIWarehouseItemTip/TextSellNum"), std::to_string(before - 3));
  EXPECT_EQ(player.Text("UUIWarehouseItemTip/TextHeld"), std::to_string(before - 3));

  player.Tap("UUIWarehouseItemTip/BtnSellSure");
  player.WaitUntil("the rest is sold", [&] { return Count(kWood) == wood - before; });
  ASSERT_EQ(server.Requests<proto::C2S_SoldItem>().size(), 2) << "one tap sold it";
  EXPECT_EQ(server.Requests<proto::C2S_SoldItem>().back().sold_item_data(0).count(), before - 3);
}

// The warehouse follows the store while it is open: a stack eaten up under its open tip leaves the grid, and takes its
// tip and the choice of it along, so that nothing that has gone is offered for sale; one eaten down shows what is left.
TEST_F(Warehouse, StacksEatenUnderTheOpenWindowLeaveItOrShrinkThere) {
  server.Seed("ada").Item(kBread, 1).Item(kWood, 10);
  player.EnterCastle("ada");
  player.Tap("UIPlayerInfo/BtnStore");
  const std::string bread = CellOf(kBread), wood = CellOf(kWood);
  player.Tap(bread);
  player.Tap("UUIWarehouseItemTip/BtnLeft");
  player.WaitFor("UUIWarehouseItemTip/BtnSellSure");
  const std::string held = player.Text("UIWarehouse/TextCapacity");
  server.Seed("ada").With([](server::Context& context) { server::Pay(context, {{kBread, 1}, {kWood, 4}}); });
  player.WaitUntil("the bread is eaten", [] { return Count(kBread) == 0; });
  Step(2);
  EXPECT_FALSE(player.IsShown("UUIWarehouseItemTip")) << "the tip of a stack that has gone";
  EXPECT_FALSE(player.IsShown(bread + "/Icon"));
  EXPECT_FALSE(player.IsShown(bread + "/Select"));
  EXPECT_EQ(player.Text(wood + "/Count"), "6");
  EXPECT_NE(player.Text("UIWarehouse/TextCapacity"), held);
  EXPECT_EQ(player.Text("UIWarehouse/TextCapacity"),
            fmt::format("Stacks {}/20", PlayerDataManager::S().GetCountByBarnType(proto::BT_MAIN)));
  player.Tap("UIWarehouse/BtnSale");
  player.WaitForText("Tap a stack first.");
  EXPECT_TRUE(server.Requests<proto::C2S_SoldItem>().empty());
}

// The notices that the overflow raises read where they stand and as they fade, and leave the buttons of the overflow
// and of the warehouse round it to be read and tapped, from 16:9 to 21:9: a single one clear of the titles of both
// windows, of the overflow's hint and of the first row of what waits; a stack of three, for which the windows leave no
// free place, clear of that row and of those buttons, over the titles, which were read as the windows opened.
TEST_F(Warehouse, TheOverflowsNoticesLeaveItsButtonsAndFirstRowToBeRead) {
  server.Seed("ada").Item(kClay, 400);
  player.EnterCastle("ada");
  // The shot once the notices have come into their places.
  const auto expect_clear = [&](const std::vector<std::string>& paths, std::string_view what, std::string shot) {
    for (int frame = 0; frame < 150; ++frame) {
      Step();
      if (frame == 35) player.Screenshot(shot);
      for (const Ref<UUINotify>& notice : UUIManager::S().LiveTips<UUINotify>()) {
        const Ref<Node> plate = notice->Root()->FindBelow("Image");
        if (plate->Get<CanvasGroup>()->Alpha() <= 0) continue;
        const Box2 seen = plate->Get<UiRect>()->ScreenBox();
        for (const std::string& path : paths) {
          ASSERT_FALSE(seen.Overlaps(player.Get<UiRect>(path).ScreenBox()))
              << what << ": " << path << ", frame " << frame;
        }
      }
    }
  };
  for (const Int2 size : {Int2(1136, 640), Int2(2560, 1080)}) {
    Screen::SetSize(size);
    player.Tap("UIPlayerInfo/BtnStore");
    player.Tap("UIWarehouse/BtnTempWarehouse");
    player.Tap("UUITempWarehouse/BtnGetAll");
    player.WaitForText("The warehouse is full.");
    expect_clear(
        {"UIWarehouse/_ribbon", "UUITempWarehouse/_ribbon", "UUITempWarehouse/_heading", "UUITempWarehouse/Temp_0000",
         "UUITempWarehouse/BtnGetAll", "UIWarehouse/BtnMultSale", "UIWarehouse/BtnSale", "UIWarehouse/BtnTempWarehouse",
         "UIWarehouse/BtnPack", "UIWarehouse/BtnUpgrade"},
        "one notice", fmt::format("warehouse_overflow_notice_{}", size.x));
    for (const char* text : {"The market is closed.", "The road is blocked.", "The warehouse is full."}) {
      UUITipDrawer::S().ShowNotify(text);
    }
    expect_clear({"UUITempWarehouse/BtnGetAll", "UUITempWarehouse/Close", "UUITempWarehouse/Temp_0000",
                  "UIWarehouse/BtnMultSale", "UIWarehouse/BtnSale", "UIWarehouse/BtnTempWarehouse",
                  "UIWarehouse/BtnPack", "UIWarehouse/BtnUpgrade"},
                 "three notices", fmt::format("warehouse_overflow_notices_{}", size.x));
    player.Tap("UUITempWarehouse/Close");
    player.WaitUntilGone("UUITempWarehouse/BtnGetAll");
    player.Tap("UIWarehouse/Close");
    player.WaitUntilGone("UIWarehouse");
  }
  Screen::SetSize(Screen::kDefaultSize);
}

// A notice that has faded out leaves its place to the next at once: the next does not stand where the faded one
// pushed it, to leap across the warehouse when the faded one is gone, and stays clear of the warehouse's title.
TEST_F(Warehouse, ANoticeThatHasFadedOutLeavesItsPlaceToTheNext) {
  player.EnterCastle("ada");
  for (const Int2 size : {Screen::kDefaultSize, Int2(1280, 800), Int2(2560, 1080)}) {
    Screen::SetSize(size);
    player.Tap("UIPlayerInfo/BtnStore");
    player.Tap("UIWarehouse/BtnSale");
    player.WaitForText("Tap a stack first.");
    player.WaitUntil("the notice has faded out", [&] { return player.NoticePlates().empty(); });
    player.Tap(CellOf(kBread));
    player.Tap("UUIWarehouseItemTip/BtnLeft");
    player.Tap("UUIWarehouseItemTip/BtnSellSure");
    player.WaitForText("Sold.");
    Step();
    ASSERT_EQ(UUIManager::S().LiveTips<UUINotify>().size(), 2) << "the faded one is still on its way off";
    // Where the new one stands, from which it has risen in and will float away.
    const auto place = [&] {
      std::vector<float> places;
      for (const Ref<UUINotify>& notice : UUIManager::S().LiveTips<UUINotify>()) {
        if (notice->IsSeen()) places.push_back(notice->offset.y);
      }
      EXPECT_EQ(places.size(), 1);
      return places.empty() ? 0.f : places[0];
    };
    const float placed = place();
    // Until a few frames after the faded one is gone.
    for (int frame = 0, after_gone = 0; after_gone < 5; ++frame) {
      Step();
      if (UUIManager::S().LiveTips<UUINotify>().size() == 1) ++after_gone;
      if (after_gone == 1) player.Screenshot(fmt::format("warehouse_notice_after_a_faded_one_{}", size.x));
      ASSERT_NEAR(place(), placed, 1) << size.x << ", frame " << frame;
      for (const Box2& plate : player.NoticePlates()) {
        ASSERT_FALSE(plate.Overlaps(player.Get<UiRect>("UIWarehouse/_ribbon").ScreenBox())) << size.x;
      }
    }
    player.Tap("UIWarehouse/Close");
    player.WaitUntilGone("UIWarehouse");
  }
  Screen::SetSize(Screen::kDefaultSize);
}

// Two notices close together, where the warehouse leaves no room for both clear of its buttons and title: the older
// one, pushed onto Sell and Tidy up, fades away at once rather than stand over them at full strength.
TEST_F(Warehouse, AnOlderNoticePushedOntoTheButtonsGivesWay) {
  player.EnterCastle("ada");
  for (const Int2 size : {Int2(1280, 800), Int2(1136, 640)}) {
    Screen::SetSize(size);
    player.Tap("UIPlayerInfo/BtnStore");
    player.Tap("UIWarehouse/BtnSale");
    player.WaitForText("Tap a stack first.");
    Step(10);
    player.Tap("UIWarehouse/BtnPack");
    player.WaitForText("The warehouse is tidy.");
    for (int frame = 0; frame < 60; ++frame) {
      Step();
      if (frame == 0) player.Screenshot(fmt::format("warehouse_older_notice_gives_way_{}", size.x));
      for (const Ref<UUINotify>& notice : UUIManager::S().LiveTips<UUINotify>()) {
        const Ref<Node> plate = notice->Root()->FindBelow("Image");
        if (plate->Get<CanvasGroup>()->Alpha() < 1) continue;
        for (const char* button : {"UIWarehouse/BtnSale", "UIWarehouse/BtnPack", "UIWarehouse/_ribbon"}) {
          ASSERT_FALSE(plate->Get<UiRect>()->ScreenBox().Overlaps(player.Get<UiRect>(button).ScreenBox()))
              << size.x << ", " << button << ", frame " << frame;
        }
      }
    }
    player.Tap("UIWarehouse/Close");
    player.WaitUntilGone("UIWarehouse");
  }
  Screen::SetSize(Screen::kDefaultSize);
}

// The sell panel and its keypad open below the tip's top, which stays where it stood, clear of the warehouse's title
// and tabs, and the tip stays on the screen.
TEST_F(Warehouse, TheSellPanelAndItsKeypadOpenBelowTheTipAndLeaveTheTitleAndTabsToBeRead) {
  player.EnterCastle("ada");
  player.Tap("UIPlayerInfo/BtnStore");
  player.Tap(CellOf(kWood));
  const auto tip = [&] { return player.Get<UiRect>("UUIWarehouseItemTip/Frame").ScreenBox(); };
  const Box2 tabs = player.Get<UiRect>("UIWarehouse/_tabs").ScreenBox();
  const float top = tip().max.y;
  const auto expect_top_kept = [&](std::string_view after) {
    Step();
    EXPECT_NEAR(tip().max.y, top, 1) << after;
    EXPECT_FALSE(tip().Overlaps(tabs)) << after;
    EXPECT_GE(tip().min.y, 0) << after;
  };
  expect_top_kept("shown");
  player.Tap("UUIWarehouseItemTip/BtnLeft");
  expect_top_kept("the sell panel opened");
  player.Screenshot("warehouse_sell_panel");
  player.Tap("UUIWarehouseItemTip/BtnSellNum");
  Step();
  EXPECT_GE(tip().min.y, 0) << "the keypad stays on the screen";
  const Box2 title = player.Get<UiRect>("UIWarehouse/Title").ScreenBox();
  EXPECT_FALSE(tip().Overlaps(title)) << "the keypad leaves the warehouse's title to be read";
  EXPECT_FALSE(tip().Overlaps(tabs)) << "and its tabs";
  player.Screenshot("warehouse_sell_keypad");
  // Every key is written in the keypad's own ink, none drawn as a coloured picture that is hard to read on its button.
  for (int key = 0; key < 12; ++key) {
    const std::string label = player.Text(fmt::format("UUIWarehouseItemTip/Key_{:04}/KeyText", key));
    for (const engine::ShapedGlyph& glyph : engine::Global<engine::Fonts>().Shape(engine::DecodeUtf8(label)))
      EXPECT_NE(glyph.face, engine::FontFace::kEmoji) << "key " << key << ": " << label;
  }
  player.Tap("UUIWarehouseItemTip/Key_0010");
  expect_top_kept("the keypad closed");
}

TEST_F(Warehouse, TheSellPanelReadsInChinese) {
  UAppliaction::SetKey("languageCode", "zh");
  server.Seed("ada").Item(kWood, 20);
  player.EnterCastle("ada");
  player.Tap("UIPlayerInfo/BtnStore");
  player.Tap(CellOf(kWood));
  player.Tap("UUIWarehouseItemTip/BtnLeft");
  EXPECT_FALSE(player.IsShown("UUIWarehouseItemTip/Buttons")) << "nothing but the panel's own button is left to tap";
  EXPECT_EQ(player.Text("UUIWarehouseItemTip/BtnSellSure"), "出售");
  player.Screenshot("warehouse_sell_zh");
}

TEST_F(Warehouse, TheOverflowClosesByItsCrossAndLeavesTheWarehouseOpen) {
  server.Seed("ada").Item(kClay, 400);
  player.EnterCastle("ada");
  player.Tap("UIPlayerInfo/BtnStore");
  player.Tap("UIWarehouse/BtnTempWarehouse");
  player.WaitFor("UUITempWarehouse/BtnGetAll");
  StepSeconds(0.5);
  const engine::Box2 banner = player.Get<engine::UiRect>("UIWarehouse/_ribbon").ScreenBox();
  EXPECT_FALSE(player.Get<engine::UiRect>("UUITempWarehouse/_ribbon").ScreenBox().Overlaps(banner))
      << "each window's banner stands clear of the other's";
  EXPECT_FALSE(player.Get<engine::UiRect>("UUITempWarehouse/Close").ScreenBox().Overlaps(banner));
  EXPECT_FALSE(player.Get<engine::UiRect>("UUITempWarehouse/Frame")
                   .ScreenBox()
                   .Overlaps(player.Get<engine::UiRect>("UIWarehouse/BtnTempWarehouse").ScreenBox()))
      << "nor does it hide half of the warehouse's buttons";
  player.Tap("UUITempWarehouse/Close");
  player.WaitUntilGone("UUITempWarehouse/BtnGetAll");
  EXPECT_TRUE(player.IsShown("UIWarehouse/BtnTempWarehouse"));
}

// Food tells its quality and level; other goods only where they are made.
TEST_F(Warehouse, TheTipOfFoodJudgesItsQuality) {
  server.Seed("ada").Item(kCake, 2);
  player.EnterCastle("ada");
  player.Tap("UIPlayerInfo/BtnStore");
  player.Tap(CellOf(kCake));
  player.WaitFor("UUIWarehouseItemTip/EvaluateLine");
  EXPECT_EQ(player.Text("UUIWarehouseItemTip/TextEvaluateTitle"), "Quality");
  EXPECT_EQ(player.Text("UUIWarehouseItemTip/TextEvaluate"), "A feast");
  EXPECT_EQ(player.Text("UUIWarehouseItemTip/TextFoodLevel"), "3");
  player.Screenshot("warehouse_food_tip");
  TapAt({20, 20});
  player.WaitUntilGone("UUIWarehouseItemTip/EvaluateLine");
  player.Tap(CellOf(kWood));
  player.WaitFor("UUIWarehouseItemTip/OriginLine");
  EXPECT_FALSE(player.IsShown("UUIWarehouseItemTip/EvaluateLine"));
}

// Over the castle, where nothing stands in its way, a notice rises into its place from the foot of the screen, whole
// on the screen from its first frame.
TEST_F(Warehouse, ANoticeOverTheCastleRisesWholeOnTheScreen) {
  player.EnterCastle("ada");
  UUITipDrawer::S().ShowNotify("The market is closed.");
  Step();
  ASSERT_EQ(UUIManager::S().LiveTips<UUINotify>().size(), 1);
  const Box2 screen({0, 0}, Vec2(Screen::Size()));
  for (int frame = 0; frame < 20; ++frame) {
    const Ref<Node> plate = UUIManager::S().LiveTips<UUINotify>()[0]->Root()->FindBelow("Image");
    EXPECT_TRUE(screen.Contains(plate->Get<UiRect>()->ScreenBox())) << "frame " << frame;
    if (frame == 1) player.Screenshot("notice_rising_over_the_castle");
    Step();
  }
}

TEST_F(Warehouse, SeveralStacksAreChosenAndSoldTogether) {
  player.EnterCastle("ada");
  player.Tap("UIPlayerInfo/BtnStore");
  player.Tap("UIWarehouse/BtnSale");
  player.WaitForText("Tap a stack first.");
  player.Tap("UIWarehouse/BtnMultSale");
  player.Tap("UIWarehouse/BtnSale");
  player.WaitForText("Choose what to sell first.");
  EXPECT_TRUE(server.Requests<proto::C2S_SoldItem>().empty());

  const int64_t gold = Count(kGold), wood = Count(kWood), stone = Count(kStone);
  player.Tap(CellOf(kWood));
  player.Tap(CellOf(kStone));
  // Only the chosen stacks are marked: no locked cell looks chosen.
  std::vector<std::string> marked;
  for (const Ref<Node>& cell : player.Find("UIWarehouse/Cells").Children()) {
    const std::string path = "UIWarehouse/" + cell->Name();
    if (player.IsShown(path + "/Select")) marked.push_back(path);
  }
  EXPECT_THAT(marked, testing::UnorderedElementsAre(CellOf(kWood), CellOf(kStone)));
  EXPECT_EQ(player.Text("UIWarehouse/TextSaleMoney"), fmt::format("Brings {} gold", 2 * 20 + 3 * 20));
  player.Screenshot("warehouse_multi_sale");
  ExpectClearOfTheCorners();
  player.Tap("UIWarehouse/BtnSale");
  ASSERT_EQ(server.Requests<proto::C2S_SoldItem>().size(), 1);
  EXPECT_EQ(server.Requests<proto::C2S_SoldItem>()[0].sold_item_data_size(), 2);
  EXPECT_EQ(Count(kWood), wood - 20);
  EXPECT_EQ(Count(kStone), stone - 20);
  EXPECT_EQ(Count(kGold), gold + 100);
}

// Two stacks of one good, sold together, are told as one: "Sold Wood ×30.", not each stack by itself.
TEST_F(Warehouse, StacksOfOneGoodSoldTogetherAreToldAsOne) {
  player.EnterCastle("ada");
  player.Tap("UIPlayerInfo/BtnStore");
  player.Tap("UIWarehouse/BtnMultSale");
  const int64_t wood = Count(kWood);
  std::vector<std::string> stacks;
  for (const auto& [id, item] : PlayerDataManager::S().MainItems()) {
    if (item->Type() == kWood) stacks.push_back(fmt::format("UIWarehouse/warehouse_{:04}", item->Index()));
  }
  ASSERT_EQ(stacks.size(), 2) << "the starter's wood fills more than one stack";
  for (const std::string& stack : stacks) player.Tap(stack);
  player.Tap(CellOf(kStone));
  player.Tap("UIWarehouse/BtnSale");
  ASSERT_EQ(server.Requests<proto::C2S_SoldItem>().size(), 1);
  EXPECT_EQ(Count(kWood), 0);
  player.Screenshot("warehouse_sold_stacks");
  player.WaitForText(fmt::format("Sold Wood ×{}, Stone ×20.", wood));
}

TEST_F(Warehouse, TidyingLeavesNoStackChosenThatIsGoneAndWhatIsChosenAfterwardsSells) {
  player.EnterCastle("ada");
  player.Tap("UIPlayerInfo/BtnStore");
  player.Tap("UIWarehouse/BtnMultSale");
  player.Tap(CellOf(kWood));
  EXPECT_EQ(player.Text("UIWarehouse/TextSaleCount"), "1 chosen");
  player.Tap("UIWarehouse/BtnPack");
  player.WaitForText("The warehouse is tidy.");
  EXPECT_EQ(player.Text("UIWarehouse/TextSaleCount"), "0 chosen");
  player.Tap("UIWarehouse/BtnSale");
  player.WaitForText("Choose what to sell first.");
  EXPECT_TRUE(server.Requests<proto::C2S_SoldItem>().empty()) << "the stack chosen before is no more";

  const int64_t wood = Count(kWood);
  player.Tap(CellOf(kWood));
  player.Tap("UIWarehouse/BtnSale");
  ASSERT_EQ(server.Requests<proto::C2S_SoldItem>().size(), 1);
  EXPECT_EQ(Count(kWood), wood - 20);
}

// A tab with nothing in it says so on a plate drawn over the empty cells, so that no cell's frame runs through the
// words, in either language.
TEST_F(Warehouse, AnEmptyTabSaysSoOnAPlateOverTheCells) {
  player.EnterCastle("ada");
  for (const char* language : {"en", "zh"}) {
    UAppliaction::SetKey("languageCode", language);
    player.Restart();
    player.Tap("UIPlayerInfo/BtnStore");
    player.Tap("UIWarehouse/TabTask");
    player.WaitFor("UIWarehouse/TextEmpty");
    EXPECT_TRUE(player.Reads(player.Text("UIWarehouse/TextEmpty"), "Nothing of this kind is stored.")) << language;
    Text& words = *player.Find("UIWarehouse/TextEmpty").Get<Text>();
    const Box2 box = words.Rect().ScreenBox();
    const Vec2 size = words.Lines().size * box.Size() / words.Rect().LocalBox().Size();
    const Vec2 min = box.min + (box.Size() - size) * words.Alignment().point;
    const Box2 ink{min, min + size};
    EXPECT_TRUE(player.Get<UiRect>("UIWarehouse/EmptyPlate").ScreenBox().Contains(ink)) << language;
    int crossed = 0;
    for (int i = 0; player.IsShown(fmt::format("UIWarehouse/warehouse_{:04}", i)); ++i) {
      const std::string cell = fmt::format("UIWarehouse/warehouse_{:04}", i);
      if (!player.Get<UiRect>(cell).ScreenBox().Overlaps(ink)) continue;
      ++crossed;
      EXPECT_THAT(player.DrawnOver(cell), testing::Contains(testing::EndsWith("/EmptyPlate")))
          << cell << " " << language;
    }
    EXPECT_GT(crossed, 0) << "the words stand over the cells";
    player.Screenshot(fmt::format("warehouse_empty_tab_{}", language));
    player.Tap("UIWarehouse/Close");
    player.WaitUntilGone("UIWarehouse");
  }
}

TEST_F(Warehouse, TheGearTabShowsOnlyTheChosenKindOfPiece) {
  constexpr int32_t kCoat = 1011, kHat = 1012, kTool = 1013;
  server.Seed("ada").Item(kCoat, 1).Item(kHat, 1).Gear(kTool, proto::CookProduction, 12);
  player.EnterCastle("ada");
  player.Tap("UIPlayerInfo/BtnStore");
  const auto shown = [&] {
    int count = 0;
    for (int i = 0; i < 30; ++i) count += player.IsShown(fmt::format("UIWarehouse/warehouse_{:04}/Icon", i));
    return count;
  };
  // The starter bag holds a broadsword as well.
  EXPECT_EQ(shown(), 9);
  EXPECT_FALSE(player.IsShown("UIWarehouse/EquipGroups"));
  player.Tap("UIWarehouse/TabEquip");
  EXPECT_EQ(shown(), 4);
  player.Tap("UIWarehouse/EquipDefense");
  EXPECT_EQ(shown(), 2) << "the coat and the hat";
  player.Tap("UIWarehouse/EquipWeapon");
  EXPECT_EQ(shown(), 2) << "the tool and the broadsword";
  player.Screenshot("warehouse_weapons");
  // Grown by the row of kinds, the window still keeps below the bar of gold and diamonds.
  const Box2 ribbon = player.Find("UIWarehouse/_ribbon").Get<UiRect>()->ScreenBox();
  const Box2 cross = player.Find("UIWarehouse/Close").Get<UiRect>()->ScreenBox();
  for (const char* pill : {"UIPlayerInfo/Currency_0000", "UIPlayerInfo/Currency_0001"}) {
    const Box2 bar = player.Find(pill).Get<UiRect>()->ScreenBox();
    EXPECT_FALSE(ribbon.Overlaps(bar) || cross.Overlaps(bar)) << pill;
  }
  ExpectClearOfTheCorners();
  player.Tap("UIWarehouse/TabAll");
  EXPECT_TRUE(player.IsShown("UIPlayerInfo/ObjPlayerInfo"));
  player.Tap("UIWarehouse/TabEquip");
  player.Tap("UIWarehouse/EquipWeapon");
  player.Tap("UIWarehouse/warehouse_0000");
  player.WaitFor("UUIWarehouseItemTip/TextJob");
  EXPECT_THAT(player.TextsOf("UUIWarehouseItemTip/Properties"), testing::Contains(testing::EndsWith(" +12")));
  EXPECT_FALSE(player.Get<UiRect>("UUIWarehouseItemTip/Frame")
                   .ScreenBox()
                   .Overlaps(player.Get<UiRect>("UIWarehouse/EquipGroups").ScreenBox()))
      << "the tip leaves the kinds of gear to be read and tapped";
  player.Screenshot("warehouse_equipment_tip");
}

}  // namespace
}  // namespace test
