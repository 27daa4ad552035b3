// A map outside the castle: loading it, filling it from the store, ticking it, taps and the camera, and leaving it.
#include "game/castle/gates/out_land_gate.h"

#include "engine/input/gestures.h"
#include "engine/physics/physics.h"
#include "engine/platform/platform_services.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates/template.h"
#include "game/castle/camera/castle_camera_controllor.h"
#include "game/castle/gates/castle_gate.h"
#include "game/castle/gates/castle_gate_simulater.h"
#include "game/castle/grid/area_ground_inspector.h"
#include "game/castle/grid/castle_area_inspector.h"
#include "game/castle/grid/spawn_data.h"
#include "game/castle/main_screen/ui_castle.h"
#include "game/castle/views/castle_perception_view.h"
#include "game/castle/views/characters/castle_risker_view.h"
#include "game/castle/views/characters/npc_view.h"
#include "game/commission/commission_manager.h"
#include "game/commission/explore_box_controller.h"
#include "game/commission/explore_views.h"
#include "game/commission/windows/world/ui_explore_mode.h"
#include "game/commission/windows/world/ui_world_map.h"
#include "game/config/rows.h"
#include "game/config/tables/rows/combat_rows.h"
#include "game/config/tables/rows/system_rows.h"
#include "game/core/app/u_appliaction.h"
#include "game/core/app/windows/uui_loading.h"
#include "game/core/log/debuger.h"
#include "game/data/models/risker_info_data.h"
#include "game/data/player_data_manager.h"
#include "game/data/pushes/handle_task_npc_refresh.h"
#include "game/env/audio/audio_mgr.h"
#include "game/env/audio/sound_id.h"
#include "game/env/render/cam_depth_manager.h"
#include "game/net/call.h"
#include "game/social/roam/cruise_mgr.h"
#include "game/story/windows/ui_maoshe.h"
#include "game/ui/uui_manager.h"

