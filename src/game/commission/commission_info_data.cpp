/*
 * Turns a commission message into one set of fields that reads the same for battles, levels,
 * orders and labour. The constructor picks the kind, Join finds the config row by the message's
 * config id and copies the shared columns, and then JoinCommon or JoinOrder and the kind's own
 * branch add the rest. A missing row is logged and ends the joining early, leaving the fields from
 * the message in place. Later messages replace only the stored message unless an id behind the
 * joined rows has changed. The getters combine the joined fields with the latest message, so state
 * and end time are always read from the newest one.
 */
#include "game/commission/commission_info_data.h"

#include "game/config/rows.h"
#include "game/config/tables/rows/commission_rows.h"
#include "game/config/tables/rows/item_rows.h"
#include "game/config/tables/rows/level_rows.h"
#include "game/config/tables/rows/risker_rows.h"
#include "game/core/app/u_appliaction.h"
#include "game/core/ext/text_parsing.h"
#include "game/core/time/timer_manager.h"
#include "game/data/models/risker_info_data.h"
#include "game/data/player_data_manager.h"
#include "game/data/records.h"

namespace game {

namespace {

constexpr size_t kPositionSize = 3;

// A list with fewer than three numbers gives the origin, and numbers past the third are ignored.
Vec3 ToPosition(const row::IntList& numbers) {
  if (numbers.size() < kPositionSize) return Vec3(0);
  return {static_cast<float>(numbers[0]), static_cast<float>(numbers[1]), static_cast<float>(numbers[2])};
}

}  // namespace

// Appends to reward_items_, so it may run only once per object. On a missing row it returns null
// before touching a field, and the constructor relies on that to stop.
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
  delete_time_ = config->DeleteTime;
  min_level_ = config->MinLevel;
  max_level_ = config->MaxLevel;
  // Ids of zero or less are skipped, so positions here need not match those in ItemId: {0, 7}
  // gives a single entry, for item 7.
  for (const int32_t id : config->ItemId) {
    if (id > 0) reward_items_.push_back(FindRow<row::Item>(id));
  }
  item_desc_.assign(config->ItemDes.begin(), config->ItemDes.end());
  // Chosen at compile time because JoinOrder accepts nothing but an order row; a plain if would
  // not compile for the other kinds.
  if constexpr (std::same_as<Row, row::OrderCommission>) {
    JoinOrder(*config);
  } else {
    JoinCommon(*config);
  }
  const auto tag = static_cast<ERecommendType>(config->RecommendType);
  // A row tagged Recommend leaves recommend_type_ at its initial value.
  if (tag != ERecommendType::Recommend) recommend_type_ = tag;
  return config;
}

// What battles, levels and labour share.
template <class Row>
void CommissionInfoData::JoinCommon(const Row& config) {
  JoinLooks(config);
  tribe_id_ = config.TriberID;
  camera_id_ = config.Camera;
  task_type_ = UAppliaction::S().Item(config.LevelType);
  recommend_power_ = config.StrengthRecommend;
  commission_level_ = config.CommissionLevel;
  base_people_num_ = config.BasePeopleNum;
  personality_limit_ = ToSplitInt(config.PersonalityLimit);
  fail_city_exp_ = config.FailCityExp;
  fail_gold_ = config.FailGold;
  fail_adventure_point_ = config.FailAdventurePoint;
  expend_gold_ = config.ExpendGold;
  min_win_rate_ = config.MinWinRate;
  reward_value_ = config.RewardValue;
  // Level rows name these two columns differently, so each branch compiles only for its own row
  // type.
  if constexpr (std::same_as<Row, row::LevelData>) {
    fail_people_exp_ = config.FailPeoplelExp;
    commission_quality_ = config.LevelQuality;
  } else {
    fail_people_exp_ = config.FailPeopleExp;
    commission_quality_ = config.CommissionQuality;
  }
}

// A template because the looks come from the commission's own row, or for an order from its
// separate show row.
template <class Row>
void CommissionInfoData::JoinLooks(const Row& looks) {
  looks_group_id_ = looks.AvatarLooksGroup;
  looks_scale_ = looks.Scale;
  looks_pos_ = ToPosition(looks.Postion);
  dialog_desc_ = looks.YellowDesc;
}

