/*
 * Works out whether the city's food lasts and picks the config rows that describe the result.
 * ProductionRate gives the rate of one line, JudgeFoodSupply sets the rate made against stock and
 * appetite, and FindFoodNumJudge looks up the row for the type and P it returns. FindRiskerJudge
 * does a separate lookup by average.
 */
#include "game/castle/windows/city/city_info_judgement.h"

#include <cmath>

#include "engine/base/text.h"

namespace game {
namespace {

constexpr int64_t kMillisecondsPerSecond = 1000;
constexpr int32_t kGrowing = 2, kSteadyEnough = 1;

// The time as a whole percentage of a tick, cut towards zero: 30 seconds of a tick of 120 give 25.
int32_t Percent(float seconds, int32_t tick) {
  return tick > 0 ? ToInt(std::trunc(seconds * 100 / static_cast<float>(tick))) : 0;
}

}  // namespace

float ProductionRate(int64_t duration_ms) {
  // Whole seconds only, so 2500 ms count as 2 and give 0.5. The test below keeps the divisor at 1
  // or more.
  const int64_t seconds = duration_ms / kMillisecondsPerSecond;
  return duration_ms >= kMillisecondsPerSecond ? 1.f / static_cast<float>(seconds) : 0.f;
}

FoodSupply JudgeFoodSupply(float made_per_second, int64_t storage, const Hunger& hunger,
                           const row::ConstantValue& constants) {
  const auto max = static_cast<float>(constants.HUNGER_VALUE_MAX);
  const auto min = static_cast<float>(constants.HUNGER_VALUE_MIN);
  const auto one = static_cast<float>(constants.HUNGER_VALUE_ONEFOOD);
  const float tick_food = static_cast<float>(constants.HUNGER_TIME_TICK) * one;
  FoodSupply supply;
  supply.M = made_per_second;
  // Food that fills the hungry up to the maximum. With 2 hungry, a maximum of 100, a sum of 50 and
  // 10 a food it is (200 - 50) / 10 = 15, so a storage of 10 gives L = -5.
  const float needed_now =
      one > 0 ? std::trunc((static_cast<float>(hunger.hungry) * max - static_cast<float>(hunger.hunger_sum)) / one) : 0;
  supply.L = static_cast<float>(storage) - needed_now;
  const float eaten = tick_food > 0 ? static_cast<float>(hunger.adventurers) * (max - min) / tick_food : 0;
  supply.S = supply.M - eaten;
  // L and S of opposite sign give a positive time: L = -100 and S = 0.25 reach zero after 400
  // seconds. With equal signs T is negative, and the branches below do not use it for P.
  supply.T = supply.S != 0 ? -supply.L / supply.S : 0;
  const int32_t tick = constants.HUNGER_TIME_TICK;
  if (supply.M == 0) {
    supply.type = FoodSupplyType::kNoProduction;
  } else if (supply.S > 0) {
    supply.type = supply.L < 0 ? FoodSupplyType::kCatchingUp : FoodSupplyType::kSteady;
    supply.P = supply.L < 0 ? Percent(supply.T, tick) : kGrowing;
  } else if (supply.S < 0) {
    supply.type = supply.L < 0 ? FoodSupplyType::kSteady : FoodSupplyType::kRunningDown;
    supply.P = supply.L < 0 ? -kGrowing : Percent(supply.T, tick);
  } else {
    supply.type = FoodSupplyType::kSteady;
    supply.P = supply.L < 0 ? -kSteadyEnough : kSteadyEnough;
  }
  return supply;
}

Ptr<const row::RiskerJudge> FindRiskerJudge(const std::vector<Ptr<const row::RiskerJudge>>& rows, int64_t average) {
  Ptr<const row::RiskerJudge> found;
  for (const auto& row : rows) {
    const std::vector<std::string_view> range = Split(row->SatisfyDegreeRange, '|');
    if (range.size() != 2) continue;
    const auto low = ParseNumber<int64_t>(range[0]), high = ParseNumber<int64_t>(range[1]);
    // There is no early exit, so where "20|40" and "40|60" meet, an average of 40 takes the later
    // row.
    if (low && high && *low <= average && average <= *high) found = row;
  }
  if (!found && !rows.empty()) found = rows.back();
  return found;
}

Ptr<const row::FoodNumJudge> FindFoodNumJudge(const std::vector<Ptr<const row::FoodNumJudge>>& rows,
                                              const FoodSupply& supply) {
  const auto type = static_cast<int32_t>(supply.type);
  Ptr<const row::FoodNumJudge> reaching, largest;
  for (const auto& row : rows) {
    if (row->Type != type) continue;
    if (supply.type == FoodSupplyType::kSteady) {
      if (row->RangeMax == supply.P) return row;
      continue;
    }
    // The order of the rows matters. With RangeMax 100, 60 and 30 in that order, a P of 50 ends on
    // 60, while a P of 150 is reached by none and falls back to 100.
    if (row->RangeMax >= supply.P) reaching = row;
    if (!largest || row->RangeMax > largest->RangeMax) largest = row;
  }
  return reaching ? reaching : largest;
}

}  // namespace game
