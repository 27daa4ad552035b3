#pragma once

#include "game/config/tables/rows_fwd.h"
#include "game/core/app/u_gate.h"

namespace game {

class SpawnData;

// A map outside the castle.
class OutLandGate : public UGate {
 public:
  explicit OutLandGate(int32_t map_id);

  Ptr<const row::MapData> Config;
  std::function<void(OutLandGate&)> OnLoadCompleted;

  void JoinGate() override;
  void ExitGate() override;
  void Tick() override;
  void LookAtRisker(int64_t risker_id);
  Ref<SpawnData> spawnData;
};

}  // namespace game
