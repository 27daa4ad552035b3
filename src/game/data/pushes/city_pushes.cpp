// News of buildings, land and production.
#include "game/castle/buildings/building_mgr.h"
#include "game/castle/gates/castle_gate.h"
#include "game/castle/gates/castle_gate_simulater.h"
#include "game/castle/main_screen/ui_castle.h"
#include "game/castle/views/castle_perception_view.h"
#include "game/castle/views/castle_region_view.h"
#include "game/config/rules/system_open_manager.h"
#include "game/config/tables/rows/city_rows.h"
#include "game/core/log/debuger.h"
#include "game/data/pushes/pushes.h"
#include "game/env/time_of_day/tod_manager.h"
#include "game/ui/uui_manager.h"
#include "game/ui/windows/uui_func_unlock.h"

namespace game {

void FireCastleEvent(CastleGateEvent event, const CastleGateEventArgs& args) {
  if (const auto castle = UAppliaction::Get<CastleGate>()) castle->FireEvent(event, args);
}

namespace {

class Handle_Task_BuildingInfo : public TaskHandler<proto::Task_BuildingInfo> {
  void DoTask(const proto::Task_BuildingInfo& task) override {
    // The store goes first, so whoever listens for BuildingInfosChange already reads the new
    // buildings.
    PlayerDataManager::S().UpdateBuildings(task.building_infos());
    if (UAppliaction::Get<CastleGate>()) CastleGate::RefreshBuild(ToVector(task.building_infos()));
    FireCastleEvent(CastleGateEvent::BuildingInfosChange);
  }
};
SERVER_TASK(Handle_Task_BuildingInfo);

class Handle_Task_BuildingProductionInfo : public TaskHandler<proto::Task_BuildingProductionInfo> {
  void DoTask(const proto::Task_BuildingProductionInfo& task) override {
    PlayerDataManager::S().UpdateBuildingProduceInfo(task.building_production_infos());
  }
};
SERVER_TASK(Handle_Task_BuildingProductionInfo);

class Handle_Task_ProductionItem : public TaskHandler<proto::Task_ProductionItem> {
  void DoTask(const proto::Task_ProductionItem& task) override {
    // The pushed list takes the place of the old one; nothing is merged.
    PlayerDataManager::S().ProductionRecordList = ToVector(task.production_item());
  }
};
SERVER_TASK(Handle_Task_ProductionItem);

class Handle_Task_UpdateFreeGoods : public TaskHandler<proto::Task_UpdateFreeGoods> {
  void DoTask(const proto::Task_UpdateFreeGoods& task) override {
    BuildingMgr::S().UpdateFreeBuildings(task.builds());
    // The free buildings are updated whatever way they came. Only those given as a reward go on to
    // be recorded and to raise the two tips on the castle screen.
    if (task.receive_way() != proto::RW_Reward) return;
    std::vector<int32_t> rewards;
    for (const auto& build : task.builds()) {
      rewards.push_back(build.config_id());
      Debuger::LogFormat("RW_Reward:{0}", build.config_id());
    }
    PlayerDataManager::S().RecognizerBuilding(rewards);
    if (const auto screen = UUIManager::S().GetUIWindow<UICastle>()) {
      screen->ShowRedCountTips();
      screen->ShowNewBuildingTip();
    }
  }
};
SERVER_TASK(Handle_Task_UpdateFreeGoods);

class Handle_Task_BlockInfo : public TaskHandler<proto::Task_BlockInfoMessage> {
  void DoTask(const proto::Task_BlockInfoMessage& task) override {
    PlayerDataManager::S().UpdateRegins(task.block_info());
    UUIManager::S().UpdateUIData();
  }
};
SERVER_TASK(Handle_Task_BlockInfo);

class Handle_Task_SceneAreaInfo : public TaskHandler<proto::Task_SceneAreaInfo> {
  void DoTask(const proto::Task_SceneAreaInfo& task) override {
    PlayerDataManager::S().UpdateSceneAreaInfo(task.scene_area_info());
    if (const auto gate = UAppliaction::Get<SceneGate>()) gate->UpdateSecenArea(ToVector(task.scene_area_info()));
  }
};
SERVER_TASK(Handle_Task_SceneAreaInfo);

// Order matters here. The window and the notices come first, while the store does not yet hold the
// pushed ids, then the store is updated, then the scene. At login the player is shown nothing, as
// the push merely restores what was unlocked earlier.
class Handle_Task_UpdateUnlockMineralMountain : public TaskHandler<proto::Task_UpdateUnlockMineralMountain> {
  void DoTask(const proto::Task_UpdateUnlockMineralMountain& task) override {
    const std::vector<int32_t> ids = ToVector(task.mineral_mountain_id());
    if (!task.is_login_event()) {
      PresentNewMountains(ids);
      AnnounceOutput(ids);
    }
    PlayerDataManager::S().UpdateMineralMountains(ids);
    const auto gate = UAppliaction::Get<SceneGate>();
    // The refresh runs as a coroutine on the gate, so both the gate and its simulation have to be
    // there before it starts.
    if (gate && gate->Simulater) StartCoroutine(*gate, gate->Simulater->DelayFreshMineralMountain(ids));
  }

