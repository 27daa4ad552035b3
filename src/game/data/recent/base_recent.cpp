/*
 * Makes log entries and turns them into sentences. Create picks the subclass from a stored
 * record's type and copies the record into it. For a text, the public methods choose a column of
 * the RecentInfo row, Sentence finds the row through the virtual RecentData, and
 * GetBehaviorTalkStr turns the talk id into words for this adventurer. Subclasses put names into
 * the result.
 */
#include "game/data/recent/base_recent.h"

#include "game/config/rows.h"
#include "game/config/rules/config_mgr_help.h"
#include "game/config/tables/rows/building_rows.h"
#include "game/config/tables/rows/recruit_rows.h"
#include "game/core/app/u_appliaction.h"
#include "game/data/models/building_info_data.h"
#include "game/data/models/risker_info_data.h"
#include "game/data/player_data_manager.h"
#include "game/data/recent/recent_kinds.h"

namespace game {
namespace {

// Types that are worded with the same names share a class: EatFull and EatBad both give
// RecentEating, yet their rows differ because RecentData goes by type. A type missing here makes
// its stored records load as null.
Shared<BaseRecent> MakeRecentOfType(RecentType type) {
  using proto::Recent;
  switch (type) {
    case Recent::CreateBuilding:
    case Recent::UpgradeBuilding:
      return MakeShared<RecentBuilding>();
    case Recent::DragInProduct:
      return MakeShared<RecentDragInProduct>();
    case Recent::EatFull:
    case Recent::EatNormal:
    case Recent::EatBad:
    case Recent::EatFail:
      return MakeShared<RecentEating>();
    case Recent::RiskerEntertainment:
      return MakeShared<RecentEntertainment>();
    case Recent::RiskerEvent:
      return MakeShared<RecentEvent>();
    case Recent::RiskerGreat:
      return MakeShared<RecentGreet>();
    case Recent::LeaveHome:
    case Recent::BackHome:
    case Recent::RiskerLive:
      return MakeShared<RecentHome>();
    case Recent::KillMonster:
      return MakeShared<RecentKillMonster>();
    case Recent::RiskerLevelUp:
      return MakeShared<RecentLevelUp>();
    case Recent::RiskerRecruit:
      return MakeShared<RecentRecruit>();
    case Recent::RepairEquip:
    case Recent::RepairFail:
      return MakeShared<RecentRepair>();
    case Recent::SpeedProduct:
      return MakeShared<RecentSpeedProduct>();
    case Recent::WorkBuilding:
      return MakeShared<RecentWorking>();
    default:
      return nullptr;
  }
}

}  // namespace

BaseRecent::BaseRecent(int64_t risker_id, RecentType type, int64_t building_id) {
  data_.set_risker_id(risker_id);
  data_.set_type(type);
  data_.set_building_id(building_id);
}

Shared<BaseRecent> BaseRecent::Create(const proto::CastleLogEventData& data) {
  const Shared<BaseRecent> entry = MakeRecentOfType(data.type());
  // Replaces the whole record, so fields that belong to one kind, such as foods or a monster id,
  // come along too.
  if (entry) entry->data_ = data;
  return entry;
}

Shared<RiskerInfoData> BaseRecent::RiskerData() const { return PlayerDataManager::S().GetRiskerInfoById(RiskerId()); }

Ptr<const row::BuildingData> BaseRecent::BuildData() const {
  const auto building = PlayerDataManager::S().GetBuildingById(BuildingId());
  return building ? building->Config() : nullptr;
}

const std::string& BaseRecent::RiskerName() const {
  // An empty name means not found yet, so the lookup is repeated on the next call; once found, the
  // name is kept even if the adventurer is gone.
  if (risker_name_.empty() && RiskerData()) risker_name_ = RiskerData()->Name;
  return risker_name_;
}

const std::string& BaseRecent::BuildingName() const {
  // The row holds a key to a word, which Item turns into text, while an adventurer's Name is used
  // directly.
  if (building_name_.empty() && BuildData()) building_name_ = UAppliaction::S().Item(BuildData()->Name);
  return building_name_;
}

// The type doubles as the row's id, except in kinds that override this.
Ptr<const row::RecentInfo> BaseRecent::RecentData() const { return FindRow<row::RecentInfo>(Type()); }

std::string BaseRecent::ToRiskerString() const { return Sentence(&row::RecentInfo::RecentRiskerInfo); }
std::string BaseRecent::ToBuildingString() const { return Sentence(&row::RecentInfo::RecentBuildingInfo); }
std::string BaseRecent::ToSelectRiskerString() const { return Sentence(&row::RecentInfo::RecentRiskerSelect); }

std::string BaseRecent::GetBehaviorTalkStr(int32_t talk_id) const {
  return ConfigMgrHelp::GetBehaviorTalkStr(talk_id, RiskerData());
}

// The column is a pointer to a member, so one method serves the three texts. Without a row the
// sentence is empty.
std::string BaseRecent::Sentence(int32_t row::RecentInfo::* column) const {
  const auto texts = RecentData();
  return texts ? GetBehaviorTalkStr((*texts).*column) : std::string();
}

}  // namespace game
