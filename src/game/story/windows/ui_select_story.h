#pragma once

#include "game/ui/base/uui_window.h"

namespace game {

// Lets the player choose how a story goes on.
class UISelectStory : public UUIAutoGenWindow {};

}  // namespace game
