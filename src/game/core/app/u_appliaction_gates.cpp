// The gates, the side scenes and the work of each frame.
#include "engine/assets/assets.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "game/avatar/creation/avatar_gate.h"
#include "game/avatar/creation/character_gate.h"
#include "game/castle/gates/castle_gate.h"
#include "game/castle/gates/out_land_gate.h"
#include "game/config/rows.h"
#include "game/config/rules/system_open_manager.h"
#include "game/config/tables/rows/system_rows.h"
#include "game/core/app/login/login_gate.h"
#include "game/core/app/u_appliaction.h"
#include "game/core/app/windows/uui_loading.h"
#include "game/core/log/debuger.h"
#include "game/core/text/type_name.h"
#include "game/core/time/simple_time_manager.h"
#include "game/data/player_data_manager.h"
#include "game/devtools/editor_gate.h"
#include "game/env/weather/weather_system.h"
#include "game/guide/guide_runer.h"
#include "game/risker/castle_prize_pool_cfg.h"
#include "game/risker/windows/recruit/ui_summon.h"
#include "game/story/maoshe_cfg.h"
#include "game/story/windows/ui_maoshe.h"
#include "game/ui/uui_manager.h"

namespace game {
namespace {

// Swaps the player's current gate for another and does the root's work of each frame. ChangeGate
// leaves the old gate, loads the scene named Null and parks the new gate in next_, from where
// OnUpdate joins it; between the two, GetGate gives null. Most GoTo methods prepare windows or
// weather, or check their arguments, and end in ChangeGate. The two side scenes instead load on
// top of the current gate through OpenSideScene, which compares gate_changes_ before and after the
// load to learn whether the player has moved on meanwhile.
constexpr float kSideSceneMaskDelay = 0.4f;
constexpr int32_t kNoSceneId = -1;
constexpr const char* kMaoSheScene = "maoshe";
constexpr const char* kHarpRoomScene = "zhaohuanzhiqin";

Coroutine LoadSideScene(std::string name) {
  UUIManager::S().MaskEvent(kSideSceneMaskDelay, name);
  co_await NextFrame();
  co_await Scenes::LoadInBackground(name, SceneMode::kAdd);
  UUIManager::S().UnMaskEvent(0);
}

// Runs once the scene has loaded, since the room is found by its tag among loaded nodes. Without
// its config the scene is unloaded again, so that it does not stay over the current gate.
void EnterMaoShe() {
  const Ref<Node> room = FindNodeWithTag("MaoShe");
  const Ref<MaosheCfg> config = room ? room->Get<MaosheCfg>() : nullptr;
  if (!config) {
    Scenes::Unload(kMaoSheScene);
    return Debuger::LogError("Can't find MaosheCfg component.");
  }
  config->CamToMaoShe();
  const Ref<UIMaoshe> window = UUIManager::S().TryToCreateWindow<UIMaoshe>();
  window->maoCfg = config;
  window->ShowAsNavigationWindow();
}

void EnterHarpRoom() {
  const Ref<CastleGate> castle = UAppliaction::Get<CastleGate>();
  // UpdatePrize comes before the test of PrizeCfg, so the test sees the state that the update
  // leaves.
  if (castle) castle->UpdatePrize();
  if (!castle || !castle->PrizeCfg) {
    Scenes::Unload(kHarpRoomScene);
    return Debuger::LogError("The harp room opens only in the castle.");
  }
  castle->PrizeCfg->CamToRoom();
  UUIManager::S().TryToCreateWindow<UISummon>()->ShowAsNavigationWindow();
}

void CoverWithLoadingWindow() { UUIManager::S().TryToCreateWindow<UUILoading>()->ShowAsNotify(false, false); }

}  // namespace

void UAppliaction::OnUpdate() {
  // The tutorial ticks first, so a gate change that it asks for is joined and ticked within this
  // same frame.
  if (runner_) Guarded("the tutorial", [this] { runner_->Tick(); });
  JoinNextGate();
  SimpleTimeManager::S().Tick();
  if (gate_) gate_->Tick();
  RunQueuedWork();
}

void UAppliaction::JoinNextGate() {
  if (!next_) return;
  // The gate is in place before JoinGate runs, so whatever that calls already finds it through
  // GetGate.
  gate_ = std::move(next_);
  gate_->JoinGate();
}

void UAppliaction::ChangeGate(Owned<UGate> gate) {
  // With no current gate there is nothing to leave. A second change before the first was joined
  // comes this way too, and the waiting gate is then replaced without JoinGate or ExitGate having
  // run.
  if (gate_) {
    SimpleTimeManager::S().KillAllTimer();
    Guarded("leaving a gate", [this] { gate_->ExitGate(); });
  }
  Scenes::LoadNow("Null");
  ++gate_changes_;
  // The name has to be read before the move below empties the argument.
  const UGate* coming = gate.get();
  gate_name_ = coming ? TypeName(typeid(*coming)) : "Null";
  next_ = std::move(gate);
  // The old gate goes before ReleaseUnused, so that it no longer holds on to its assets when that
  // looks for unused ones.
  gate_.reset();
  Assets::ReleaseUnused();
}

void UAppliaction::GoToLogin() {
  // Clearing this also ends the wait in ConnectAndLogIn, which then returns without offering
  // another try.
  is_logging_in_ = false;
  ChangeGate(MakeOwned<LoginGate>());
}
void UAppliaction::GoToCharacter() { ChangeGate(MakeOwned<CharacterGate>()); }
void UAppliaction::GoToAvatar() { ChangeGate(MakeOwned<AvatarGate>()); }
void UAppliaction::GoEditor(int32_t look_group_id) { ChangeGate(MakeOwned<EditorGate>(look_group_id)); }

Ref<CastleGate> UAppliaction::GoToCastle(proto::RaceType race) {
  NextRaceType = race;
  WeatherSystem::Instance().ClearList();
  WeatherSystem::Instance().SetWeatherAgent(MakeShared<CastleWeatherAgent>());
  CoverWithLoadingWindow();
  ChangeGate(MakeOwned<CastleGate>());
  // ChangeGate has just put the CastleGate into next_, so the cast fits. The caller gets a gate
  // that has not been joined yet.
  return static_cast<CastleGate*>(next_.get());
}

void UAppliaction::GoToMap(int32_t map_id, std::function<void(OutLandGate&)> on_load_completed) {
  // A map that the tables lack would leave the player under the loading window for good.
  if (!FindRow<row::MapData>(map_id)) return Debuger::LogErrorFormat("There is no map {0} to go to", map_id);
  CoverWithLoadingWindow();
  Owned<OutLandGate> gate = MakeOwned<OutLandGate>(map_id);
  gate->OnLoadCompleted = std::move(on_load_completed);
  ChangeGate(std::move(gate));
}

int32_t UAppliaction::SceneID() const {
  if (G<CastleGate>()) return row::kCastleSceneId;
  const Ref<OutLandGate> land = G<OutLandGate>();
  return land && land->Config ? land->Config->ID : kNoSceneId;
}

// Ids below the castle's stand for the castle. With the castle at 0, an id of -1 is compared as
// max(-1, 0) = 0, which matches in the castle but not where SceneID itself gives -1.
bool UAppliaction::IsSameScene(int32_t scene_id) const { return SceneID() == std::max(scene_id, row::kCastleSceneId); }

std::string UAppliaction::GetMySceneName() const {
  // Outside the castle and the mapped lands, or for a map without a row, the answer falls through
  // to the castle scene of the player's race.
  if (SceneID() != row::kCastleSceneId) {
    if (const auto map = FindRow<row::MapData>(SceneID())) return map->SceneResName;
  }
  return CastleGate::SceneOf(MyRaceType).value_or(std::string(CastleGate::kSpriteScene));
}

void UAppliaction::GoToMaoShe() { StartWork(OpenSideScene(kMaoSheScene, &is_mao_she_showing_, EnterMaoShe)); }

void UAppliaction::GoToHarpRoom() {
  if (!SystemOpenManager::S().IsSystemOpenByName("RecruitAdv", /*show_tips=*/true)) return;
  if (PlayerDataManager::S().GetPrizePoolInfo().empty()) return Debuger::LogError("Harp No Data");
  StartWork(OpenSideScene(kHarpRoomScene, &is_summon_showing_, EnterHarpRoom));
}

Coroutine UAppliaction::OpenSideScene(std::string name, bool* is_opening, void (*enter)()) {
  // Sets the flag and reads its old value in one step, so a second request during the opening ends
  // here and does not load the scene twice.
  if (std::exchange(*is_opening, true)) co_return;
  const int gate_changes = gate_changes_;
  co_await LoadSideScene(name);
  if (gate_changes_ == gate_changes) {
    Guarded("entering a side scene", enter);
  } else {
    // The player left for another place while the room loaded: it stays shut, and goes if it came over the new one.
    Scenes::Unload(name);
  }
  // The flag outlasts the entering by one frame, then falls even though the room may still be
  // shown.
  co_await NextFrame();
  *is_opening = false;
}

void UAppliaction::EnqueueAction(std::function<void()> work, float block_time) {
  works_.push_back({block_time, std::move(work)});
}

void UAppliaction::RunQueuedWork() {
  if (block_time_ > Time::Now() || works_.empty()) return;
  const QueueWork item = std::move(works_.front());
  // The action leaves the queue before it runs, so it may enqueue more work itself.
  works_.pop_front();
  // Holds a moment, not a duration: an action with a block time of 2 taken at 10 sets 12, and the
  // next one waits for the first frame at 12 or later.
  block_time_ = item.block_time + Time::Now();
  if (item.work) item.work();
}

void UAppliaction::DoQuickAction() {
  PlayerDataManager& store = PlayerDataManager::S();
  store.triggerCold = true;
  Debuger::Log("Shortcut --------------- DoQuickAction");
  if (!store.CanCollectGold()) return;
  Debuger::Log("Shortcut --------------- DoQuickAction ----------- can collect");
  store.CollectAllGold();
}

}  // namespace game
