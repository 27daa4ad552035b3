#pragma once

#include "game/ui/base/uui_window.h"

namespace game {

// Lists the maps.
class UIWorldMap : public UUIAutoGenWindow {
 public:
};

}  // namespace game
