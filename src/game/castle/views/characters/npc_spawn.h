#pragma once

#include "game/config/tables/rows/rows_fwd.h"
#include "game/core/prelude.h"

namespace game {

class SpawnData;

enum class ESpawnType { SpawnById, SpawnByGrid };

// Places a townsperson on the current map, unless that one is there already.
class NpcSpawn {
 public:
  explicit NpcSpawn(int32_t npc_id) : npcId(npc_id) {}
  // A place that has no row is logged, and spawns nothing.
  NpcSpawn& SetSpawnId(int32_t spawn_id);
  NpcSpawn& SetSpawnData(Ref<SpawnData> data) { return spawnData = std::move(data), *this; }
  NpcSpawn& SetGridPoint(int32_t x, int32_t y) { return gridx = x, gridy = y, *this; }
  NpcSpawn& SetZone(int32_t value) { return zone = value, *this; }
  NpcSpawn& SetSpawnType(ESpawnType type) { return eSpawnType = type, *this; }
  // Nothing happens for one that is there, on a map that is not shown, or in a place that is not known.
  void Spawn(Object& host);
  // The nearest free cell round the grid point.
  Vec3 GetGridPos() const;

  int32_t spawnId = 0;
  int32_t npcId;
  Ref<SpawnData> spawnData;
  ESpawnType eSpawnType = ESpawnType::SpawnById;
  Ptr<const row::NpcSpawn> spawnConfig;
  int32_t gridx = 0, gridy = 0;
  // 0 for the castle.
  int32_t zone = 0;

 private:
  bool has_place_ = true;
};

// Takes a townsperson away.
class NpcClean {
 public:
  explicit NpcClean(int32_t npc_id) : npcId(npc_id) {}
  void UnSpawn();

  int32_t npcId;
};

}  // namespace game
