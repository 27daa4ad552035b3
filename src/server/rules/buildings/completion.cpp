// Work on a building ends only when the player comes to see it done, once its time is up.
#include "game/config/tables/rows/building_rows.h"
#include "game/config/tables/rows/constant_rows.h"
#include "server/rules/buildings/buildings.h"
#include "server/rules/buildings/upgrades.h"
#include "server/rules/economy/goods.h"

namespace server {
namespace {

// The building has had its level since it was placed, so only the status changes here, and the
// experience of that level is paid out.
void CompleteConstruction(Context& context, proto::BuildingInfo& building) {
  building.set_status(proto::DEFAULT);
  const auto level = context.tables.GetConfigByID<row::BuildingLevel>(building.building_level_id());
  if (level && level->AddExp > 0) Reward(context, {{context.tables.Constants()->ItemID_CityExp, level->AddExp}});
  PushBuilding(context, building);
}

void CompleteBuilding(Context& context, const proto::C2S_CompleteBuilding& request, proto::S2C_CompleteBuilding&) {
  // An id listed twice is refused the second time, because completing it has already set the
  // status to DEFAULT.
  for (const int64_t id : request.building_ids()) {
    proto::BuildingInfo& building = BuildingById(context, id);
    Require(building.status() == proto::CREATE || building.status() == proto::UP, kBuildingBusy);
    // FinishBuilding sets end_time to the current time, so equality must pass for a building
    // finished early to be completed at once.
    Require(building.end_time() <= context.now, kBuildingBusy);
    if (building.status() == proto::UP) {
      CompleteUpgrade(context, building);
    } else {
      CompleteConstruction(context, building);
    }
  }
}
RULE(CompleteBuilding);

}  // namespace
}  // namespace server
