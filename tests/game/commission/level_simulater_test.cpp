// The arithmetic of a staged level: who falls when, which monster is fought, and who stands in front.
#include "game/commission/level_simulater.h"

#include <gtest/gtest.h>

#include "game/config/tables/rows/level_rows.h"

namespace game {
namespace {

using Fighter = LevelSimulater::Fighter;

// Only the fighter with the smallest number gets an entry, and the win rate is passed in without
// changing the result.
TEST(LevelSimulater, OnlyTheWeakestFallsAtItsShareOfTheTime) {
  const Fighter team[] = {{7, 100}, {8, 300}};
  struct Case {
    int32_t win_rate;
    double total;
    std::map<int64_t, float> falls;
  };
  // The strengths 100 and 300 add up to 400, so fighter 7 holds a quarter, and a quarter of 400 is
  // 100. With a total of 0 the same share gives 0.
  const Case cases[] = {
      {0, 400, {{7, 100}}},
      {100'000, 400, {{7, 100}}},
      {55'000, 400, {{7, 100}}},
      {100'000, 0, {{7, 0}}},
  };
  for (const Case& each : cases) {
    EXPECT_EQ(LevelSimulater::FallTimes(team, each.total, each.win_rate), each.falls) << each.win_rate;
  }
  EXPECT_TRUE(LevelSimulater::FallTimes({}, 400, 100'000).empty());
  // The strengths add up to 0 here, so a share cannot be worked out by dividing. The first fighter
  // is still expected to fall, at 0.
  const Fighter powerless[] = {{7, 0}, {8, 0}};
  EXPECT_EQ(LevelSimulater::FallTimes(powerless, 400, 50'000), (std::map<int64_t, float>{{7, 0}})) << "no division";
}

TEST(LevelSimulater, TheBossComesOnlyAfterSixtyPercentAndTheLastRowHoldsTheGap) {
  row::LevelMonster slime, boar, goblin;
  slime.MonsterID = 1;
  boar.MonsterID = 2;
  goblin.MonsterID = 3;
  goblin.IsBoss = 1;
  const ConfigMgrHelp::Rows<row::LevelMonster> with_boss{&slime, &boar, &goblin};
  const ConfigMgrHelp::Rows<row::LevelMonster> without{&slime, &boar};
  const ConfigMgrHelp::Rows<row::LevelMonster> boss_alone{&goblin};
  struct Case {
    const ConfigMgrHelp::Rows<row::LevelMonster>* rows;
    float share;
    const row::LevelMonster* fought;
  };
  // With three rows the change to the boar comes at 0.2, which is 0.6 split three ways. The boar's
  // own part would end at 0.4, yet it stays up to and including 0.6, and the goblin follows.
  // Shares below 0 or above 1 take the first or last row.
  const Case cases[] = {
      {&with_boss, 0, &slime},     {&with_boss, 0.19f, &slime}, {&with_boss, 0.2f, &boar},
      {&with_boss, 0.5f, &boar},   {&with_boss, 0.6f, &boar},   {&with_boss, 0.61f, &goblin},
      {&with_boss, 1.5f, &goblin}, {&without, 0, &slime},       {&without, 0.5f, &boar},
      {&without, 1, &boar},        {&without, -1, &slime},      {&boss_alone, 0.1f, &goblin},
  };
  for (const Case& each : cases) {
    EXPECT_EQ(LevelSimulater::GetLevelMonster(*each.rows, each.share).get(), each.fought) << each.share;
  }
  EXPECT_FALSE(LevelSimulater::GetLevelMonster({}, 0.5f));
}

// The highest value stands in front. A time equal to the current one counts as come, so 20 at 20
// gives 2, while no time at all ranks with a later one.
TEST(LevelSimulater, ThoseWhoseTimeHasComeStandInFrontAndTheDeadAtTheBack) {
  EXPECT_EQ(LevelSimulater::SortValue(true, 10.f, 20), 0);
  EXPECT_EQ(LevelSimulater::SortValue(false, 10.f, 20), 2);
  EXPECT_EQ(LevelSimulater::SortValue(false, 20.f, 20), 2);
  EXPECT_EQ(LevelSimulater::SortValue(false, 30.f, 20), 1);
  EXPECT_EQ(LevelSimulater::SortValue(false, std::nullopt, 20), 1);
}

}  // namespace
}  // namespace game
