#pragma once

#include "game/ui/base/uui_window.h"

namespace game {

// Asks the player to touch a circle before the cutscene goes on.
class UIMovieOnTouch : public UUIAutoGenWindow {};

}  // namespace game
