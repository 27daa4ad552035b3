// The store's production lines.
#include "engine/platform/preferences.h"
#include "game/config/rows.h"
#include "game/core/log/debuger.h"
#include "game/data/models/building_info_data.h"
#include "game/data/recent/recent_kinds.h"
#include "game/data/recent/recent_manager.h"
#include "game/data/store/state.h"
#include "game/net/call.h"

namespace game {
namespace {

using LineRecords = Records<proto::BuildingProductionInfo>;

// Writes one entry to the activity log if any line has another state or item. `lines` is not empty.
void LogLineChange(const BuildingInfoData& building, const LineRecords& lines) {
  // Runs over the lines the building holds now, so it must be called before they are updated. A
  // new line whose index the building lacks is not compared.
  for (const auto& [index, old] : building.ProductionList()) {
    const auto line = std::find_if(lines.begin(), lines.end(), [&](const auto& each) { return each.index() == index; });
    if (line == lines.end()) continue;
    if (line->building_producter_status() != old.building_producter_status() || line->item_id() != old.item_id()) {
      // Returning here limits a call to one entry, however many lines differ. The adventurer named
      // is that of the first new line, whichever line differed.
      return RecentManager::S().AddRecent(MakeShared<RecentWorking>(lines[0].risker_id(), building.ID()));
    }
  }
}

}  // namespace

void PlayerDataManager::QueryBuildingProduct() {
  Call(proto::C2S_QueryProductList(), [](const proto::S2C_QueryProductList& reply) {
    if (!IsOk(reply.code())) return;
    for (const auto& line : reply.building_production_infos()) {
      // An unknown building costs only its own line: it is logged, and the loop goes on with the
      // others.
      if (const auto building = S().GetBuildingById(line.building_id())) {
        building->UpdateProduct(line);
      } else {
        Debuger::LogErrorFormat("No found ID:{0}", line.building_id());
      }
    }
  });
}

// Each line looks up its own building, so a list may span several, but only the building of the
// first line is compared for the log. True means that the list had lines, not that their buildings
// were found.
bool PlayerDataManager::UpdateBuildingProduceInfo(const LineRecords& lines) {
  if (lines.empty()) return false;
  if (const auto first = GetBuildingById(lines[0].building_id())) LogLineChange(*first, lines);
  for (const auto& line : lines) UpdateBuildingEquipMake(line);
  return true;
}

bool PlayerDataManager::AddBuildingProduceInfo(int64_t building_id, const LineRecords& lines, bool log_changes) {
  const auto building = GetBuildingById(building_id);
  if (!building || lines.empty()) return false;
  // The comparison needs the old lines, which `SetProduceList` is about to replace.
  if (log_changes) LogLineChange(*building, lines);
  building->SetProduceList(lines);
  return true;
}

bool PlayerDataManager::UpdateBuildingEquipMake(const proto::BuildingProductionInfo& line) {
  const auto building = GetBuildingById(line.building_id());
  if (building) building->UpdateProduct(line);
  return bool(building);
}

// Returns copies, which later updates of the building do not touch. An unknown building gives an
// empty list, just as one without lines does.
std::vector<proto::BuildingProductionInfo> PlayerDataManager::GetBuildingProduceInfoByBuildingUnioId(
    int64_t building_id) const {
  const auto building = GetBuildingById(building_id);
  if (!building) return {};
  return ValuesOf(building->ProductionList());
}

void PlayerDataManager::RecordUnlockProduct(int32_t new_level, int32_t old_level) {
  for (const auto recipe : AllRows<row::RecipeItem>()) {
    // Takes the levels above the old one up to and including the new one: a rise from 3 to 5
    // covers recipes of levels 4 and 5.
    if (recipe->CityLevel <= old_level || recipe->CityLevel > new_level) continue;
    // A building's first recipes come with the building, and are no news of their own.
    const auto earlier = FindRow<row::RecipeItem>(
        [&](const auto& each) { return each.BuildingID == recipe->BuildingID && each.CityLevel < recipe->CityLevel; });
    // With recipes of one building at levels 2 and 4, the rise to 4 sets a flag, as 2 is earlier,
    // and the rise to 2 sets none. Several recipes that share the lowest level are all passed
    // over.
    if (earlier) Preferences::SetInt("RecipeItem_" + std::to_string(recipe->ID), 1);
  }
}

}  // namespace game
