#pragma once

#include "game/ui/base/uui_window.h"

namespace game {

// Lists the maps.
class UIWorldMap : public UUIAutoGenWindow {
 public:
  // Set to open the explore window once the map that the player is sent to has loaded.
  static bool& popExploreMode();
  // The last map, in the table's order, with a point whose commission the player has been offered; 0 for none.
  static int32_t LastestMapId();
};

}  // namespace game
