#pragma once

#include "game/core/singleton.h"

namespace game {

// The star over the city's main building while the city can be promoted.
class CityLevelUpTipsUpdater : public Component {
 public:
  // Adds one to the node unless it has one.
  static void ShowLevelUpTipStar(Node& obj) { obj.GetOrAdd<CityLevelUpTipsUpdater>(); }
};

}  // namespace game
