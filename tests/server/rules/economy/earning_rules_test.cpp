/*
 * Checks what a player earns from mines, houses and shops, and what becomes of stacks in the main
 * warehouse and its overflow. Requests go through a logged-in client, while amounts and states are
 * read from the stored player on the server. Most tests follow one pattern: note a balance,
 * advance the clock, collect, and compare the gain with an amount worked out or read beforehand.
 * Those amounts must be read before collecting, because that clears the work or begins a new
 * cycle.
 */
#include <gmock/gmock.h>

#include "server/rules/buildings/buildings.h"
#include "server/rules/economy/goods.h"
#include "server/rules/riskers/riskers.h"
#include "support/engine/log_watch.h"
#include "support/game/test_tables.h"
#include "support/server/test_server.h"

namespace test {
namespace {

using namespace server;

class EarningRules : public testing::Test {
 protected:
  int64_t Count(int32_t item) { return CountOf(server.GetPlayer("ada"), item); }
  // An unknown id marks the test as failed but does not stop it; the blank message returned lets
  // the caller run on.
  proto::BuildingInfo Building(int64_t id) {
    const Player player = server.GetPlayer("ada");
    for (const auto& building : player.buildings()) {
      if (building.id() == id) return building;
    }
    ADD_FAILURE() << "no building " << id;
    return {};
  }
  proto::RiskerInfo Risker(int32_t preset) {
    const Player player = server.GetPlayer("ada");
    for (const auto& risker : player.riskers()) {
      if (risker.config_id() == preset) return risker;
    }
    ADD_FAILURE() << "no adventurer " << preset;
    return {};
  }
  // The default may name kWoodPoint although it is declared further down, since default arguments
  // of members are compiled as if the class were complete.
  proto::S2C_AssignProductionMineral Send(int64_t mine, std::vector<int64_t> team, int32_t point = kWoodPoint) {
    proto::C2S_AssignProductionMineral request;
    request.set_building_id(mine);
    request.set_mineral_id(point);
    for (const int64_t id : team) request.add_risker_ids(id);
    return ada.Ask(request);
  }
  proto::ErrorMessage Collect(int64_t id) {
    proto::C2S_BuildingReceiveGold request;
    request.set_building_id(id);
    return ada.Ask(request).code().msg();
  }
  // Index 0 means the building's own timer, and higher ones its production lines.
  proto::S2C_FinishProductionItem Finish(int64_t id, int32_t index) {
    proto::C2S_FinishProductionItem request;
    request.set_building_id(id);
    request.set_index(index);
    return ada.Ask(request);
  }

  static constexpr int32_t kWoodPoint = 1;

