#include "engine/base/unbuilt.h"

#include "game/devtools/base_debug_console.h"

namespace game {

void BaseDebugConsole::ToggleDebugConsole() { Unbuilt(); }

}  // namespace game
