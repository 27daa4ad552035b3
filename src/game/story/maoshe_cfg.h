#pragma once

#include "engine/scene/component.h"
#include "game/core/prelude.h"

namespace game {

// The cat house.
class MaosheCfg : public Component {
 public:
  void CamToMaoShe();
};

}  // namespace game
