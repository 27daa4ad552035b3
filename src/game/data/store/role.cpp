// The store's lifecycle, its filling from a city reply, and the role.
#include "game/commission/commission_manager.h"
#include "game/config/rows.h"
#include "game/config/rules/system_open_manager.h"
#include "game/config/tables/rows/city_rows.h"
#include "game/core/app/u_appliaction.h"
#include "game/core/log/debuger.h"
#include "game/data/models/building_info_data.h"
#include "game/data/models/risker_info_data.h"
#include "game/data/player_tribe_manager.h"
#include "game/data/store/state.h"
#include "game/risker/change_job_manager.h"
#include "game/story/story_manager.h"

namespace game {
namespace {

std::optional<int64_t> FirstRoleProperty(const Shared<proto::Role>& role, proto::PropertyType type) {
  if (!role) return std::nullopt;
  for (const auto& property : role->properties()) {
    if (property.type() == type) return property.value();
  }
  return std::nullopt;
}

int32_t ClampedTo32Bits(int64_t value) { return ToInt(static_cast<double>(value)); }

void SaveLog(const BuildingInfoData& building) { building.SaveRecent(); }
void SaveLog(const RiskerInfoData& risker) { risker.SaveRecect(); }

// Lets go of the record of that id, if the map still holds it, having saved its log if `keeps_logs`. `place` is where
// in the map to look first: the next place after the last that was asked for, since a city comes mostly in the order
// of the one before it.
template <class Map>
void DropRecord(Map& map, size_t& place, int64_t id, bool keeps_logs) {
  auto found = place < map.size() && (map.begin() + place)->first == id ? map.begin() + place : map.find(id);
  if (found == map.end()) return;
  place = static_cast<size_t>(found - map.begin()) + 1;
  if (!found->second) return;
  if (keeps_logs) SaveLog(*found->second);
  found.value() = nullptr;
}

// Empties the map, and saves the log of each record that it still holds if `keeps_logs`, just before the map lets go
// of it: a large city is walked once, not once to save and again to drop. The map keeps its buckets for the next fill,
// and is empty even if a save fails.
template <class Map>
void DropRecords(Map& map, bool keeps_logs) {
  try {
    for (auto entry = map.begin(); entry != map.end(); ++entry) {
      if (!entry->second) continue;
      if (keeps_logs) SaveLog(*entry->second);
      entry.value() = nullptr;
    }
  } catch (...) {
    map.clear();
    throw;
  }
  map.clear();
}

// The records of the city before a fill, which make way one at a time: each goes just before the record of its id is
// made, which then takes its place in the element pool while that place is still in cache, where dropping them all
// first would leave a large city's places to be read twice. Those that the new city lacks go when the fill ends, also
// when it fails.
class Predecessors {
 public:
  explicit Predecessors(PlayerDataManager::State& state) : state_(state), keeps_logs_(!state.is_visited_city) {
    std::swap(state_.buildings, state_.buildings_before);
    std::swap(state_.riskers, state_.riskers_before);
  }
  Predecessors(const Predecessors&) = delete;
  Predecessors& operator=(const Predecessors&) = delete;
  // After a failed fill: the maps are emptied anyway.
  ~Predecessors() {
    try {
      DropTheRest();
    } catch (const std::exception& error) {
      state_.riskers_before.clear();
      state_.buildings_before.clear();
      Debuger::LogError(error.what());
    }
  }

  void DropBuilding(int64_t id) { DropRecord(state_.buildings_before, building_place_, id, keeps_logs_); }
  void DropRisker(int64_t id) { DropRecord(state_.riskers_before, risker_place_, id, keeps_logs_); }
  void DropTheRest() {
    DropRecords(state_.riskers_before, keeps_logs_);
    DropRecords(state_.buildings_before, keeps_logs_);
  }

