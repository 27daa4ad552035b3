#pragma once

#include "game/config/rules/config_mgr_help.h"
#include "game/core/math/time_span.h"
#include "game/net/wire/schema.h"

namespace game {

class RiskerInfoData;

enum class ELabourTargetType { None, TotalCapacity, MultiCapacity, Celebration };
enum class ELimitType { None, JobLimit };
// How the people of a labour commission are placed in the city.
enum class LifePerformType {
  Stroll,
  MoveToPos,
  MoveToBuilding,
  CarryToPos,
  CarryToBuilding,
  PatrolToPos,
  PatrolToBuilding,
  Inplace
};

// One commission, on offer or under way: the server's record, joined once with the row of its kind. Without a row
// it keeps the defaults.
class CommissionInfoData {
 public:
  // A property that the workers need, and how much of it.
  using Capacity = std::pair<int32_t, int32_t>;

  // Throws if the row's capacities do not come in pairs.
  explicit CommissionInfoData(const proto::CommissionInfo& info);

  const proto::CommissionInfo& Info() const { return info_; }
  proto::CommissionInfo& MutableInfo() { return info_; }
  void UpdateCommissionInfo(const proto::CommissionInfo& info) { info_ = info; }
  int64_t Id() const { return info_.id(); }

  int32_t ConfigId() const { return config_id_; }
  const std::string& Name() const { return name_; }
  const std::string& Icon() const { return icon_; }
  const std::string& Desc() const { return desc_; }
  int32_t Page() const { return page_; }
  int32_t TribeID() const { return tribe_id_; }
  int32_t CameraId() const { return camera_id_; }
  // In seconds.
  int32_t TimeLimit() const { return time_limit_; }
  int32_t RecommendPower() const { return recommend_power_; }
  bool NeedRiskerStrengthRecommend() const { return recommend_power_ > 0; }
  int32_t CommissionLevel() const { return commission_level_; }
  int32_t BasePeopleNum() const { return base_people_num_; }
  // Personality rows that the team must bring, each in at least one of its members.
  const std::vector<int32_t>& PersonalityLimit() const { return personality_limit_; }
  bool MatchPersonality(const std::vector<Shared<RiskerInfoData>>* team) const;
  ERecommendType RecommendType() const { return recommend_type_; }
  const std::vector<Capacity>& CapacityInfos() const { return capacities_; }

  // What a labour commission asks of its workers.
  ELabourTargetType LabourTargetType() const { return labour_target_type_; }
  bool IsTotalCapacity() const { return labour_target_type_ == ELabourTargetType::TotalCapacity; }
  bool IsMultiCapacity() const { return labour_target_type_ == ELabourTargetType::MultiCapacity; }
  int32_t CapacityCount() const;
  // Throws std::out_of_range for an index that has none.
  Capacity GetCapacity(int index) const;
  int32_t GetCapacityType(int index) const { return GetCapacity(index).first; }
  int32_t GetCapacityNum(int index) const { return GetCapacity(index).second; }
  std::string GetCapacityIcon(int index) const;
  std::string GetCapacityName(int index) const;
  // 0 for nobody.
  int32_t GetRiskerCapacity(const RiskerInfoData* risker, int index) const;
  std::string GetCelebrationIcon() const;
  // Whether each place of the team asks for a profession, and which.
  bool IsJobLimit() const { return limit_type_ == ELimitType::JobLimit; }
  int32_t GetConditionNum(int index) const;
  Ptr<const row::PeopleProfession> GetProfessionLimit(int index) const;
  // Whether its people gather at a place before they set out.
  bool NeedAssembly() const;

  proto::CommissionType CommissionType() const { return info_.type(); }
  bool IsBattleCommission() const { return info_.type() == proto::CT_Battle_Commission; }
  bool IsLevelCommission() const { return info_.type() == proto::CT_Level_Commission; }
  bool IsLifeCommission() const { return info_.type() == proto::CT_Life_Commission; }
  bool IsCelebrationCommission() const { return info_.type() == proto::CT_Celebration_Commission; }
  bool IsOrderCommission() const { return info_.type() == proto::CT_Order_Commission; }
  bool IsRiskCommission() const { return IsBattleCommission() || IsLevelCommission(); }
  bool IsCityCommission() const { return IsLifeCommission() || IsCelebrationCommission(); }
  bool IsLabourCommission() const { return IsCityCommission(); }
  // 1 for the windows of battles, 2 for the others.
  int32_t GetCommissionUIType() const { return IsRiskCommission() ? 1 : 2; }

  bool IsCommissionDoing() const { return Is(proto::CST_Doing); }
  bool SuccessNotReward() const { return Is(proto::CST_SUCCESS_NotReward); }
  bool FailNotReward() const { return Is(proto::CST_FAIL_NotReward); }
  bool HasReward() const { return SuccessNotReward() || FailNotReward(); }
  bool IsCommissionDoingOrNotTakeReward() const { return IsCommissionDoing() || HasReward(); }
  bool IsCommissionDoingExitOrder() const { return IsCommissionDoing() && !IsOrderCommission(); }
  bool IsStartOrDoingOrder() const { return CanCommissionStart() || (IsOrderCommission() && IsCommissionDoing()); }
  bool IsSuccess() const { return Is(proto::CST_SUCCESS); }
  bool IsFail() const { return FailNotReward() || Is(proto::CST_FAIL); }
  bool IsFogUnlockSuccess() const { return Is(proto::CST_SUCCESS_UnLockFog); }
  bool CanCommissionStart() const { return Is(proto::CST_None) || Is(proto::CST_FAIL); }
  bool CanCommitOrder() const;
  bool CanReward() const { return HasReward() || CanCommitOrder(); }
  bool IsDeleted() const { return info_.next_refresh_time() == kNoRefresh; }
  bool IsOfflineCommission() const { return info_.on_off_line_status() == proto::OffLineStatus; }

  bool CanCountDown() const { return info_.end_time() > 0; }
  bool IsTimeOut() const;
  // From the start to the end, on the server's clock.
  TimeSpan GetTotalTime() const;
  // Where the camera goes to show it.
  Vec3 GetCommissionTracePoint() const;
  // Its place in a battle's formation, or else the commission's spawn point.
  Vec3 GetStandPos(int64_t risker_id) const;

  static constexpr int64_t kNoRefresh = -1;

 private:
  bool Is(proto::CommissionStatusType status) const { return info_.status() == status; }
  template <class Row>
  Ptr<const Row> Join(std::string_view complaint);
  void JoinLabour(const row::LabourCommission& labour);

  proto::CommissionInfo info_;
  std::string name_, icon_, desc_;
  int32_t config_id_ = 0, page_ = 0, tribe_id_ = 0, camera_id_ = 0, time_limit_ = 0, recommend_power_ = 0;
  int32_t commission_level_ = 0, base_people_num_ = 0;
  std::vector<int32_t> personality_limit_;
  ELabourTargetType labour_target_type_ = ELabourTargetType::None;
  ELimitType limit_type_ = ELimitType::None;
  std::vector<int32_t> condition_nums_;
  LifePerformType spawn_type_ = LifePerformType::Stroll;
  std::vector<int32_t> celebration_target_;
  ERecommendType recommend_type_ = ERecommendType::None;
  std::vector<Capacity> capacities_;
};

}  // namespace game
