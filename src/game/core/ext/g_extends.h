#pragma once

namespace game {

// Switches for developers that the whole game may read.
struct GExtends {
  // The test switch of the debug panel.
  static bool& DEBUG_MODE();
};

}  // namespace game
