// The pushes that lay the land round a castle out.
#include "game/castle/gates/castle_gate_simulater.h"
#include "game/castle/gates/scene_gate.h"
#include "game/core/app/u_appliaction.h"
#include "game/data/player_data_manager.h"
#include "game/net/push_handler.h"

namespace game {
namespace {

class Handle_Task_SceneAreaInfo : public TaskHandler<proto::Task_SceneAreaInfo> {
  void DoTask(const proto::Task_SceneAreaInfo& task) override {
    // The store comes first because UpdateSecenArea plans the fog from the stored areas and not
    // from its argument; in the reverse order the fog would still show the old state.
    PlayerDataManager::S().UpdateSceneAreaInfo(task.scene_area_info());
    if (const Ref<SceneGate> gate = UAppliaction::Get<SceneGate>()) {
      gate->UpdateSecenArea(std::vector(task.scene_area_info().begin(), task.scene_area_info().end()));
    }
  }
};
SERVER_TASK(Handle_Task_SceneAreaInfo);

class Handle_Task_UpdateUnlockMineralMountain : public TaskHandler<proto::Task_UpdateUnlockMineralMountain> {
  void DoTask(const proto::Task_UpdateUnlockMineralMountain& task) override {
    const std::vector ids(task.mineral_mountain_id().begin(), task.mineral_mountain_id().end());
    PlayerDataManager::S().UpdateMineralMountains(ids);
    const Ref<SceneGate> gate = UAppliaction::Get<SceneGate>();
    // Simulater is null until the scene has loaded. Ids that arrive before then aren't lost: they
    // are in the store already, and OutLandGate::InitState reads them from there when it fills the
    // map.
    if (gate && gate->Simulater) StartCoroutine(*gate, gate->Simulater->DelayFreshMineralMountain(ids));
  }
};
SERVER_TASK(Handle_Task_UpdateUnlockMineralMountain);

}  // namespace
}  // namespace game
