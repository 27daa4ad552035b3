#pragma once

#include "game/core/prelude.h"

namespace game {

// Stages the battle of a level commission, and counts down once the fighters have gathered.
class LevelSimulater {
 public:
  // The fighters are still gathering, before the battle's clock runs.
  bool IsConcentrating() const;
  // Ends the staging, and takes its fighters away.
  void DestroySim();
};

}  // namespace game
