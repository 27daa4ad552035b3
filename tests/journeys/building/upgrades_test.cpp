#include <gmock/gmock.h>

#include "engine/animation/animator.h"
#include "engine/canvas/text/text_layout.h"
#include "engine/canvas/ui.h"
#include "engine/physics/collider.h"
#include "engine/platform/screen.h"
#include "engine/render/camera/camera.h"
#include "game/castle/buildings/castle_building_reward_item.h"
#include "game/castle/buildings/castle_building_view.h"
#include "game/castle/camera/castle_camera_controllor.h"
#include "game/castle/gates/castle_gate.h"
#include "game/castle/gates/out_land_gate.h"
#include "game/castle/main_screen/ui_castle.h"
#include "game/castle/views/castle_perception_view.h"
#include "game/castle/windows/ui_building_up_grade_new.h"
#include "game/config/tables/rows/building_rows.h"
#include "game/core/app/u_appliaction.h"
#include "game/data/asset_to_diamond_utils.h"
#include "game/data/models/building_info_data.h"
#include "game/data/player_data_manager.h"
#include "game/ui/ext/texts.h"
#include "game/ui/uui_manager.h"
#include "server/rules/economy/goods.h"
#include "support/game/journey.h"
#include "support/server/starter_ids.h"

namespace test {
namespace {

using namespace game;
using testing::HasSubstr;

// The village's house by the bakery is the only building that the player can afford to raise; its second house has
// been pulled down.
class Upgrades : public Journey {
 protected:
  void SetUp() override {
    server.Seed("ada").Gold(350).Item(kWood, 8).Item(kStone, 5).Diamonds(100).With([&](server::Context& context) {
      auto& buildings = *context.player.mutable_buildings();
      const auto second = std::ranges::find_if(buildings, [](const proto::BuildingInfo& building) {
        return building.config_id() == kHouse && building.position().pos().x() != 9;
      });
      buildings.erase(second);
      house_id = std::ranges::find(buildings, kHouse, &proto::BuildingInfo::config_id)->id();
    });
  }

  Ref<CastleBuildingView> House() { return CastlePerceptionView::S().FindBuilding(house_id); }
  proto::BuildingInfo ServerHouse() {
    return RecordOf(server.GetPlayer("ada").buildings(), &proto::BuildingInfo::id, house_id);
  }
  int64_t ServerCount(int32_t item) { return server::CountOf(server.GetPlayer("ada"), item); }

  void OpenFromTheLevelUpIcon() {
    player.EnterCastle("ada");
    Root().G<CastleGate>()->CameraControllor()->SetLookAt(House()->WorldCenter());
    player.WaitFor("CanvasTip/ItemIcon");
    player.Tap("CanvasTip/ItemIcon");
    player.WaitFor("UIBuildingUpGradeNew/BtnBuildingLevelUp");
  }
  // The house's upgrade, short of four wood, waits in the shortage window.
  void OfferTheShortage() {
    OpenFromTheLevelUpIcon();
    server.Seed("ada").Item(kWood, 4);
    player.WaitUntil("the wood", [] { return PlayerDataManager::S().GetItemNumByType(kWood) == 4; });
    player.Tap("UIBuildingUpGradeNew/BtnBuildingLevelUp");
    player.WaitFor("UUIAssetNotEnoughTip/BtnSure");
  }
  // Taps the coins of the upgrade window beside the offer, which stands over the window darkened: the offer goes, the
  // window stays, and nothing is bought.
  void DeclineByATapBeside(std::string_view shot) {
    const Box2 offer = player.Get<UiRect>("UUIAssetNotEnoughTip/BtnSure").ScreenBox();
    const Box2 cost = player.Get<UiRect>("UIBuildingUpGradeNew/GridNeedItem/NeedItem_0000").ScreenBox();
    ASSERT_LT(cost.Center().x, offer.min.x) << "the coins lie beside the offer";
    StepSeconds(0.5f);
    player.Screenshot(shot);
    TapAt(cost.Center());
    player.WaitUntilGone("UUIAssetNotEnoughTip");
    EXPECT_TRUE(player.IsShown("UIBuildingUpGradeNew/BtnBuildingLevelUp"));
    EXPECT_EQ(ServerCount(kDiamond), 100);
  }
  // The card beside the gains is as tall as they are, and reads from its top: the name heads it, and the values stand
  // at its foot, not all of it afloat in the middle.
  void ExpectTheCardFilled() {
    const Box2 card = player.Get<UiRect>("UIBuildingUpGradeNew/ItemInfoRoot").ScreenBox();
    const Box2 name = player.Get<UiRect>("UIBuildingUpGradeNew/ItemName").ScreenBox();
    EXPECT_LT(card.max.y - name.max.y, kCardPadding) << "the name heads the card";
    if (!player.IsShown("UIBuildingUpGradeNew/ItemDesc")) return;
    const Box2 values = player.Get<UiRect>("UIBuildingUpGradeNew/ItemDesc").ScreenBox();
    EXPECT_LT(values.min.y - card.min.y, kCardPadding) << "the values stand at its foot";
  }
  static constexpr float kCardPadding = 32;

