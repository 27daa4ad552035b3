#pragma once

#include "game/ui/base/uui_window.h"

namespace game {

// Lists the maps.
class UIWorldMap : public UUIAutoGenWindow {
 public:
  // Set to open the explore window once the map that the player is sent to has loaded.
  static bool& popExploreMode();
};

}  // namespace game
