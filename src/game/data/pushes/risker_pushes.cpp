// News of adventurers.
#include "game/ai/ai_tree_root.h"
#include "game/ai/data/movement_nodes.h"
#include "game/castle/gates/castle_gate_simulater.h"
#include "game/core/log/debuger.h"
#include "game/data/models/risker_event_data.h"
#include "game/data/models/risker_info_data.h"
#include "game/data/pushes/pushes.h"
#include "game/data/recent/recent_kinds.h"
#include "game/data/recent/recent_manager.h"
#include "game/risker/windows/sheet/ui_adventurer.h"
#include "game/sim/castle_perception.h"
#include "game/sim/elements/character.h"
#include "game/social/roam/cruise_mgr.h"
#include "game/ui/uui_manager.h"

namespace game {
namespace {

void RecordMovingIn(int64_t risker_id, int64_t building_id) {
  RecentManager::S().AddRecent(MakeShared<RecentHome>(risker_id, proto::Recent::RiskerLive, building_id));
}

// Hands the changes on to the running simulation and does nothing without one. Callers update the
// stored adventurer first, since the changes are what that update returns. Properties stay null
// unless the push brought new values.
void UpdateSimulatedRisker(const Shared<RiskerInfoData>& risker, RiskerChanges changes,
                           Ptr<const sim::PropertyValues> properties = nullptr) {
  if (const auto simulater = CastleGateSimulater::Current()) {
    simulater->UpdateRisker(risker, changes.stateChange, changes.bigStateChange, properties);
  }
}

void RefreshRiskerSheet(const Shared<RiskerInfoData>& risker) {
  if (const auto sheet = UUIManager::S().GetUIWindow<UIAdventurer>()) sheet->RefreshRiskerInfo(risker);
}

// Stores each adventurer, then brings the simulation and the open sheet up to date one by one. The
// general window refresh waits until the whole list is stored, so it runs once per push.
class Handle_Task_RiskerInfo : public TaskHandler<proto::Task_RiskerInfo> {
  void DoTask(const proto::Task_RiskerInfo& task) override {
    for (const auto& info : task.risker_info()) {
      const RiskerChanges changes = Store(info);
      const auto risker = PlayerDataManager::S().GetRiskerInfoById(info.risker_id());
      if (!risker) continue;
      UpdateSimulatedRisker(risker, changes);
      RefreshRiskerSheet(risker);
    }
    UUIManager::S().UpdateUIData();
  }

  // A known adventurer is updated in place and reports what changed. A new one is added, has its
  // room recorded as a recent event, and returns empty changes, as there is no earlier state to
  // compare with.
  static RiskerChanges Store(const proto::RiskerInfo& info) {
    PlayerDataManager& store = PlayerDataManager::S();
    if (const auto known = store.GetRiskerInfoById(info.risker_id())) return known->UpdateState(info);
    store.AddRiskerInfo(info);
    RecordMovingIn(info.risker_id(), info.room_building_id());
    return {};
  }
};
SERVER_TASK(Handle_Task_RiskerInfo);

class Handle_Task_RiskerStateChange : public TaskHandler<proto::Task_RiskerStateChange> {
  void DoTask(const proto::Task_RiskerStateChange& task) override {
    for (const auto& state : task.states()) {
      const auto risker = PlayerDataManager::S().GetRiskerInfoById(state.risker_id());
      if (!risker) continue;
      // The stored state changes even without a simulation; only the coming and going below needs
      // one.
      const RiskerChanges changes = risker->UpdateState(state);
      UpdateSimulatedRisker(risker, changes);
      const auto simulater = CastleGateSimulater::Current();
      if (!changes.sceneChanged || !simulater) continue;
      // Reached only when the adventurer has changed scene: moving to the player's scene is an
      // arrival, moving to any other a departure.
      UAppliaction::S().IsSameScene(state.scene_id()) ? Arrive(*simulater, risker) : Leave(*simulater, risker->ID());
    }
  }

  static void Arrive(CastleGateSimulater& simulater, const Shared<RiskerInfoData>& risker) {
    const auto character = simulater.FindRiskerById(risker->ID());
    // An adventurer not yet in the simulation is created; one still walking out is kept and given
    // a new tree below, so it does not appear twice.
    if (!character) return simulater.CreateRisker(risker, true);
    // It may have been on its way out.
    if (character->AiRoot()) character->AiRoot()->OnTreeCompleted = {};
    // By now the callback that Leave hung on the old tree is cleared. Were it still there, the end
    // of that tree could destroy an adventurer who has just come back.
    simulater.Per().ChangeAiTree(*character, simulater.PerceptionView()->StateTree(), "RISKER_STATE_CHANGE.xml");
  }