  // The assignment of workers is not in this game yet; its window is asked for after each upgrade.
  void ExpectTheAssignmentAskedFor() { EXPECT_THAT(log.TakeErrors(), testing::Each(HasSubstr("UIAssignRisker"))); }

  int64_t house_id = 0;
};

TEST_F(Upgrades, TheLevelUpIconOpensGainsAndCostsAndTheUpgradeChangesTheModel) {
  OpenFromTheLevelUpIcon();
  EXPECT_EQ(player.Text("UIBuildingUpGradeNew/TextBuildingName"), "House");
  EXPECT_EQ(player.Text("UIBuildingUpGradeNew/TextBuildingLevel"), "1");
  const std::vector<std::string> gains = player.TextsOf("UIBuildingUpGradeNew/LevelUpGet");
  EXPECT_THAT(gains, testing::IsSupersetOf({"+15", "+1"})) << "prosperity and a room";
  EXPECT_EQ(player.Text("UIBuildingUpGradeNew/GridNeedItem/NeedItem_0000/TextNum"), "300");
  EXPECT_EQ(player.Text("UIBuildingUpGradeNew/GridNeedItem/NeedItem_0001/TextNum"), "8/8");
  player.Tap("UIBuildingUpGradeNew/LevelUpGet/BgLevelUpItem_0000");
  EXPECT_EQ(player.Text("UIBuildingUpGradeNew/ItemName"), "Prosperity");
  StepSeconds(3);
  player.Screenshot("upgrade_window");
  ExpectTheCardFilled();

  player.Tap("UIBuildingUpGradeNew/BtnBuildingLevelUp");
  player.WaitUntilGone("UIBuildingUpGradeNew");
  EXPECT_EQ(ServerHouse().status(), proto::UP);
  EXPECT_EQ(ServerCount(kGold), 50);
  EXPECT_EQ(PlayerDataManager::S().GetBuildingById(house_id)->GetBuildingStatus(), proto::UP);
  player.Tap("UIAssignRisker/BtnClose");
  player.WaitUntilGone("UIAssignRisker");
  StepSeconds(2);
  player.Screenshot("upgrade_under_way");

  StepSeconds(45);
  // The time is up: a balloon bobs and sparkles just over the roof, on the screen below the top bar, for a tap.
  const Ref<Node> sparkles = House()->GetNode().FindBelow("QQ_yao");
  ASSERT_TRUE(sparkles);
  EXPECT_TRUE(sparkles->IsActive());
  EXPECT_TRUE(sparkles->Parent()->Get<Animator>()->IsInState("Rall"));
  const Camera& camera = *Root().G<CastleGate>()->CameraControllor()->CastleCamera;
  const Box3 balloon = sparkles->Parent()->GetInTree<Collider>()->Bounds();
  EXPECT_LT(camera.WorldToScreen({balloon.Center().x, balloon.max.y, balloon.Center().z}).y,
            player.Find("UIPlayerInfo/PlayerBaseInfo").Get<UiRect>()->ScreenBox().min.y);
  EXPECT_GT(camera.WorldToScreen(balloon.Center()).y, camera.WorldToScreen(House()->WorldTop()).y) << "over the roof";
  player.Screenshot("upgrade_ended");
  const Vec3 seen = camera.WorldToScreen(House()->WorldCenter());
  TapAt({seen.x, seen.y});
  player.WaitUntil("the new level", [&] { return ServerHouse().level() == 2 && House()->GetNode().Find("House_2"); });
  EXPECT_EQ(House()->DataInfo->Level(), 2);
  player.Screenshot("upgrade_done");

  player.Restart();
  player.WaitForCastle();
  EXPECT_EQ(House()->DataInfo->Level(), 2);
  EXPECT_TRUE(House()->GetNode().Find("House_2"));
}

// The house is dragged up to just under the top bar, and then as far into it as the camera goes, where its icon would
// stand beneath the bar.
// In Chinese the card beside the gains tells of each gain in a sentence that ends on a line of some length, not on a
// lone word under a full line.
TEST_F(Upgrades, EachGainsSentenceInChineseEndsOnALineOfSomeLength) {
  UAppliaction::SetKey("languageCode", "zh");
  OpenFromTheLevelUpIcon();
  const Ref<Text> info(&player.Get<Text>("UIBuildingUpGradeNew/ItemInfo"));
  // The gains of every kind of building, whether or not this house has them.
  for (const std::string gain :
       {"ROLE_PROPERTY_PROSPERITY", "WAREHOUSE_STORGE", "BUILDING_SALE_NUM", "UI_Produce_Building_TimeReduce",
        "UI_Produce_Slot_Add", "ROOM_STAROGE", "ROOM_MONEY", "COLLECT_SLOT_ADD", "COLLECT_VALUE"}) {
    SCOPED_TRACE(gain);
    SetWord(info, gain + "_DESC", "1小时");
    Step();
    const std::vector<TextLine>& lines = info->Lines().lines;
    if (lines.size() > 1) EXPECT_GE(lines.back().width, lines.front().width / 3) << info->GetText();
  }
  player.Tap("UIBuildingUpGradeNew/LevelUpGet/BgLevelUpItem_0000");
  StepSeconds(1);
  player.Screenshot("upgrade_gain_in_chinese");
}

TEST_F(Upgrades, TheLevelUpIconOfAHouseAtTheTopOfTheScreenComesDownClearOfTheBar) {
  player.EnterCastle("ada");
  const Ref<UICastle> screen = UUIManager::S().GetUIWindow<UICastle>();
  player.WaitUntil("the screen has slid in", [&] { return screen->ShowAniCompleted(); });
  Root().G<CastleGate>()->CameraControllor()->SetLookAt(House()->WorldCenter());
  player.WaitFor("CanvasTip/ItemIcon");
  StepSeconds(1);
  const Box2 bar = player.Find("UIPlayerInfo/PlayerBaseInfo").Get<UiRect>()->ScreenBox();
  for (const float below_the_bar : {20.f, -30.f}) {
    const Vec2 from{400, 300}, top = OnScreen(House()->WorldTop());
    Drag(from, from + Vec2(bar.Center().x, bar.min.y - below_the_bar) - top, 12);
    StepSeconds(1.5f);
    const Box2 icon = player.Find("CanvasTip/ItemIcon").Get<UiRect>()->ScreenBox();
    for (const Box2& part : player.TopBar()) EXPECT_FALSE(icon.Overlaps(part)) << below_the_bar;
  }
  player.Screenshot("level_up_icon_under_the_bar");
  player.Tap("CanvasTip/ItemIcon");
  player.WaitFor("UIBuildingUpGradeNew/BtnBuildingLevelUp");
}

// The house's rent is due. Brought up under the top bar and into it, as a house at the far edge of the castle stands,
// its gold coin comes down the screen with it, clear of the bar and of the buttons below it, and a tap there collects
// the rent.
TEST_F(Upgrades, TheRentCoinOfAHouseAtTheTopOfTheScreenComesDownClearOfTheBar) {
  server.Seed("ada").With([&](server::Context& context) {
    for (proto::BuildingInfo& building : *context.player.mutable_buildings()) {
      if (building.id() == house_id) building.set_gold_full_time(context.now - 1000);
    }
  });
  player.EnterCastle("ada");
  const Ref<UICastle> screen = UUIManager::S().GetUIWindow<UICastle>();
  player.WaitUntil("the screen has slid in", [&] { return screen->ShowAniCompleted(); });
  const Ref<CastleCameraControllor> camera = Root().G<CastleGate>()->CameraControllor();
  camera->SetLookAt(House()->WorldCenter());
  StepSeconds(1.5f);
  const Ref<CastleBuildingRewardItem> coin = House()->GetNode().GetInTree<CastleBuildingRewardItem>();
  ASSERT_TRUE(coin && coin->GetNode().IsActive()) << "the rent is due";
  const auto coin_on_screen = [&] {
    const Box3 bounds = coin->GetNode().Get<Collider>()->Bounds();
    Box2 seen{OnScreen(bounds.min), OnScreen(bounds.min)};
    for (int corner = 0; corner < 8; ++corner) {
      const Vec2 point = OnScreen({corner & 1 ? bounds.max.x : bounds.min.x, corner & 2 ? bounds.max.y : bounds.min.y,
                                   corner & 4 ? bounds.max.z : bounds.min.z});
      seen = {glm::min(seen.min, point), glm::max(seen.max, point)};
    }
    return seen;
  };
  // The camera's own limits keep this house lower on the screen; the view is moved past them by hand.
  const auto bring_the_roof_to = [&](float height) {
    const float ground = House()->WorldBottom().y;
    const auto on_the_ground = [&](Vec2 point) {
      const Ray ray = camera->CastleCamera->ScreenRay(point);
      return ray.At((ground - ray.origin.y) / ray.direction.y);
    };
    for (int step = 0; step < 3; ++step) {
      const Vec2 middle = Vec2(Screen::Size()) * 0.5f;
      const float rise = height - OnScreen(House()->WorldTop()).y;
      camera->SetLookAt(camera->TargetLookAtPos + on_the_ground(middle - Vec2(0, rise)) - on_the_ground(middle));
      StepSeconds(1.5f);
    }
  };
  std::vector<Box2> above = player.TopBar();
  above.push_back(player.Get<UiRect>("UICastle/Notice").ScreenBox());
  const Box2 bar = player.Find("UIPlayerInfo/PlayerBaseInfo").Get<UiRect>()->ScreenBox();
  for (const float below_the_bar : {20.f, -30.f}) {
    bring_the_roof_to(bar.min.y - below_the_bar);
    const Box2 seen = coin_on_screen();
    EXPECT_LT(seen.max.y, Vec2(Screen::Size()).y) << "on the screen, " << below_the_bar;
    for (const Box2& part : above) EXPECT_FALSE(seen.Overlaps(part)) << below_the_bar;
  }
  player.Screenshot("rent_coin_under_the_bar");
  const int64_t gold = PlayerDataManager::S().GetItemNumByType(kGold);
  TapAt(coin_on_screen().Center());
  player.WaitUntil("the rent is paid", [&] { return PlayerDataManager::S().GetItemNumByType(kGold) > gold; });
}

TEST_F(Upgrades, TheCrossStandsClearOfTheDaysClockAndClosesTheWindow) {
  player.EnterCastle("ada");
  const Ref<UICastle> screen = UUIManager::S().GetUIWindow<UICastle>();
  player.WaitUntil("the screen has slid in", [&] { return screen->ShowAniCompleted(); });
  Root().G<CastleGate>()->CameraControllor()->SetLookAt(House()->WorldCenter());
  player.Tap("CanvasTip/ItemIcon");
  player.WaitFor("UIBuildingUpGradeNew/BtnBuildingLevelUp");
  ASSERT_TRUE(player.IsShown("UIPlayerInfo/BtnDayTime"));
  player.Screenshot("upgrade_window_under_the_bar");
  player.Tap("UIBuildingUpGradeNew/CloseButton");
  player.WaitUntilGone("UIBuildingUpGradeNew");
}

// Under way, the window shows the time left and the price of finishing now, with no empty row of costs, and its cross
// stands clear of the day's clock as before.
TEST_F(Upgrades, UnderWayTheWindowShowsTheTimeLeftAndItsCrossStandsClearOfTheDaysClock) {
  TestClient ada = server.LogIn("ada");
  proto::C2S_UpBuilding upgrade;
  upgrade.set_id(house_id);
  ASSERT_EQ(ada.Ask(upgrade).code().msg(), proto::OK);
  player.EnterCastle("ada");
  const Ref<UICastle> screen = UUIManager::S().GetUIWindow<UICastle>();
  player.WaitUntil("the screen has slid in", [&] { return screen->ShowAniCompleted(); });
  UIBuildingUpGradeNew::Open(PlayerDataManager::S().GetBuildingById(house_id));
  player.WaitFor("UIBuildingUpGradeNew/QuickFinish");
  StepSeconds(1);
  EXPECT_FALSE(player.IsShown("UIBuildingUpGradeNew/BtnBuildingLevelUp"));
  EXPECT_FALSE(player.IsShown("UIBuildingUpGradeNew/GridNeedItem"));
  const Box2 cross = player.Get<UiRect>("UIBuildingUpGradeNew/CloseButton").ScreenBox();
  for (const Box2& part : player.TopBar()) EXPECT_FALSE(cross.Overlaps(part));
  player.Screenshot("upgrade_window_under_way");
}

TEST_F(Upgrades, AShopShowsTheCoinsOfItsSalesAmongTheGains) {
  player.EnterCastle("ada");
  const auto shop = std::ranges::find_if(PlayerDataManager::S().Buildings(), [](const auto& building) {
    return building.second->Info().config_id() == kShop;
  });
  ASSERT_NE(shop, PlayerDataManager::S().Buildings().end());
  UIBuildingUpGradeNew::Open(shop->second);
  player.WaitFor("UIBuildingUpGradeNew/LevelUpGet/BgLevelUpItem_0000");
  EXPECT_THAT(player.TextsOf("UIBuildingUpGradeNew/LevelUpGet"), testing::Contains(testing::StartsWith("+")));
  EXPECT_EQ(player.Text("UIBuildingUpGradeNew/ItemName"), "Prosperity") << "the card tells of the first gain";
  player.Screenshot("upgrade_shop");
  ExpectTheCardFilled();
}

TEST_F(Upgrades, AShortageIsMadeUpWithDiamondsAndADoubleTapOrALostConnectionChargesOnce) {
  OpenFromTheLevelUpIcon();
  server.Seed("ada").Item(kWood, 4);
  player.WaitUntil("the wood", [] { return PlayerDataManager::S().GetItemNumByType(kWood) == 4; });
  player.Tap("UIBuildingUpGradeNew/BtnBuildingLevelUp");
  player.WaitFor("UUIAssetNotEnoughTip/BtnSure");
  player.Screenshot("upgrade_shortage");

  server.Hold<proto::C2S_UpBuilding>();
  const Vec2 sure = player.Reach("UUIAssetNotEnoughTip/BtnSure");
  TapAt(sure);
  TapAt(sure);
  StepSeconds(0.5f);
  server.DropConnections();
  server.Release();
  player.WaitUntil("the upgrade", [&] { return ServerHouse().status() == proto::UP; });
  StepSeconds(2);
  EXPECT_TRUE(server.Requests<proto::C2S_UpBuilding>().at(0).is_use_diamonds());
  EXPECT_EQ(ServerCount(kDiamond), 100 - AssetToDiamondUtils::AssetsToDiamonds(kWood, 4)) << "charged once";
  EXPECT_EQ(ServerCount(kGold), 50);
  EXPECT_EQ(ServerCount(kWood), 0);
  EXPECT_EQ(PlayerDataManager::S().GetItemNumByType(kDiamond), ServerCount(kDiamond));
  EXPECT_EQ(PlayerDataManager::S().GetBuildingById(house_id)->GetBuildingStatus(), proto::UP);
  EXPECT_THAT(log.TakeErrors(), testing::Contains(HasSubstr("Disconnect")));
}

// The warehouse's window reaches its upgrade from the beach too. No builder can be put to work on a building that is
// not in sight, so none is asked for there; at home the warehouse stands under way and its progress tip finds one.
TEST_F(Upgrades, TheWarehouseRaisedFromTheBeachAsksForNoBuilderUntilTheCastleIsBack) {
  constexpr int32_t kDreamBeach = 1;
  const int64_t warehouse =
      server.Seed("ada").Level(2).Gold(400).Item(kWood, 10).Item(kStone, 6).BuildingId(kWarehouse);
  player.EnterCastle("ada");
  Root().GoToMap(kDreamBeach);
  player.WaitUntil("the beach", [] {
    const Ref<OutLandGate> beach = UAppliaction::Get<OutLandGate>();
    return beach && beach->InitCompleted() && !UUIManager::S().GetUIWindowByName("UUILoading");
  });
  player.Tap("UIPlayerInfo/BtnStore");
  player.Tap("UIWarehouse/BtnUpgrade");
  player.Tap("UIBuildingUpGradeNew/BtnBuildingLevelUp");
  player.WaitUntilGone("UIBuildingUpGradeNew");
  StepSeconds(1);
  EXPECT_EQ(RecordOf(server.GetPlayer("ada").buildings(), &proto::BuildingInfo::id, warehouse).status(), proto::UP);
  EXPECT_EQ(PlayerDataManager::S().GetBuildingById(warehouse)->GetBuildingStatus(), proto::UP);
  EXPECT_FALSE(player.IsShown("UIAssignRisker"));
  player.Screenshot("warehouse_upgrade_from_the_beach");

  player.Tap("UICastle/BtnExitOutLand");
  player.WaitForCastle();
  const Ref<CastleBuildingView> view = CastlePerceptionView::S().FindBuilding(warehouse);
  ASSERT_TRUE(view && view->DataInfo);
  EXPECT_EQ(view->DataInfo->GetBuildingStatus(), proto::UP);
  CastleCameraControllor::CurrentControllor()->SetLookAt(view->WorldCenter());
  StepSeconds(1.5f);
  TapAt(OnScreen(view->WorldCenter()));
  StepSeconds(0.5f);
  player.Tap("bt_Assign_Risker");
  EXPECT_EQ(player.Text("UIAssignRisker/TextTitle"), "Builder");
  player.Screenshot("warehouse_upgrade_builders");
}

// Builders are asked for only where there is work for them. An upgrade that the server refuses leaves nothing to build,
// and one that the server finishes at once leaves nothing either: neither opens the builders' window, whose Start work
// the server would refuse, and which for a shop or farm would set its worker instead.
TEST_F(Upgrades, ARefusedUpgradeAndOneFinishedAtOnceAskForNoBuilder) {
  std::string costs = engine::ReadFile(engine::SourceFolder() / "content/Configs/BuildingCost.json").value_or("[]");
  const std::string house = R"("BuildingID": 3, "BuildingLevel": 2,)", time = R"("BuildingTime": 45,)";
  for (size_t at = costs.find(house); at != std::string::npos; at = costs.find(house, at + 1)) {
    if (const size_t found = costs.find(time, at); found < costs.find('}', at)) {
      costs.replace(found, time.size(), R"("BuildingTime": 0,)");
    }
  }
  SetTable<row::BuildingCost>(costs);
  server.RefuseNext<proto::C2S_UpBuilding>();
  OpenFromTheLevelUpIcon();
  player.Tap("UIBuildingUpGradeNew/BtnBuildingLevelUp");
  player.WaitForText("That did not work");
  StepSeconds(1);
  EXPECT_FALSE(player.IsShown("UIAssignRisker"));
  EXPECT_EQ(ServerHouse().status(), proto::DEFAULT);
  EXPECT_EQ(ServerHouse().level(), 1);
  EXPECT_THAT(log.TakeErrors(), testing::Each(HasSubstr("S2C_UpBuilding")));

  UUIManager::S().HideAllWindowExceptSpecial();
  StepSeconds(1);
  player.Tap("CanvasTip/ItemIcon");
  player.Tap("UIBuildingUpGradeNew/BtnBuildingLevelUp");
  player.WaitUntil("the new level", [&] { return House()->DataInfo->Level() == 2; });
  StepSeconds(1);
  EXPECT_EQ(ServerHouse().level(), 2);
  EXPECT_FALSE(player.IsShown("UIAssignRisker"));
}

// The shortage window outlives the page it came from, which may show another building when the shortage is made up.
TEST_F(Upgrades, AShortageMadeUpLaterRaisesTheBuildingItWasCountedFor) {
  OfferTheShortage();
  const int64_t town_hall = server.Seed("ada").BuildingId(kTownHall);
  UIBuildingUpGradeNew::Open(PlayerDataManager::S().GetBuildingById(town_hall));
  EXPECT_EQ(player.Text("UIBuildingUpGradeNew/TextLevelUpInfo"), "Needs city level 3");
  player.Tap("UUIAssetNotEnoughTip/BtnSure");
  player.WaitUntil("the house's upgrade", [&] { return ServerHouse().status() == proto::UP; });
  for (const proto::C2S_UpBuilding& request : server.Requests<proto::C2S_UpBuilding>()) {
    EXPECT_EQ(request.id(), house_id) << "the town hall waits for its city level";
  }
  ExpectTheAssignmentAskedFor();
}

// The offer stands over the darkened window, and a tap beside it declines it: nothing is bought or raised.
TEST_F(Upgrades, AShortageDeclinedByATapBesideItLeavesTheUpgradeWindow) {
  OfferTheShortage();
  DeclineByATapBeside("upgrade_shortage_over_the_window");
  EXPECT_TRUE(server.Requests<proto::C2S_UpBuilding>().empty());
}

// A missing good's own Buy offers it over the darkened window too, and a tap beside the offer declines it.
TEST_F(Upgrades, AMissingGoodOfferedFromItsPanelIsDeclinedByATapBesideIt) {
  server.Seed("ada").Item(kWood, 4);
  player.EnterCastle("ada");
  player.TapBuilding(House()->BuildID());
  player.Tap("UIBuildingView/BtnInfo");
  player.Tap("UIBuildingUpGradeNew/GridNeedItem/NeedItem_0001");
  player.Tap("UIBuildingUpGradeNew/BtnBuy");
  player.WaitFor("UUIAssetNotEnoughTip/BtnSure");
  DeclineByATapBeside("upgrade_missing_good_over_the_window");
}

// Three houses of the second level are all that the first city level allows; they come while the shortage waits.
TEST_F(Upgrades, AnUpgradeThatTheCityNoLongerAllowsIsNotSentWhenTheShortageIsMadeUp) {
  OfferTheShortage();
  for (int i = 0; i < 3; ++i) server.Seed("ada").Building(kHouse, 2);
  player.WaitUntil("the new houses", [] {
    return std::ranges::count_if(PlayerDataManager::S().Buildings(),
                                 [](const auto& entry) { return entry.second->Level() == 2; }) == 3;
  });
  player.Tap("UUIAssetNotEnoughTip/BtnSure");
  player.WaitForText("Needs city level 3");
  StepSeconds(1);
  EXPECT_TRUE(server.Requests<proto::C2S_UpBuilding>().empty());
  EXPECT_EQ(ServerHouse().status(), proto::DEFAULT);
  EXPECT_EQ(ServerCount(kDiamond), 100);
  EXPECT_EQ(PlayerDataManager::S().GetBuildingById(house_id)->GetBuildingStatus(), proto::DEFAULT);
}

}  // namespace
}  // namespace test
