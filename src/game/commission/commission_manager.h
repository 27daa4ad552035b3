#pragma once

#include <functional>

#include "game/core/singleton.h"
#include "game/net/wire/schema.h"

namespace game {

// The commissions that are on offer or under way.
class CommissionManager : public XSingleton<CommissionManager> {
 public:
  void QueryCommissions(proto::GameEventType event_type, std::function<void()> callback = {});
};

}  // namespace game
