#include <gmock/gmock.h>

#include "engine/canvas/text/text.h"
#include "engine/platform/screen.h"
#include "game/castle/buildings/castle_building_view.h"
#include "game/castle/camera/castle_camera_controllor.h"
#include "game/castle/gates/castle_gate.h"
#include "game/castle/grid/castle_grid_manager.h"
#include "game/castle/production/city_promote_com.h"
#include "game/castle/views/castle_perception_view.h"
#include "game/castle/windows/city/ui_city_level_up.h"
#include "game/data/models/building_info_data.h"
#include "game/data/player_data_manager.h"
#include "game/ui/uui_manager.h"
#include "journeys/building/building_by_hand.h"
#include "server/rules/economy/goods.h"
#include "support/server/starter_ids.h"

namespace test {
namespace {

using namespace game;

// Free ground by the crossing, where the new buildings go.
constexpr CellPoint kMineGround{26, 34}, kWorkshopGround{10, 34}, kHouseGround{9, 48};

// A new player, from the login on, with nothing but the pointer and the name typed in.
class NewCity : public BuildingByHand {
 protected:
  static int64_t DefaultOf(int32_t kind) {
    for (const auto& [id, building] : PlayerDataManager::S().Buildings()) {
      if (building->Config()->ID == kind && building->Info().is_default_building()) return id;
    }
    return 0;
  }
  static int32_t CityLevel() { return PlayerDataManager::S().RoleLevel(); }

  void LogInByName() {
    player.Launch();
    player.Tap("UUISelectServer/bt_server");
    player.Tap("UUISelectServer/bt_connect");
    player.TypeInto("UILogin/tf_name", "ada");
    player.Tap("UILogin/bt_login");
    player.WaitForCastle();
  }
  // Quits while time runs on at the server, and comes back through the login window, which remembers the name.
  void ComeBackAfter(double seconds) {
    server.DropConnections();
    server.AdvanceClock(seconds);
    player.Restart();
    player.Tap("UUISelectServer/bt_connect");
    player.Tap("UILogin/bt_login");
    player.WaitForCastle();
  }

  // The ceremony of the new level comes first; the features that the level opens wait for it to close, and are then
  // celebrated one at a time.
  void CloseCeremony(int32_t level) {
    bool feature_first = false;
    player.WaitUntil(
        "the ceremony",
        [&] {
          feature_first = feature_first || player.IsShown("UUIFuncUnlock");
          return bool(UUIManager::S().GetUIWindow<UICityLevelUp>());
        },
        20);
    EXPECT_FALSE(feature_first) << "a feature of level " << level << " came before its ceremony";
    EXPECT_EQ(player.Text("UICityLevelUp/CityLevel"), std::to_string(level));
    player.WaitUntil("the ceremony may be closed",
                     [&] { return player.Get<Button>("UICityLevelUp/CloseBtn").IsInteractable(); });
    player.Screenshot(fmt::format("new_city_level_{}", level));
    // Each reward's number stands beside its icon, not in the middle of a wider box of its own.
    for (const char* number : {"TextGoldNum", "TextDiamondNum"}) {
      Text& text = player.Get<Text>(std::string("UICityLevelUp/") + number);
      EXPECT_LE(text.Rect().Width(), text.PreferredWidth() + 1) << number;
    }
    EXPECT_FALSE(player.IsShown("UUIFuncUnlock")) << "no feature over the ceremony";
    player.Tap("UICityLevelUp/CloseBtn");
    player.WaitUntilGone("UICityLevelUp");
    EXPECT_GE(CloseFeatures(level), 1) << "level " << level << " opens a feature";
  }
  // Every feature that comes until none has for three seconds; how many came.
  int CloseFeatures(int32_t level) {
    int count = 0;
    for (; StepUntil([&] { return player.IsShown("UUIFuncUnlock/CloseBtn"); }, 3); ++count) {
      player.WaitUntil("it may be closed",
                       [&] { return player.Get<Button>("UUIFuncUnlock/CloseBtn").IsInteractable(); });
      player.Screenshot(fmt::format("new_city_feature_at_{}", level));
      player.Tap("UUIFuncUnlock/CloseBtn");
      player.WaitUntilGone("UUIFuncUnlock");
    }
    return count;
  }

  void Upgrade(int64_t id) {
    TapBuilding(id);
    player.Tap("UIBuildingView/BtnInfo");
    player.Tap("UIBuildingUpGradeNew/BtnBuildingLevelUp");
    player.WaitUntilGone("UIBuildingUpGradeNew");
    DeclineABuilder();
    CloseBuildingPanel();
  }
  void CloseBuildingPanel() {
    if (player.IsShown("UIBuildingView/CloseDetailBtn")) player.Tap("UIBuildingView/CloseDetailBtn");
    player.WaitUntilGone("UIBuildingView");
  }