// The show row is named by the message rather than by the order's config row. Without one, the
// looks keep their initial values.
void CommissionInfoData::JoinOrder(const row::OrderCommission& order) {
  tribe_id_ = order.TribeID;
  if (const auto show = FindRow<row::OrderCommissionShow>(info_.order_commission_show_id())) JoinLooks(*show);
}

// Rewards are taken from the message before any row is looked up, so they hold even when a missing
// row makes the constructor return early.
CommissionInfoData::CommissionInfoData(const proto::CommissionInfo& info) : info_(info) {
  base_city_exp_ = info.reward_exp();
  base_people_exp_ = info.reward_risker_exp();
  base_gold_ = info.reward_gold();
  base_adventure_point_ = info.reward_adventure_point();
  friends_point_ = info.reward_tribe_friend_exp();
  if (IsBattleCommission()) {
    battle_config_ = Join<row::BattleCommission>("battle commission not found id: ");
    if (!battle_config_) return;
    time_limit_ = battle_config_->TimeLimit;
    level_spawn_id_ = battle_config_->LevelSpawnID;
    monsters_ = ConfigMgrHelp::GetCommissionMonsters(MonsterGroups());
  } else if (IsLevelCommission()) {
    level_config_ = Join<row::LevelData>("level data not found id: ");
    if (!level_config_) return;
    time_limit_ = level_config_->BaseTime;
    level_spawn_id_ = level_config_->LevelSpawnID;
    level_monsters_ = ConfigMgrHelp::GetLevelMonsters(MonsterGroups());
    // Must follow the assignment of level_monsters_, which GetAllThreatens walks through.
    all_threatens_ = GetAllThreatens();
    terrain_type_ = static_cast<proto::LevelCommissionTerrainType>(level_config_->TerrainType);
    monster_race_type_ = static_cast<proto::MonsterRaceType>(level_config_->MonsterRaceType);
  } else if (IsOrderCommission()) {
    order_config_ = Join<row::OrderCommission>("OrderCommissionCfg not found id: ");
  } else {
    // Labour is the fallback: whatever is not a battle, level or order is looked up in its table.
    labour_config_ = Join<row::LabourCommission>("labour commission not found id: ");
    if (!labour_config_) return;
    time_limit_ = labour_config_->BaseTime;
    JoinLabour(*labour_config_);
  }
}

void CommissionInfoData::UpdateCommissionInfo(const proto::CommissionInfo& info) {
  // These two ids select the joined rows. When either changes, a fresh object replaces this one
  // instead of joining again, since a second Join would append its reward items to the old ones.
  if (info.config_id() != info_.config_id() || info.order_commission_show_id() != info_.order_commission_show_id()) {
    *this = CommissionInfoData(info);
    return;
  }
  info_ = info;
}

void CommissionInfoData::JoinLabour(const row::LabourCommission& labour) {
  spawn_type_ = static_cast<LifePerformType>(labour.LaburSpawnType);
  pick_config_ = FindRow<row::LabourCommissionPick>(labour.LabourCommissionPick);
  if (const auto pick = pick_config_) {
    limit_type_ = static_cast<ELimitType>(pick->LabourCommissionCondition);
    // Dropping the empty entries closes the gaps: {0, 3, 5} becomes {3, 5}, so GetConditionNum(0)
    // gives 3.
    std::ranges::copy_if(pick->ConditionNum, back_inserter(condition_nums_), [](int32_t each) { return each > 0; });
  }
  target_config_ = FindRow<row::LabourCommissionTarget>(labour.LaburCommissionID);
  const auto target = target_config_;
  if (!target) return;
  labour_target_type_ = static_cast<ELabourTargetType>(target->LabourTargetType);
  // Keeps the numbers unfiltered for GetCelebrationIcon, while the copy below loses its entries of
  // zero or less.
  celebration_target_ = ToVector(target->TargetNum);
  auto numbers = ToVector(target->TargetNum);
  std::erase_if(numbers, [](int32_t number) { return number <= 0; });
  // What is left is read as pairs of ability type and target: {1, 50, 3, 80, 0, 0} gives (1, 50)
  // and (3, 80). An odd count would make the loop read past the end.
  if (numbers.size() % 2 != 0) {
    throw std::invalid_argument("TargetNum number of LabourCommissionTarget table is not even number!");
  }
  for (size_t i = 0; i < numbers.size(); i += 2) capacities_.emplace_back(numbers[i], numbers[i + 1]);
}

