#pragma once

#include "game/ui/base/uui_window.h"

namespace game {

// The ceremony for a new city level.
class UICityLevelUp : public UUIAutoGenWindow {
 public:
  Signal<> OnHideEvent;
  static bool& isLevelUp() { return Global<LastDrop>().raised_level; }

 private:
  struct LastDrop {
    bool raised_level = false;
  };
};

}  // namespace game
