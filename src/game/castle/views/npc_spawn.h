#pragma once

#include "game/core/prelude.h"

namespace game {

class SpawnData;

// Places a townsperson on the current map, unless that one is there already.
class NpcSpawn {
 public:
  explicit NpcSpawn(int32_t npc_id);
  void SetSpawnId(int32_t spawn_id);
  void SetSpawnData(Ref<SpawnData> data);
  void Spawn(Object& host);
};

// Takes a townsperson away.
class NpcClean {
 public:
  explicit NpcClean(int32_t npc_id);
  void UnSpawn();
};

}  // namespace game