  // The order matters: the seed and the client are made from the server, so it must be declared
  // before them, and it outlives them when the fixture is destroyed.
  LogWatch log;
  TestServer server;
  PlayerSeed seed = server.Seed("ada");
  TestClient ada = server.LogIn("ada");
};

TEST_F(EarningRules, AMineSendsAFreeTeamAndHandsOverItsOreWhenTheTimeIsUp) {
  const int64_t mine = seed.Building(kMine).BuildingId(kMine);
  const int64_t tobin = Risker(kTobin).risker_id(), hazel = Risker(kHazel).risker_id();
  EXPECT_EQ(Send(mine, {}).code().msg(), proto::Error);
  EXPECT_EQ(Send(mine, {tobin, tobin}).code().msg(), proto::Error);
  EXPECT_EQ(Send(mine, {tobin, hazel, Risker(kBram).risker_id()}).code().msg(), proto::Error) << "two slots";
  EXPECT_EQ(Send(mine, {tobin}, /*iron ore, not yet opened*/ 4).code().msg(), proto::EC43);
  // One busy member is enough to refuse the whole team. Tobin is not taken by the failed request,
  // as he is sent alone just after.
  seed.With([&](Context& context) { RiskerById(context, hazel).set_big_state(proto::RBST_COMMISSION); });
  EXPECT_EQ(Send(mine, {tobin, hazel}).code().msg(), proto::EC46);

  ASSERT_EQ(Send(mine, {tobin}).code().msg(), proto::OK);
  // A copy taken while the work goes on. It keeps the amount promised at the start, which the
  // building no longer shows once it has been collected.
  const proto::BuildingInfo gathering = Building(mine);
  EXPECT_EQ(gathering.mineral_id(), kWoodPoint);
  EXPECT_GT(gathering.production_gold(), 6) << "the building's and the mountain's share, and Tobin's";
  EXPECT_EQ(Risker(kTobin).big_state(), proto::RBST_Working);
  // Bram is free, so the refusal comes from the mine, which is already at work.
  EXPECT_EQ(Send(mine, {Risker(kBram).risker_id()}).code().msg(), proto::Error) << "one mineral at a time";
  // The code is the same for work still under way and for a building where nothing is waiting, as
  // the last line of the test shows.
  EXPECT_EQ(Collect(mine), proto::EC47);

  const int64_t wood = Count(kWood);
  // Read before the collecting, which pays the gatherer in experience along with handing over the
  // ore.
  const int32_t experience = ValueOf(Risker(kTobin), proto::RPT_Exp);
  server.AdvanceClock(31);
  EXPECT_EQ(Collect(mine), proto::OK);
  EXPECT_EQ(Count(kWood), wood + gathering.production_gold());
  EXPECT_EQ(Building(mine).mineral_id(), 0);
  EXPECT_EQ(Risker(kTobin).big_state(), proto::RBST_Stroll);
  EXPECT_GT(ValueOf(Risker(kTobin), proto::RPT_Exp), experience) << "the gatherer learnt from it";
  EXPECT_EQ(Collect(mine), proto::EC47) << "nothing is waiting";
}

TEST_F(EarningRules, TheBuildingsOwnTimerIsIndexZeroAndFinishesForItsTimeInDiamonds) {
  const int64_t mine = seed.Building(kMine).BuildingId(kMine);
  ASSERT_EQ(Send(mine, {Risker(kTobin).risker_id()}).code().msg(), proto::OK);
  EXPECT_EQ(Finish(mine, 1).code().msg(), proto::Error) << "a production line, which a mine has not";
  const int64_t diamonds = Count(kDiamond), wood = Count(kWood);
  const proto::S2C_FinishProductionItem finished = Finish(mine, 0);
  ASSERT_EQ(finished.code().msg(), proto::OK);
  // Checks that something was charged, not the exact price.
  EXPECT_LT(Count(kDiamond), diamonds);
  // Finishing hands the ore over at once, in the amount the reply names; no collecting follows,
  // and a second finish finds nothing to end.
  EXPECT_EQ(Count(kWood), wood + finished.count());
  EXPECT_EQ(Finish(mine, 0).code().msg(), proto::EC47);
}

TEST_F(EarningRules, AHouseFillsItsRentOverTimeAndStartsAgainWhenCollected) {
  // Relies on the second building of a new city being a house; the check on the next line stops
  // the test if the starter city changes.
  const int64_t house = server.GetPlayer("ada").buildings(1).id();
  ASSERT_EQ(Building(house).config_id(), kHouse);
  EXPECT_EQ(Collect(house), proto::EC47);
  const int64_t gold = Count(kGold);
  // One second more than the cycle of 300 s, so the rent is full and pays its 15 gold.
  server.AdvanceClock(301);
  EXPECT_EQ(Collect(house), proto::OK);
  EXPECT_EQ(Count(kGold), gold + 15);
  EXPECT_EQ(Collect(house), proto::EC47);
}

TEST_F(EarningRules, RentIsCollectedWhileTheHouseIsUpgradedButNotWhileItIsPackedUp) {
  const int64_t house = server.GetPlayer("ada").buildings(1).id();
  server.AdvanceClock(301);
  // The status is set directly, so that the rent is tested without paying for an upgrade or
  // waiting for it.
  seed.With([&](Context& context) { BuildingById(context, house).set_status(proto::UP); });
  const int64_t gold = Count(kGold);
  EXPECT_EQ(Collect(house), proto::OK);
  EXPECT_EQ(Count(kGold), gold + 15);
  EXPECT_EQ(Building(house).status(), proto::UP) << "the upgrade goes on";
  // A full cycle passes again before the house is packed up, so the refusal cannot be put down to
  // rent that was not ready.
  server.AdvanceClock(301);
  seed.With([&](Context& context) { BuildingById(context, house).set_status(proto::PACKAGE); });
  EXPECT_NE(Collect(house), proto::OK);
}

// The client shows the rent once the house has rented for its show time of 60 s out of a cycle of 300 s.
TEST_F(EarningRules, RentIsCollectedOnceItShowsAndPaysForTheTimeRented) {
  const int64_t house = server.GetPlayer("ada").buildings(1).id();
  // The first collection starts a new cycle at a known moment, from which the 60 s and 75 s below
  // are counted.
  server.AdvanceClock(301);
  ASSERT_EQ(Collect(house), proto::OK);
  const int64_t gold = Count(kGold);
  // At exactly 60 s the rent is still refused; the show time has to be exceeded.
  server.AdvanceClock(60);
  EXPECT_EQ(Collect(house), proto::EC47) << "not shown yet";
  server.AdvanceClock(15);
  EXPECT_EQ(Collect(house), proto::OK);
  // Whole-number arithmetic, multiplied before it is divided: 15 * 75 is 1125, and divided by 300
  // that gives 3, the fraction being dropped. Dividing 75 by 300 first would give 0.
  EXPECT_EQ(Count(kGold), gold + 15 * 75 / 300);
  // The new cycle starts in full at the collecting, so the time beyond the show time is not
  // carried over. Its end lies about 300'000 ms ahead, and the check allows one second less.
  EXPECT_GT(Building(house).gold_full_time(), server.Now() + 299'000) << "a new cycle";
  EXPECT_EQ(Collect(house), proto::EC47);
}

// The client shows a shop's gold once it has sold for its show time of 15 s out of a cycle of 180 s, as it does rent.
TEST_F(EarningRules, AShopsGoldIsCollectedOnceItShowsAndPaysForTheTimeSold) {
  const int64_t shop = seed.BuildingId(kShop), finn = seed.RiskerId(kFinn);
  seed.With([&](Context& context) {
    // The link between shop and worker is kept on both sides, so both are set in one edit.
    BuildingById(context, shop).set_production_risker_id(finn);
    RiskerById(context, finn).set_working_building_id(shop);
  });
  // Gives the server a step of time in which to begin the cycle. It counts from this moment and
  // not from when Finn was placed, hence the exact 180'000 ms below.
  server.AdvanceClock(1);
  const proto::BuildingInfo selling = Building(shop);
  ASSERT_GT(selling.production_gold(), 0) << "Finn began a cycle";
  ASSERT_EQ(selling.gold_full_time(), server.Now() + 180'000);
  const int64_t gold = Count(kGold);
  server.AdvanceClock(15);
  EXPECT_EQ(Collect(shop), proto::EC47) << "not shown yet";
  // 15 and 30 make 45 s of 180, a quarter of the cycle. The division drops the fraction: a cycle
  // worth 10 would pay 2.
  server.AdvanceClock(30);
  EXPECT_EQ(Collect(shop), proto::OK);
  EXPECT_EQ(Count(kGold), gold + selling.production_gold() * 45 / 180);
  EXPECT_GT(Building(shop).gold_full_time(), server.Now() + 179'000) << "a new cycle";
  EXPECT_EQ(Collect(shop), proto::EC47);

  const int64_t before_full = Count(kGold);
  // The amount belongs to the cycle that has just begun, and must be read now because collecting
  // replaces it with the next one.
  const int32_t next = Building(shop).production_gold();
  // 20 s longer than the cycle, to show that the gold stops growing when the cycle is full.
  server.AdvanceClock(200);
  EXPECT_EQ(Collect(shop), proto::OK);
  EXPECT_EQ(Count(kGold), before_full + next) << "a whole cycle, no more";
}

TEST_F(EarningRules, ItemsAreSoldByTheStackAndTheOverflowComesBackWhereThereIsRoom) {
  // More clay than the main warehouse can take, so that part of it goes to the overflow and the
  // main one is left full.
  seed.Item(kClay, 400);
  // Returns the first stack of the type in the given store, or a blank item with id 0 when there
  // is none.
  const auto stack_of = [&](int32_t type, proto::BarnType barn) {
    const Player player = server.GetPlayer("ada");
    for (const auto& item : player.role().items()) {
      if (item.type() == type && item.barn_type() == barn) return item;
    }
    return proto::Item();
  };
  proto::C2S_WithdrawItem everything;
  everything.set_all(true);
  const proto::S2C_WithdrawItem while_full = ada.Ask(everything);
  // A full warehouse is no error: the reply is OK, with nothing among the items moved and the rest
  // listed as still in the overflow.
  EXPECT_EQ(while_full.code().msg(), proto::OK);
  EXPECT_TRUE(while_full.items().empty()) << "the main warehouse is full";
  EXPECT_FALSE(while_full.temp_items().empty());

  proto::C2S_SoldItem sale;
  // Refers to the single entry inside the request, so changing it rewrites the sale in place and
  // each attempt sends one stack.
  proto::SoldItemData& sold = *sale.add_sold_item_data();
  sold.set_item_id(stack_of(kWood, proto::BT_MAIN).id());
  // One more than the stack holds. The sale is refused as a whole, not cut down to what is there.
  sold.set_count(stack_of(kWood, proto::BT_MAIN).num() + 1);
  EXPECT_EQ(ada.Ask(sale).code().msg(), proto::EC40);
  sold.set_item_id(stack_of(kClay, proto::BT_TEMP).id());
  sold.set_count(1);
  EXPECT_EQ(ada.Ask(sale).code().msg(), proto::Error) << "only from the main warehouse";

  const int64_t gold = Count(kGold), wood = Count(kWood);
  sold.set_item_id(stack_of(kWood, proto::BT_MAIN).id());
  // Sells the whole stack so that its place becomes free; that is what lets the second withdrawal
  // move something. Each piece of wood brings 2 gold.
  sold.set_count(stack_of(kWood, proto::BT_MAIN).num());
  ASSERT_EQ(ada.Ask(sale).code().msg(), proto::OK);
  EXPECT_EQ(Count(kGold), gold + 2 * sold.count());
  EXPECT_EQ(Count(kWood), wood - sold.count());

  const proto::S2C_WithdrawItem after_sale = ada.Ask(everything);
  EXPECT_FALSE(after_sale.items().empty());
  EXPECT_LT(after_sale.temp_items_size(), while_full.temp_items_size());
}

// A stack that waits in the overflow is thrown away whole; nothing of the main warehouse is, nor what may not be.
TEST_F(EarningRules, OnlyAStackOfTheOverflowIsThrownAway) {
  seed.Item(kClay, 400);
  // Gives copies, so the list taken before a stack is thrown away still holds its id and number
  // afterwards.
  const auto stacks = [&](proto::BarnType barn) {
    std::vector<proto::Item> found;
    const Player player = server.GetPlayer("ada");
    for (const auto& item : player.role().items()) {
      if (item.barn_type() == barn) found.push_back(item);
    }
    return found;
  };
  const std::vector<proto::Item> waiting = stacks(proto::BT_TEMP);
  ASSERT_FALSE(waiting.empty());
  proto::C2S_DiscardItem discard;
  discard.set_item_id(stacks(proto::BT_MAIN).at(0).id());
  EXPECT_EQ(ada.Ask(discard).code().msg(), proto::Error) << "not from the main warehouse";
  // An id that belongs to no stack here; the test asks only for a refusal, whatever its code.
  discard.set_item_id(987654);
  EXPECT_NE(ada.Ask(discard).code().msg(), proto::OK);

  const int64_t clay = Count(kClay);
  discard.set_item_id(waiting[0].id());
  ASSERT_EQ(ada.Ask(discard).code().msg(), proto::OK);
  EXPECT_EQ(stacks(proto::BT_TEMP).size(), waiting.size() - 1);
  // The count covers the overflow as well as the main warehouse, so it falls by the full number of
  // the stack thrown away.
  EXPECT_EQ(Count(kClay), clay - waiting[0].num());
  EXPECT_NE(ada.Ask(discard).code().msg(), proto::OK) << "it is gone";
}

// The same rules as the mine's window offers them by: a profession and what it leads to; and no diamonds for ending the
// first gatherings of an item that the constants give away.
TEST(MiningRules, APointTakesItsProfessionAndThoseItLeadsToAndItsListedOreIsFinishedForNothing) {
  TestTables tables;
  // Leaves a single point, open to profession 2, the villager, and to those it leads to. The 30 s
  // it takes never pass in this test, so the gathering is still under way when it is finished
  // below.
  tables.Set<game::row::MineralPoint>(R"([{"ID": 1, "MineralID": 101, "CarreId": 2, "Ability": 203,
                                           "ProductionTime": 30, "ProduceSpeed": 4, "WorkerAddIndex": 2}])");
  TestServer server;
  server.UseTables(tables);
  PlayerSeed seed = server.Seed("ada");
  TestClient ada = server.LogIn("ada");
  const int64_t mine = seed.Building(kMine).BuildingId(kMine);
  const int64_t hazel = seed.RiskerId(kHazel), tobin = seed.RiskerId(kTobin);
  seed.With([&](Context& context) {
    RiskerById(context, hazel).set_career(kFarmer);
    RiskerById(context, tobin).set_career(kArcher);
  });
  proto::C2S_AssignProductionMineral send;
  send.set_building_id(mine);
  send.set_mineral_id(1);
  send.add_risker_ids(tobin);
  EXPECT_EQ(ada.Ask(send).code().msg(), proto::Error) << "an archer is no villager";
  // Replaces the archer in the same request; adding Hazel instead would leave him in the team and
  // have it refused again.
  send.set_risker_ids(0, hazel);
  ASSERT_EQ(ada.Ask(send).code().msg(), proto::OK) << "a farmer was a villager first";

  std::string constants = tables.LoadFileByName(game::TableStore::GetFileName<game::row::ConstantValue>());
  // Puts the new constant right after the opening brace and keeps the others. The comma at its end
  // needs another entry to follow, so the table must not be an empty object. The value 101 is the
  // MineralID of the point above.
  constants.insert(constants.find('{') + 1, R"("ZERO_COST_SALES_ITEM": "101", )");
  tables.SetFile(game::TableStore::GetFileName<game::row::ConstantValue>(), constants);
  server.UseTables(tables);
  // A new login after the tables have changed. The gathering begun under the old ones is kept with
  // the player and can still be finished.
  TestClient again = server.LogIn("ada");
  const int64_t diamonds = CountOf(server.GetPlayer("ada"), kDiamond);
  proto::C2S_FinishProductionItem finish;
  finish.set_building_id(mine);
  finish.set_index(0);
  ASSERT_EQ(again.Ask(finish).code().msg(), proto::OK);
  EXPECT_EQ(CountOf(server.GetPlayer("ada"), kDiamond), diamonds) << "no wood was gathered before";
}

}  // namespace
}  // namespace test
