// The rules that the client shows and the server applies alike.
#include <gtest/gtest.h>

#include "game/config/tables/prices.h"
#include "game/config/tables/professions.h"
#include "game/config/tables/rows/constant_rows.h"
#include "game/config/tables/rows/item_rows.h"
#include "game/config/tables/rows/risker_rows.h"
#include "support/game/test_tables.h"
#include "support/server/starter_ids.h"

namespace test {
namespace {

using game::FinishFacts;

// Dereferences the current store, so each test declares its TestTables before calling this.
const game::TableStore& Tables() { return *game::ExcelToJSONConfigManager::Current(); }

// The only price row asks 4 diamonds for 60 seconds, and the 30 seconds used here cost the full 4,
// not half. So 4 means that no exemption applied, and 0 that one did.
TEST(FinishingRules, TheFirstSalesProductionsConstructionsAndUpgradesThatTheConstantsListAreFree) {
  TestTables tables;
  tables
      .Set<game::row::ConstantValue>(R"([{"ID": 1, "ZERO_COST_SALES_ITEM": "1|201",
      "ZERO_COST_PRODUCTION_ITEM": "106", "PRODUCTION_ITEM_FREE_COUNT": 2,
      "ZERO_COST_BUILDING_CONSTRUCT": "8", "ZERO_COST_BUILDING_LEVELUP": "3|6"}])")
      .Set<game::row::TimeCostData>(R"([{"ID": 1, "Time": 60, "CostDiamonds": 4}])");
  constexpr double kHalfAMinute = 30;
  struct Case {
    const char* what;
    FinishFacts facts;
    int32_t price;
  };
  // Each kind of exemption has its own limit. A sale is free only at 0 produced, a production
  // while the number is below the count of 2, and a building while built_by_player is 1, so that
  // number includes the one being finished. An upgrade is free until one of its kind has reached
  // level 2.
  const Case cases[] = {
      {"nothing listed", {}, 4},
      {"a listed sale before the first", {.item_id = kBread, .produced = 0}, 0},
      {"a listed sale after the first", {.item_id = kBread, .produced = 1}, 4},
      {"a listed production below the count", {.item_id = kWheat, .produced = 1}, 0},
      {"a listed production at the count", {.item_id = kWheat, .produced = 2}, 4},
      {"an item listed for nothing", {.item_id = kWood, .produced = 0}, 4},
      {"the first mine that the player builds", {.constructed_id = kMine, .built_by_player = 1}, 0},
      {"the second", {.constructed_id = kMine, .built_by_player = 2}, 4},
      {"a house that nobody upgraded yet", {.upgraded_id = kHouse}, 0},
      {"a house after another reached level 2", {.upgraded_id = kHouse, .kind_reached_level_2 = true}, 4},
      {"the first upgrade of a kind not listed", {.upgraded_id = kFarm}, 4},
  };
  for (const Case& each : cases) {
    EXPECT_EQ(game::DiamondsToFinish(Tables(), kHalfAMinute, each.facts), each.price) << each.what;
  }
  EXPECT_EQ(game::DiamondsToFinish(Tables(), 0, {}), 0) << "a timer that has run out";
  EXPECT_TRUE(game::IsFirstSaleFree(Tables(), kBread, 0));
  // Wheat is listed for production only, and that list must not make a sale free.
  EXPECT_FALSE(game::IsFirstSaleFree(Tables(), kWheat, 0));
}

TEST(FinishingRules, AProfessionTakesItselfAndWhatItLeadsToOnly) {
  // The cases use the tables that TestTables starts with; only the loop at the end replaces one.
  TestTables tables;
  constexpr int32_t kHuman = 1;
  struct Case {
    int32_t profession, required;
    bool taken;
  };
  // The relation runs one way: a farmer fits where a villager is required, but a villager does not
  // fit where a farmer is.
  const Case cases[] = {
      {kVillager, game::kAnyProfession, true},
      {kArcher, game::kAnyProfession, true},
      {kVillager, kVillager, true},
      {kFarmer, kVillager, true},
      {kArtisan, kVillager, true},
      {kArcher, kVillager, false},
      {kVillager, kFarmer, false},
      {kKnight, kSquire, true},
      {kFarmer, kArtisan, false},
  };
  for (const Case& each : cases) {
    EXPECT_EQ(game::IsProfessionWithin(Tables(), kHuman, each.profession, each.required), each.taken)
        << each.profession << " for " << each.required;
  }

  // The two rows name each other as next, so following them never runs out of rows. The call must
  // still return, with false, instead of hanging. Race 1 matches kHuman, so that the rows apply to
  // the question asked.
  tables.Set<game::row::PeopleTransition>(R"([{"ID": 1, "ProfessionID": 1, "Race": 1, "NextTransition": [2]},
                                              {"ID": 2, "ProfessionID": 3, "Race": 1, "NextTransition": [1]}])");
  EXPECT_FALSE(game::IsProfessionWithin(Tables(), kHuman, kFarmer, kKnight)) << "a table that loops ends the climb";
}

}  // namespace
}  // namespace test