  // What the client was told, and what the server keeps.
  void ExpectTheStoreToMatchTheServer() {
    const server::Player stored = server.GetPlayer("ada");
    std::map<int32_t, int64_t> server_items, client_items;
    for (const proto::Item& item : stored.role().items()) server_items[item.type()] += item.num();
    for (const auto& [type, count] : server_items) client_items[type] = PlayerDataManager::S().GetItemNumByType(type);
    EXPECT_EQ(client_items, server_items);
    std::map<int64_t, std::tuple<int32_t, int32_t, int>> server_buildings, client_buildings;
    for (const proto::BuildingInfo& building : stored.buildings()) {
      server_buildings[building.id()] = {building.building_level_id(), building.level(), building.status()};
    }
    for (const auto& [id, building] : PlayerDataManager::S().Buildings()) {
      const proto::BuildingInfo& info = building->Info();
      client_buildings[info.id()] = {info.building_level_id(), info.level(), info.status()};
    }
    EXPECT_EQ(client_buildings, server_buildings);
    EXPECT_EQ(CityLevel(), server::CityLevelOf(stored));
    EXPECT_EQ(PlayerDataManager::S().CityExp(), server::PropertyOf(stored, proto::EXP));
    EXPECT_EQ(PlayerDataManager::S().CityPromotion(), server::PropertyOf(stored, proto::CityPromotion));
  }
};

TEST_F(NewCity, ANewPlayerBuildsStaffsProducesAndPromotesTheVillageByHand) {
  LogInByName();
  EXPECT_EQ(CityLevel(), 1);
  player.Screenshot("new_city_first_look");

  const int64_t mine = Build("Mine", kMineGround);
  Complete(mine, 1);
  const int64_t workshop = Build("Workshop", kWorkshopGround);
  Complete(workshop, 1);
  const int64_t house = Build("House", kHouseGround);
  TapBuilding(house);
  CloseCeremony(2);

  // A team goes to the mountain for the wood that the upgrades take.
  TapBuilding(mine);
  player.Tap("UUIBuildingCollection/BtnAssign");
  player.DragBy("UUIBuildingCollection/Candidate_0000/RiskerPic", {0, 240});
  player.Tap("UUIBuildingCollection/BtnStartCollect");
  player.WaitFor("UUIBuildingCollection/BtnDetails");
  player.Screenshot("new_city_gathering");
  player.Tap("UUIBuildingCollection/Close");
  player.WaitUntilGone("UIBuildingView");

  const int64_t farm = DefaultOf(kFarm);
  Upgrade(farm);
  StepSeconds(31);
  TapBuilding(mine);
  const int64_t wood = PlayerDataManager::S().GetItemNumByType(kWood);
  player.Tap("UUIBuildingCollection/BtnCollect");
  EXPECT_GT(PlayerDataManager::S().GetItemNumByType(kWood), wood);
  player.Tap("UUIBuildingCollection/Close");
  player.WaitUntilGone("UIBuildingView");
  StepSeconds(15);
  Complete(farm, 2);

  const int64_t old_house = DefaultOf(kHouse);
  Upgrade(old_house);
  StepSeconds(46);
  Complete(old_house, 2);
  EXPECT_EQ(CityLevel(), 2);

  // Apples are made while the game is closed, and their experience raises the city.
  TapBuilding(farm);
  player.Tap("UIBuildingView/BtnAddWorker");
  player.ChooseCandidate("Hazel");
  player.Tap("UIAssignRisker/BtnStartWork");
  player.WaitUntilGone("UIAssignRisker");
  StepSeconds(0.5f);
  for (const int line : {0, 1}) {
    const Vec2 target = player.Reach(player.Find(fmt::format("UIBuildingView/Line_{:04}/ImgGoods", line)));
    player.DragTo("UIBuildingView/Recipe_0002/ImgGoods", target, 12);
    StepSeconds(0.5f);
  }
  player.Screenshot("new_city_apples");
  CloseBuildingPanel();
  ComeBackAfter(120);
  TapBuilding(farm);
  player.WaitFor("UIBuildingView/Line_0001/Collect");
  player.Tap("UIBuildingView/Line_0000/Collect");
  player.Tap("UIBuildingView/Line_0001/Collect");
  EXPECT_EQ(PlayerDataManager::S().GetItemNumByType(kApple), 2) << "both were made while the game was closed";
  CloseBuildingPanel();
  CloseCeremony(3);

  // With a workshop at level 3 the star over the town hall promotes the village.
  const Ref<CastleBuildingView> town_hall = ViewOfBuilding(DefaultOf(kTownHall));
  ASSERT_TRUE(town_hall);
  if (player.IsShown("UIBuildingView/shengxingBtn")) {
    player.Screenshot("new_city_town_hall_panel");
    CloseBuildingPanel();
  }
  BringIntoView(town_hall->WorldCenter());
  player.Screenshot("new_city_star");
  player.Tap(*player.WaitForThePromotionStar());
  player.Tap("UIAssociationLeveup/promotionBtn");
  player.WaitUntilGone("UIAssociationLeveup");
  player.WaitForText("Your city has been promoted!");
  player.WaitUntil("the town hall of a town", [&] { return bool(town_hall->GetNode().Find("TownHall_Town")); });
  player.Screenshot("new_city_town");
  ExpectTheStoreToMatchTheServer();
}

}  // namespace
}  // namespace test
