/*
 * Runs the making of equipment through the requests a client sends: a worker is assigned to the
 * smithy, a piece is ordered, the clock is moved on and the finished pieces are collected. An
 * accepted order takes its materials at once, while the piece reaches the warehouse when it is
 * collected. The number of pieces made then brings rewards that change costs, recipes and maps, so
 * the order and number of pieces within a test matter. Results are read from replies, from pushed
 * messages and from the stored player.
 */
#include <gmock/gmock.h>

#include "server/rules/conditions.h"
#include "server/rules/economy/goods.h"
#include "server/rules/economy/production.h"
#include "support/engine/log_watch.h"
#include "support/server/test_server.h"

namespace test {
namespace {

using namespace server;

class EquipmentMakingRules : public testing::Test {
 protected:
  EquipmentMakingRules() {
    seed.Level(3).Building(kSmithy).Item(kIronOre, 40).Item(kWood, 20).Item(kNails, 10).Item(kCrystal, 4);
    server.AdvanceClock(1);  // the first smithy brings its recipes and maps
  }

  int64_t Smithy() { return seed.BuildingId(kSmithy); }
  int64_t Count(int32_t item) { return CountOf(server.GetPlayer("ada"), item); }
  proto::ErrorMessage Assign(int32_t preset) {
    proto::C2S_AssignRiskerProductionItem request;
    request.set_building_id(Smithy());
    request.set_risker_id(seed.RiskerId(preset));
    return ada.Ask(request).code().msg();
  }
  proto::S2C_ProductionEquip Make(int32_t equip) {
    proto::C2S_ProductionEquip request;
    request.set_building_id(Smithy());
    request.set_equip_id(equip);
    return ada.Ask(request);
  }
  proto::S2C_ReceiveCompleteEquip Collect() {
    proto::C2S_ReceiveCompleteEquip request;
    request.set_building_id(Smithy());
    // An index of -1 collects from all the lines of the building in one request; line numbers
    // themselves start at 1.
    request.set_index(-1);
    return ada.Ask(request);
  }
  // Makes the piece and collects it, with time enough for it.
  void MakeAndCollect(int32_t equip) {
    // A failed ASSERT leaves this helper but not the test that called it, so later checks in the
    // test still run after a failure here.
    ASSERT_EQ(Make(equip).code().msg(), proto::OK);
    server.AdvanceClock(200);
    // Exactly one piece is expected, so the lines must hold nothing else when this helper is
    // called.
    ASSERT_EQ(Collect().item_ids_size(), 1);
  }
  // Without a sword map this returns an empty PaperInfo, whose times() is 0 as well. A count of 0
  // therefore proves nothing by itself, and the first test checks the series id with it.
  proto::PaperInfo SwordMap() {
    const server::Player player = server.GetPlayer("ada");
    const auto map = std::ranges::find(player.papers(), kSwordMap, &proto::PaperInfo::paper_config_id);
    return map == player.papers().end() ? proto::PaperInfo() : *map;
  }
  std::vector<int32_t> Unlocked() {
    const server::Player player = server.GetPlayer("ada");
    return {player.equip_make_items().begin(), player.equip_make_items().end()};
  }

