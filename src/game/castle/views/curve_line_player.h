#pragma once

#include "engine/scene/node.h"
#include "game/core/prelude.h"

namespace game {

// A walking line of a building.
class CurveLinePlayer : public Component {
 public:
  bool IsLock = false;
};

}  // namespace game
