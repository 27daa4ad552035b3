// The castle's life: loading its scene, filling it, ticking it and leaving it.
#include "game/castle/gates/castle_gate.h"

#include "engine/scene/scenes.h"
#include "engine/scene/templates/template.h"
#include "engine/scene/time.h"
#include "game/castle/buildings/building_mgr.h"
#include "game/castle/camera/castle_camera_controllor.h"
#include "game/castle/gates/castle_gate_simulater.h"
#include "game/castle/gates/long_press_sequence.h"
#include "game/castle/grid/area_ground_inspector.h"
#include "game/castle/grid/spawn_data.h"
#include "game/castle/main_screen/ui_castle.h"
#include "game/castle/views/castle_perception_view.h"
#include "game/commission/commission_controllers.h"
#include "game/commission/commission_manager.h"
#include "game/commission/windows/world/ui_explore_mode.h"
#include "game/commission/windows/world/ui_world_map.h"
#include "game/config/tables/rows/system_rows.h"
#include "game/core/app/u_appliaction.h"
#include "game/core/app/windows/uui_loading.h"
#include "game/core/log/debuger.h"
#include "game/data/city_loader.h"
#include "game/data/player_data_manager.h"
#include "game/env/audio/audio_mgr.h"
#include "game/env/quality/quality_setting_manager.h"
#include "game/env/render/cam_depth_manager.h"
#include "game/env/time_of_day/tod_manager.h"
#include "game/guide/guide_runer.h"
#include "game/net/call.h"
#include "game/social/roam/cruise_mgr.h"
#include "game/ui/uui_manager.h"

