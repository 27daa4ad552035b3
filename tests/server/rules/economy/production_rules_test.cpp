/*
 * Checks how lines of recipes are worked off by the one worker of a building. Recipes are dropped
 * on numbered lines, run one after another as the clock advances, and their products stay on the
 * line until a request collects them. The tests then disturb that flow: the worker changes or
 * leaves, the player disconnects, diamonds finish a line early, or the warehouse has no room. Most
 * expectations compare the state before and after a step, so the moment at which a count is read
 * is part of each test.
 */
#include <gmock/gmock.h>

#include "server/rules/economy/goods.h"
#include "server/rules/economy/production.h"
#include "server/rules/riskers/riskers.h"
#include "support/engine/log_watch.h"
#include "support/server/test_server.h"

namespace test {
namespace {

using namespace server;
using game::IsOk;

class ProductionRules : public testing::Test {
 protected:
  int64_t Farm() { return seed.BuildingId(kFarm); }
  int64_t Count(int32_t item) { return CountOf(server.GetPlayer("ada"), item); }

  // Assigning somebody to a building that already has a worker replaces that worker, which the
  // tests use to switch between people without a leave request.
  proto::ErrorMessage Assign(int32_t preset, int32_t kind = kFarm) {
    proto::C2S_AssignRiskerProductionItem request;
    request.set_building_id(seed.BuildingId(kind));
    request.set_risker_id(seed.RiskerId(preset));
    return ada.Ask(request).code().msg();
  }
  proto::S2C_ProductionItem Drop(int32_t index, int32_t recipe, int32_t kind = kFarm) {
    proto::C2S_ProductionItem request;
    request.set_building_id(seed.BuildingId(kind));
    request.set_index(index);
    request.set_item_id(recipe);
    return ada.Ask(request);
  }
  proto::S2C_QueryBuildingProductList CollectLine(int32_t index, int32_t kind = kFarm) {
    proto::C2S_QueryBuildingProductList request;
    request.set_building_id(seed.BuildingId(kind));
    request.set_index(index);
    return ada.Ask(request);
  }
  // Gives copies of the farm's lines in stored order, so position 0 is the line that requests call
  // index 1. A copy does not follow later changes; call this again after each step.
  std::vector<proto::BuildingProductionInfo> Lines() {
    std::vector<proto::BuildingProductionInfo> lines;
    const server::Player player = server.GetPlayer("ada");
    for (const auto& line : player.production_lines()) {
      if (line.building_id() == Farm()) lines.push_back(line);
    }
    return lines;
  }
  void SetSkill(int32_t preset, proto::RiskerPropertyType skill, int32_t value) {
    const int64_t id = seed.RiskerId(preset);
    seed.With([&](Context& context) { SetValue(RiskerById(context, id), skill, value); });
  }
  // Leaves no room in the warehouse for one more wheat.
  void FillWarehouse() {
    seed.With([](Context& context) {
      const proto::Role& role = context.player.role();
      const auto used = std::ranges::count(role.items(), proto::BT_MAIN, &proto::Item::barn_type);
      // Tops up the last wheat stack, then fills the free slots and the last wood stack with wood.
      // With 7 wheat it grants 13. With 5 wood and 2 free slots it grants 2 * 20 + 15 = 55, which
      // makes three full stacks of wood. A count that is already a multiple of 20 gets a whole
      // further stack, not zero.
      Grant(context,
            {{kWheat, kStack - CountOf(context.player, kWheat) % kStack},
             {kWood, (role.package_max_size() - used) * kStack + kStack - CountOf(context.player, kWood) % kStack}});
    });
  }

  // The sums in FillWarehouse hold only if one warehouse slot takes this many wheat and this many
  // wood.
  static constexpr int64_t kStack = 20;

