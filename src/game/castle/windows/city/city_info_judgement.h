// What the city information window concludes from the numbers of the city: how content the adventurers are, and
// whether the food keeps up with them.
#pragma once

#include <vector>

#include "game/config/tables/rows/city_rows.h"
#include "game/config/tables/rows/constant_rows.h"
#include "game/config/tables/rows/recruit_rows.h"
#include "game/core/prelude.h"

namespace game {

// The kinds of food supply, by which `FoodNumJudge` rows are chosen.
enum class FoodSupplyType : int32_t {
  kNoProduction = 1,
  // Short now, and production catches up: P says how soon.
  kCatchingUp = 2,
  // Stocked now, and eaten faster than made: P says how long it lasts.
  kRunningDown = 3,
  // Getting steadily better or worse: P is 2, -2, 1 or -1.
  kSteady = 4,
};

struct FoodSupply {
  FoodSupplyType type = FoodSupplyType::kNoProduction;
  int32_t P = 0;
  // Food made a second; what is stored beyond what the hungry need now; the gain a second; seconds until L is 0.
  float M = 0, L = 0, S = 0, T = 0;
};

// Those of the adventurers who are below the hunger line.
struct Hunger {
  int32_t adventurers = 0;
  int32_t hungry = 0;
  int64_t hunger_sum = 0;
};

// A line that makes one product every `duration_ms` adds 1 / seconds to the rate; one of less than a second adds none.
float ProductionRate(int64_t duration_ms);

// Constants that are 0 count as making nothing, so that no division by them happens.
FoodSupply JudgeFoodSupply(float made_per_second, int64_t storage, const Hunger& hunger,
                           const row::ConstantValue& constants);

// The last row whose range "a|b" holds the average, or else the last row of all; none for no rows.
Ptr<const row::RiskerJudge> FindRiskerJudge(const std::vector<Ptr<const row::RiskerJudge>>& rows, int64_t average);

// For the steady kind, the row of exactly that P; otherwise the last row of the kind whose RangeMax reaches P, or
// else the one of the kind with the largest RangeMax. None when the kind has no row.
Ptr<const row::FoodNumJudge> FindFoodNumJudge(const std::vector<Ptr<const row::FoodNumJudge>>& rows,
                                              const FoodSupply& supply);

}  // namespace game
