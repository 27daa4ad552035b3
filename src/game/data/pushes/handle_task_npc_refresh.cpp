/*
 * Places and removes the NPCs named in a push, and keeps back what cannot be done at once. An NPC
 * of another map is kept under its zone, and a removal that finds no view is kept by id.
 * RefreshOutGateNpc later works through what was kept for the map it is given. Both entry points
 * share one global record, which each push empties before filling it again.
 */
#include "game/data/pushes/handle_task_npc_refresh.h"

#include <map>

#include "game/castle/gates/castle_gate.h"
#include "game/castle/gates/castle_gate_simulater.h"
#include "game/castle/gates/out_land_gate.h"
#include "game/castle/views/castle_perception_view.h"
#include "game/castle/views/characters/npc_spawn.h"
#include "game/castle/views/characters/npc_view.h"
#include "game/commission/windows/world/ui_explore_mode.h"
#include "game/config/rows.h"
#include "game/config/tables/rows/combat_rows.h"
#include "game/core/app/u_appliaction.h"
#include "game/social/roam/cruise_mgr.h"

namespace game {
namespace {

// While the player is visiting, SpawnNpcOrKeep drops every NPC but the one with this id, and does
// not keep the others for later.
constexpr int64_t kNpcSeenByVisitors = 9;

struct WaitingNpcs {
  // By map; 0 is the castle.
  std::map<int32_t, std::vector<proto::NpcSpawnInfo>> cacheNpcSpawns;
  std::vector<int32_t> cacheRemoveSpawns;
};

template <class Gate>
void SpawnNpcIn(const proto::NpcSpawnInfo& npc) {
  const auto gate = UAppliaction::Get<Gate>();
  if (!gate || !CastleGateSimulater::Current()) return;
  NpcSpawn spawn(static_cast<int32_t>(npc.id()));
  spawn.SetSpawnId(npc.spawn_id());
  spawn.SetSpawnData(gate->spawnData);
  spawn.Spawn(UAppliaction::S());
}

void SpawnNpcOrKeep(const proto::NpcSpawnInfo& npc) {
  if (CruiseMgr::S().InVisiting() && npc.id() != kNpcSeenByVisitors) return;
  const auto place = FindRow<row::NpcSpawn>(npc.spawn_id());
  if (!place) return;
  // An NPC of zone 2 that arrives while the player is in scene 0 goes to list 2 and waits for
  // RefreshOutGateNpc(2).
  if (place->Zone != UAppliaction::S().SceneID())
    return Global<WaitingNpcs>().cacheNpcSpawns[place->Zone].push_back(npc);
  place->Zone == 0 ? SpawnNpcIn<CastleGate>(npc) : SpawnNpcIn<OutLandGate>(npc);
}

bool TryToRemoveNpc(int32_t id) {
  const auto has_id = [id](const NPCView& view) { return view.npcBase && view.npcBase->ID == id; };
  // False means that nothing was removed, which tells DoTask to keep the id for later.
  if (!CastleGateSimulater::Current() || !CastlePerceptionView::S().FindOne<NPCView>(has_id)) return false;
  NpcClean(id).UnSpawn();
  return true;
}

SERVER_TASK(Handle_Task_NpcRefresh);

}  // namespace

void Handle_Task_NpcRefresh::DoTask(const proto::Task_NpcRefresh& task) {
  WaitingNpcs& waiting = Global<WaitingNpcs>();
  // Must come before the loops, which fill the record again. Whatever an earlier push left waiting
  // is given up here.
  waiting = {};
  for (const auto& npc : task.spawn_npces()) SpawnNpcOrKeep(npc);
  for (const int32_t id : task.remove_npc_id()) {
    if (!TryToRemoveNpc(id)) waiting.cacheRemoveSpawns.push_back(id);
  }
  UIExploreMode::UpdateAllNPCState();
}

void Handle_Task_NpcRefresh::RefreshOutGateNpc(int32_t map_id) {
  WaitingNpcs& waiting = Global<WaitingNpcs>();
  // The lists are read but not emptied, so they hold until the next push. A map for which nothing
  // waits simply yields an empty list.
  for (const auto& npc : waiting.cacheNpcSpawns[map_id]) SpawnNpcIn<OutLandGate>(npc);
  for (const int32_t id : waiting.cacheRemoveSpawns) TryToRemoveNpc(id);
  UIExploreMode::UpdateAllNPCState();
}

}  // namespace game
