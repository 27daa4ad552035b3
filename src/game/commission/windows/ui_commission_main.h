#pragma once

#include "game/ui/base/uui_window.h"

namespace game {

// Lists the commissions.
class UICommissionMain : public UUIAutoGenWindow {
 public:
  void UpdateCommission();
};

}  // namespace game
