// What follows a castle's loading. Until then the client has nowhere to show areas and mountains, and drops them.
#include "game/config/tables/rows/city_rows.h"
#include "game/config/tables/rows/system_rows.h"
#include "server/rule.h"
#include "server/rules/conditions.h"
#include "server/rules/world/exploration.h"

namespace server {
namespace {

void PushMountains(Context& context) {
  proto::Task_UpdateUnlockMineralMountain push;
  push.set_is_login_event(true);
  for (const auto& mountain : context.tables.GetConfigs<row::MineralMountain>()) {
    if (AreMet(context, mountain->UnlockConditions)) push.add_mineral_mountain_id(mountain->ID);
  }
  context.Push(push);
}

void ShowTheLand(Context& context, const proto::C2S_CastleInitComplete&, proto::S2C_CastleInitComplete&) {
  PushAllAreas(context);
  PushMountains(context);
}
RULE(ShowTheLand);

}  // namespace
}  // namespace server
