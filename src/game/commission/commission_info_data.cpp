#include "game/commission/commission_info_data.h"

#include "engine/base/text.h"
#include "game/config/rows.h"
#include "game/config/tables/commission_rows.h"
#include "game/config/tables/level_rows.h"
#include "game/config/tables/risker_rows.h"
#include "game/core/time/timer_manager.h"
#include "game/data/models/risker_info_data.h"
#include "game/data/player_data_manager.h"
#include "game/data/records.h"

namespace game {

template <class Row>
Ptr<const Row> CommissionInfoData::Join(std::string_view complaint) {
  const auto config = FindRow<Row>(info_.config_id());
  if (!config) {
    LogError("{}{}", complaint, info_.config_id());
    return nullptr;
  }
  config_id_ = config->ID;
  name_ = config->Name;
  icon_ = config->Icon;
  desc_ = config->Desc;
  page_ = config->Page;
  const auto tag = static_cast<ERecommendType>(config->RecommendType);
  if (tag != ERecommendType::Recommend) recommend_type_ = tag;
  if constexpr (std::same_as<Row, row::OrderCommission>) {
    tribe_id_ = config->TribeID;
  } else {
    tribe_id_ = config->TriberID;
    camera_id_ = config->Camera;
    recommend_power_ = config->StrengthRecommend;
    commission_level_ = config->CommissionLevel;
    base_people_num_ = config->BasePeopleNum;
    for (const std::string_view id : Split(config->PersonalityLimit, '|')) {
      if (const auto number = ParseNumber<int32_t>(id)) personality_limit_.push_back(*number);
    }
  }
  return config;
}

CommissionInfoData::CommissionInfoData(const proto::CommissionInfo& info) : info_(info) {
  if (IsBattleCommission()) {
    if (const auto battle = Join<row::BattleCommission>("battle commission not found id: "))
      time_limit_ = battle->TimeLimit;
  } else if (IsLevelCommission()) {
    if (const auto level = Join<row::LevelData>("level data not found id: ")) time_limit_ = level->BaseTime;
  } else if (IsOrderCommission()) {
    Join<row::OrderCommission>("OrderCommissionCfg not found id: ");
  } else if (const auto labour = Join<row::LabourCommission>("labour commission not found id: ")) {
    time_limit_ = labour->BaseTime;
    JoinLabour(*labour);
  }
}

void CommissionInfoData::JoinLabour(const row::LabourCommission& labour) {
  spawn_type_ = static_cast<LifePerformType>(labour.LaburSpawnType);
  if (const auto pick = FindRow<row::LabourCommissionPick>(labour.LabourCommissionPick)) {
    limit_type_ = static_cast<ELimitType>(pick->LabourCommissionCondition);
    std::ranges::copy_if(pick->ConditionNum, back_inserter(condition_nums_), [](int32_t each) { return each > 0; });
  }
  const auto target = FindRow<row::LabourCommissionTarget>(labour.LaburCommissionID);
  if (!target) return;
  labour_target_type_ = static_cast<ELabourTargetType>(target->LabourTargetType);
  celebration_target_ = ToVector(target->TargetNum);
  auto numbers = ToVector(target->TargetNum);
  std::erase_if(numbers, [](int32_t number) { return number <= 0; });
  if (numbers.size() % 2 != 0) {
    throw std::invalid_argument("TargetNum number of LabourCommissionTarget table is not even number!");
  }
  for (size_t i = 0; i < numbers.size(); i += 2) capacities_.emplace_back(numbers[i], numbers[i + 1]);
}

bool CommissionInfoData::CanCommitOrder() const {
  return IsOrderCommission() && IsCommissionDoing() && std::ranges::all_of(info_.need_items(), [](const auto& need) {
           return PlayerDataManager::S().GetItemDataNumByConfigId(need.config_id()) >= need.count();
         });
}

int32_t CommissionInfoData::CapacityCount() const { return IsTotalCapacity() ? 1 : std::ssize(capacities_); }

CommissionInfoData::Capacity CommissionInfoData::GetCapacity(int index) const {
  constexpr Capacity kPower{proto::RPT_Power, 0};
  if (IsCelebrationCommission()) return kPower;
  return capacities_.at(IsTotalCapacity() ? 0 : index);
}

std::string CommissionInfoData::GetCapacityIcon(int index) const {
  return fmt::format("Icon_Capacity_{}", GetCapacityType(index));
}

std::string CommissionInfoData::GetCapacityName(int index) const {
  return fmt::format("UI_COMMISSION_CapacityName{}", GetCapacityType(index));
}

int32_t CommissionInfoData::GetRiskerCapacity(const RiskerInfoData* risker, int index) const {
  return risker ? risker->Item(static_cast<proto::RiskerPropertyType>(GetCapacityType(index))) : 0;
}

std::string CommissionInfoData::GetCelebrationIcon() const {
  if (labour_target_type_ != ELabourTargetType::Celebration || celebration_target_.empty()) return {};
  return fmt::format("Icon_Celebration_{}", celebration_target_.front());
}

int32_t CommissionInfoData::GetConditionNum(int index) const {
  return index >= 0 && index < std::ssize(condition_nums_) ? condition_nums_[index] : 0;
}

Ptr<const row::PeopleProfession> CommissionInfoData::GetProfessionLimit(int index) const {
  return IsJobLimit() ? FindRow<row::PeopleProfession>(GetConditionNum(index)) : nullptr;
}

bool CommissionInfoData::NeedAssembly() const {
  if (!IsLabourCommission()) return true;
  switch (spawn_type_) {
    case LifePerformType::Stroll:
    case LifePerformType::CarryToPos:
    case LifePerformType::CarryToBuilding:
    case LifePerformType::Inplace:
      return false;
    default:
      return true;
  }
}

bool CommissionInfoData::MatchPersonality(const std::vector<Shared<RiskerInfoData>>* team) const {
  if (!team || personality_limit_.empty()) return true;
  return std::ranges::all_of(personality_limit_, [&](int32_t wanted) {
    return std::ranges::any_of(*team, [&](const Shared<RiskerInfoData>& member) {
      return member && member->Personality() && member->Personality()->ID == wanted;
    });
  });
}

TimeSpan CommissionInfoData::GetTotalTime() const {
  return TimeSpan::FromMilliseconds(static_cast<double>(info_.end_time() - info_.start_time()));
}

bool CommissionInfoData::IsTimeOut() const { return CanCountDown() && TimerManager::S().IsTimeOut(info_.end_time()); }

}  // namespace game