// Holding exactly the needed count is enough, and an order that needs nothing passes. This only
// checks; no item is taken.
bool CommissionInfoData::CanCommitOrder() const {
  return IsOrderCommission() && IsCommissionDoing() && std::ranges::all_of(info_.need_items(), [](const auto& need) {
           return PlayerDataManager::S().GetItemDataNumByConfigId(need.config_id()) >= need.count();
         });
}

int32_t CommissionInfoData::CapacityCount() const { return IsTotalCapacity() ? 1 : std::ssize(capacities_); }

// A celebration is answered first, with power and a target of 0, and never reads the list. With a
// total capacity any index gives the first entry; otherwise an index out of range throws.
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

// An index outside the list gives 0, so callers may ask for slots that carry no condition.
int32_t CommissionInfoData::GetConditionNum(int index) const {
  return index >= 0 && index < std::ssize(condition_nums_) ? condition_nums_[index] : 0;
}

// Under a job limit the condition numbers are profession ids; under other limits they mean
// something else, hence the check.
Ptr<const row::PeopleProfession> CommissionInfoData::GetProfessionLimit(int index) const {
  return IsJobLimit() ? FindRow<row::PeopleProfession>(GetConditionNum(index)) : nullptr;
}

// Only these four ways of performing labour start without gathering. A new spawn type gathers
// unless it is listed here.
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

// Each wanted personality needs at least one member who has it, in any order: wanted {2, 5}
// matches a team of 5, 9, 2 but not one of 2, 2. A null team counts as a match, while an empty
// team fails as soon as there is a limit.
bool CommissionInfoData::MatchPersonality(const std::vector<Shared<RiskerInfoData>>* team) const {
  if (!team || personality_limit_.empty()) return true;
  return std::ranges::all_of(personality_limit_, [&](int32_t wanted) {
    return std::ranges::any_of(*team, [&](const Shared<RiskerInfoData>& member) {
      return member && member->Personality() && member->Personality()->ID == wanted;
    });
  });
}

// The message's times are in milliseconds: a difference of 90000 is a minute and a half.
TimeSpan CommissionInfoData::GetTotalTime() const {
  return TimeSpan::FromMilliseconds(static_cast<double>(info_.end_time() - info_.start_time()));
}

// In seconds, and held at 0 once the end time has passed. Also 0 for a commission that is not
// running or has no countdown, so 0 alone does not mean that time ran out; IsTimeOut tells that.
double CommissionInfoData::GetRemainTime() const {
  if (!IsCommissionDoing() || !CanCountDown()) return 0;
  return std::max(0.0, TimerManager::S().DiffTime(info_.end_time()).TotalSeconds());
}

// Threats are listed monster by monster without removing repeats, so two monsters sharing one give
// two entries. GetThreaten returns the first of them.
ConfigMgrHelp::Rows<row::LevelThreaten> CommissionInfoData::GetAllThreatens() const {
  ConfigMgrHelp::Rows<row::LevelThreaten> threats;
  for (const auto& monster : level_monsters_)
    std::ranges::copy(ConfigMgrHelp::GetMonsterThreatens(monster), back_inserter(threats));
  return threats;
}

Ptr<const row::LevelThreaten> CommissionInfoData::GetThreaten(int32_t id) const {
  const auto found =
      std::ranges::find_if(all_threatens_, [id](const auto& threat) { return threat && threat->ID == id; });
  return found == all_threatens_.end() ? nullptr : *found;
}

std::string CommissionInfoData::IconTerrain() const {
  return terrain_type_ == proto::LCTT_None ? std::string()
                                           : fmt::format("Icon_Terrain_{}", static_cast<int>(terrain_type_));
}

std::string CommissionInfoData::IconMonsterRace() const {
  return monster_race_type_ == proto::MRY_None
             ? std::string()
             : fmt::format("Icon_MonsterRace_{}", static_cast<int>(monster_race_type_));
}

// A commission without a countdown never times out, whatever its end time says.
bool CommissionInfoData::IsTimeOut() const { return CanCountDown() && TimerManager::S().IsTimeOut(info_.end_time()); }

}  // namespace game
