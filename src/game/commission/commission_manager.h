#pragma once

#include <functional>

#include "game/core/singleton.h"
#include "game/net/wire/schema.h"

namespace game {

class CommissionInfoData;

// The commissions that are on offer or under way.
class CommissionManager : public XSingleton<CommissionManager> {
 public:
  void UpdateCommissionAITree();
  void DestroyAllSimulator();
  Shared<CommissionInfoData> GetCommission(int32_t config_id) const;
  // Hands what is kept on this machine to the root.
  void PersistCommission();
  void QueryCommissions(proto::GameEventType event_type, std::function<void()> callback = {});
  bool CheckCommissionCompleted(int32_t config_id, proto::CommissionType type) const;
};

}  // namespace game
