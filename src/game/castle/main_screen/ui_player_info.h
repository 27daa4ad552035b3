#pragma once

#include "game/ui/base/uui_window.h"

namespace game {

// The top bar, with the city's level and the player's wealth.
class UIPlayerInfo : public UUIAutoGenWindow {
 public:
  void UpdateRewardNum();
  void UpdateRewardEffect();
  void RefreshLevelAndExp();
  void RefreshProperties(bool coin_changed, bool diamond_changed, bool animate);
  void RefreshReputation(bool shake, bool animate);
  void RefreshProsperity(bool shake, bool animate);
  void RefreshWarehouse(bool shake, bool animate);
};

}  // namespace game
