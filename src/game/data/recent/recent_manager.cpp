/*
 * Routes each event entry to the logs of those it concerns. AddRecent hands it to its adventurer
 * first and then to AddBuildingRecent, which keeps just the kinds that buildings list and looks
 * the building up by the entry's id. An adventurer or building that the store does not know is
 * passed over silently, for adding and loading alike.
 */
#include "game/data/recent/recent_manager.h"

#include "game/data/models/building_info_data.h"
#include "game/data/models/risker_info_data.h"
#include "game/data/player_data_manager.h"

namespace game {

void RecentManager::AddRecent(const Shared<BaseRecent>& entry) {
  if (const auto risker = entry->RiskerData()) risker->AddRecent(entry);
  AddBuildingRecent(entry);
}

void RecentManager::AddBuildingRecent(const Shared<BaseRecent>& entry) {
  if (!ContainsBuildingRecent(entry->Type())) return;
  if (const auto building = PlayerDataManager::S().GetBuildingById(entry->BuildingId())) building->AddRecent(entry);
}

bool RecentManager::ContainsBuildingRecent(RecentType type) {
  using proto::Recent;
  // A kind missing here still reaches the adventurer's log. BackHome, being listed, goes to both.
  constexpr RecentType kInBuildings[] = {
      Recent::EatFull,      Recent::EatNormal,           Recent::EatBad,         Recent::EatFail,
      Recent::BackHome,     Recent::LeaveHome,           Recent::CreateBuilding, Recent::UpgradeBuilding,
      Recent::WorkBuilding, Recent::BeatDownHelped,      Recent::RepairEquip,    Recent::RepairFail,
      Recent::RiskerLive,   Recent::RiskerEntertainment, Recent::DragInProduct,  Recent::SpeedProduct,
  };
  return std::ranges::count(kInBuildings, type) > 0;
}

void RecentManager::LoadRiskerRecent(int64_t risker_id) {
  if (const auto risker = PlayerDataManager::S().GetRiskerInfoById(risker_id)) risker->LoadRecent();
}

void RecentManager::LoadBuildingRecent(int64_t building_id) {
  if (const auto building = PlayerDataManager::S().GetBuildingById(building_id)) building->LoadRecent();
}

}  // namespace game
