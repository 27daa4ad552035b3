#pragma once

#include "game/ui/base/uui_window.h"

namespace game {

// The roster of adventurers.
class UIAdventurerList : public UUIAutoGenWindow {
 public:
  // Opens the roster on the change of profession.
  void ToggleChangeJob();
};

}  // namespace game
