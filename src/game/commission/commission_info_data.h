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
  // A renewed order comes as another row, for another customer: it is joined afresh with them.
  void UpdateCommissionInfo(const proto::CommissionInfo& info);
  int64_t Id() const { return info_.id(); }

  // The rows it was joined with; those of the other kinds stay none.
  Ptr<const row::BattleCommission> BattleCommissionConfig() const { return battle_config_; }
  Ptr<const row::LevelData> LevelDataConfig() const { return level_config_; }
  Ptr<const row::OrderCommission> OrderCommissionCfg() const { return order_config_; }
  Ptr<const row::LabourCommission> LabourCommissionConfig() const { return labour_config_; }
  Ptr<const row::LabourCommissionTarget> LabourCommissionTargetConfig() const { return target_config_; }
  Ptr<const row::LabourCommissionPick> LabourCommissionPickConfig() const { return pick_config_; }

  int32_t ConfigId() const { return config_id_; }
  const std::string& Name() const { return name_; }
  const std::string& Icon() const { return icon_; }
  const std::string& Desc() const { return desc_; }
  // A text key, said by the one who gives it.
  const std::string& DialogDesc() const { return dialog_desc_; }
  // Localised.
  const std::string& TaskType() const { return task_type_; }
  int32_t Page() const { return page_; }
  int32_t TribeID() const { return tribe_id_; }
  int32_t CameraId() const { return camera_id_; }
  int32_t DeleteTime() const { return delete_time_; }
  // The figure of the one who gives it.
  int32_t LooksGroupID() const { return looks_group_id_; }
  int32_t LooksScale() const { return looks_scale_; }
  Vec3 LooksPos() const { return looks_pos_; }
  // Adventurer levels it accepts.
  int32_t MinLevel() const { return min_level_; }
  int32_t MaxLevel() const { return max_level_; }
  int32_t CommissionQuality() const { return commission_quality_; }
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

  // What it gives: the rewards of the record as it first came, and those of the row on failure.
  const std::vector<Ptr<const row::Item>>& RewardItems() const { return reward_items_; }
  const std::vector<std::string>& ItemDesc() const { return item_desc_; }
  int32_t BaseCityExp() const { return base_city_exp_; }
  int32_t BasePeopleExp() const { return base_people_exp_; }
  int32_t BaseGold() const { return base_gold_; }
  int32_t BaseAdventurePoint() const { return base_adventure_point_; }
  int32_t FriendsPoint() const { return friends_point_; }
  int32_t FailCityExp() const { return fail_city_exp_; }
  int32_t FailPeopleExp() const { return fail_people_exp_; }
  int32_t FailGold() const { return fail_gold_; }
  int32_t FailAdventurePoint() const { return fail_adventure_point_; }
  int32_t ExpendGold() const { return expend_gold_; }
  int32_t MinWinRate() const { return min_win_rate_; }
  int32_t RewardValue() const { return reward_value_; }

  // What it is fought against, and where.
  const ConfigMgrHelp::Rows<row::Monster>& Monsters() const { return monsters_; }
  const ConfigMgrHelp::Rows<row::LevelMonster>& LevelMonsters() const { return level_monsters_; }
  const ConfigMgrHelp::Rows<row::LevelThreaten>& AllThreatens() const { return all_threatens_; }
  ConfigMgrHelp::Rows<row::LevelThreaten> GetAllThreatens() const;
  // None if it has no threat with that ID.
  Ptr<const row::LevelThreaten> GetThreaten(int32_t id) const;
  proto::LevelCommissionTerrainType TerrainType() const { return terrain_type_; }
  proto::MonsterRaceType MonsterRaceType() const { return monster_race_type_; }
  // Empty for none.
  std::string IconTerrain() const;
  std::string IconMonsterRace() const;
  int32_t LevelSpawnId() const { return level_spawn_id_; }
  LifePerformType LaburSpawnType() const { return spawn_type_; }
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
  // Seconds until its end while it runs, else 0.
  double GetRemainTime() const;
  // Where its people gather in the city; zero if it has no such place.
  Vec3 GetCommissionSpawnPoint() const;
  // Where the camera goes to show it.
  Vec3 GetCommissionTracePoint() const;

  static constexpr int64_t kNoRefresh = -1;

 private:
  bool Is(proto::CommissionStatusType status) const { return info_.status() == status; }
  std::span<const int32_t> MonsterGroups() const {
    return {info_.monster_group_id().data(), static_cast<size_t>(info_.monster_group_id().size())};
  }
  template <class Row>
  Ptr<const Row> Join(std::string_view complaint);
  template <class Row>
  void JoinCommon(const Row& config);
  void JoinOrder(const row::OrderCommission& order);
  void JoinLabour(const row::LabourCommission& labour);
  template <class Row>
  void JoinLooks(const Row& looks);

  proto::CommissionInfo info_;
  Ptr<const row::BattleCommission> battle_config_;
  Ptr<const row::LevelData> level_config_;
  Ptr<const row::OrderCommission> order_config_;
  Ptr<const row::LabourCommission> labour_config_;
  Ptr<const row::LabourCommissionTarget> target_config_;
  Ptr<const row::LabourCommissionPick> pick_config_;
  std::string name_, icon_, desc_, dialog_desc_, task_type_;
  int32_t delete_time_ = 0, looks_group_id_ = 0, looks_scale_ = 0, min_level_ = 0, max_level_ = 0;
  int32_t commission_quality_ = 0;
  Vec3 looks_pos_{0};
  std::vector<Ptr<const row::Item>> reward_items_;
  std::vector<std::string> item_desc_;
  int32_t base_city_exp_ = 0, base_people_exp_ = 0, base_gold_ = 0, base_adventure_point_ = 0, friends_point_ = 0;
  int32_t fail_city_exp_ = 0, fail_people_exp_ = 0, fail_gold_ = 0, fail_adventure_point_ = 0;
  int32_t expend_gold_ = 0, min_win_rate_ = 0, reward_value_ = 0, level_spawn_id_ = 0;
  ConfigMgrHelp::Rows<row::Monster> monsters_;
  ConfigMgrHelp::Rows<row::LevelMonster> level_monsters_;
  ConfigMgrHelp::Rows<row::LevelThreaten> all_threatens_;
  proto::LevelCommissionTerrainType terrain_type_ = proto::LCTT_None;
  proto::MonsterRaceType monster_race_type_ = proto::MRY_None;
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
