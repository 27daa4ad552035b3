#pragma once

#include "game/castle/views/castle_scene_view.h"

namespace game {

// Sits on a building's model.
class BuildingInspector : public CastleSceneInspector {
 public:
  float GetHight() const;
};

}  // namespace game