namespace game {
namespace {

constexpr std::string_view kAmbientSound = "event:/Ambient/2d/huanjingyin_dreambeach";
constexpr std::string_view kFogPrefix = "mhht_miwu";
// Characters and fog can be tapped up to 1000 away, explore points and boxes only up to 100.
constexpr float kCharacterRayLength = 1000, kExploreRayLength = 100;
constexpr float kSettleSeconds = 1;
constexpr float kRiskerNearest = 16, kRiskerFarthest = 18, kRiskerLowest = 15, kRiskerHighest = 40;
constexpr float kRiskerDamping = 15;

LayerMask TapLayers() { return LayerMask::Of({"Dynamic", "Avatar"}); }

// Null comes back both when the node can't be made and when it carries no SpawnData; only the
// first case is logged.
Ref<SpawnData> LoadSpawnData(std::string_view path) {
  const Ref<Node> node = Instantiate(path);
  if (!node) Debuger::LogErrorFormat("The map's spawn data {0} is missing", path);
  return node ? node->Get<SpawnData>() : nullptr;
}

}  // namespace

// Config is null when the table has no row for the id. The constructor lets that pass, and
// InitState ends before it builds anything.
OutLandGate::OutLandGate(int32_t map_id) : SceneGate(map_id), Config(FindRow<row::MapData>(map_id)) {}

OutLandGate::~OutLandGate() = default;

// Can be null, for instance while no map camera exists, so each caller tests the result before
// using it.
Ref<CastleCameraControllor> OutLandGate::CameraControllor() { return CastleCameraControllor::CurrentControllor(); }

// The base resets the perception view before the fill starts to use it. The handle is kept so that
// ExitGate can stop a fill that is still under way.
void OutLandGate::JoinGate() {
  SceneGate::JoinGate();
  initCompleted = false;
  init_state_ = StartCoroutine(UAppliaction::S(), InitState(Ref(this)));
}

// Runs on the root, as a scene load must outlast the frame of the gate change; it ends with the gate.
Coroutine OutLandGate::InitState(Ref<OutLandGate> gate) {
  // From here on the gate is tested again after each wait, as it can be gone by the time the
  // coroutine resumes.
  co_await NextFrame();
  if (!gate || !gate->Config) co_return Debuger::LogError("The map has no row");
  const row::MapData config = *gate->Config;
  UUIManager::S().TryToHideAllWindowByExcpet<UUILoading>();
  SceneLoad load = Scenes::LoadInBackground(config.SceneResName);
  co_await load;
  // The wait can also end without the scene being there. Nothing has been built at that point, so
  // Simulater stays null and initCompleted false.
  if (!gate || !Scenes::IsLoaded(config.SceneResName)) co_return;
  gate->ambientSound = AudioMgr::S().PlaySound(kAmbientSound, Vec3(0));

  gate->spawnData = LoadSpawnData(config.PointDataResName);
  CastlePerceptionView::S().Init();
  // The spawn data has to be loaded by now, as the simulater is built on it. Once Simulater is
  // set, Tick drives the simulation and pushes can reach it, although initCompleted stays false
  // until the fill is further on.
  gate->Simulater = MakeOwned<CastleGateSimulater>(gate->StateView, gate->spawnData);
  gate->Simulater->Begin();
  sim::GState::Start(gate->Simulater->State, gate->Now());

  proto::C2S_QueryEnterScene enter;
  enter.set_scene_id(config.ID);
  // Adventurers, monsters, areas and mountains are all read from the store below, and so only
  // after this call has ended.
  co_await CallAndWait(enter, kMasked);
  if (!gate) co_return;

  PlayerDataManager& store = PlayerDataManager::S();
  // The matching adventurers are copied out first, because the loop that creates them waits
  // between steps and the store's map may change meanwhile. The shared pointers keep them alive
  // until both loops are done.
  std::vector<Shared<RiskerInfoData>> here;
  for (const auto& [id, risker] : store.PlayerRiskersInfo()) {
    if (risker && risker->Info().scene_id() == config.ID) here.push_back(risker);
  }
  for (const Shared<RiskerInfoData>& risker : here) {
    gate->Simulater->CreateRisker(risker, /*use_transport=*/false);
    // One adventurer is made per frame, which spreads the cost: five of them take five frames.
    co_await NextFrame();
    if (!gate) co_return;
  }
  // A second pass, so that every adventurer of the list has been through CreateRisker before the
  // first one is updated.
  for (const Shared<RiskerInfoData>& risker : here) gate->Simulater->UpdateRisker(risker, true, true);
  co_await gate->SpawnStoredMonsters();
  if (!gate) co_return;

  // A scene without ground bounds is still usable: the error is logged, the camera gets no
  // AreaBounds from here, and the fill goes on.
  const Ref<Node> ground = FindNodeWithTag("AreaGround");
  const Ref<AreaGroundInspector> area = ground ? ground->Get<AreaGroundInspector>() : nullptr;
  if (!area) {
    Debuger::LogError("OutlandGate scene can't find AreaGroundInspector component.");
  } else if (const auto camera = CameraControllor()) {
    camera->AreaBounds = area;
  }

  // The flag is set before the callback runs, so the callback already sees InitCompleted() as
  // true. The exchange empties the slot before the call, which keeps the callback from running
  // twice.
  gate->initCompleted = true;
  if (auto on_loaded = std::exchange(gate->OnLoadCompleted, nullptr)) on_loaded(*gate);

  CamDepthManager::S().Init(MakeShared<CamDepthWaterAgent>(), /*reset_agent=*/true);
  UICastle::ShowMainScreen();
  // UpdateSecenArea takes a contiguous span while the store keeps a map, so the values are copied
  // into a list. With two or more areas in it, the fog is set up in its initial form instead of
  // being left to fade.
  std::vector<proto::SceneAreaInfo> areas;
  for (const auto& [id, info] : store.AreaInfos) areas.push_back(info);
  gate->UpdateSecenArea(areas);
  gate->Simulater->FreshMineralMountain(store.MineralMountains);
  CommissionManager::S().UpdateCommissionAITree();
  // The two pauses add up: the bottom of the main screen comes after one second, the explore mode
  // and the end of the loading window after about two.
  co_await Seconds(kSettleSeconds);
  if (!gate) co_return;

  if (const auto screen = UUIManager::S().GetUIWindow<UICastle>()) screen->ShowBottom();
  co_await Seconds(kSettleSeconds);
  if (!gate) co_return;

  // popExploreMode() hands out the flag itself, and the exchange clears it, so one request opens
  // the explore mode once.
  if (std::exchange(UIWorldMap::popExploreMode(), false)) {
    if (const auto explore = UUIManager::S().TryToCreateWindow<UIExploreMode>()) explore->ShowAsNavigationWindow();
  }
  // The loading window was spared when the others were hidden at the start, and has covered the
  // fill up to here.
  UUIManager::S().TryToHideWindow<UUILoading>();
  // The boxes are set up once now, and again whenever the reconnect event fires.
  UAppliaction::S().ReconnectDelegateEvent.Connect(*gate, UIExploreMode::InitAllBoxs);
  UIExploreMode::InitAllBoxs();
  Handle_Task_NpcRefresh::RefreshOutGateNpc(config.ID);
}

// Groups are spawned one after another, each as a list of one with its own spawn id. The death
// callback holds a Ref and tests it, as a monster may die when the gate is already gone.
Coroutine OutLandGate::SpawnStoredMonsters() {
  for (const proto::MonsterGroup& group : PlayerDataManager::S().GetMonsterGroupBySceneID(SceneConfigID)) {
    co_await Simulater->SpawnMonster({group}, group.spawn_id(),
                                     [gate = Ref(this)](sim::Character& monster, sim::DeadArgs args) {
                                       if (gate) gate->OnMonsterDead(monster, std::move(args));
                                     });
  }
}

void OutLandGate::Tick() {
  // Uses the same clock as GState::Start in InitState, so simulation time runs on from its start
  // value. Before the scene has loaded there is nothing to tick.
  if (Simulater) sim::GState::Tick(Simulater->State, Now());
}

// The simulation is left as it stands: only the bridge lets go of the scene. The fill stops here too, so that nothing
// of this map reaches the next scene.
void OutLandGate::ExitGate() {
  init_state_.Stop();
  if (Simulater) Simulater->End();
  // The handle is still invalid if the gate is left before the scene has loaded, just as Simulater
  // is still null then.
  if (ambientSound.IsValid()) AudioMgr::S().Stop(ambientSound, StopMode::kFadeOut);
}

// Does nothing if the adventurer has no view on this map or there is no camera; the current target
// then stays.
void OutLandGate::LookAtRisker(int64_t risker_id) {
  if (!Simulater) return;
  const Ref<CastleRiskerView> view = CastlePerceptionView::S().FindRisker(risker_id);
  const Ref<CastleCameraControllor> camera = CameraControllor();
  if (view && camera) camera->SetTarget(view->GetBone(BoneType::BODY), LookAtMode::NONE);
}

// Taps.

void OutLandGate::OnTap(const Gesture& gesture) {
  if (UIMaoshe::InMaoShe()) return;
  const Ref<CastleCameraControllor> camera = CameraControllor();
  if (!camera) return;
  // Any tap that gets this far lets go of the followed target. A tap on a character sets a new one
  // afterwards in MoveCameraToRisker, so the release has to come first.
  camera->SetTarget(nullptr, LookAtMode::NONE);
  const bool exploring = UIExploreMode::IsExploreModeEnable();

  if (const auto hit = camera->Raycast(gesture.position, kCharacterRayLength, TapLayers())) {
    Node& tapped = hit->collider->GetNode();
    const Ref<CharacterView> character = tapped.GetInParents<CharacterView>();
    // In explore mode characters don't take the tap, and it goes on to the fog test and the
    // shorter ray.
    if (!exploring && character) {
      // The tap is used up here: it doesn't pass through a hidden character to what lies behind.
      if (!character->IsVisable() || CruiseMgr::S().InVisiting()) return;
      if (const Ref<NPCView> npc = character.As<NPCView>()) {
        OnTapNpc(*npc);
        if (const auto element = npc->Char()) element->FireEvent(sim::RiskerEventType::Taped);
      }
      return OnTapRisker(*character);
    }
    if (tapped.Name().starts_with(kFogPrefix)) {
      if (const auto fogs = CastleAreaInspector::Current()) fogs->ClickRender(tapped);
      return;
    }
  }

  // A second, shorter ray for the explore objects. Something hit at a distance of 300 that is
  // neither character nor fog counts as a miss here.
  const auto near = camera->Raycast(gesture.position, kExploreRayLength, TapLayers());
  if (!near) {
    // Forgetting the last view lets the next tap on that same point or box act again.
    last_point_view_ = nullptr;
    UUIManager::S().AddClickEffect(Vec3(gesture.position, 0));
    camera->SetTarget(nullptr, LookAtMode::NONE);
    return;
  }
  Node& tapped = near->collider->GetNode();
  const Ref<ExplorePointView> point = tapped.GetInParents<ExplorePointView>();
  const Ref<ExploreBoxView> box = tapped.GetInParents<ExploreBoxView>();
  // A view acts only if it isn't the remembered one. Three taps in a row on one point run OnTap on
  // the first and the third: the second finds the point remembered, falls through to the last
  // branch and clears it. Points need explore mode, boxes don't.
  if (point && exploring && Ref<VisableElementView>(point) != last_point_view_) {
    last_point_view_ = point;
    point->OnTap();
  } else if (box && Ref<VisableElementView>(box) != last_point_view_) {
    last_point_view_ = box;
    if (box->controller) box->controller->OnTap(*box);
  } else {
    last_point_view_ = nullptr;
  }
}

void OutLandGate::MoveCameraToRisker(CharacterView& character) {
  const Ref<CastleCameraControllor> camera = CameraControllor();
  if (!camera) return;
  // Saved before the distance and tilt change below, as afterwards the player's own values would
  // be overwritten.
  camera->SaveLastCameraData();
  // Values already in range are kept, the others go to the nearest limit: a distance of 25 becomes
  // 18, 10 becomes 16 and 17 stays, while a tilt of 50 becomes 40.
  camera->SetDistance(std::clamp(camera->TargetDistance, kRiskerNearest, kRiskerFarthest))
      .SetRoationX(std::clamp(camera->TargetRotaionX, kRiskerLowest, kRiskerHighest))
      .SetMoveDamping(kRiskerDamping);
  camera->SetTarget(character.GetBone(BoneType::BODY), LookAtMode::NONE);
}

// Adventurers of the player, and the robot players of a visit, are told that they were tapped.
void OutLandGate::OnTapRisker(CharacterView& character) {
  MoveCameraToRisker(character);
  // The camera has moved for whatever character was tapped; the event and the sound need an
  // adventurer's view with its Info.
  const auto risker = dynamic_cast<CastleRiskerView*>(&character);
  if (!risker || !risker->Info) return;
  const bool is_told =
      risker->CampType == proto::CT_Risker || (risker->CampType == proto::CT_Cruise && risker->isRobot);
  if (const auto element = character.Char(); element && is_told) element->FireEvent(sim::RiskerEventType::Taped);
  AudioMgr::S().PlaySound(SoundID::Touch_Risker);
}

void OutLandGate::On3DTouch(const Gesture& gesture) {
  const Ref<CastleCameraControllor> camera = CameraControllor();
  if (!camera) return;
  // Looks at the avatar layer alone, so things on the Dynamic layer can't block the press as they
  // can a tap.
  const auto hit = camera->Raycast(gesture.position, kCharacterRayLength, LayerMask::Only(kAvatarLayer));
  const Ref<CastleRiskerView> risker = hit ? hit->collider->GetNode().GetInParents<CastleRiskerView>() : nullptr;
  if (!risker) return;
  MoveCameraToRisker(*risker);
  // The camera goes to adventurers of any camp, but the vibration, the event and the sound are
  // kept for CT_Risker.
  if (risker->CampType != proto::CT_Risker) return;
  PlatformServices::Current().Vibrate(PlatformServices::Haptic::ImpactHeavy);
  if (const auto element = risker->Char()) element->FireEvent(sim::RiskerEventType::D3Touch);
  Debuger::LogError("FireEvent D3Touch!");
  AudioMgr::S().PlaySound(SoundID::D3Touch_Risker);
}

// The camera.

void OutLandGate::OnDrag(const Gesture& gesture) {
  if (const auto camera = CameraControllor()) OnDragCamera(*camera, gesture);
}

void OutLandGate::OnPinch(const Gesture& gesture) {
  const auto camera = CameraControllor();
  if (!camera) return;
  // A camera that still followed a target would work against the player's hand, so pinch, twist
  // and two-finger drag each release it first.
  camera->SetTarget(nullptr, LookAtMode::NONE);
  // The sign is turned round: a spread of 5 reaches the camera as -5.
  camera->Pinch(-gesture.spread);
}

void OutLandGate::OnPinchEnd() {
  const auto camera = CameraControllor();
  if (!camera) return;
  camera->SetTarget(nullptr, LookAtMode::NONE);
  camera->PinchEnd();
}

void OutLandGate::OnTwoFingerDrag(const Gesture& gesture) {
  const auto camera = CameraControllor();
  if (!camera) return;
  camera->SetTarget(nullptr, LookAtMode::NONE);
  OnTiltCamera(*camera, gesture);
}

void OutLandGate::OnTwist(const Gesture& gesture) {
  const auto camera = CameraControllor();
  if (!camera) return;
  camera->SetTarget(nullptr, LookAtMode::NONE);
  camera->Rotation(gesture.turn);
}

void OutLandGate::OnPress(const Gesture& gesture) {
  const auto camera = CameraControllor();
  // Only the start of a press clears the camera's movement; later phases of the same press leave
  // it alone.
  if (camera && gesture.phase == Gesture::Phase::kStarted) camera->ClearMoving();
}

}  // namespace game
