#pragma once

#include "game/ui/base/uui_window.h"

namespace game {

// The settings.
class UISetting : public UUIAutoGenWindow {
 public:
  static void ChangeBlind(std::string_view platform, bool is_bound, int type);
};

}  // namespace game
