#pragma once

#include "game/net/wire/schema.h"
#include "game/ui/base/uui_window.h"

namespace game {

// The board of the tribes' orders.
class UIOrderCommission : public UUIAutoGenWindow {
 public:
  // The panel in which an order is handed in.
  struct CommonWin {
    static bool waitReward();
    static void HandleFriendExpAdd(int32_t exp);
  };

  void Refresh(const proto::CommissionInfo& order);
};

}  // namespace game
