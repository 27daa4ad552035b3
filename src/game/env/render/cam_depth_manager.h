#pragma once

#include "game/core/singleton.h"

namespace game {

// Draws the depth that water needs.
class CamDepthWaterAgent {
 public:
};

// Holds the depth agent of the map.
class CamDepthManager : public XSingleton<CamDepthManager> {
 public:
  void Init(Shared<CamDepthWaterAgent> agent, bool reset_agent);
};

}  // namespace game
