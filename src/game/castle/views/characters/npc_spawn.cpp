/*
 * Puts a townsperson on the shown map, or takes it away, by its NPC id. NpcSpawn is filled by
 * chained setters and then acts once in Spawn, which finds the simulation of the zone, works out a
 * place from either a spawn point or a grid cell, and creates the NPC there. SetSpawnId overwrites
 * the spawn type, grid point and zone with those of its row, so setters meant to override the row
 * must come after it.
 */
#include "game/castle/views/characters/npc_spawn.h"

#include "game/castle/gates/castle_gate.h"
#include "game/castle/gates/castle_gate_simulater.h"
#include "game/castle/gates/out_land_gate.h"
#include "game/castle/grid/spawn_data.h"
#include "game/castle/grid/valid_grid_calculator.h"
#include "game/config/rows.h"
#include "game/config/tables/rows/combat_rows.h"
#include "game/core/app/u_appliaction.h"
#include "game/core/ext/conversions.h"
#include "game/core/log/debuger.h"
#include "game/sim/castle_perception.h"
#include "game/sim/elements/character.h"

namespace game {
namespace {

struct Placement {
  Vec3 position;
  Quat rotation;
};

// The simulation of the zone, while its map is the one shown.
Ref<CastleGateSimulater> SimulaterOf(int32_t zone) {
  // Zone 0 needs the castle's gate and takes the simulater from it; other zones take the current
  // simulater, and only while there is an OutLandGate. Null tells Spawn that there is no map to
  // stand on.
  if (zone == 0) {
    const Ref<CastleGate> castle = UAppliaction::Get<CastleGate>();
    return castle ? Ref<CastleGateSimulater>(castle->Simulater.get()) : nullptr;
  }
  return UAppliaction::Get<OutLandGate>() ? CastleGateSimulater::Current() : nullptr;
}

}  // namespace

NpcSpawn& NpcSpawn::SetSpawnId(int32_t spawn_id) {
  spawnId = spawn_id;
  spawnConfig = FindRow<row::NpcSpawn>(spawn_id);
  // Starts out true, so an NPC placed by setters alone, without a row, can still spawn; only a
  // failed lookup here blocks it.
  has_place_ = bool(spawnConfig);
  if (!spawnConfig) return Debuger::LogErrorFormat("No found {0} in npcspawn", spawn_id), *this;
  eSpawnType = spawnConfig->Type == 0 ? ESpawnType::SpawnById : ESpawnType::SpawnByGrid;
  gridx = spawnConfig->X;
  gridy = spawnConfig->Z;
  zone = spawnConfig->Zone;
  return *this;
}

// Reads zone as well as the grid point, so both must be set before the call.
Vec3 NpcSpawn::GetGridPos() const {
  ValidGridCalculator calculator;
  calculator.SetZone(zone);
  return calculator.Calculate(gridx, gridy);
}

void NpcSpawn::Spawn(Object&) {
  if (!has_place_) return;
  const Ref<CastleGateSimulater> simulater = SimulaterOf(zone);
  if (!simulater) return Debuger::LogErrorFormat("npc {0} of zone {1} has no map to stand on", npcId, zone);
  sim::CastlePerception& per = simulater->Per();
  const auto is_this = [&](const sim::NPC& npc) { return npc.NpcId == npcId; };
  // Keeps one NPC per id: a repeated Spawn ends here and does not move the one that stands there.
  if (!per.CastleState().Find<sim::NPC>(is_this).empty()) return;

  // The place is settled before anything is created, so a missing spawn point leaves no NPC behind
  // in the simulation.
  Placement place;
  if (eSpawnType == ESpawnType::SpawnByGrid) {
    place = {GetGridPos(), AngleAxis(spawnConfig ? spawnConfig->Rotation : 0, kUp)};
  } else {
    // Without a row the map index is not known, and kAnyParam is asked for instead.
    const int32_t index = spawnConfig ? spawnConfig->MapIndex : SpawnElement::kAnyParam;
    const Ptr<const SpawnElement> point =
        spawnData ? spawnData->GetElementByTypeAndParam(SpawnType::eNPC, index) : nullptr;
    if (!point) return Debuger::LogErrorFormat("npc SpawnData missing map index:={0}", index);
    place = {point->position, point->rotation};
  }

  const Shared<sim::NPC> npc = per.CreateNPC(npcId);
  if (!npc || !npc->View()) return;
  npc->View()->SetPosition(ToUVector3(place.position));
  npc->View()->SetRotation(ToUQuaternion(place.rotation));
  // The simulation's own record of the birthplace gets the same values as the view, since the
  // view's transform alone would not tell it.
  npc->BronPosition = ToUVector3(place.position);
  npc->BronRotation = ToUQuaternion(place.rotation);
}

// Looks only in the current simulation, whatever its zone; an NPC that is not there is passed over
// silently.
void NpcClean::UnSpawn() {
  const Ref<CastleGateSimulater> simulater = CastleGateSimulater::Current();
  if (!simulater) return;
  const auto is_this = [&](const sim::NPC& npc) { return npc.NpcId == npcId; };
  const auto found = simulater->Per().CastleState().Find<sim::NPC>(is_this);
  if (!found.empty()) sim::GObject::Destory(*found.front());
}

}  // namespace game
