#pragma once

#include "game/ui/base/uui_window.h"

namespace game {

// Tells of a profession that has just been unlocked.
class UINewProfession : public UUIAutoGenWindow {
 public:
  void SetTransitionData(int32_t transition_id);
};

}  // namespace game
