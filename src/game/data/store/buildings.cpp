// The store's buildings and regions.
#include "game/castle/gates/castle_gate.h"
#include "game/castle/grid/castle_grid_manager.h"
#include "game/config/rows.h"
#include "game/config/tables/rows/city_rows.h"
#include "game/core/app/u_appliaction.h"
#include "game/core/log/debuger.h"
#include "game/data/models/building_info_data.h"
#include "game/data/models/regin_info_data.h"
#include "game/data/models/risker_info_data.h"
#include "game/data/store/state.h"

namespace game {
namespace {

// The kind of building that `bft_house_count` counts.
constexpr int32_t kCountedHouseKind = 3;

bool IsInCastle() { return bool(UAppliaction::Get<CastleGate>()); }

// Neither offered nor unlocked. A region that the store does not know counts as not closed, so
// callers may use the pointer once this holds.
bool IsClosed(const Shared<ReginInfoData>& region) {
  return region && region->blockInfo.block_status() == proto::BS_None;
}

// Moves a region one step, from closed to ready for unlocking. Callers pass closed regions only,
// or an unlocked one would be set back.
void OfferIfConditionHolds(ReginInfoData& region) {
  if (CastleGate::CheckCastleRegionCondition(region.blockInfo.config_id(), false)) {
    region.blockInfo.set_block_status(proto::BS_CAN_UNLOCK);
  }
}

// The closed regions that border on the unlocked ones or depend on them.
std::vector<Shared<ReginInfoData>> ClosedRegionsAfter(const PlayerDataManager& store,
                                                      const std::vector<int32_t>& unlocked) {
  std::vector<Shared<ReginInfoData>> regions;
  for (const int32_t id : unlocked) {
    for (const int32_t neighbour : CastleGridManager::S().GetConnectReginIDs(id)) {
      // The grid can name a neighbour for which the store has no record; IsClosed filters it out.
      if (const auto region = store.GetReginInoDataByID(neighbour); IsClosed(region)) regions.push_back(region);
    }
  }
  // Dependence does not need a shared border: if region 4 was unlocked, a closed region with
  // DependBlock 4 is found here wherever it lies. One that also borders on region 4 is listed
  // twice, which merely repeats the same update.
  for (const int32_t id : CastleGridManager::S().GetReginIDs()) {
    const auto region = store.GetReginInoDataByID(id);
    if (IsClosed(region) && region->cfgInfo && Contains(unlocked, region->cfgInfo->DependBlock)) {
      regions.push_back(region);
    }
  }
  return regions;
}

}  // namespace

// Adds a building or brings a known one up to date, then tells the castle if it is open. Returns
// null when the record raises UnknownBuildingError; a new building is then not stored, since it is
// made before it is put in the map.
Shared<BuildingInfoData> PlayerDataManager::UpdateBuilding(const proto::BuildingInfo& info) {
  Shared<BuildingInfoData> building = GetBuildingById(info.id());
  std::optional<proto::BuildingInfo> previous;
  try {
    if (building) {
      // A copy, taken before the record is overwritten, so that the castle can compare old and
      // new. It stays empty for a new building.
      previous = building->Info();
      building->SetBuildingInfo(info);
    } else {
      building = MakeRecord<BuildingInfoData>(info);
      state_->buildings.emplace(info.id(), building);
      // Counted on arrival only; later updates of the same house take the other branch.
      if (info.config_id() == kCountedHouseKind) ++bft_house_count;
    }
  } catch (const UnknownBuildingError& error) {
    Debuger::LogError(error.what());
    return nullptr;
  }
  state_->builds_type.insert(info.config_id());
  if (IsInCastle()) CastleGate::UpdateBuilding(building, previous ? &*previous : nullptr);
  return building;
}

Shared<BuildingInfoData> PlayerDataManager::ApplyUpgrade(int64_t id, const proto::S2C_UpBuilding& reply) {
  const Shared<BuildingInfoData> building = GetBuildingById(id);
  if (!building) return nullptr;
  // Changes a copy, so the stored record still holds the old times and status when UpdateBuilding
  // saves it as the previous one.
  proto::BuildingInfo record = building->Info();
  record.set_start_time(reply.start_time());
  record.set_end_time(reply.end_time());
  record.set_status(reply.status());
  return UpdateBuilding(record);
}

void PlayerDataManager::UpdateBuildings(const Records<proto::BuildingInfo>& infos) {
  // An unknown building is logged and skipped inside the call, and the rest still go in.
  for (const auto& info : infos) UpdateBuilding(info);
}

bool PlayerDataManager::RemoveBuilding(int64_t id) { return state_->buildings.erase(id) > 0; }
const BuildingMap& PlayerDataManager::Buildings() const { return state_->buildings; }
const std::set<int32_t>& PlayerDataManager::BuildsType() const { return state_->builds_type; }
Shared<BuildingInfoData> PlayerDataManager::GetBuildingById(int64_t id) const { return ValueAt(Buildings(), id); }

int32_t PlayerDataManager::BuildingHaveNumber(int32_t config_id) const {
  return CountModels(Buildings(), [&](const auto& each) { return each.Config()->ID == config_id; });
}

BuildingList PlayerDataManager::GetBuildingsByConfigId(int32_t config_id) const {
  return ModelsWhere(Buildings(), [&](const auto& each) { return each.Config()->ID == config_id; });
}

Shared<BuildingInfoData> PlayerDataManager::GetBuildingByConfigId(int32_t config_id) const {
  return FirstModel(Buildings(), [&](const auto& each) { return each.Config()->ID == config_id; });
}

// Finds one with work in progress, being built or upgraded; a finished one has the status DEFAULT
// and does not match.
Shared<BuildingInfoData> PlayerDataManager::GetBuiltBuildingByConfigId(int32_t config_id) const {
  return FirstModel(Buildings(), [&](const auto& each) {
    const proto::BuildingStatus status = each.GetBuildingStatus();
    return each.Config()->ID == config_id && (status == proto::CREATE || status == proto::UP);
  });
}

Shared<BuildingInfoData> PlayerDataManager::GetBuildingByLevelID(int32_t level_id) const {
  return FirstModel(Buildings(), [&](const auto& each) { return each.LevelConfig()->ID == level_id; });
}

int32_t PlayerDataManager::HaveCompletedBuildNum(int32_t config_id) const {
  return CountModels(Buildings(), [&](const auto& each) {
    return each.Config()->ID == config_id && each.GetBuildingStatus() == proto::DEFAULT;
  });
}

// Matches the level's own row, so a building that has gone on to a higher level no longer counts
// towards this one.
bool PlayerDataManager::HaveCompletedBuildLevel(int32_t level_id, int32_t count) const {
  const auto is_finished_level = [&](const auto& each) {
    return each.LevelConfig()->ID == level_id && each.GetBuildingStatus() == proto::DEFAULT;
  };
  return CountModels(Buildings(), is_finished_level) >= count;
}

int32_t PlayerDataManager::GetBuildingCountByType(proto::BuildingFuncType type) const {
  return CountModels(Buildings(), [&](const auto& each) { return each.HaveFunc(type); });
}

int32_t PlayerDataManager::GetRoomCountByRace(proto::RaceType race) const {
  // The lead adventurer has a place of its own until it moves into a house, where it takes a bed as the others do.
  const Shared<RiskerInfoData> lead = GetLeadInfo();
  const bool lead_housed = lead && lead->Info().room_building_id() != 0;
  // With the lead unhoused and houses for 2 and 4, the player's own race has 7 places; once the
  // lead moves in, 6.
  int32_t rooms = race == UAppliaction::S().MyRaceType && !lead_housed ? 1 : 0;
  for (const auto& [id, building] : Buildings()) {
    const auto house = building->LevelFuns()->House;
    // A house under construction gives no beds yet, while one being upgraded keeps those of its
    // present level.
    if (house && house->Race == race && building->GetBuildingStatus() != proto::CREATE) {
      rooms += std::max(house->RoomProvide, 0);
    }
  }
  return rooms;
}

// The cost of going from cur_level to the next, which depends on how many buildings of the kind
// have already passed that step. Null if the config has no row for the step.
Ptr<const row::BuildingCost> PlayerDataManager::GetBuildingCost(int32_t building_id, int32_t cur_level,
                                                                bool from_time) const {
  const auto costs = FindRows<row::BuildingCost>(
      [&](const auto& each) { return each.BuildingID == building_id && each.BuildingLevel - 1 == cur_level; });
  if (costs.empty()) {
    Debuger::LogErrorFormat("No BuildingCost , BuildingID:{0}CurLevel{1}", building_id, cur_level);
    return nullptr;
  }
  const int32_t ahead = CountModels(
      Buildings(), [&](const auto& each) { return each.Config()->ID == building_id && each.Level() > cur_level; });
  // With two houses standing, a third to be placed is copy 3, from 2 + 1. With from_time at level
  // 0 the count is used as it is: if the third is already in the store at level 1, ahead is 3 and
  // so is the copy.
  const int32_t copy = cur_level == 0 && from_time ? ahead : ahead + 1;
  const auto copy_of = [](Ptr<const row::BuildingCost> cost) { return cost->BuildingNum; };
  const auto exact = std::ranges::find(costs, copy, copy_of);
  // A copy number without a row of its own takes the row with the highest BuildingNum. The list is
  // known not to be empty here.
  return exact != costs.end() ? *exact : *std::ranges::max_element(costs, {}, copy_of);
}

Shared<ReginInfoData> PlayerDataManager::UpdateRegion(const proto::BlockInfo& info) {
  Shared<ReginInfoData> region = GetReginInoDataByID(info.config_id());
  if (region) {
    // Updated in place, so those who hold the region see the new state.
    region->SetReginInfo(info);
  } else {
    region = state_->regions[info.config_id()] = MakeShared<ReginInfoData>(info);
  }
  if (IsInCastle()) CastleGate::UpdateRegion(region);
  return region;
}

void PlayerDataManager::UpdateRegins(const Records<proto::BlockInfo>& infos) {
  std::vector<int32_t> unlocked;
  // The whole batch is stored before neighbours are examined, so a region unlocked later in the
  // same batch is not mistaken for a closed one.
  for (const auto& info : infos) {
    UpdateRegion(info);
    if (info.block_status() == proto::BS_UNLOCKED) unlocked.push_back(info.config_id());
  }
  // Away from the castle there is no grid; the next fill works the neighbours out.
  if (!IsInCastle()) return;
  const auto affected = ClosedRegionsAfter(*this, unlocked);
  // All statuses are settled before the first view is told, and the line is refreshed after both.
  for (const auto& region : affected) OfferIfConditionHolds(*region);
  for (const auto& region : affected) CastleGate::UpdateRegion(region);
  CastleGridManager::S().RefreshLine();
}

void PlayerDataManager::RefreshRegion() {
  if (!IsInCastle()) return;
  // Regins gives a new list of shared pointers, so a status set through it reaches the store's own
  // regions.
  for (const auto& region : Regins()) {
    if (IsClosed(region)) OfferIfConditionHolds(*region);
  }
  for (const auto& region : Regins()) CastleGate::RefreshRegionViewInfo(region);
}

std::vector<Shared<ReginInfoData>> PlayerDataManager::Regins() const { return ValuesOf(state_->regions); }

Shared<ReginInfoData> PlayerDataManager::GetReginInoDataByID(int64_t config_id) const {
  return ValueAt(state_->regions, config_id);
}

}  // namespace game
