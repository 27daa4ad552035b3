#pragma once

#include "game/castle/views/visable_element_view.h"

namespace game {

// A building in the scene.
class CastleBuildingView : public VisableElementView {};

}  // namespace game
