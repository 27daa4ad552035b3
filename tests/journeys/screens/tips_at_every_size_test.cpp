// Every tip and small window of the castle's screen, opened as a player opens it, on the wide screen of a phone held
// sideways, on a tall one, at 4:3 and at 21:9: each stands whole on the screen, and no text in it runs out of its box.
#include <gmock/gmock.h>

#include <limits>

#include "engine/canvas/ui.h"
#include "engine/platform/screen.h"
#include "game/castle/buildings/castle_building_reward_item.h"
#include "game/castle/buildings/castle_building_view.h"
#include "game/castle/camera/castle_camera_controllor.h"
#include "game/castle/gates/castle_gate.h"
#include "game/castle/views/castle_perception_view.h"
#include "game/castle/views/castle_region_view.h"
#include "game/castle/windows/city/ui_city_level_up.h"
#include "game/config/rows.h"
#include "game/config/rules/system_open_manager.h"
#include "game/config/tables/rows/building_rows.h"
#include "game/config/tables/rows/system_rows.h"
#include "game/core/app/u_appliaction.h"
#include "game/data/models/building_info_data.h"
#include "game/data/models/item_data.h"
#include "game/data/models/regin_info_data.h"
#include "game/data/player_data_manager.h"
#include "game/ui/canvas_units.h"
#include "game/ui/uui_manager.h"
#include "server/rules/economy/goods.h"
#include "support/game/journey.h"
#include "support/server/starter_ids.h"

