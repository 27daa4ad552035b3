/*
 * Covers what a player does to buildings that already stand or are laid in runs: upgrades, limits
 * on numbers, warehouse expansions, roads, and decorations packed into a stock and placed again.
 * Tests set the city level, goods and buildings through the seed, send requests through the
 * client, and then compare stored counts and the pushes received. Where a rule depends on
 * configuration, a test swaps in a small table of its own and logs in again before asking
 * anything.
 */
#include <gmock/gmock.h>

#include "game/config/tables/rows/building_rows.h"
#include "server/rules/buildings/buildings.h"
#include "server/rules/buildings/packing.h"
#include "server/rules/buildings/upgrades.h"
#include "server/rules/conditions.h"
#include "server/rules/economy/goods.h"
#include "support/engine/log_watch.h"
#include "support/game/test_tables.h"
#include "support/server/test_server.h"

namespace test {
namespace {

using namespace server;

class BuildingWork : public testing::Test {
 protected:
  int64_t Count(int32_t item) { return CountOf(server.GetPlayer("ada"), item); }
  // Returns null when the player has no such building. The pointer leads into player_, which the
  // next call overwrites, so it is to be used at once and not kept across another call.
  const proto::BuildingInfo* Building(int64_t id) {
    player_ = server.GetPlayer("ada");
    const auto& buildings = player_.buildings();
    const auto found = std::ranges::find(buildings, id, &proto::BuildingInfo::id);
    return found == buildings.end() ? nullptr : &*found;
  }
  proto::S2C_UpBuilding Upgrade(int64_t id, bool use_diamonds = false) {
    proto::C2S_UpBuilding request;
    request.set_id(id);
    request.set_is_use_diamonds(use_diamonds);
    return ada.Ask(request);
  }
  proto::ErrorMessage Complete(int64_t id) {
    proto::C2S_CompleteBuilding request;
    request.add_building_ids(id);
    return ada.Ask(request).code().msg();
  }
  static proto::Position At(int32_t x, int32_t y) { return PositionAt(x, y); }
  // Sends the cells in the order given, repeats included, as one request that is accepted or
  // refused as a whole.
  proto::S2C_ConstructRoad Lay(int32_t kind, std::initializer_list<std::pair<int32_t, int32_t>> cells) {
    proto::C2S_ConstructRoad request;
    request.set_config(kind);
    for (const auto& [x, y] : cells) *request.add_road_potions() = At(x, y);
    return ada.Ask(request);
  }

