// What follows a castle's loading. Until then the client has nowhere to show areas and mountains, and drops them.
#include "game/config/tables/rows/city_rows.h"
#include "game/config/tables/rows/system_rows.h"
#include "server/rule.h"
#include "server/rules/conditions.h"

namespace server {
namespace {

// No commission is fought over an area, so neither state of its barriers shows a level point.
void PushAreas(Context& context) {
  proto::Task_SceneAreaInfo push;
  for (const auto& config : context.tables.GetConfigs<row::SceneArea>()) {
    const bool is_open = IsMet(context, config->UnlockCondition);
    proto::SceneAreaInfo& area = *push.add_scene_area_info();
    area.set_id(config->ID);
    area.set_config_id(config->ID);
    area.set_area_status(is_open ? proto::AS_OPEN : proto::AS_LOCK);
    for (const int32_t level : config->Levels) {
      proto::BarrierPointInfo& barrier = *area.add_barriers();
      barrier.set_id(level);
      barrier.set_spwan_id(level);
      barrier.set_area_status(is_open ? proto::AS_OPEN : proto::AS_UNLOCK);
    }
  }
  context.Push(push);
}

void PushMountains(Context& context) {
  proto::Task_UpdateUnlockMineralMountain push;
  push.set_is_login_event(true);
  for (const auto& mountain : context.tables.GetConfigs<row::MineralMountain>()) {
    if (AreMet(context, mountain->UnlockConditions)) push.add_mineral_mountain_id(mountain->ID);
  }
  context.Push(push);
}

void ShowTheLand(Context& context, const proto::C2S_CastleInitComplete&, proto::S2C_CastleInitComplete&) {
  PushAreas(context);
  PushMountains(context);
}
RULE(ShowTheLand);

}  // namespace
}  // namespace server
