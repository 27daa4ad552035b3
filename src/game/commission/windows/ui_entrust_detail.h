#pragma once

#include "game/ui/base/uui_window.h"

namespace game {

class CommissionInfoData;

// One commission, with the team that the player chooses for it and the outcome to expect; it starts the commission.
class UIEntrustDetail : public UUIAutoGenWindow {
 public:
  void SetCommissionData(const Shared<CommissionInfoData>& commission);
};

}  // namespace game
