#pragma once

#include "game/ui/base/uui_window.h"

namespace game {

// The map of the lands beyond the castle, to which the explorations lead.
class UINewWorld : public UUIAutoGenWindow {
 public:
  static void ShowAsNavigation(bool auto_close, bool mask);
};

}  // namespace game
