// The adventurer's record, properties and states.
#include "game/data/models/risker_info_data.h"

#include "game/config/rows.h"
#include "game/config/rules/config_mgr_help.h"
#include "game/config/tables/rows/constant_rows.h"
#include "game/config/tables/rows/recruit_rows.h"
#include "game/config/tables/rows/risker_rows.h"
#include "game/core/app/u_appliaction.h"
#include "game/core/log/debuger.h"
#include "game/core/time/timer_manager.h"
#include "game/data/models/building_info_data.h"
#include "game/data/models/regin_info_data.h"
#include "game/data/player_data_manager.h"
#include "game/data/recent/recent_kinds.h"
#include "game/data/recent/recent_manager.h"
#include "game/data/ui_red_flag_tools.h"

namespace game {
namespace {

// Values of the profession's column MagOrPhy.
constexpr int32_t kAttacksWithMagic = 0;
constexpr int32_t kAttacksPhysically = 1;

// The result points into `info`, so use it only while that record and its property list stay
// unchanged.
Ptr<const proto::RiskerPropertyValue> FindRiskerProperty(const proto::RiskerInfo& info,
                                                         proto::RiskerPropertyType type) {
  for (const auto& property : info.properties()) {
    if (property.type() == type) return &property;
  }
  return nullptr;
}

// Moves in a straight line from the start value to the result. From 0 to 100 over 60 seconds, 15
// seconds in gives 0 + 15 * 100 / 60 = 25. Before the start or after the end it is the full
// result.
int32_t RecoveredValue(const proto::RiskerDeadPropertyValue& recovery) {
  const TimerManager& clock = TimerManager::S();
  const double elapsed = clock.TimeDiff(recovery.start_time()).TotalSeconds();
  if (elapsed < 0 || clock.IsTimeOut(recovery.end_time())) return recovery.result();
  // The record's times are in milliseconds, while `elapsed` is in seconds.
  const double total = (static_cast<double>(recovery.end_time()) - static_cast<double>(recovery.start_time())) / 1000;
  const double start = recovery.risker_property_value().value();
  return ToInt(start + elapsed * (recovery.result() - start) / total);
}

// The columns count from 0 and qualities from 1, so quality 3 reads QualityExp[2]. A missing row
// or a quality outside the columns is logged and gives 0.
int64_t ExpForNextLevel(int32_t level, proto::QualityType quality) {
  const auto row = FindRow<row::PeopleLevel>(level);
  if (row && quality >= proto::QT_S && quality <= std::ssize(row->QualityExp)) return row->QualityExp[quality - 1];
  Debuger::LogWaringFormat("PeopleLevel has no experience for level {0} and quality {1}", level, int32_t{quality});
  return 0;
}

// `post` picks which of a building's adventurer fields is compared, so one search serves both
// kinds of post. It gives the first match, or none.
Shared<BuildingInfoData> FindBuildingOf(int64_t risker_id, int64_t (proto::BuildingInfo::*post)() const) {
  for (const auto& [id, building] : PlayerDataManager::S().Buildings()) {
    if ((building->Info().*post)() == risker_id) return building;
  }
  return nullptr;
}

}  // namespace

RiskerInfoData::RiskerInfoData(const proto::RiskerInfo& info) {
  info_ = info;
  JoinRows();
}

// The level has to be compared before the record is replaced, because Level() reads the old one.
// The constructor skips this step, so making a model logs no level-up.
void RiskerInfoData::SetRiskerInfo(const proto::RiskerInfo& info) {
  const int32_t new_level = GetPropertyValue(info, proto::RPT_Level);
  if (new_level > Level()) RecentManager::S().AddRecent(MakeShared<RecentLevelUp>(ID(), new_level));
  info_ = info;
  JoinRows();
}

// Recomputes what is derived from the record, so it has to run after `info_` is replaced. A
// missing profession row clears the profession, but a missing personality or food row leaves the
// earlier value in place.
void RiskerInfoData::JoinRows() {
  profession_ = FindRow<row::PeopleProfession>(info_.career());
  if (!info_.risker_nature().empty()) {
    if (const auto personality = FindRow<row::PeoplePersonality>(info_.risker_nature(0))) personality_ = personality;
  }
  if (const auto need = FindRow<row::PeopleNeed>(Level())) food_level_ = need->FoodLevel;
  next_exp_ = ExpForNextLevel(Level(), info_.quality());
  good_property_ = FindSpeciality();
  Name = ConfigMgrHelp::GetRiskerName(info_);
  // Kept even when it has run out, so that the recovery check reports it: one that ended while the player was away
  // would otherwise leave the adventurer down for good.
  if (const auto& recovery = info_.risker_dead_property_value();
      info_.risker_state() == proto::RST_DEAD && recovery.has_risker_property_value()) {
    recover_properties_[recovery.risker_property_value().type()] = recovery;
  }
  IsNew = UIRedFlagTools::IsAdventurerNew(ID());
}

// Compares the best ability with the average of the other six. With a best of 100 and a sum of
// 400, the others average (400 - 100) / 6 = 50, so the lead is 50. Either a big enough lead or a
// big enough best value will do.
int32_t RiskerInfoData::FindSpeciality() const {
  if (info_.risker_job() != proto::LifeRisker) return kNoSpeciality;
  // On a tie, the ability that comes first in the list wins.
  const auto best = *std::ranges::max_element(LifeRiskerProperties, {}, [this](auto type) { return Item(type); });
  const int64_t maximum = Item(best);
  const int64_t others = (GetRiskerCapacity() - maximum) / (std::ssize(LifeRiskerProperties) - 1);
  const bool stands_out =
      maximum - others > Constants()->Professional_Average || maximum > Constants()->Professional_Big;
  return stands_out ? best : kNoSpeciality;
}

// Both flags compare against the old record, so they are set before SetRiskerInfo overwrites it.
// This overload also refreshes the derived values.
RiskerChanges RiskerInfoData::UpdateState(const proto::RiskerInfo& info) {
  RiskerChanges changes;
  changes.stateChange = info.risker_state() != info_.risker_state();
  changes.bigStateChange = info.big_state() != info_.big_state() || (changes.stateChange && IsWorking());
  SetRiskerInfo(info);
  return changes;
}

RiskerChanges RiskerInfoData::UpdateState(const proto::Task_SyncPreporties& sync) {
  // This comes before the other changes, since it needs the old states to tell what changed.
  const RiskerChanges changes = EnterState(sync.big_state(), sync.risker_state());
  for (const auto& property : sync.properties()) UpdateProperty(property);
  info_.set_last_sync_time(sync.last_sync_time());
  return changes;
}

RiskerChanges RiskerInfoData::UpdateState(const proto::RiskerStateChange& change) {
  RiskerChanges changes = EnterState(change.big_state(), change.risker_state());
  // Has to be read before set_scene_id below, or the two ids would always be equal.
  changes.sceneChanged = change.scene_id() != info_.scene_id();
  for (const auto& property : change.properties()) UpdateProperty(property);
  info_.set_collection_id(change.collection_id());
  info_.set_index(change.index());
  info_.set_last_start_collection_time(change.last_start_collection_time());
  info_.set_last_stop_collection_time(change.last_stop_collection_time());
  info_.set_last_sync_time(change.last_sync_time());
  // Cleared first, so that a change without a recovery removes the old one from the record.
  // `recover_properties_` is not touched here.
  info_.clear_risker_dead_property_value();
  if (change.has_risker_dead_property_value()) {
    *info_.mutable_risker_dead_property_value() = change.risker_dead_property_value();
  }
  info_.set_room_building_id(change.room_building_id());
  info_.set_working_building_id(change.working_building_id());
  info_.set_spawn_id(change.spawn_id());
  info_.set_commission_id(change.commission_id());
  info_.set_scene_id(change.scene_id());
  return changes;
}

// The old states are read before the setters run. Waking from RST_Sleep while strolling counts as
// a big change even though the big state stays the same.
RiskerChanges RiskerInfoData::EnterState(proto::RiskerBigStateType big_state, proto::RiskerStateType state) {
  const proto::RiskerStateType old = info_.risker_state();
  const bool was_down = IsFree() && (old == proto::RST_Rest || old == proto::RST_Sleep || old == proto::RST_DEAD);
  RiskerChanges changes;
  changes.stateChange = state != old;
  changes.bigStateChange = big_state != info_.big_state() || (changes.stateChange && (IsWorking() || was_down));
  info_.set_risker_state(state);
  info_.set_big_state(big_state);
  return changes;
}

void RiskerInfoData::UpdateProperty(const proto::RiskerPropertyValue& property) {
  for (auto& own : *info_.mutable_properties()) {
    if (own.type() == property.type()) own.set_value(property.value());
  }
}

void RiskerInfoData::UpdateFeeiling(const Records<proto::RiskerFeeling>& feelings) {
  *info_.mutable_risker_feelings() = feelings;
}

// A missing property and a stored 0 look the same to the caller.
int32_t RiskerInfoData::GetPropertyValue(const proto::RiskerInfo& info, proto::RiskerPropertyType type) {
  const auto property = FindRiskerProperty(info, type);
  return property ? property->value() : 0;
}

// A recovery counts only while the adventurer is down; one left in the map afterwards is ignored
// and the record's value is used.
int32_t RiskerInfoData::Item(proto::RiskerPropertyType type) const {
  const auto property = FindRiskerProperty(info_, type);
  if (!property) return 0;
  const bool recovers = info_.risker_state() == proto::RST_DEAD && recover_properties_.contains(type);
  return recovers ? RecoveredValue(recover_properties_.at(type)) : property->value();
}

// The stored value holds as of the last sync, and one point is lost per full tick since then. With
// 80 stored, a tick of 60 and 150 seconds gone, FloorToInt(2.5) = 2 leaves 78. The value and
// last_sync_time have to be updated together, or the loss is counted wrongly.
int32_t RiskerInfoData::Hunger() const {
  const auto elapsed = static_cast<float>(TimerManager::S().TimeDiff(info_.last_sync_time()).TotalSeconds());
  const int32_t tick = Constants()->HUNGER_TIME_TICK;
  // A tick of 0 turns the loss off and avoids dividing by zero.
  const int64_t lost = tick == 0 ? 0 : FloorToInt(elapsed / static_cast<float>(tick));
  // A clock behind the sync time makes `lost` negative and would raise the value, so it is capped
  // at the maximum as well as at 0.
  const int64_t hunger = std::min<int64_t>(Item(proto::Hunger) - lost, Constants()->HUNGER_VALUE_MAX);
  return static_cast<int32_t>(std::max<int64_t>(hunger, 0));
}

// Goes through Item, so abilities that are recovering count with their present value.
int64_t RiskerInfoData::GetRiskerCapacity() const {
  int64_t sum = 0;
  for (const auto type : LifeRiskerProperties) sum += Item(type);
  return sum;
}

// The profession decides which attack counts; with no profession, or another column value, it is
// 0.
int32_t RiskerInfoData::CalcRiskerAtk() const {
  if (!profession_) return 0;
  if (profession_->MagOrPhy == kAttacksWithMagic) return Item(proto::MagicAttack);
  return profession_->MagOrPhy == kAttacksPhysically ? Item(proto::Attack) : 0;
}

// Each defence is weighted by the profession's own factor. The sum is made in double and narrowed
// only at the end.
float RiskerInfoData::CalcRiskerDef() const {
  if (!profession_) return 0;
  return static_cast<float>(static_cast<double>(Item(proto::Def)) * profession_->PhyDefenceNum +
                            static_cast<double>(Item(proto::MagicDef)) * profession_->MagDefenceNum);
}

void RiskerInfoData::AddRecoverProperty(const proto::RiskerDeadPropertyValue& recovery) {
  if (!recovery.has_risker_property_value()) return;
  const proto::RiskerPropertyType type = recovery.risker_property_value().type();
  recover_properties_[type] = recovery;
  // Storing first and checking afterwards lets a recovery that has already ended clear the older
  // one for that property too.
  DropRecoveryIfEnded(type);
}

void RiskerInfoData::DropRecoveryIfEnded(proto::RiskerPropertyType type) {
  const auto found = recover_properties_.find(type);
  if (found != recover_properties_.end() && TimerManager::S().IsTimeOut(found->second.end_time())) {
    recover_properties_.erase(found);
  }
}

// A building with production lines holds its producer while IsProduct() is true; one without them
// lets the producer go at any time. If no building names this adventurer as its producer, there is
// nothing to recall from.
bool RiskerInfoData::CanRecall() const {
  if (IsFree() || IsCommission() || info_.risker_state() != proto::RST_PRODUCTION) return false;
  const auto building = FindBuildingOf(ID(), &proto::BuildingInfo::production_risker_id);
  if (!building) return false;
  const bool has_lines = building->HaveFunc(proto::BFT_Equip) || building->HaveFunc(proto::BFT_Product);
  return !has_lines || !building->IsProduct();
}

Ptr<const row::RiskerUIStatus> RiskerInfoData::GetRiskerUIStatus() const {
  // Searches by the Status column, not by row key.
  return FindRow<row::RiskerUIStatus>([this](const auto& each) { return each.Status == info_.risker_state(); });
}

std::string RiskerInfoData::GetRiskerBigStateName() const {
  // The key ends in the state's number, so a big state of 2 gives UI_Risker_BigState_2.
  return "UI_Risker_BigState_" + std::to_string(info_.big_state());
}

// The first match wins: a gathering building's name, then the workplace of one who produces or
// builds, then the figure's own text. A commission, or an empty text, falls back to the big
// state's key.
std::string RiskerInfoData::GetRiskerStateName() const {
  const auto building = PlayerDataManager::S().GetBuildingById(info_.working_building_id());
  if (building && building->HaveFunc(proto::BFT_Collect)) return building->Config()->Name;
  const proto::RiskerStateType state = info_.risker_state();
  if (state == proto::RST_PRODUCTION || state == proto::RST_Working) return WorkplaceName();
  return IsCommission() || StateDes.empty() ? GetRiskerBigStateName() : StateDes;
}

// RST_Working is matched against a building's risker_id and other states against its
// production_risker_id. Only when no building matches are the land blocks searched; with no match
// there either, the result is empty.
std::string RiskerInfoData::WorkplaceName() const {
  const auto post = info_.risker_state() == proto::RST_Working ? &proto::BuildingInfo::risker_id
                                                               : &proto::BuildingInfo::production_risker_id;
  if (const auto building = FindBuildingOf(ID(), post)) return building->Config()->Name;
  const bool clears_land = std::ranges::any_of(
      PlayerDataManager::S().Regins(), [this](const auto& region) { return region->blockInfo.risker_id() == ID(); });
  return clears_land ? UAppliaction::S().Item("RiskerState_Unlocking_Block") : "";
}

std::string RiskerInfoData::GetRiskerDialogByTalkType(int32_t talk_id) {
  // shared_from_this needs a Shared that already owns this model, so this cannot be called from
  // the constructor or on a model made on the stack.
  return ConfigMgrHelp::GetBehaviorTalkStr(talk_id, shared_from_this());
}

}  // namespace game
