#pragma once

#include "game/core/singleton.h"

namespace game {

// The icon over a building that the player taps to collect.
class CastleBuildingRewardItem : public Component {
 public:
  void ClickItem();
  void SetRewardModelActive(bool active);
};

}  // namespace game
