#pragma once

#include <functional>

#include "game/core/singleton.h"
#include "game/data/records.h"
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
  std::map<int64_t, Shared<CommissionInfoData>> CommissionsDic() const;
  Shared<CommissionInfoData> GetCommissionById(int64_t id) const;
  bool IsExploreCommission(int32_t config_id) const;
  void UpdateCommission(const proto::CommissionInfo& info, bool is_login);
  void UpdateCommissions(const Records<proto::CommissionInfo>& infos, bool is_login);
  void UpdateMultiRewardCount(int32_t count);
  void CheckDispearMonster(const Shared<CommissionInfoData>& commission);
  int32_t GetCanRecieveCommissionCount() const;
  int32_t CompleteFightCommissionCount() const;
};

}  // namespace game
