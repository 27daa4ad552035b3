#pragma once

#include "game/ui/base/uui_window.h"

namespace game {

// Summons adventurers with the harp.
class UISummon : public UUIAutoGenWindow {
 public:
  // Back from whatever page it shows to the harp.
  void BackToMain();
};

}  // namespace game
