#include "engine/base/unbuilt.h"

#include "game/castle/buildings/build_level_up_icon_update.h"
#include "game/castle/buildings/building_mgr.h"
#include "game/castle/buildings/castle_building_view.h"

namespace game {}  // namespace game
