#pragma once

#include "game/ui/base/uui_window.h"

namespace game {

// The roster of adventurers.
class UIAdventurerList : public UUIAutoGenWindow {};

}  // namespace game