  // Takes its own copy of the ids because it strikes out entries, while the caller still needs the
  // full list for the output notices, the store and the scene.
  static void PresentNewMountains(std::vector<int32_t> ids) {
    constexpr float kPauseSeconds = 0.5f;
    // IsUnlockNewMineral has to be asked before UpdateMineralMountains has taken in these ids. If
    // nothing is left, neither the window nor the pause before other notices is started.
    std::erase_if(ids, [](int32_t id) { return id < 1 || !PlayerDataManager::S().IsUnlockNewMineral(id); });
    if (ids.empty()) return;
    // The ids are captured by value: the window opens asynchronously and may be filled after this
    // function has returned and its list is gone.
    const auto fill = [ids](UUIFuncUnlock& window) {
      for (const int32_t id : ids) window.SetMineralData(id);
    };
    UUIManager::S().BlockNotifyWindows(kPauseSeconds, true);
    UUIManager::S().ShowWindowsAsync<UUIFuncUnlock>(fill,
                                                    {.WType = WindowType::Notify, .AutoClose = true, .Masked = true});
  }

  static void AnnounceOutput(const std::vector<int32_t>& ids) {
    // Keyed by the address of the row, so a point that several mountains share is summed into one
    // notice. Two mountains that both yield a row with a ProduceSpeed of 5 give a single notice of
    // 10. The ordered map keeps the notices in the order in which the points were first met.
    tsl::ordered_map<const row::MineralPoint*, int64_t> output;
    for (const int32_t id : ids) {
      if (id < 1) continue;
      for (const auto point : PlayerDataManager::S().GetMineralOutput(id)) output[&*point] += point->ProduceSpeed;
    }
    for (const auto& [point, sum] : output)
      NotifyWord("UI_Collect_ProduceAdd", UAppliaction::S().Item(point->Name), sum);
  }
};
SERVER_TASK(Handle_Task_UpdateUnlockMineralMountain);

class Handle_Task_OpenFunList : public TaskHandler<proto::Task_OpenFunList> {
  void DoTask(const proto::Task_OpenFunList& task) override {
    SystemOpenManager& features = SystemOpenManager::S();
    // The list is set before anything else, since both the GM opening and the UnlockBlock question
    // below work on it.
    features.InitSystemOpenList(ToVector(task.config_id()));
    if (task.is_gm_open()) {
      Debuger::Log("GM Open System");
      features.GMSystemOpen();
    }
    // Without a running castle simulation there are no regions to switch, so only the list of
    // features is updated.
    if (!CastleGateSimulater::Current()) return;
    // Asked once for all regions, and only after the new list and a possible GM opening are in
    // place.
    const bool can_unlock = features.IsSystemOpenByName("UnlockBlock");
    CastlePerceptionView::S().Each<CastleRegionView>([&](CastleRegionView& region) {
      region.ChangeUnlockGbShow(can_unlock);
      return false;
    });
  }
};
SERVER_TASK(Handle_Task_OpenFunList);

class Handle_Task_DayWeather : public TaskHandler<proto::Task_DayWeather> {
  void DoTask(const proto::Task_DayWeather& task) override {
    // The server sends -1 for what is to stay as it is.
    if (proto::DaySubType_IsValid(task.day_sub_type())) {
      // The check above turns away -1 and also any other number that the enum does not define, so
      // the cast always yields a named value.
      TODManager::S().SetTODDaySub(static_cast<proto::DaySubType>(task.day_sub_type()));
    }
    // Weather is compared with -1 alone; every other number, 0 included, is passed on.
    if (task.weather_type() != -1) TODManager::S().WeatherBegin(task.weather_type());
  }
};
SERVER_TASK(Handle_Task_DayWeather);

class Handle_Task_Fresh_Spawn : public TaskHandler<proto::Task_Fresh_Spawn> {
  void DoTask(const proto::Task_Fresh_Spawn& task) override {
    // The store takes the groups even if the player is elsewhere; the scene below is touched only
    // when its simulation runs and it is the scene of the push.
    for (const auto& group : task.monsters()) PlayerDataManager::S().UpdateMonsterGroup(group);
    const auto gate = UAppliaction::Get<SceneGate>();
    if (!gate || !gate->Simulater || !UAppliaction::S().IsSameScene(task.scene_id())) return;
    // A reconnection repeats the push of monsters that are there already.
    if (gate->Simulater->HasAliveMonsters(task.spawn_id(), task.monsters())) return;
    // What remains of this spawn is cleared before the new group is placed, so old and new
    // monsters do not stand side by side.
    gate->Simulater->KillMonsterBySpawn(task.spawn_id());
    gate->FreshSpawn(task);
  }
};
SERVER_TASK(Handle_Task_Fresh_Spawn);

SERVER_TASK(IgnoredTask<proto::Task_FreshCollectionPoint>);
SERVER_TASK(IgnoredTask<proto::Task_RemoveSpawn>);
SERVER_TASK(IgnoredTask<proto::Task_RemoveBarriers>);

}  // namespace
}  // namespace game
