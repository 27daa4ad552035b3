/*
 * Checks the rules of an equipment map, whose rewards unlock as the number of times it was made
 * reaches successive steps. The same MakeTimes list drives the overall progress, the state of each
 * reward cell and the materials saved, so the tests share one helper that fills it. Only the
 * material test needs table rows, which it sets first and then reads through the current config
 * manager.
 */
#include <gmock/gmock.h>

#include "game/castle/windows/smithy/uui_equip_map_tip.h"
#include "game/config/excel_to_json_config_manager.h"
#include "game/config/tables/equip_maps.h"
#include "game/config/tables/rows/item_rows.h"
#include "support/game/test_tables.h"

namespace test {
namespace {

using game::UUIEquipMapTip;

game::row::EquipMap MapOf(std::vector<int32_t> make_times) {
  game::row::EquipMap map;
  map.MakeTimes.assign(make_times.begin(), make_times.end());
  return map;
}

TEST(EquipMapRules, TheProficiencyCountsFromTheLastRewardReachedToTheNext) {
  struct Case {
    std::vector<int32_t> steps;
    int32_t times, reached, next;
    bool mastered;
  };
  // With steps 5, 10, 20 and 12 makes, the last step reached is 10 and the next is 20. At 20 both
  // ends are 20 and the map is mastered. Without steps both are 0 and it is not mastered, so the
  // span between them can be zero.
  for (const Case& each : std::vector<Case>{{{5, 10, 20}, 12, 10, 20, false},
                                            {{5, 10, 20}, 0, 0, 5, false},
                                            {{5, 10, 20}, 20, 20, 20, true},
                                            {{2, 4, 6}, 1, 0, 2, false},
                                            {{}, 3, 0, 0, false}}) {
    const auto progress = UUIEquipMapTip::ProgressOf(MapOf(each.steps), each.times);
    EXPECT_EQ(progress.reached, each.reached) << each.times;
    EXPECT_EQ(progress.next, each.next) << each.times;
    EXPECT_EQ(progress.mastered, each.mastered) << each.times;
  }
}

// Equal make counts give a step of none, which a reward cell shows full once it is reached rather than dividing by it.
TEST(EquipMapRules, EachRewardHasItsProgressStepAndNeedAndSkippedOnesHaveNone) {
  using State = std::array<int32_t, 3>;
  // A state is progress, step and need. After 12 makes the third reward has 12 - 10 = 2 of its 20
  // - 10 = 10 steps.
  EXPECT_THAT(UUIEquipMapTip::RewardStatesOf(MapOf({5, 10, 20}), 12),
              testing::ElementsAre(State{5, 5, 5}, State{5, 5, 10}, State{2, 10, 20}));
  // The -1 yields no state, so four entries give three. The last one measures from 0 instead of 3:
  // its step is 8 and its progress 3.
  EXPECT_THAT(UUIEquipMapTip::RewardStatesOf(MapOf({3, 3, -1, 8}), 3),
              testing::ElementsAre(State{3, 3, 3}, State{0, 0, 3}, State{3, 8, 8}))
      << "the skipped entry counts as none before the last";
}

TEST(EquipMapRules, APreviewedPropertyReadsAsItsRange) {
  // The first argument is added to both ends, and only the low end gets a plus sign: 8 with -1 and
  // 2 reads +7~10.
  EXPECT_EQ(UUIEquipMapTip::PreviewValue(0, -2, 3), "-2~3");
  EXPECT_EQ(UUIEquipMapTip::PreviewValue(0, 0, 3), "+0~3");
  EXPECT_EQ(UUIEquipMapTip::PreviewValue(8, -1, 2), "+7~10");
}

TEST(EquipMapRules, AMapSavesTheMaterialsOfTheRewardsItHasReached) {
  TestTables tables;
  tables.Set<game::row::EquipMapReward>(R"([
    {"ID": 1, "Type": 1, "Param": [104, 1]},
    {"ID": 2, "Type": 2, "Param": [3102]},
    {"ID": 3, "Type": 1, "Param": [104, 2, 209, 1]}])");
  game::row::EquipMap map = MapOf({2, 4, 6});
  // Rewards pair with the make counts by position: 1 at 2 makes, 2 at 4, 3 at 6.
  map.MapReward.assign({1, 2, 3});
  const game::TableStore& rows = *game::ExcelToJSONConfigManager::Current();
  EXPECT_TRUE(game::MaterialReductions(rows, map, 1).empty());
  EXPECT_EQ(game::MaterialReductions(rows, map, 5).at(104), 1);
  const auto all = game::MaterialReductions(rows, map, 6);
  // Params are pairs of item and amount, and rewards for the same item add up: 1 + 2 = 3. Reward 2
  // has another type and saves no material.
  EXPECT_EQ(all.at(104), 3);
  EXPECT_EQ(all.at(209), 1);
}

}  // namespace
}  // namespace test
