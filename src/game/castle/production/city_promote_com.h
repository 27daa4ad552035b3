#pragma once

#include "game/core/prelude.h"

namespace game {

class CastleGate;

// Follows the conditions of the city's next promotion.
class CityPromoteCom {
 public:
  explicit CityPromoteCom(CastleGate& gate);
  void Init(int32_t city_grade);
  // All the conditions of the next grade are met.
  bool CanLevelUp() const;
};

}  // namespace game
