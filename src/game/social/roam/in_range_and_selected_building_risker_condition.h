#pragma once

#include "game/core/prelude.h"

namespace game {

class RiskerInfoData;

// Holds while the walking player has tapped an adventurer or a building nearby.
class InRangeAndSelectedBuildingRiskerCondition {
 public:
  static Shared<RiskerInfoData> lastTapRisker();
};

}  // namespace game
