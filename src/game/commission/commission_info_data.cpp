#include "game/commission/commission_info_data.h"

#include "game/config/rows.h"
#include "game/config/tables/commission_rows.h"
#include "game/config/tables/level_rows.h"
#include "game/core/time/timer_manager.h"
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
    JoinCapacities(labour->LaburCommissionID);
  }
}

void CommissionInfoData::JoinCapacities(int32_t target_id) {
  const auto target = FindRow<row::LabourCommissionTarget>(target_id);
  if (!target) return;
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

bool CommissionInfoData::IsTimeOut() const { return CanCountDown() && TimerManager::S().IsTimeOut(info_.end_time()); }

}  // namespace game
