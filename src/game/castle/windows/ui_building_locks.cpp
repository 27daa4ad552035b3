// Why the build menu refuses a building.
#include "game/castle/windows/ui_building.h"
#include "game/config/rules/config_mgr_help.h"
#include "game/config/tables/rows/building_rows.h"
#include "game/core/app/u_appliaction.h"
#include "game/data/player_data_manager.h"

namespace game {

std::string UIBuilding::GetBuildingUnLockReason(const row::BuildingData& config, const row::BuildingLevel& level,
                                                int32_t& unlock_order) {
  UAppliaction& root = UAppliaction::S();
  int32_t city_level = PlayerDataManager::S().RoleLevel();

  // Set ahead of the checks so that both early returns leave the building marked as locked; once
  // the count is known it becomes kBuildable or kAtLimit.
  unlock_order = kLocked;
  const int32_t first_level = ConfigMgrHelp::BuildingLevelMinCityLevel(level.ID);
  if (city_level < first_level) return root.FormatWord("UI_BUILDING_LOCK_BUILDING", first_level);
  if (std::string tip; !ConfigMgrHelp::TryGetCondition(level.LevelUpCondition, tip)) return tip;

  const int32_t built = PlayerDataManager::S().BuildingHaveNumber(config.ID);
  // When the limit is reached, the loop below raises city_level until a level allows more than is
  // built. With 2 built at level 5 and a third allowed from level 7, it stops at 7 and the message
  // gets 7 and 1.
  int32_t allowed = ConfigMgrHelp::BuildingCanNumber(config.ID, city_level);
  unlock_order = built < allowed ? kBuildable : kAtLimit;
  if (built < allowed) return {};
  while (allowed <= built) allowed = ConfigMgrHelp::BuildingCanNumber(config.ID, ++city_level);
  if (allowed >= ConfigMgrHelp::Max_Building) return root.Item("UI_BUILDING_LOCK_MAX_NUM");
  return root.FormatWord("UI_BUILDING_LOCK_MAX_ADD", city_level, allowed - built);
}

}  // namespace game