  LogWatch log;
  TestServer server;
  PlayerSeed seed = server.Seed("ada");
  TestClient ada = server.LogIn("ada");
};

TEST_F(ProductionRules, AWorkerMakesTheRecipesOfTheLinesOneAfterAnotherAndTheProductsWaitToBeCollected) {
  EXPECT_EQ(Drop(1, kWheat).code().msg(), kNoWorker) << "nobody works there";
  ASSERT_EQ(Assign(kHazel), proto::OK);
  // Hazel is found by position here, as the second of the player's adventurers, and not by her
  // preset.
  const proto::RiskerInfo hazel = server.GetPlayer("ada").riskers(1);
  EXPECT_EQ(hazel.working_building_id(), Farm());
  EXPECT_EQ(hazel.big_state(), proto::RBST_Working) << "so that she walks there and works";

  // The test clock moves only when it is advanced, so the start time can be compared exactly.
  const int64_t start = server.Now();
  const proto::S2C_ProductionItem first = Drop(1, kWheat);
  ASSERT_EQ(first.code().msg(), proto::OK);
  EXPECT_EQ(first.building_production_info().start_time(), start);
  const int64_t duration = first.building_production_info().end_time() - start;
  EXPECT_GT(duration, 0);
  EXPECT_LE(duration, 10'000);
  // Holds the gold owned before the carrots are ordered; they cost one piece, taken when the
  // recipe is dropped and not when it is collected.
  const int64_t carrots_need_gold = Count(kGold);
  ASSERT_EQ(Drop(2, kCarrot).code().msg(), proto::OK);
  EXPECT_EQ(Count(kGold), carrots_need_gold - 1) << "its material is paid";
  // One worker serves both lines, so the second is scheduled from the end of the first. If the
  // wheat takes 8'000 ms, the carrots start 8'000 ms after it did.
  EXPECT_EQ(Lines()[1].start_time(), start + duration) << "it waits for the wheat";
  EXPECT_EQ(Drop(1, kBread).code().msg(), kNoFreeLine);
  EXPECT_EQ(Drop(3, kWheat).code().msg(), proto::Error) << "there is no third line yet";
  EXPECT_FALSE(IsOk(Drop(2, kApple).code())) << "busy, and for a higher level";

  const int64_t wheat = Count(kWheat);
  // Collecting too early must leave the line running, since the same wheat is collected further
  // down.
  CollectLine(1);
  EXPECT_EQ(Count(kWheat), wheat) << "not done yet";
  server.AdvanceClock(60);
  const proto::S2C_QueryBuildingProductList collected = CollectLine(-1);
  EXPECT_EQ(Count(kWheat), wheat + 1);
  EXPECT_EQ(Count(kCarrot), 1);
  ASSERT_EQ(collected.building_production_infos_size(), 2);
  // An item id of 0 marks a line as empty and ready for a new recipe.
  for (const auto& line : collected.building_production_infos()) EXPECT_EQ(line.item_id(), 0);
  const auto rewards = ada.Pushes<proto::Task_RewardPackage>();
  // Each collected line brings its own reward message, so two products give two.
  ASSERT_EQ(rewards.size(), 2);
  EXPECT_FALSE(rewards[0].is_level());
  EXPECT_EQ(rewards[0].role_drop().items(0).type(), kCityExp);
  EXPECT_EQ(ada.Pushes<proto::Task_ProductionItem>().back().production_item_size(), 2);
}

// The workshop makes gear on its lines, whose done products the tip over it collects all at once.
TEST_F(ProductionRules, WhatAWorkshopMadeIsCollectedAsMadeThingsAreAndOnlyThere) {
  seed.Building(kWorkshop).Item(kWood, 20);
  ASSERT_EQ(Assign(kHazel, kWorkshop), proto::OK);
  ASSERT_EQ(Drop(1, kPlank, kWorkshop).code().msg(), proto::OK);
  proto::C2S_ReceiveCompleteEquip collect;
  collect.set_building_id(seed.BuildingId(kWorkshop));
  collect.set_index(-1);
  EXPECT_THAT(ada.Ask(collect).item_ids(), testing::IsEmpty()) << "not done yet";
  server.AdvanceClock(60);
  const int64_t planks = Count(kPlank);
  const proto::S2C_ReceiveCompleteEquip collected = ada.Ask(collect);
  ASSERT_EQ(collected.code().msg(), proto::OK);
  EXPECT_THAT(collected.item_ids(), testing::ElementsAre(kPlank));
  EXPECT_EQ(Count(kPlank), planks + 1);
  ASSERT_FALSE(collected.building_production_info().empty());
  for (const auto& line : collected.building_production_info()) EXPECT_EQ(line.item_id(), 0);
  // The first collection emptied the line, so asking again returns no items and cannot hand out
  // the plank twice.
  EXPECT_THAT(ada.Ask(collect).item_ids(), testing::IsEmpty()) << "once";

  collect.set_building_id(Farm());
  EXPECT_FALSE(IsOk(ada.Ask(collect).code())) << "the farm makes no gear";
}

TEST_F(ProductionRules, ABetterWorkerAtTheTradeOfThePlaceTakesLessTimeAndProductionGoesOnWhileThePlayerIsAway) {
  // Hazel is poor at both trades, Mabel good at the other place's only, and Finn good at this place's only.
  struct Case {
    int32_t kind, recipe;
    proto::RiskerPropertyType skill, other;
  };
  seed.Building(kWorkshop).Item(kWood, 20);
  for (const Case place : {Case{kFarm, kWheat, proto::FarmeProduction, proto::CookProduction},
                           Case{kBakery, kBread, proto::CookProduction, proto::FarmeProduction},
                           Case{kWorkshop, kPlank, proto::MakeProduction, proto::CookProduction}}) {
    SCOPED_TRACE(place.kind);
    // Finn gets 95 in the trade of the place and 0 in the other, Mabel the reverse, and Hazel 0 in
    // both. Both values are set anew for each place, because the trades swap roles from one case
    // to the next.
    for (const int32_t preset : {kHazel, kMabel, kFinn}) {
      SetSkill(preset, place.skill, preset == kFinn ? 95 : 0);
      SetSkill(preset, place.other, preset == kMabel ? 95 : 0);
    }
    std::vector<int64_t> durations;
    for (const int32_t preset : {kHazel, kMabel, kFinn}) {
      ASSERT_EQ(Assign(preset, place.kind), proto::OK);
      const auto line = Drop(1, place.recipe, place.kind).building_production_info();
      durations.push_back(line.end_time() - line.start_time());
      server.AdvanceClock(30);
      CollectLine(1, place.kind);
    }
    EXPECT_EQ(durations[1], durations[0]) << "the other trade counts for nothing here";
    EXPECT_LT(durations[2], durations[0]);
  }
  // Finn was the last to work at each place, so the farm needs a worker again before the handover
  // can be tested.
  ASSERT_EQ(Assign(kHazel), proto::OK);
  ASSERT_EQ(Assign(kMabel), proto::OK);
  EXPECT_EQ(server.GetPlayer("ada").riskers(1).working_building_id(), 0) << "Mabel took over from Hazel";

  Drop(1, kWheat);
  Drop(2, kWheat);
  server.DropConnections();
  server.AdvanceClock(3600);
  // The old connection is gone, so a new client logs in and collects through its own request;
  // CollectLine would still ask through ada.
  TestClient back = server.LogIn("ada");
  // Read after the login, so the two wheat counted below come from collecting and not from logging
  // in.
  const int64_t wheat = Count(kWheat);
  proto::C2S_QueryBuildingProductList collect;
  collect.set_building_id(Farm());
  collect.set_index(-1);
  back.Ask(collect);
  EXPECT_EQ(Count(kWheat), wheat + 2);
}

TEST_F(ProductionRules, AWorkerWhoLeavesStopsTheLinesUntilTheNextComes) {
  ASSERT_EQ(Assign(kHazel), proto::OK);
  const auto line = Drop(1, kWheat).building_production_info();
  // Two seconds of work are done before she leaves, and these must not be lost.
  server.AdvanceClock(2);
  proto::C2S_LeaveProduction leave;
  leave.set_risker_id(seed.RiskerId(kHazel));
  ASSERT_EQ(ada.Ask(leave).code().msg(), proto::OK);
  EXPECT_EQ(Lines()[0].building_producter_status(), proto::NOT_RISKER);
  server.AdvanceClock(60);
  EXPECT_EQ(Lines()[0].building_producter_status(), proto::NOT_RISKER) << "nothing goes on meanwhile";
  ASSERT_EQ(Assign(kHazel), proto::OK);
  EXPECT_EQ(Lines()[0].building_producter_status(), proto::PRODUCTER);
  // Only the remaining work is scheduled again, counted from the moment she returns. A recipe of
  // 8'000 ms with 2'000 ms done ends 6'000 ms from now, however long the line stood still.
  EXPECT_EQ(Lines()[0].end_time(), server.Now() + (line.end_time() - line.start_time() - 2000));
  EXPECT_EQ(ada.Ask(leave).code().msg(), proto::OK);
  EXPECT_FALSE(IsOk(ada.Ask(leave).code())) << "she has left already";
}

TEST_F(ProductionRules, ALineCanBeFinishedForDiamondsAndMoreLinesCanBeBought) {
  seed.Diamonds(100);
  ASSERT_EQ(Assign(kHazel), proto::OK);
  Drop(1, kWheat);
  Drop(2, kWheat);
  const int64_t wheat = Count(kWheat);
  proto::C2S_FinishProductionItem finish;
  finish.set_building_id(Farm());
  finish.set_index(2);
  const proto::S2C_FinishProductionItem finished = ada.Ask(finish);
  ASSERT_EQ(finished.code().msg(), proto::OK);
  EXPECT_LT(Count(kDiamond), 100);
  EXPECT_EQ(Count(kWheat), wheat + 1) << "finished and collected";
  EXPECT_EQ(finished.count(), 1);
  EXPECT_FALSE(IsOk(ada.Ask(finish).code())) << "nothing left on that line";
  finish.set_index(0);
  EXPECT_FALSE(IsOk(ada.Ask(finish).code())) << "a farm has no timer of its own";

  proto::C2S_QueryOpenProductionLineCost ask;
  ask.set_building_id(Farm());
  proto::C2S_AddProductionLine buy;
  buy.set_building_id(Farm());
  // The price doubles with each line bought. The three cost 35 diamonds together, so the 100
  // seeded must cover that and the finishing above. Two lines at the start and three bought make
  // the five checked below.
  for (const int32_t price : {5, 10, 20}) {
    const auto cost = ada.Ask(ask);
    EXPECT_EQ(cost.item_id(), kDiamond);
    EXPECT_EQ(cost.item_count(), price);
    const int64_t diamonds = Count(kDiamond);
    ASSERT_EQ(ada.Ask(buy).code().msg(), proto::OK);
    EXPECT_EQ(Count(kDiamond), diamonds - price);
  }
  EXPECT_EQ(Lines().size(), 5);
  EXPECT_EQ(Lines().back().index(), 5);
  EXPECT_FALSE(IsOk(ada.Ask(ask).code())) << "all are open";
  EXPECT_FALSE(IsOk(ada.Ask(buy).code()));
}

TEST_F(ProductionRules, AFullWarehouseStopsProductionUntilThereIsRoomAgain) {
  ASSERT_EQ(Assign(kHazel), proto::OK);
  Drop(1, kWheat);
  Drop(2, kWheat);
  FillWarehouse();
  const int64_t wheat = Count(kWheat);
  // Wheat takes at most 10 seconds, so after 12 the first line is done and the full warehouse is
  // all that holds it up.
  server.AdvanceClock(12);
  CollectLine(-1);
  EXPECT_EQ(Count(kWheat), wheat) << "no room";
  for (const auto& line : Lines()) EXPECT_EQ(line.building_producter_status(), proto::KNAPSACK_FULL);
  EXPECT_EQ(Lines()[1].start_time(), 0) << "the second has not begun";
  // A long wait with no room must not count as work for the second line. Had it run meanwhile, its
  // end time would lie in the past at the check below.
  server.AdvanceClock(120);

  // Paying 100 wood frees five stacks of 20, and one more second lets the server notice the room.
  seed.With([](Context& context) { Pay(context, {{kWood, 100}}); });
  server.AdvanceClock(1);
  EXPECT_EQ(Lines()[0].building_producter_status(), proto::PRODUCTER);
  EXPECT_GT(Lines()[1].end_time(), server.Now()) << "the second begins now";
  CollectLine(-1);
  // One wheat and not two: the second line has just begun, so only the first has something to
  // collect.
  EXPECT_EQ(Count(kWheat), wheat + 1);
  EXPECT_TRUE(log.TakeErrors().empty());
}

}  // namespace
}  // namespace test