  // Sends the adventurer walking to the transport and removes it once the walk is over. One that
  // is not in the simulation needs nothing.
  static void Leave(CastleGateSimulater& simulater, int64_t risker_id) {
    constexpr float kVanishSeconds = 0.5f;
    const auto character = simulater.FindRiskerById(risker_id);
    if (!character) return;
    const auto walk =
        simulater.Per().ChangeAiTree(*character, MakeShared<ai::TreeNodeMoveToTransPort>(), "To Transport", true);
    if (!walk) return;
    // The status is not looked at, so the adventurer goes whether the walk succeeded or failed. It
    // is taken from the tree's root and not captured, because it may no longer exist when the tree
    // completes.
    walk->OnTreeCompleted = [](const Shared<ai::TreeNode>&, ai::RunStatus, ai::AITreeRoot& root) {
      if (const auto leaver = root.Character()) sim::GObject::Destory(*leaver, kVanishSeconds);
    };
  }
};
SERVER_TASK(Handle_Task_RiskerStateChange);

class Handle_Task_SyncPreporties : public TaskHandler<proto::Task_SyncPreporties> {
  void DoTask(const proto::Task_SyncPreporties& task) override {
    // During a visit the push is dropped before the store is touched, so the adventurer keeps its
    // earlier values.
    if (CruiseMgr::S().InVisiting()) return;
    const auto risker = PlayerDataManager::S().GetRiskerInfoById(task.risker_id());
    if (!risker) return Debuger::LogErrorFormat("NO found Id:{0}", task.risker_id());
    // The properties are passed as a pointer into the message and are valid only as long as the
    // message is.
    UpdateSimulatedRisker(risker, risker->UpdateState(task), &task.properties());
    RefreshRiskerSheet(risker);
    UUIManager::S().UpdateUIData();
  }
};
SERVER_TASK(Handle_Task_SyncPreporties);

class Handle_Task_RiskerChangeRoom : public TaskHandler<proto::Task_RiskerChangeRoom> {
  void DoTask(const proto::Task_RiskerChangeRoom& task) override {
    const auto risker = PlayerDataManager::S().GetRiskerInfoById(task.risker_id());
    if (!risker) return Debuger::LogErrorFormat("RiskerID:{0} no found!", task.risker_id());
    // The stored info is changed in place, so every holder of this shared adventurer sees the new
    // room at once.
    risker->MutableInfo().set_index(task.index());
    risker->MutableInfo().set_room_building_id(task.room_building_id());
    RecordMovingIn(task.risker_id(), task.room_building_id());
  }
};
SERVER_TASK(Handle_Task_RiskerChangeRoom);

class Handle_Task_RiskerEventChange : public TaskHandler<proto::Task_RiskerEventChange> {
  void DoTask(const proto::Task_RiskerEventChange& task) override {
    const auto risker = PlayerDataManager::S().GetRiskerInfoById(task.id());
    if (!risker) return;
    // Cleared first, so an event id of 0 or less simply ends the current event. An id of 12 puts
    // new data for event 12 in its place.
    risker->EventData = {};
    if (task.event_id() > 0) risker->EventData = MakeShared<RiskerEventData>(task.id(), task.event_id());
    UUIManager::S().UpdateUIData();
  }
};
SERVER_TASK(Handle_Task_RiskerEventChange);

class Handle_Task_RiskerFeelingMessage : public TaskHandler<proto::Task_RiskerFeelingMessage> {
  void DoTask(const proto::Task_RiskerFeelingMessage& task) override {
    const auto risker = PlayerDataManager::S().GetRiskerInfoById(task.id());
    if (!risker) return Debuger::LogErrorFormat("No found risker By:{0}", task.id());
    // Only the stored feelings change here; no window is refreshed.
    risker->UpdateFeeiling(task.risker_feeilings());
  }
};
SERVER_TASK(Handle_Task_RiskerFeelingMessage);

class Handle_Task_RiskerRestInfo : public TaskHandler<proto::Task_RiskerRestInfo> {
  void DoTask(const proto::Task_RiskerRestInfo& task) override {
    for (const auto& rest : task.building_infos()) PlayerDataManager::S().UpdateRoomData(rest);
  }
};
SERVER_TASK(Handle_Task_RiskerRestInfo);

}  // namespace
}  // namespace game