  LogWatch log;
  // Declared before the server, so the tables a test hands to UseTables are destroyed after it.
  TestTables tables;
  TestServer server;
  PlayerSeed seed = server.Seed("ada");
  TestClient ada = server.LogIn("ada");
  server::Player player_;
};

TEST_F(BuildingWork, AnUpgradeIsPaidTakesItsTimeAndEndsOnlyWhenCompleted) {
  const int64_t id =
      seed.Level(2).Gold(1000).Item(kWood, 20).Item(kStone, 20).BuildingAt(kHouse, 10, 34).BuildingId(kHouse);
  const int64_t experience = Count(kCityExp);
  const proto::S2C_UpBuilding reply = Upgrade(id);
  ASSERT_TRUE(game::IsOk(reply.code()));
  EXPECT_EQ(reply.status(), proto::UP);
  EXPECT_EQ(reply.end_time() - reply.start_time(), 45'000);
  // The second level of a house costs 300 gold and 8 wood, paid when the work starts and not when
  // it is completed.
  EXPECT_EQ(Count(kGold), 700);
  EXPECT_EQ(Count(kWood), 12);
  EXPECT_EQ(ada.Pushes<proto::Task_BuildingInfo>().back().building_infos(0).status(), proto::UP);

  EXPECT_EQ(Upgrade(id).code().msg(), kBuildingBusy);
  EXPECT_EQ(Complete(id), kBuildingBusy) << "too early";
  // Running out the 45 s changes no level by itself; the level and the 40 points of city
  // experience come with the completion request.
  server.AdvanceClock(45);
  EXPECT_EQ(Complete(id), proto::OK);
  EXPECT_EQ(Building(id)->level(), 2);
  EXPECT_EQ(Building(id)->building_level_id(), LevelId(kHouse, 2));
  EXPECT_EQ(Building(id)->status(), proto::DEFAULT);
  EXPECT_EQ(Count(kCityExp), experience + 40);
  EXPECT_EQ(Complete(id), kBuildingBusy) << "once";
}

TEST_F(BuildingWork, AnUpgradeIsRefusedWithItsReasonAndChargesNothing) {
  const int64_t house = seed.Gold(1000).BuildingAt(kHouse, 10, 34, 3).BuildingId(kHouse);
  const int64_t bakery = seed.BuildingAt(kBakery, 14, 34).BuildingId(kBakery);
  const int64_t shop = seed.BuildingAt(kShop, 26, 33).BuildingId(kShop);
  // Gold is set back to 100 once the buildings stand, so the last check compares against a known
  // sum.
  seed.Gold(100).Item(kWood, 0);
  // The city is still at level 1 here, and yet the answer for a level 3 house is that it is at the
  // top, not that a condition is unmet.
  EXPECT_EQ(Upgrade(house).code().msg(), kTopLevel);
  EXPECT_EQ(Upgrade(bakery).code().msg(), kConditionNotMet) << "city level 1 allows no second level";
  // Goods are seeded again after the level, so the shop's upgrade fails for want of goods and not
  // for the city level. With diamonds allowed the same shortage turns into a lack of diamonds.
  seed.Level(3).Gold(100).Item(kWood, 0).Item(kStone, 0).Diamonds(0);
  EXPECT_EQ(Upgrade(shop).code().msg(), proto::GoldNotEnough);
  EXPECT_EQ(Upgrade(shop, /*use_diamonds=*/true).code().msg(), kDiamondsNotEnough);
  EXPECT_EQ(Upgrade(77).code().msg(), proto::NoSuchBuilding);
  EXPECT_EQ(Count(kGold), 100);
}

// The limits that end at city level 2 set none for the city levels above it, as the client's upgrade window shows.
TEST_F(BuildingWork, TheCityLevelsAboveTheLimitsSetNoneForAnUpgrade) {
  // The row with ID 1 names what is limited, here bakeries of level 2, and the later rows give the
  // number for a city level: 0 at level 1 and 3 at level 2. The doubled braces are how fmt writes
  // a single one.
  server.UseTables(tables.Set<game::row::BuildingNum>(fmt::format(
      R"([{{"ID": 1, "Type": [{}]}}, {{"ID": 2, "Level": 1, "Type": [0]}}, {{"ID": 3, "Level": 2, "Type": [3]}}])",
      LevelId(kBakery, 2))));
  ada = server.LogIn("ada");
  seed.Gold(10'000).Item(kWood, 100).Item(kStone, 100);
  // Three bakeries of level 2 use up the limit of 3, so raising the next one would make a fourth.
  for (int i = 0; i < 3; ++i) seed.Building(kBakery, 2);
  const int64_t bakery = seed.Building(kBakery).BuildingId(kBakery);
  seed.Level(2);
  EXPECT_EQ(Upgrade(bakery).code().msg(), kConditionNotMet) << "the fourth at the top city level of the limits";
  // No row speaks of city level 3, and a missing row means no limit, not a limit of zero.
  seed.Level(3);
  EXPECT_TRUE(game::IsOk(Upgrade(bakery).code())) << "the fourth above it";
}

// Roads are held to the build menu's limit: none at a city level without limits, nor for a road they do not list.
TEST_F(BuildingWork, RoadsAreLimitedAsTheBuildMenuShowsThem) {
  struct Case {
    const char* what;
    const char* limits;
    proto::ErrorMessage code;
  };
  const Case cases[] = {
      {"two at city level 1", R"([{"ID": 1, "Type": [11]}, {"ID": 2, "Level": 1, "Type": [2]}])", kConditionNotMet},
      {"none above city level 1", R"([{"ID": 1, "Type": [11]}, {"ID": 2, "Level": 0, "Type": [2]}])", proto::OK},
      {"not listed", R"([{"ID": 1, "Type": [12]}, {"ID": 2, "Level": 1, "Type": [2]}])", proto::OK},
  };
  for (const Case& each : cases) {
    server.UseTables(tables.Set<game::row::BuildingNum>(each.limits));
    ada = server.LogIn("ada");
    // A run of three pieces against a limit of two. The limit is refused in the first case, ends
    // below the player's city level in the second, and names another kind of road in the third.
    EXPECT_EQ(Lay(kDirtRoad, {{9, 36}, {10, 36}, {11, 36}}).code().msg(), each.code) << each.what;
  }
}

TEST_F(BuildingWork, DiamondsMakeUpAShortageAndAResentUpgradeIsChargedOnce) {
  const int64_t id = seed.Level(2)
                         .Gold(1000)
                         .Item(kWood, 0)
                         .Item(kStone, 20)
                         .Diamonds(100)
                         .BuildingAt(kHouse, 10, 34)
                         .BuildingId(kHouse);
  proto::C2S_UpBuilding request;
  request.set_id(id);
  request.set_is_use_diamonds(true);
  // One frame is built and sent twice, as a client would resend it after a lost answer; two calls
  // of Ask would make two separate requests.
  const game::Message frame = ada.FrameOf(request);
  ada.Exchange(frame);
  ada.Exchange(frame);
  // A single payment of 300 gold. The missing wood is made up with some of the 100 diamonds, but
  // not all of them.
  EXPECT_EQ(Count(kGold), 700);
  EXPECT_LT(Count(kDiamond), 100);
  EXPECT_GT(Count(kDiamond), 0);
  EXPECT_EQ(Building(id)->status(), proto::UP);
}

TEST_F(BuildingWork, TheWarehouseGrowsByItsNextExpansion) {
  seed.Gold(1000).Item(kPlank, 10);
  const int32_t before = server.GetPlayer("ada").role().package_max_size();
  EXPECT_TRUE(game::IsOk(ada.Ask(proto::C2S_AddBarnCapacity()).code()));
  EXPECT_TRUE(game::IsOk(ada.Ask(proto::C2S_AddBarnCapacity()).code()));
  // The two expansions add 8 places and cost 600 gold together; the count of expansions done is
  // kept in the role.
  EXPECT_EQ(server.GetPlayer("ada").role().package_max_size(), before + 8);
  EXPECT_EQ(server.GetPlayer("ada").role().add_capacity_count(), 2);
  EXPECT_EQ(Count(kGold), 400);
  EXPECT_EQ(ada.Pushes<proto::Task_BarnChange>().back().add_capacity_count(), 2);
}

TEST_F(BuildingWork, TheStarterRoadsAreLaidForNothing) {
  seed.Level(3).Gold(0);
  for (const int32_t kind : {kDirtRoad, kStoneRoad}) {
    // Each kind gets a row of its own, since a road may not be laid over a piece of another kind.
    const int32_t y = kind == kDirtRoad ? 36 : 37;
    const proto::S2C_ConstructRoad laid = Lay(kind, {{9, y}, {10, y}, {11, y}});
    EXPECT_EQ(laid.code().msg(), proto::OK) << kind;
    EXPECT_EQ(laid.roads_size(), 3) << kind;
  }
  EXPECT_EQ(Count(kGold), 0);
}

TEST_F(BuildingWork, ARoadIsLaidOverItsOwnPiecesAgainForNothingAndTakenUpByIds) {
  // A priced road, to show that only the new pieces of a run are paid for.
  server.UseTables(tables.Set<game::row::BuildingCost>(
      R"([{"ID": 28, "BuildingID": 11, "BuildingLevel": 1, "BuildingNum": 1, "MaterialIDs": [1], "MaterialNums": [5]}])"));
  ada = server.LogIn("ada");
  seed.Gold(100);
  const proto::S2C_ConstructRoad first = Lay(kDirtRoad, {{9, 36}, {10, 36}, {11, 36}});
  ASSERT_EQ(first.roads_size(), 3);
  // Three new pieces at 5 gold each take 15 from the 100.
  EXPECT_EQ(Count(kGold), 85);
  // Of these four cells, (10, 36) is already road and is named twice. Two pieces are new, so 10
  // gold are charged and 75 remain.
  const proto::S2C_ConstructRoad crossing = Lay(kDirtRoad, {{10, 35}, {10, 36}, {10, 37}, {10, 36}});
  ASSERT_EQ(crossing.roads_size(), 3) << "the crossing, once";
  // The reply follows the order of the cells, so the crossing is second in both runs, and it keeps
  // the id it had. The push lists just the two new pieces.
  EXPECT_EQ(crossing.roads(1).id(), first.roads(1).id());
  EXPECT_EQ(Count(kGold), 75);
  EXPECT_EQ(ada.Pushes<proto::Task_BuildingInfo>().back().building_infos_size(), 2);

  EXPECT_EQ(Lay(kFence, {{9, 36}}).code().msg(), proto::ExistsBuildingAtThePosition);
  // The first cell is free, but the run fails with the others: nothing is laid or charged for part
  // of it.
  EXPECT_EQ(Lay(kDirtRoad, {{12, 36}, {0, 0}, {-1, 0}}).code().msg(), proto::ExistsBuildingAtThePosition);
  EXPECT_EQ(Lay(kHouse, {{12, 36}}).code().msg(), proto::Error) << "a house is no road";
  EXPECT_EQ(Count(kGold), 75);

  proto::C2S_RemoveRoad remove;
  remove.add_road_id(first.roads(0).id());
  remove.add_road_id(first.roads(2).id());
  EXPECT_EQ(ada.Ask(remove).removed_roads_size(), 2);
  EXPECT_EQ(Building(first.roads(0).id()), nullptr);
  EXPECT_NE(Building(first.roads(1).id()), nullptr);
  // The request is used again, so the ids of the pieces already removed have to be cleared first.
  remove.clear_road_id();
  remove.add_road_id(seed.BuildingId(kTownHall));
  EXPECT_FALSE(game::IsOk(ada.Ask(remove).code()));
}

TEST_F(BuildingWork, DecorationsArePackedUpIntoAStockThatOutlastsTheSession) {
  const int64_t tree = seed.BuildingAt(kLindenTree, 9, 34).BuildingId(kLindenTree);
  const auto trees =
      std::ranges::count(server.GetPlayer("ada").buildings(), kLindenTree, &proto::BuildingInfo::config_id);
  // At least one tree must stand besides the seeded one, or packing up the rest would have nothing
  // to show.
  ASSERT_GE(trees, 2);
  proto::C2S_PackUpBuild pack;
  pack.set_build_id(tree);
  ASSERT_EQ(ada.Ask(pack).build_ids_size(), 1);
  EXPECT_EQ(Building(tree), nullptr);
  EXPECT_EQ(ada.Pushes<proto::Task_UpdateFreeGoods>().back().builds(0).nums(), 1);

  pack.set_build_id(seed.BuildingId(kLindenTree));
  // With this flag one tree's id stands for every building of its kind still standing, which is
  // one fewer than at first.
  pack.set_is_multi(true);
  EXPECT_EQ(ada.Ask(pack).build_ids_size(), trees - 1);
  pack.set_build_id(seed.BuildingId(kHouse));
  EXPECT_EQ(ada.Ask(pack).code().msg(), kCannotPackUp);

  // The stock has to come back from what was saved, as the restarted server is asked by a newly
  // logged-in client.
  server.Restart();
  TestClient again = server.LogIn("ada");
  const proto::S2C_QueryFreeGoods stock = again.Ask(proto::C2S_QueryFreeGoods());
  ASSERT_EQ(stock.builds_size(), 1);
  EXPECT_EQ(stock.builds(0).config_id(), kLindenTree);
  EXPECT_EQ(stock.builds(0).nums(), trees);
  seed.With([](Context& context) {
    // Taking from the stock lowers it by one and reports true; for a kind that was never packed up
    // it reports false.
    EXPECT_TRUE(TakeFreeBuilding(context, kLindenTree));
    EXPECT_FALSE(TakeFreeBuilding(context, kFlowerBed));
  });
  EXPECT_EQ(FreeCountOf(server.GetPlayer("ada"), kLindenTree), trees - 1);
}

// Lanterns are built from city level 2 on.
TEST_F(BuildingWork, APackedUpDecorationIsPlacedAgainForNothingAndTheNextOneIsPaidFor) {
  seed.Level(2).Gold(500);
  proto::C2S_PackUpBuild pack;
  pack.set_build_id(seed.BuildingAt(kLantern, 9, 34).BuildingId(kLantern));
  ASSERT_EQ(ada.Ask(pack).build_ids_size(), 1);
  proto::C2S_ConstructBuilding place;
  place.set_config_id(kLantern);
  *place.mutable_position() = At(10, 36);

  const proto::S2C_ConstructBuilding again = ada.Ask(place);
  ASSERT_EQ(again.code().msg(), proto::OK);
  EXPECT_EQ(again.building().status(), proto::DEFAULT) << "it stands at once";
  EXPECT_EQ(Count(kGold), 500);
  EXPECT_EQ(FreeCountOf(server.GetPlayer("ada"), kLantern), 0);
  // An emptied stock is sent as an entry with the number 0 and not left out, so the client can
  // correct its own count.
  EXPECT_EQ(ada.Pushes<proto::Task_UpdateFreeGoods>().back().builds(0).nums(), 0) << "the client is told";

  *place.mutable_position() = At(12, 36);
  // With the stock used up, the second lantern costs its price of 80 gold.
  ASSERT_EQ(ada.Ask(place).code().msg(), proto::OK);
  EXPECT_EQ(Count(kGold), 500 - 80);
}

}  // namespace
}  // namespace test
