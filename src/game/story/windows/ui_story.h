#pragma once

#include "game/ui/base/uui_window.h"

namespace game {

// Lists the quests.
class UIStory : public UUIAutoGenWindow {};

}  // namespace game
