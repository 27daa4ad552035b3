#pragma once

#include "engine/scene/component.h"
#include "game/core/prelude.h"

namespace game {

// The room of the summoning harp.
class CastlePrizePoolCfg : public Component {
 public:
  void CamToRoom();
};

}  // namespace game
