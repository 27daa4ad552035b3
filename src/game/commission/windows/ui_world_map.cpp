#include "game/commission/windows/ui_world_map.h"

#include "engine/base/global.h"

namespace game {

bool& UIWorldMap::popExploreMode() {
  struct Flag {
    bool is_set = false;
  };
  return Global<Flag>().is_set;
}

}  // namespace game
