#pragma once

#include "game/ui/base/uui_window.h"

namespace game {

// The ceremony for a new city level.
class UICityLevelUp : public UUIAutoGenWindow {
 public:
  Signal<> OnHideEvent;
};

}  // namespace game
