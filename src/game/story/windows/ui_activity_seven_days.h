#pragma once

#include "game/ui/base/uui_window.h"

namespace game {

// The rewards for logging in on seven days.
class UIActivitySevenDays : public UUIAutoGenWindow {
 public:
  void RefreshList();
};

}  // namespace game
