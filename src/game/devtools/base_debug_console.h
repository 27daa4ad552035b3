#pragma once

#include "engine/scene/component.h"
#include "game/core/prelude.h"

namespace game {

// The developers' console on the screen.
class BaseDebugConsole : public Component {
 public:
  static void ToggleDebugConsole();
};

}  // namespace game
