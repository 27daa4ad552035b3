#include "engine/base/unbuilt.h"

#include "game/castle/production/ui_building_view.h"

namespace game {

void UIBuildingView::ShowNavigation(int64_t) { Unbuilt(); }

}  // namespace game
