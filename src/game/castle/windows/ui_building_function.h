#pragma once

#include "game/ui/base/uui_window.h"

namespace game {

// The ring of buttons beside a building.
class UIBuildingFunction : public UUIAutoGenWindow {
 public:
  void UpdatePosition(Vec2 view_point);
};

}  // namespace game
