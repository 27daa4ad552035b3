#pragma once

#include "game/ui/base/uui_window.h"

namespace game {

// The player's friendship with the tribes.
class UITribe : public UUIAutoGenWindow {
 public:
  void OpenTribeByID(int32_t tribe_id);
};

}  // namespace game