 private:
  PlayerDataManager::State& state_;
  // A visited city's logs are not kept.
  bool keeps_logs_;
  size_t building_place_ = 0;
  size_t risker_place_ = 0;
};

}  // namespace

PlayerDataManager::PlayerDataManager() : state_(std::make_unique<State>()) {}
PlayerDataManager::~PlayerDataManager() = default;

void PlayerDataManager::SetPlayerID(int64_t id) {
  if (player_id_ >= 0 && id != player_id_) {
    SaveRecentLogs();
    state_->equip_check.Stop();
    *state_ = {};
    static_cast<PlayerFields&>(*this) = {};
    PlayerTribeManager::Reset();
    SystemOpenManager::S().Clear();
    CommissionManager::S().Clear();
    StoryManager::S().Clear();
    ChangeJobManager::S().Clear();
  }
  player_id_ = id;
}

void PlayerDataManager::ApplyCityInfo(const proto::S2C_QueryCityInfo& city, int64_t requested_id) {
  Predecessors predecessors(*state_);
  ClearPlayerData();
  state_->is_visited_city = city.player_id() != city.owner_id();
  SetRoleInfo(city.role_info());
  state_->buildings.reserve(city.building_infos_size());
  state_->riskers.reserve(city.risker_info_size());
  // A new record reads its saved log while it is at hand; a visited city's logs are not kept.
  const bool keeps_logs = !state_->is_visited_city;
  for (const auto& info : city.building_infos()) {
    predecessors.DropBuilding(info.id());
    const size_t known = state_->buildings.size();
    const Shared<BuildingInfoData> building = UpdateBuilding(info);
    if (keeps_logs && state_->buildings.size() > known) building->LoadRecent();
  }
  // The first lead and partner in the order of the store, as `GetLeadInfo` and `GetPartnerInfo` would find them.
  Shared<RiskerInfoData> lead;
  Shared<RiskerInfoData> partner;
  for (const auto& info : city.risker_info()) {
    predecessors.DropRisker(info.risker_id());
    const size_t known = state_->riskers.size();
    AddRiskerInfo(info);
    if (state_->riskers.size() == known) continue;
    const Shared<RiskerInfoData>& risker = state_->riskers.back().second;
    if (keeps_logs) risker->LoadRecent();
    if (!lead && risker->IsLead()) lead = risker;
    if (!partner && risker->IsPartner()) partner = risker;
  }
  predecessors.DropTheRest();
  for (const auto& rest : city.risker_rest_info()) UpdateRoomData(rest);
  for (const auto& body : city.people_equipment_body()) {
    if (const auto risker = GetRiskerInfoById(body.risker_id())) risker->AddEquipList(body.equipment_infos());
    UpdateRiskerEquipInfo(body.risker_id(), body);
  }
  if (requested_id != 0) return;
  PlayerInfo = RoleInfo();
  PlayerLeaderInfo = std::move(lead);
  PlayerPartnerInfo = std::move(partner);
}

void PlayerDataManager::ClearPlayerData() {
  const bool keeps_logs = !state_->is_visited_city;
  DropRecords(state_->riskers, keeps_logs);
  DropRecords(state_->buildings, keeps_logs);
  state_->builds_type.clear();
  state_->bags.clear();
  CollectPoints.clear();
}

void PlayerDataManager::SaveRecentLogs() const {
  if (state_->is_visited_city) return;
  for (const auto& [id, risker] : state_->riskers) risker->SaveRecect();
  for (const auto& [id, building] : state_->buildings) building->SaveRecent();
}

Shared<proto::Role> PlayerDataManager::RoleInfo() const { return state_->role; }

void PlayerDataManager::SetRoleInfo(proto::Role role) {
  state_->bags.clear();
  for (const auto& item : role.items()) TryToAdd(item);
  role.clear_items();
  state_->role = MakeShared<proto::Role>(std::move(role));
}

std::string PlayerDataManager::CityName() const { return state_->role ? state_->role->name() : ""; }

int32_t PlayerDataManager::RoleLevel() const {
  return ClampedTo32Bits(FirstRoleProperty(state_->role, proto::Level).value_or(1));
}

int32_t PlayerDataManager::CityPromotion() const { return ClampedTo32Bits(GetPropertyNumber(proto::CityPromotion)); }
int64_t PlayerDataManager::CityExp() const { return GetPropertyNumber(proto::EXP); }

int64_t PlayerDataManager::GetPropertyNumber(proto::PropertyType type) const {
  return FirstRoleProperty(state_->role, type).value_or(0);
}

int64_t PlayerDataManager::Item(proto::PropertyType type) const {
  int64_t value = 0;
  if (!state_->role) return value;
  for (const auto& property : state_->role->properties()) {
    if (property.type() == type) value = property.value();
  }
  return value;
}

PlayerDataManager::LevelChange PlayerDataManager::UpdateProperties(const proto::RoleDrop& drop) {
  // A drop is always the player's own, while during a visit the role and the bags here are the host's.
  if (!state_->is_visited_city) {
    for (const auto& item : drop.items()) TryToAdd(item);
  }
  const Shared<proto::Role> role = state_->is_visited_city ? PlayerInfo : state_->role;
  if (!role) return {};
  const auto level = [&] { return ClampedTo32Bits(FirstRoleProperty(role, proto::Level).value_or(-1)); };
  const int32_t old_level = level();
  for (const auto& changed : drop.properties()) {
    for (auto& property : *role->mutable_properties()) {
      if (property.type() == changed.type()) property.set_value(changed.value());
    }
  }
  return {old_level, level()};
}

void PlayerDataManager::InitCityConfigs() {
  auto& configs = state_->city_configs.emplace();
  for (const auto level : AllRows<row::CityLevel>()) {
    if (level->Race == UAppliaction::S().MyRaceType) configs.emplace(level->Level, level);
  }
}

Ptr<const row::CityLevel> PlayerDataManager::GetCityLevelConfig(int32_t level) {
  if (!state_->city_configs) InitCityConfigs();
  const auto config = ValueAt(*state_->city_configs, level);
  if (!config) {
    Debuger::LogWaringFormat("No CityLevel Config: Race: {0};  Level: {1}", proto::NameOf(UAppliaction::S().MyRaceType),
                             level);
  }
  return config;
}

Ptr<const row::CityLevel> PlayerDataManager::GetNextCityLevelConfig(int32_t level) {
  if (!state_->city_configs) InitCityConfigs();
  const auto& configs = *state_->city_configs;
  if (!configs.empty() && level >= configs.rbegin()->first) return nullptr;
  return GetCityLevelConfig(level + 1);
}

}  // namespace game