namespace test {
namespace {

using namespace game;

// Holds what the tests share. A test seeds the server, calls Enter, opens something and calls
// Shoot on it; the size under test comes from GetParam.
class TipsAtEverySize : public Journey, public testing::WithParamInterface<Int2> {
 protected:
  // The size is changed once the castle is up, and the second that follows lets the screen settle
  // in its new shape. Seeds that the castle should open with belong before this call.
  void Enter() {
    player.EnterCastle("ada");
    Screen::SetSize(GetParam());
    StepSeconds(1);
  }
  // A shot named after the size, which fails for text that does not fit; and what it shows lies on the screen.
  void Shoot(std::string_view name, std::string_view shown) {
    player.Screenshot(fmt::format("{}_{}x{}", name, GetParam().x, GetParam().y));
    const Box2 box = ShownBox(player.Find(shown));
    const Vec2 screen(GetParam());
    // Half a pixel of slack at each edge takes up rounding: on a screen 1136 wide, a right edge at
    // 1136.5 still passes and one at 1137 does not.
    EXPECT_TRUE(box.min.x >= -0.5f && box.min.y >= -0.5f && box.max.x <= screen.x + 0.5f &&
                box.max.y <= screen.y + 0.5f)
        << shown << " runs off the screen: " << box.min.x << "," << box.min.y << " to " << box.max.x << ","
        << box.max.y;
  }
  // Sends the back key and steps briefly, without checking that anything closed. Callers that open
  // something next wait for the old window to go.
  void Close() {
    PressKey(Key::kBack);
    Step(3);
  }
  // The hint to tap anywhere, once the window may be closed, stands just under the lowest of its shown parts, as near
  // on a tall screen as on a wide one.
  void ExpectTheHintUnder(std::string_view hint, std::initializer_list<std::string_view> parts) {
    // In canvas units, not pixels, so that one limit serves all the sizes.
    constexpr float kMostGap = 96;
    // A failed ASSERT leaves this helper only; the test that called it goes on.
    ASSERT_TRUE(player.IsShown(hint));
    // Should none of the parts be shown, this stays infinite and the upper limit below fails, so
    // an empty window cannot pass unnoticed.
    float lowest = std::numeric_limits<float>::infinity();
    for (const std::string_view part : parts) {
      if (player.IsShown(part)) lowest = std::min(lowest, ShownBox(player.Find(part)).min.y);
    }
    // Y grows upwards, so the gap runs from the hint's top edge to the lowest part's bottom edge.
    // With the part at 200 pixels, the hint's top at 160 and 1.5 units to a pixel, it is 60; a
    // negative gap means they overlap.
    const float gap = (lowest - ShownBox(player.Find(hint)).max.y) * CanvasUnitsPerPixel().y;
    EXPECT_GE(gap, 0) << hint << " overlaps what it stands under";
    EXPECT_LE(gap, kMostGap) << hint << " floats far under what it stands under";
  }
  // Finds the first building in the castle of a given config id, passing over views that have no
  // config yet. It throws because an ASSERT cannot be used in a function that returns a value. The
  // reference belongs to the castle on show and should not be kept over a restart.
  static CastleBuildingView& Building(int32_t kind) {
    const Ref<CastleBuildingView> view = CastlePerceptionView::S().FindOne<CastleBuildingView>(
        [kind](const CastleBuildingView& each) { return each.Config() && each.Config()->ID == kind; });
    if (!view) throw std::runtime_error("no such building");
    return *view;
  }
};

TEST_P(TipsAtEverySize, TheTopBarsTips) {
  server.Seed("ada").Gold(123'456).Diamonds(7'890);
  Enter();
  struct Case {
    const char* name;
    const char* button;
    const char* tip;
  };
  const Case cases[] = {
      {"tip_gold", "UIPlayerInfo/Currency_0000/BtnShowTips", "UIPlayerInfo/Currency_0000/ObjTips"},
      {"tip_diamonds", "UIPlayerInfo/Currency_0001/BtnShowTips", "UIPlayerInfo/Currency_0001/ObjTips"},
      {"tip_prosperity", "UIPlayerInfo/BtnProsperityTip", "UIPlayerInfo/ObjProspeityTip"},
      {"tip_apprentice", "UIPlayerInfo/Internship", "UIPlayerInfo/InternshipTip"},
      {"tip_rooms", "UIPlayerInfo/BtnPeople_rl", "UIPlayerInfo/BtnPeopleTips_rl"},
      {"tip_weather", "UIPlayerInfo/BtnDayTime", "UIPlayerInfo/ObjWeatherTips"},
      {"tip_city", "UIPlayerInfo/BtnShowCityInfoTip", "UIPlayerInfo/CityInfoTip"},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    // A button that is not on show is passed over, not failed, so a case listed here is no promise
    // that its tip was looked at.
    if (!player.IsShown(each.button)) continue;
    player.Tap(each.button);
    player.WaitFor(each.tip);
    Shoot(each.name, each.tip);
    // Being whole on the screen is not enough: something drawn later could still cover the tip.
    EXPECT_THAT(player.DrawnOver(each.tip), testing::IsEmpty()) << "the tip stands over the rest of the bar";
    Close();
  }
}

TEST_P(TipsAtEverySize, TheTipsOfGoodsAndGearInTheWarehouse) {
  constexpr int32_t kTool = 1013, kBroadsword = 2003;
  server.Seed("ada").Item(kCake, 2).Gear(kTool, proto::CookProduction, 12).With([](server::Context& context) {
    // The index set here is the cell the stack lies in, and the paths below are built from it:
    // index 10 is found at UIWarehouse/warehouse_0010.
    for (proto::Item& item : *context.player.mutable_role()->mutable_items()) {
      if (item.type() == kTool) item.set_index(10);
      if (item.type() == kBroadsword) item.set_index(12);  // the starter bag's, in the middle row as the tool
      if (item.type() == kCake) item.set_index(18);
    }
  });
  Enter();
  player.Tap("UIPlayerInfo/BtnStore");
  for (const auto& [name, kind] : {std::pair{"warehouse_tip_food", kCake}, {"warehouse_tip_wood", kWood}}) {
    SCOPED_TRACE(name);
    std::string cell;
    // The cell is looked up by the kind of good, since its place in the bag is not fixed by this
    // test. If several stacks are of that kind, the last one found is tapped.
    for (const auto& [id, item] : PlayerDataManager::S().MainItems()) {
      if (item->Type() == kind) cell = fmt::format("UIWarehouse/warehouse_{:04}", item->Index());
    }
    ASSERT_FALSE(cell.empty());
    player.Tap(cell);
    player.WaitFor("UUIWarehouseItemTip/Frame");
    Shoot(name, "UUIWarehouseItemTip");
    Close();
    // Without this wait, the next turn could find the old tip and take it for the new one.
    player.WaitUntilGone("UUIWarehouseItemTip/Frame");
  }
  // The stacks stand in the first, a middle and the last row, at either side and in the middle: each one's tip leaves
  // the cell it tells of in sight, and the warehouse's buttons to be tapped, and stays whole on the screen.
  const Box2 grid = ShownBox(player.Find("UIWarehouse/Grid"));
  // Measured once, before any tip of the loop below is open, and kept as plain boxes to compare
  // with each tip in turn.
  std::vector<std::pair<const char*, Box2>> buttons;
  for (const char* button : {"UIWarehouse/Close", "UIWarehouse/BtnMultSale", "UIWarehouse/BtnSale",
                             "UIWarehouse/BtnPack", "UIWarehouse/BtnUpgrade"}) {
    buttons.emplace_back(button, player.Get<UiRect>(button).ScreenBox());
  }
  for (const auto& [id, item] : PlayerDataManager::S().MainItems()) {
    const std::string cell = fmt::format("UIWarehouse/warehouse_{:04}", item->Index());
    SCOPED_TRACE(cell);
    const Box2 box = player.Find(cell).Get<UiRect>()->ScreenBox();
    // Cells that are not wholly inside the grid's visible height are left out, as a tap on them
    // might not reach them.
    if (box.min.y < grid.min.y || box.max.y > grid.max.y) continue;
    player.Tap(cell);
    player.WaitFor("UUIWarehouseItemTip/Frame");
    const Box2 tip = ShownBox(player.Find("UUIWarehouseItemTip/Frame"));
    EXPECT_FALSE(tip.Overlaps(box)) << "the tip hides its cell: " << tip.min.x << "," << tip.min.y << " to "
                                    << tip.max.x << "," << tip.max.y;
    for (const auto& [button, at] : buttons) EXPECT_FALSE(tip.Overlaps(at)) << "the tip covers " << button;
    // The overlap checks run for each stack in sight, while pictures are taken of these two kinds
    // only.
    if (item->Type() == kTool) Shoot("warehouse_tip_middle_row", "UUIWarehouseItemTip");
    if (item->Type() == kCake) Shoot("warehouse_tip_last_row", "UUIWarehouseItemTip");
    StepSeconds(1);
    Close();
    player.WaitUntilGone("UUIWarehouseItemTip/Frame");
  }
  // Cells are numbered within the open tab, so warehouse_0000 is the first piece of gear here and
  // not the first stack of goods.
  player.Tap("UIWarehouse/TabEquip");
  player.Tap("UIWarehouse/EquipWeapon");
  player.Tap("UIWarehouse/warehouse_0000");
  player.WaitFor("UUIWarehouseItemTip/TextJob");
  Shoot("warehouse_tip_gear", "UUIWarehouseItemTip");
}

TEST_P(TipsAtEverySize, TheRingOfALongPressAndTheButtonsOfTheLiftedBuilding) {
  Enter();
  CastleBuildingView& bakery = Building(kBakery);
  // The camera is moved and given a second to arrive before the building's place on the screen is
  // worked out; a point taken earlier would miss it.
  CastleGate::CameraControllor()->SetLookAt(bakery.WorldCenter());
  StepSeconds(1);
  PressAt(OnScreen(bakery.WorldCenter()));
  // The finger stays down throughout. At 0.6 seconds the ring is on show; 0.4 more make a full
  // second, after which the building is lifted and its buttons appear.
  StepSeconds(0.6f);
  ASSERT_TRUE(player.IsShown("UUILongPressCircle"));
  EngineHarness::Screenshot(fmt::format("long_press_{}x{}", GetParam().x, GetParam().y));
  StepSeconds(0.4f);
  Release();
  Step(2);
  player.WaitFor("UIBuildingFunction/ContentItem_0002");
  Shoot("long_press_lifted", "UIBuildingFunction");
}

// The coin over a house whose rent is full stands as large beside the portraits and buttons at every size: on a tall
// screen, where the castle is drawn larger, it is no great disc beside them.
TEST_P(TipsAtEverySize, TheRentCoinOverAHouse) {
  server.Seed("ada").With([](server::Context& context) {
    for (proto::BuildingInfo& building : *context.player.mutable_buildings()) {
      // A moment already past, so the rent counts as full when the castle opens.
      if (building.config_id() == kHouse) building.set_gold_full_time(context.now - 1000);
    }
  });
  Enter();
  StepSeconds(1.5f);
  player.Screenshot(fmt::format("rent_coin_{}x{}", GetParam().x, GetParam().y));
  // Glow and all, as large as the nearest coin stands on the screen held sideways, in the interface's units.
  constexpr float kMostHeight = 110;
  int coins = 0;
  for (const Ref<CastleBuildingRewardItem>& coin :
       CastlePerceptionView::S().GetNode().GetAllInTree<CastleBuildingRewardItem>()) {
    // The coin stands in the castle and not on the canvas, so its size is measured as the camera
    // sees it and turned into the interface's units, in which the limit is given.
    const std::optional<Box2> seen =
        SeenInCanvasUnits(*CastleCameraControllor::MainCamera(), coin->GetNode(), Search::kActive);
    // An empty result means the coin cannot be measured, and it must not be read in the lines
    // below.
    ASSERT_TRUE(seen);
    EXPECT_LE(seen->Size().y, kMostHeight) << "a coin stands " << seen->Size().y << " high";
    ++coins;
  }
  // Also guards the loop itself, which would pass without a single check if no coin were found.
  EXPECT_EQ(coins, 2) << "a coin over each house";
}

TEST_P(TipsAtEverySize, TheRecipesOfTheBakery) {
  Enter();
  // The tap needs the id of the one building, not that of its kind, so it is looked up first;
  // at(0) throws if there is no bakery.
  player.TapBuilding(PlayerDataManager::S().GetBuildingsByConfigId(kBakery).at(0)->ID());
  player.WaitFor("UIBuildingView/ObjGoods");
  // A worker is put to work before the recipes are looked at.
  player.Tap("UIBuildingView/BtnAddWorker");
  player.Tap("UIAssignRisker/Candidate_0001/SelectRiskerBtn");
  player.Tap("UIAssignRisker/BtnStartWork");
  player.WaitUntilGone("UIAssignRisker");
  StepSeconds(3);  // for the notices of the new worker to go
  Shoot("recipes", "UIBuildingView/Panel");
  for (const int recipe : {0, 1}) {
    SCOPED_TRACE(recipe);
    // The list of materials is looked at while the finger is down, so the release comes after the
    // picture and before the next recipe is pressed.
    PressAt(player.CenterOf(fmt::format("UIBuildingView/Recipe_{:04}/ImgGoods", recipe)));
    Step();
    player.WaitFor("UIBuildingView/ObjGoodsMat");
    Shoot(fmt::format("recipe_{}", recipe), "UIBuildingView/ObjGoodsMat");
    Release();
    Step();
  }
}

TEST_P(TipsAtEverySize, TheCityReportAndTheTipOfItsRow) {
  Enter();
  player.Tap("UIPlayerInfo/BtnShowCityInfoTip");
  player.Tap("UIPlayerInfo/BtnCityReport");
  player.WaitFor("UICityInfo/LeftRow_0000");
  Shoot("city_report", "UICityInfo");
  // Held and not tapped, with two steps for the tip to come up before it is looked for.
  PressAt(player.Reach("UICityInfo/LeftRow_0000/BtnItem"));
  Step(2);
  // The row need not have a tip to show; where none comes up, the test lets it pass.
  if (player.IsShown("UICityInfo/ImgTip")) Shoot("city_report_tip", "UICityInfo/ImgTip");
  Release();
}

TEST_P(TipsAtEverySize, TheLevelUpAndTheUnlocksThatFollowIt) {
  Enter();
  // Rewards the player on the server while the game is running. The game learns of it a little
  // later, so each use is followed by a wait.
  const auto give = [&](int64_t exp) {
    server.Seed("ada").With([exp](server::Context& context) { server::Reward(context, {{kCityExp, exp}}); });
  };
  // Given in two parts, so that the end of the apprenticeship, at 30, is over before the further
  // 40 bring on the level up.
  give(30);
  player.WaitUntil("the apprenticeship is over", [&] { return PlayerDataManager::S().CityExp() == 30; });
  // Leaves time for what the end of the apprenticeship sets off to pass, so that it does not mix
  // with the ceremony.
  StepSeconds(8);
  give(40);
  player.WaitUntil("the ceremony opens", [] { return bool(UUIManager::S().GetUIWindow<UICityLevelUp>()); }, 20);
  // The ribbon comes with its words, and never stands empty while the ceremony opens.
  player.WaitUntil("the strip of what comes next", [&] {
    // Compared at each look until the strip appears, not just at the end. With the words at 0.46 a
    // ribbon at 0.5 passes; with the words at 0.40 it fails.
    const float ribbon = player.Get<Image>("UICityLevelUp/ImgRibbonBlue").GetColor().a;
    const float words = player.Get<Text>("UICityLevelUp/TextCityLevelUp").GetColor().a;
    EXPECT_LE(ribbon, words + 0.05f) << "the ribbon stands without its words";
    return player.IsShown("UICityLevelUp/bottomNew");
  });
  StepSeconds(3);
  Shoot("level_up", "UICityLevelUp/NewFuncUnlock");
  // Closes nothing: it waits until closing is allowed, as the hint is only due then, and checks
  // where the hint stands. The tap is left to the caller.
  const auto ceremony_closes = [&] {
    player.WaitUntil("the ceremony may be closed",
                     [&] { return player.Get<Button>("UICityLevelUp/CloseBtn").IsInteractable(); });
    ExpectTheHintUnder("UICityLevelUp/clickClosePanelTF",
                       {"UICityLevelUp/NewFuncUnlock", "UICityLevelUp/bottomNew", "UICityLevelUp/bottomImage"});
  };
  // The same for the window of an unlocked feature, whose hint is measured from the name and the
  // description.
  const auto unlock_closes = [&] {
    player.WaitUntil("it may be closed", [&] { return player.Get<Button>("UUIFuncUnlock/CloseBtn").IsInteractable(); });
    ExpectTheHintUnder("UUIFuncUnlock/ClosePanelTip", {"UUIFuncUnlock/TextFuncName", "UUIFuncUnlock/TextFuncDescribe"});
  };
  ceremony_closes();
  player.Tap("UICityLevelUp/CloseBtn");
  player.WaitUntilGone("UICityLevelUp");
  // The unlock follows the ceremony by itself once that is closed; the test does not open it here.
  player.WaitFor("UUIFuncUnlock/TextFuncName");
  unlock_closes();
  Shoot("unlock", "UUIFuncUnlock");
  // And in Chinese, whose hint is of another length.
  UAppliaction::SetKey("languageCode", "zh");
  // The language was set just above, and the restart brings the game up in it. The size under test
  // is then set anew.
  player.Restart();
  Screen::SetSize(GetParam());
  // The level was already reached before the restart, so the ceremony is opened directly and told
  // which levels to show.
  UUIManager::S().ShowWindowsAsync<UICityLevelUp>([](UICityLevelUp& ceremony) { ceremony.SetLevel(1, 2); },
                                                  {.WType = WindowType::Notify});
  player.WaitUntil("the strip of what comes next", [&] { return player.IsShown("UICityLevelUp/bottomNew"); });
  ceremony_closes();
  Shoot("level_up_zh", "UICityLevelUp/NewFuncUnlock");
  player.Tap("UICityLevelUp/CloseBtn");
  player.WaitUntilGone("UICityLevelUp");
  // Opened by hand for the same reason: no level up has just taken place for it to follow.
  SystemOpenManager::S().ShowUnlockWindow(FindRow<row::Open>(kPromotionFeature));
  player.WaitFor("UUIFuncUnlock/TextFuncName");
  unlock_closes();
  Shoot("unlock_zh", "UUIFuncUnlock");
}

TEST_P(TipsAtEverySize, ThePromotion) {
  server.Seed("ada").Level(3).Building(kWorkshop);
  Enter();
  // The camera is turned to the town hall first, and then the star is waited for and tapped where
  // it stands.
  CastleGate::CameraControllor()->SetLookAt(Building(kTownHall).WorldCenter());
  player.Tap(*player.WaitForThePromotionStar());
  player.WaitFor("UIAssociationLeveup/promotionBtn");
  Shoot("promotion", "UIAssociationLeveup");
}

TEST_P(TipsAtEverySize, TheTipsOverADecorationAndAHouseBeingRaised) {
  // Filled in by the function given to the seed below and read a few lines later, so that function
  // must have run by then.
  int64_t house = 0;
  server.Seed("ada").Building(kLantern).Gold(350).Item(kWood, 8).Item(kStone, 5).Diamonds(100).With([&](auto& context) {
    house = std::ranges::find(context.player.buildings(), kHouse, &proto::BuildingInfo::config_id)->id();
  });
  // A second client asks for the upgrade before the game enters, so the castle opens with the
  // house already being raised. Gold, goods and diamonds are seeded above for it.
  TestClient ada = server.LogIn("ada");
  proto::C2S_UpBuilding upgrade;
  upgrade.set_id(house);
  // If the server refuses, there is no building work and nothing further to look at, so the test
  // stops here.
  ASSERT_EQ(ada.Ask(upgrade).code().msg(), proto::OK);
  Enter();
  CastleBuildingView& lantern = Building(kLantern);
  CastleGate::CameraControllor()->SetLookAt(lantern.WorldCenter());
  StepSeconds(2);
  TapAt(OnScreen(lantern.WorldCenter()));
  player.WaitFor("UUIDecoratorTips/DecoratorName");
  Shoot("decoration_tip", "UUIDecoratorTips");
  Close();

  // Takes the id of the one house that was upgraded; going by kind could hit another house.
  player.TapBuilding(house);
  player.WaitFor("CanvasTip/bt_quick_finish");
  Shoot("upgrade_tip", "CanvasTip/bt_quick_finish");
}

TEST_P(TipsAtEverySize, TheWindowsOfTheMainScreensButtons) {
  // A high level and the features below are granted so that the buttons in the table are on offer.
  server.Seed("ada").Level(10);
  for (const int32_t feature : {kCommissionFeature, kNewLandFeature, kPromotionFeature})
    server.Seed("ada").Feature(feature);
  Enter();
  struct Case {
    const char* name;
    const char* button;
    const char* window;
  };
  const Case cases[] = {
      {"window_settings", "UICastle/Bt_Setting", "UISetting"},
      {"window_build_menu", "UICastle/BtnFuncBuit", "UIBuilding"},
      {"window_commissions", "UICastle/BtnFuncCommissior", "UICommissionMain"},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    // A button may be folded away, in which case the navigation button is tapped first to bring it
    // out.
    if (!player.IsShown(each.button)) player.Tap("UICastle/BtnNav");
    player.Tap(each.button);
    player.WaitFor(each.window);
    StepSeconds(1);
    Shoot(each.name, each.window);
    Close();
    // The next button lies on the main screen, so the window must be gone before it is tapped.
    player.WaitUntilGone(each.window);
  }
}

TEST_P(TipsAtEverySize, TheChoiceOfServerAndTheLogin) {
  // Enter is not used here, as these windows come before the castle. The size is set before the
  // launch, so they are laid out for it from the start.
  Screen::SetSize(GetParam());
  player.Launch();
  player.Tap("UUISelectServer/bt_server");
  TapAt({20, 20});
  Shoot("first_select_server", "UUISelectServer");
  player.Tap("UUISelectServer/bt_connect");
  player.TypeInto("UILogin/tf_name", "ada");
  Shoot("first_login", "UILogin");
}

TEST_P(TipsAtEverySize, TheTipOfAGoodHeldInThePriceOfNewLand) {
  constexpr int32_t kMeadow = 2;
  server.Seed("ada").Level(2);
  Enter();
  const Ref<CastleRegionView> meadow = CastlePerceptionView::S().FindOneI<CastleRegionView>(
      [](const CastleRegionView& view) { return view.GetReginInfo() && view.GetReginInfo()->config_id() == kMeadow; });
  ASSERT_TRUE(meadow);
  CastleGate::CameraControllor()->SetLookAt(meadow->WorldTop());
  StepSeconds(2);
  // One tap may not be enough to open the price, so a second is allowed, but only if the window
  // has not come up; a needless one could fall on the open window.
  for (int tap = 0; tap < 2 && !player.IsShown("UUIUnlockCondition/BtnSure"); ++tap) {
    TapAt(OnScreen(meadow->WorldTop()));
    StepSeconds(0.5f);
  }
  player.WaitFor("UUIUnlockCondition/BtnSure");
  Shoot("new_land_price", "UUIUnlockCondition");
  // The item numbered 0001, the second in the price. Its tip is waited for and pictured with the
  // finger still down.
  PressAt(player.Reach("UUIUnlockCondition/ContentItem2_0001/MaterialIcon"));
  player.WaitFor("UUISimpleItemInfo/Tip");
  Shoot("new_land_good_held", "UUISimpleItemInfo/Tip");
  Release();
}

// Runs each test above once for each of the four sizes. A new size needs only another entry here,
// as the tests read it from the parameter.
INSTANTIATE_TEST_SUITE_P(Sizes, TipsAtEverySize,
                         testing::Values(Int2(1136, 640), Int2(800, 1280), Int2(1024, 768), Int2(2560, 1080)),
                         [](const testing::TestParamInfo<Int2>& size) {
                           // Becomes the end of the test's name, as in
                           // Sizes/TipsAtEverySize.ThePromotion/1136x640. GoogleTest wants these
                           // names unique and made of letters, digits and underscores, hence the
                           // plain x.
                           return fmt::format("{}x{}", size.param.x, size.param.y);
                         });

}  // namespace
}  // namespace test
