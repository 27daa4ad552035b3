#pragma once

#include "game/ui/base/uui_window.h"

namespace game {

// The promotion of the city to its next rank.
class UIAssociationLeveup : public UUIAutoGenWindow {
 public:
  // Opens it as a page.
  static void Open();
};

}  // namespace game