namespace game {
namespace {

constexpr float kProgressWhenHeld = 0.9f;

// Where the camera waits behind the loading window, and the first view, to which it glides from there.
constexpr float kWaitingDistance = 22, kWaitingPitch = 30;
constexpr float kFirstDistance = 33, kFirstPitch = 27, kFirstYaw = 43;
constexpr float kFirstDamping = 15, kFirstGlideSeconds = 1;

constexpr float kCameraSettleSeconds = 0.2f;
constexpr float kSceneSettleSeconds = 1;
constexpr float kWorldMapLingerSeconds = 1;
constexpr float kFirstInputBlockSeconds = 0.2f;
// What the report of a finished loading says: the first entry of the run, as against a return after a lost connection.
constexpr int32_t kLoadedFirstTime = 1;

Ref<SpawnData> LoadSpawnData() {
  const bool is_human = UAppliaction::S().MyRaceType == proto::RT_Human;
  const Ref<Node> node =
      Instantiate(is_human ? "Models/BuildingExternal/SpawnData_RL" : "Models/BuildingExternal/SpawnData_JL");
  return node ? node->Get<SpawnData>() : nullptr;
}

Ref<AreaGroundInspector> FindAreaGround() {
  const Ref<Node> node = FindNodeWithTag("AreaGround");
  if (!node) Debuger::LogError("Castle scene can't find gameobject AreaGround");
  return node ? node->Get<AreaGroundInspector>() : nullptr;
}

void StartTimeOfDay() {
  TODManager::S().InitTOD();
  const Shared<proto::Role> player = PlayerDataManager::S().PlayerInfo;
  if (CruiseMgr::S().InVisiting() && (!player || player->city_name().empty())) {
    TODManager::S().SetTODDaySub(proto::DST_DAYTIME);
  }
}

void ShowFirstScreen() {
  if (UAppliaction::S().Runner().FirstGuideStep()) {
    TODManager::S().SetTODDaySub(proto::DST_DAYTIME);
    TODManager::S().SetStopTOD(true);
    return;
  }
  UICastle::ShowMainScreen();
  AudioMgr::S().PlayCastleBGM();
}

// Once in a run of the game.
void LoadingFinish() {
  if (std::exchange(CastleGate::IsLoadingFinish(), true)) return;
  proto::C2S_LoadingOk request;
  request.set_status(kLoadedFirstTime);
  Call(request, kBeforeAdmission, [](const proto::S2C_LoadingOk&) { Debuger::Log("Loading EnterCastle Ok!"); });
  CastleGate::AFEvent("login");
}

}  // namespace

CastleGate::CastleGate() : SceneGate(row::kCastleSceneId) { CastlePerceptionView::Use_Cached() = true; }

CastleGate::~CastleGate() = default;

bool& CastleGate::IsLoadingFinish() {
  struct Flag {
    bool is_set = false;
  };
  return Global<Flag>().is_set;
}

std::optional<std::string> CastleGate::SceneOf(proto::RaceType race) {
  if (race == proto::RT_Human) return QualitySettingManager::GetInstance().tSceneName;
  if (race == proto::RT_Sprite) return std::string(kSpriteScene);
  return std::nullopt;
}

void CastleGate::JoinGate() {
  init_completed_ = false;
  if (!UUIManager::S().GetUIWindow<UUILoading>()) UUIManager::S().TryToCreateWindow<UUILoading>()->ShowTopInfo();

  const proto::RaceType race = UAppliaction::S().NextRaceType;
  const std::optional<std::string> scene = SceneOf(race);
  if (!scene) return Debuger::LogErrorFormat("No castle scene for race {0}", static_cast<int>(race));
  StartCoroutine(*this, LoadLevel(*scene));
}

// The scene is held back until it has loaded, so that it does not come up after a gate that was left meanwhile.
Coroutine CastleGate::LoadLevel(std::string scene) {
  SceneLoad load = Scenes::LoadInBackground(scene);
  load.HoldActivation(true);
  co_await Until([&load] { return load.IsDone() || load.Progress() > kProgressWhenHeld; });
  load.HoldActivation(false);
  co_await load;
  if (Scenes::IsLoaded(scene)) Init();
}

void CastleGate::Init() {
  is_visit_ = CruiseMgr::S().InVisiting();
  spawnData = LoadSpawnData();
  CastlePerceptionView::S().Init();
  AreaGround = FindAreaGround();

  Simulater = MakeOwned<CastleGateSimulater>(StateView, spawnData);
  Simulater->Begin();
  sim::GState::Start(Simulater->State, Now());
  StartTimeOfDay();

  if (const Ref<CastleCameraControllor> camera = CameraControllor()) {
    camera->AreaBounds = AreaGround;
    camera->SetDistance(kWaitingDistance).SetRoationX(kWaitingPitch);
  }
  LoadServerData(CruiseMgr::S().IntervieweeID(), /*fill=*/true);  // 0, the player's own, when not visiting
}

// A fill stays due until a city has come, so that a reconnection makes up for a lost one, and a refused one is asked
// for again.
void CastleGate::LoadServerData(int64_t player_id, bool fill) {
  fill_is_due_ |= fill;
  LoadCityData(
      player_id,
      [gate = Ref(this)](const proto::S2C_QueryCityInfo& city) {
        if (gate && std::exchange(gate->fill_is_due_, false)) StartCoroutine(*gate, gate->InitState(city));
      },
      [gate = Ref(this)] { return gate && gate->fill_is_due_; });
}

Coroutine CastleGate::InitState(proto::S2C_QueryCityInfo city) {
  co_await Simulater->BeginSimulaterFromCityInfo(city);
  for (const proto::RiskerInfo& record : city.risker_info()) {
    Guarded("an adventurer's first update",
            [&] { Simulater->UpdateRisker(PlayerDataManager::S().GetRiskerInfoById(record.risker_id()), true, true); });
  }
  co_await NextFrame();

  if (!is_visit_) RestorePositions();
  AimCamera();
  co_await Seconds(kCameraSettleSeconds);

  init_completed_ = true;
  if (OnCompleted) OnCompleted(*this);
  if (!is_visit_) CommissionManager::S().UpdateCommissionAITree();
  co_await Seconds(kSceneSettleSeconds);

  BuildingMgr::S().Init();
  InitCityPromotionCom();
  Call(proto::C2S_CastleInitComplete(), [gate = Ref(this)](const proto::S2C_CastleInitComplete&) {
    if (gate) gate->OnCastleInitComplete();
  });
  co_await ResumeExploring();
  ShowExploreBoxes();
}

void CastleGate::AimCamera() {
  const Ref<CastleCameraControllor> camera = CameraControllor();
  if (!camera) return;
  camera->SetLookAt(CameraInitPos, /*in_bounds=*/true).SetMoveDamping(kFirstDamping, kFirstGlideSeconds);
  camera->SetDistance(kFirstDistance).SetRoationX(kFirstPitch).SetRoationY(kFirstYaw);
  CamDepthManager::S().Init(MakeShared<CamDepthWaterAgent>(), /*reset_agent=*/true);
}

// The explore map comes back after a trip that the world map began, or that the explore map asked for, once the main
// screen has come.
Coroutine CastleGate::ResumeExploring() {
  const bool asked = std::exchange(UIWorldMap::popExploreMode(), false);
  if (!asked && !UUIManager::S().GetUIWindow<UIWorldMap>()) co_return;
  co_await Seconds(kWorldMapLingerSeconds);
  UUIManager::S().TryToHideWindow<UIWorldMap>();
  UUIManager::S().ShowWindowsAsync<UIExploreMode>();
}

void CastleGate::ShowExploreBoxes() {
  Signal<>& reconnected = UAppliaction::S().ReconnectDelegateEvent;
  reconnected.Connect(*this, [this] { refreshFog(); });
  reconnected.Connect(*this, UIExploreMode::InitAllBoxs);
  UIExploreMode::InitAllBoxs();
}

void CastleGate::OnCastleInitComplete() {
  ShowFirstScreen();
  UUIManager::S().TryToHideWindow<UUILoading>();
  UUIManager::S().MaskUI(kFirstInputBlockSeconds);
  LoadingFinish();
}

void CastleGate::Tick() {
  if (IsBlock()) block_drag_camera_ -= Time::Delta();
  if (!Simulater) return;

  sim::GState::Tick(Simulater->State, Now());
  PlaceFunctionRing();
  BuildingMgr::S().Tick(BuildingMgr::kRoadEditor);
  BuildingMgr::S().Tick(BuildingMgr::kDecorationEditor);
  TickPress();
}

void CastleGate::ExitGate() {
  if (Simulater) {
    if (init_completed_ && !is_visit_) SavePositions();
    Simulater->End();
  }
  AudioMgr::S().StopCastleBGM();
  if (Simulater) sim::GState::Stop(Simulater->State, Now());
  CommissionManager::S().DestroyAllSimulator();
  // The fights on stage were of this scene: the next one stages its own afresh.
  if (BattleCommissionController::IsSingletonAvailable()) BattleCommissionController::S().DropBattles();
}

}  // namespace game
