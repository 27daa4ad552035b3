#pragma once

#include "game/config/rules/config_mgr_help.h"
#include "game/net/wire/schema.h"

namespace game {

// One commission, on offer or under way.
class CommissionInfoData {
 public:
  int64_t Id() const;
  int32_t ConfigId() const;
  proto::CommissionType CommissionType() const;
  bool IsTimeOut() const;
  bool IsFail() const;
  bool FailNotReward() const;
  const proto::CommissionInfo& Info() const { return info_; }
  int32_t CameraId() const;
  ERecommendType RecommendType() const;
  bool IsCommissionDoing() const;
  bool IsSuccess() const;
  bool CanCountDown() const;
  bool IsLevelCommission() const;
  Vec3 GetCommissionTracePoint() const;
  std::string Name() const;

 private:
  proto::CommissionInfo info_;
};

}  // namespace game