  // Members are built in this order: seed and ada need a running server, and log comes before the
  // server and is destroyed after it.
  LogWatch log;
  TestServer server;
  PlayerSeed seed = server.Seed("ada");
  TestClient ada = server.LogIn("ada");
};

TEST_F(EquipmentMakingRules, TheFirstSmithyBringsItsRecipesAndTheSwordMap) {
  EXPECT_THAT(Unlocked(), testing::ElementsAre(kIronSword, kLeatherBoots));
  EXPECT_EQ(SwordMap().equip_series_id(), kSwordSeries);
  EXPECT_EQ(SwordMap().times(), 0);
  const proto::S2C_QueryPaperQueue papers = ada.Ask(proto::C2S_QueryPaperQueue());
  ASSERT_EQ(papers.paper_info_size(), 1);
  EXPECT_EQ(ada.Ask(proto::C2S_QueryEquipMakeQueue()).equip_make_queue_info().equip_config_id_size(), 2);
}

TEST_F(EquipmentMakingRules, AWorkerMakesAnUnlockedPieceOnAFreeLineForItsMaterialsAndItIsCollectedIntoTheWarehouse) {
  EXPECT_EQ(Make(kIronSword).code().msg(), kNoWorker);
  ASSERT_EQ(Assign(kNell), proto::OK);
  EXPECT_EQ(Make(kSteelSword).code().msg(), kConditionNotMet) << "not unlocked";
  EXPECT_EQ(Make(kBread).code().msg(), proto::Error) << "no piece of equipment";

  // Counted after the refused orders, so the differences below belong to the one accepted order:
  // two ore and one wood.
  const int64_t ore = Count(kIronOre), wood = Count(kWood);
  const proto::S2C_ProductionEquip made = Make(kIronSword);
  ASSERT_EQ(made.code().msg(), proto::OK);
  EXPECT_EQ(made.building_production_info().index(), 1);
  EXPECT_EQ(made.building_production_info().item_id(), kIronSword);
  const int64_t duration = made.building_production_info().end_time() - made.building_production_info().start_time();
  EXPECT_GT(duration, 0);
  EXPECT_LE(duration, 30'000) << "timed by the worker";
  EXPECT_EQ(Count(kIronOre), ore - 2);
  EXPECT_EQ(Count(kWood), wood - 1);
  EXPECT_FALSE(ada.Pushes<proto::Task_BuildingProductionInfo>().empty());
  ASSERT_EQ(Make(kLeatherBoots).code().msg(), kItemsNotEnough) << "no wool";
  seed.Item(kWool, 2).Item(kCloth, 1);
  ASSERT_EQ(Make(kLeatherBoots).code().msg(), proto::OK);
  EXPECT_EQ(Make(kIronSword).code().msg(), kNoFreeLine) << "both lines are busy";

  // The clock moves in seconds while start and end times are in milliseconds, so this is 200'000
  // against at most 30'000 for the sword.
  server.AdvanceClock(200);
  const proto::S2C_ReceiveCompleteEquip collected = Collect();
  EXPECT_THAT(collected.item_ids(), testing::ElementsAre(kIronSword, kLeatherBoots));
  EXPECT_EQ(Count(kIronSword), 1);
  EXPECT_EQ(SwordMap().times(), 1) << "the map counts the sword";
  // The boots belong to no map, so their count arrives in this message instead; the sword, which
  // has a map, must not add a second one.
  const auto no_map = ada.Pushes<proto::Task_NoPaperInfo>();
  ASSERT_EQ(no_map.size(), 1);
  EXPECT_EQ(no_map[0].no_paper_info().equipment_id(), kLeatherBoots);
  EXPECT_EQ(no_map[0].no_paper_info().times(), 1);
}

TEST_F(EquipmentMakingRules, TheMapsRewardsSaveMaterialUnlockTheBetterSwordAndTeachTheHelmMap) {
  ASSERT_EQ(Assign(kNell), proto::OK);
  MakeAndCollect(kIronSword);
  MakeAndCollect(kIronSword);
  EXPECT_EQ(SwordMap().times(), 2);
  // Two swords are done by now, so the third costs one ore instead of two. The fourth can still be
  // ordered as an iron sword, and after it the steel sword replaces that recipe.
  const int64_t ore = Count(kIronOre);
  MakeAndCollect(kIronSword);
  EXPECT_EQ(Count(kIronOre), ore - 1) << "the first reward saves one iron ore";
  MakeAndCollect(kIronSword);
  EXPECT_THAT(Unlocked(), testing::ElementsAre(kLeatherBoots, kSteelSword)) << "the steel sword takes the iron's place";
  EXPECT_EQ(Make(kIronSword).code().msg(), kConditionNotMet);
  MakeAndCollect(kSteelSword);
  MakeAndCollect(kSteelSword);
  EXPECT_EQ(SwordMap().times(), 6) << "the series counts on one map";
  EXPECT_THAT(Unlocked(), testing::Contains(kIronHelm));
  const auto papers = ada.Pushes<proto::Task_PaperInfo>();
  ASSERT_FALSE(papers.empty());
  EXPECT_EQ(papers.back().paper_info().paper_config_id(), kHelmMap);
  EXPECT_EQ(papers.back().paper_info().times(), 0);
  EXPECT_EQ(papers.back().event(), proto::EME_None) << "so that its ceremony shows";
}

TEST_F(EquipmentMakingRules, APieceOfTheSeriesIsMaterialWhicheverMemberItIs) {
  ASSERT_EQ(Assign(kNell), proto::OK);
  seed.With([](Context& context) {
    // The recipe is written straight into the player's list, which spares the test the long way
    // through the map's rewards.
    context.player.add_equip_make_items(kKnightBlade);
    Grant(context, {{kSteelSword, 1}});
  });
  const int64_t crystal = Count(kCrystal);
  ASSERT_EQ(Make(kKnightBlade).code().msg(), proto::OK);
  EXPECT_EQ(Count(kSteelSword), 0) << "the steel sword went into it";
  EXPECT_EQ(Count(kCrystal), crystal - 2);
  // Four crystals were seeded and the first blade took two, so two remain and the refusal comes
  // from the sword that was used up.
  EXPECT_EQ(Make(kKnightBlade).code().msg(), kItemsNotEnough) << "no sword is left to reforge";
}

}  // namespace
}  // namespace test
