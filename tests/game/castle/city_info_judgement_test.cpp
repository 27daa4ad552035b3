/*
 * Checks the steps behind the city window's verdicts: a production time becomes a rate, then the
 * rate, stock and hunger become a FoodSupply, whose type and P pick a row of a judgement table. An
 * average satisfaction picks a row of another table by its range. Constants and rows are built by
 * hand and passed in, so the tests share no state. P changes meaning with the type: a percentage
 * of a tick while catching up or running down, a signed number when steady.
 */
#include "game/castle/windows/city/city_info_judgement.h"

#include <gtest/gtest.h>

namespace test {
namespace {

using game::FoodSupply;
using game::FoodSupplyType;
using game::Hunger;

// The four arguments have one type, so a swapped pair still compiles and merely shifts the
// expected numbers.
game::row::ConstantValue HungerConstants(int32_t max, int32_t min, int32_t tick, int32_t one) {
  game::row::ConstantValue constants;
  constants.HUNGER_VALUE_MAX = max;
  constants.HUNGER_VALUE_MIN = min;
  constants.HUNGER_TIME_TICK = tick;
  constants.HUNGER_VALUE_ONEFOOD = one;
  return constants;
}

TEST(CityInfoJudgement, ALineOfLessThanASecondAddsNothingAndLongerOnesAddOnePerWholeSecond) {
  // The time is cut to whole seconds before it divides: 1999 ms counts as 1 s and gives 1, while
  // 999 ms counts as 0 s and has to give 0 instead of dividing by zero.
  const std::pair<int64_t, float> cases[] = {{0, 0}, {999, 0}, {1000, 1}, {1999, 1}, {2000, 0.5f}, {90000, 1 / 90.f}};
  for (const auto& [milliseconds, rate] : cases)
    EXPECT_FLOAT_EQ(game::ProductionRate(milliseconds), rate) << milliseconds;
}

TEST(CityInfoJudgement, TheFoodSupplyIsJudgedByWhatIsMadeEatenAndStored) {
  // One adventurer eats 70 / (60 * 35) = 1/30 of a food a second.
  const auto usual = HungerConstants(100, 30, 60, 35);
  // Here one eats exactly one food a second.
  const auto even = HungerConstants(100, 40, 60, 1);
  struct Case {
    const char* what;
    game::row::ConstantValue constants;
    float made;
    int64_t storage;
    Hunger hunger;
    FoodSupplyType type;
    int32_t P;
  };
  // Hunger holds how many eat, how many are hungry, and the hungry ones' summed value. The surplus
  // 0.1 - 1/30 = 1/15 feeds two more, so P is 2. In the last "even" case the hungry one needs (100
  // - 50) / 1 = 50 with nothing stored, which turns P from 1 to -1.
  const Case cases[] = {
      {"nothing made", usual, 0, 50, {3, 0, 0}, FoodSupplyType::kNoProduction, 0},
      {"a growing surplus", usual, 0.1f, 5, {1, 0, 0}, FoodSupplyType::kSteady, 2},
      // Two hungry ones need trunc((200 - 10) / 35) = 5; 5 / (0.25 - 1/30) s is 23.08 s, 38% of a tick.
      {"short and catching up", usual, 0.25f, 0, {1, 2, 10}, FoodSupplyType::kCatchingUp, 38},
      {"a growing shortage", usual, 0.05f, 0, {3, 2, 10}, FoodSupplyType::kSteady, -2},
      // 20 stored last 20 / (0.1 - 0.05) = 400 s, 666% of a tick.
      {"stocked and running down", usual, 0.05f, 20, {3, 0, 0}, FoodSupplyType::kRunningDown, 666},
      {"even and enough", even, 1, 0, {1, 0, 0}, FoodSupplyType::kSteady, 1},
      {"even and short", even, 1, 0, {1, 1, 50}, FoodSupplyType::kSteady, -1},
      {"constants of nothing divide by nothing",
       HungerConstants(0, 0, 0, 0),
       0.5f,
       3,
       {2, 1, 10},
       FoodSupplyType::kSteady,
       2},
      {"no tick", HungerConstants(100, 30, 0, 35), 0.5f, 0, {2, 2, 10}, FoodSupplyType::kCatchingUp, 0},
  };
  for (const Case& each : cases) {
    const FoodSupply supply = game::JudgeFoodSupply(each.made, each.storage, each.hunger, each.constants);
    EXPECT_EQ(supply.type, each.type) << each.what;
    EXPECT_EQ(supply.P, each.P) << each.what;
    // Type and P cannot show an infinity or NaN left in the other results, which zero constants
    // could cause, so those are checked apart.
    EXPECT_TRUE(std::isfinite(supply.S) && std::isfinite(supply.L) && std::isfinite(supply.T)) << each.what;
  }
}

template <class Row>
std::vector<engine::Ptr<const Row>> Pointers(const std::vector<Row>& rows) {
  // These point into the given vector, so it must outlive them and must not grow meanwhile.
  std::vector<engine::Ptr<const Row>> pointers;
  for (const Row& row : rows) pointers.emplace_back(&row);
  return pointers;
}

TEST(CityInfoJudgement, TheLastSatisfactionRangeThatHoldsTheAverageWinsAndTheLastRowTakesTheRest) {
  std::vector<game::row::RiskerJudge> rows(4);
  // Rows 2 and 4 overlap: 95 lies in both and the later one wins. The unreadable range holds
  // nothing. 150 and -3 lie in no range, so both go to the last row, even the one below the lowest
  // bound.
  const std::pair<int32_t, const char*> ranges[] = {{1, "0|50"}, {2, "51|100"}, {3, "bad"}, {4, "90|100"}};
  for (size_t i = 0; i < rows.size(); ++i) {
    rows[i].ID = ranges[i].first;
    rows[i].SatisfyDegreeRange = ranges[i].second;
  }
  const auto pointers = Pointers(rows);
  const std::pair<int64_t, int32_t> cases[] = {{0, 1}, {50, 1}, {51, 2}, {89, 2}, {95, 4}, {150, 4}, {-3, 4}};
  for (const auto& [average, id] : cases) EXPECT_EQ(game::FindRiskerJudge(pointers, average)->ID, id) << average;
  EXPECT_FALSE(game::FindRiskerJudge({}, 50)) << "no rows, no judgement";
}

TEST(CityInfoJudgement, AFoodRowIsTheLastOfItsKindThatReachesPTheWidestOtherwiseAndAnExactOneWhenSteady) {
  std::vector<game::row::FoodNumJudge> rows(5);
  // The columns are ID, Type and RangeMax. Catching up with P = 100 is within both 3000 and 500,
  // so the later row 2 wins; 1000 is only within 3000, and 9000 falls back to that widest row.
  const std::tuple<int32_t, int32_t, int32_t> columns[] = {{1, 2, 3000}, {2, 2, 500}, {3, 4, 2}, {4, 4, -2}, {5, 1, 0}};
  for (size_t i = 0; i < rows.size(); ++i) std::tie(rows[i].ID, rows[i].Type, rows[i].RangeMax) = columns[i];
  const auto pointers = Pointers(rows);
  const auto find = [&](FoodSupplyType type, int32_t P) {
    const auto row = game::FindFoodNumJudge(pointers, FoodSupply{.type = type, .P = P});
    // The IDs start at 1, so 0 can stand for no row.
    return row ? row->ID : 0;
  };
  EXPECT_EQ(find(FoodSupplyType::kCatchingUp, 100), 2);
  EXPECT_EQ(find(FoodSupplyType::kCatchingUp, 1000), 1);
  EXPECT_EQ(find(FoodSupplyType::kCatchingUp, 9000), 1) << "beyond every range";
  EXPECT_EQ(find(FoodSupplyType::kSteady, -2), 4);
  EXPECT_EQ(find(FoodSupplyType::kSteady, 1), 0) << "no row of exactly 1";
  EXPECT_EQ(find(FoodSupplyType::kNoProduction, 0), 5);
  EXPECT_EQ(find(FoodSupplyType::kRunningDown, 10), 0) << "no row of the kind";
}

}  // namespace
}  // namespace test
