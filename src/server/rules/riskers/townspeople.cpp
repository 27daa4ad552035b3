// The townspeople stand in the castle as long as their conditions hold; the client is told of them when it has loaded.
#include "game/config/tables/rows/combat_rows.h"
#include "server/rule.h"
#include "server/rules/conditions.h"

namespace server {
namespace {

void ShowTownspeople(Context& context) {
  proto::Task_NpcRefresh push;
  for (const auto& placement : context.tables.GetConfigs<row::NpcSpawnCondition>()) {
    const bool is_there = AreMet(context, placement->Condition) &&
                          (placement->RemoveCondition.empty() || !AreMet(context, placement->RemoveCondition));
    if (!is_there) continue;
    proto::NpcSpawnInfo& npc = *push.add_spawn_npces();
    npc.set_id(placement->NPCID);
    npc.set_spawn_id(placement->SpawnID);
  }
  if (!push.spawn_npces().empty()) context.Push(push);
}
AFTER(proto::C2S_CastleInitComplete, ShowTownspeople);

}  // namespace
}  // namespace server
