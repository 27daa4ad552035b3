// The player's own walk: its start where the lead was dropped, the stick that steers it, the camera behind it, and its
// end.
#include <algorithm>
#include <utility>

#include "engine/render/renderers/renderer.h"
#include "engine/render/shader.h"
#include "engine/scene/layers.h"
#include "engine/scene/time.h"
#include "game/castle/camera/castle_camera_controllor.h"
#include "game/castle/gates/castle_gate.h"
#include "game/castle/main_screen/ui_castle.h"
#include "game/castle/views/castle_perception_view.h"
#include "game/castle/views/characters/castle_risker_view.h"
#include "game/core/app/u_appliaction.h"
#include "game/core/ext/conversions.h"
#include "game/core/res/resources_manager.h"
#include "game/data/models/risker_info_data.h"
#include "game/data/player_data_manager.h"
#include "game/env/audio/audio_mgr.h"
#include "game/env/audio/sound_id.h"
#include "game/net/call.h"
#include "game/social/roam/cruise_mgr.h"
#include "game/social/roam/joystick.h"
#include "game/ui/uui_manager.h"

namespace game {
namespace {

constexpr float kWalkerSize = 0.5f;
constexpr float kTraceSpeed = 5;
// Pitch turns the camera about x and yaw about y, both in degrees as the setters of the camera
// take them.
struct CameraPose {
  float distance, pitch, yaw;
};
constexpr CameraPose kBehindWalker{7, 25, -4}, kOverCastle{33, 27, 43};
constexpr float kCastleDamping = 5;
constexpr std::string_view kDustEffect = "SceneEffect_PaoBuHuiChen";
constexpr std::string_view kHiddenLayer = "FieldFog", kAvatarLayer = "Avatar";

proto::PVector3 ToWire(Vec3 position) { return ToPVector3(position, CruiseMgr::RateInt); }

// When the project has no layer of that name, the view stays on the layer it is on.
void MoveToLayer(CastleRiskerView& view, std::string_view layer) {
  if (const std::optional<int> index = LayerNamed(layer)) view.GetNode().SetLayerOfTree(*index);
}

// The walker's figure has shaders of its own, which light its outline; what is not skin, hair or face stays.
void UseWalkerShaders(Node& figure) {
  // None of the replacements is itself a name to be replaced, so a second run over the same figure
  // changes nothing.
  static constexpr std::pair<std::string_view, std::string_view> kWalkerShaders[] = {
      {"Game/Avatar", "Game/CruiseAvatar"}, {"Game/Hair", "Game/CruiseHair"}, {"Game/Face", "Game/CruiseFace"}};
  for (const Ref<Renderer>& renderer : figure.GetAllInTree<Renderer>()) {
    for (const Shared<Material>& material : renderer->OwnMaterials()) {
      if (!material->shader) continue;
      const auto own = std::ranges::find(kWalkerShaders, material->shader->Name(),
                                         &std::pair<std::string_view, std::string_view>::first);
      if (own != std::end(kWalkerShaders)) material->shader = Shader::Find(own->second);
    }
  }
}

}  // namespace

// The stick reports through these two callbacks: MoveCharacter for each frame of a push,
// StopMovecharacter once on release. Passing null just forgets the stick, which EnableJoystick
// allows for.
void CruiseMgr::SetCruiseJoystick(Ref<Joystick> joystick) {
  cruise_joystick_ = joystick;
  if (!joystick) return;
  joystick->OnTouchMove = [this](const JoystickData& data) { MoveCharacter(data); };  // the manager outlives it
  joystick->OnTouchUp = [this] { StopMovecharacter(); };
}

// Asks the server for entry and starts nothing until it agrees: on a refusal neither the callback
// nor the triggers nor the walker come into play. The lead's data is fetched only when none has
// been set before.
void CruiseMgr::BeginCruise(Vec3 pos, std::function<void()> CruiseCallback, int32_t triggerParam) {
  if (!cruise_risker_info_) cruise_risker_info_ = PlayerDataManager::S().GetLeadInfo();
  proto::C2S_EnterOtherPlayerCity request;
  request.set_other_player_id(interviewee_id_);
  *request.mutable_position() = ToWire(pos);
  // The reply arrives after this function has returned, so the position and the callback are
  // captured by value, and the manager is looked up again.
  Call(request,
       [pos, CruiseCallback = std::move(CruiseCallback), triggerParam](const proto::S2C_EnterOtherPlayerCity& reply) {
         if (!IsOk(reply.code())) return;
         CruiseMgr& roam = CruiseMgr::S();
         if (CruiseCallback) CruiseCallback();
         AudioMgr::S().PlaySound(SoundID::EEnterCruise);
         roam.defaultCruiseID = triggerParam;
         // -1 stands for a roam without triggers of its own.
         if (triggerParam != -1) roam.LoadTrigger(triggerParam);
         roam.SpwanCruise(pos);
         roam.SetInCruise(true);
       });
}

// Sends the entry request again from where the walker now stands. Agreement changes nothing here;
// a refusal ends the roam and takes the camera back to the castle.
void CruiseMgr::RejoinCity() {
  if (!in_cruise_ || !character_) return;
  proto::C2S_EnterOtherPlayerCity request;
  request.set_other_player_id(interviewee_id_);
  *request.mutable_position() = ToWire(character_->GetPosition());
  Call(request, kNoErrorTip, [](const proto::S2C_EnterOtherPlayerCity& reply) {
    // The roam may have ended while the request was under way, so its state is asked again before
    // ending it.
    if (!IsOk(reply.code()) && S().InCruise()) S().EndCruise(/*change_camera=*/true);
  });
}

// Puts the walker into the city. If the castle already shows the same adventurer, that figure is
// hidden for the length of the roam, so that the player does not see it twice; EndCruise brings it
// back.
void CruiseMgr::SpwanCruise(Vec3 position) {
  const Ref<CastleGate> gate = UAppliaction::Get<CastleGate>();
  if (!cruise_risker_info_ || !gate) return;
  temp_risker_view_ = CastlePerceptionView::S().FindRisker(cruise_risker_info_->ID());
  if (temp_risker_view_) {
    MoveToLayer(*temp_risker_view_, kHiddenLayer);
    temp_risker_view_->SetVisable(false);
  }
  // A second spawn replaces the walker, so the old one must be destroyed before its only reference
  // here is overwritten.
  if (character_) character_->DestroyCruise();
  character_ = CreateCruise(*gate, PlayerDataManager::S().PlayerID(), cruise_risker_info_->Info(), position,
                            cruise_risker_info_->EquipInfos());
  if (!character_) return;
  TraceRisker(*gate, character_, kTraceSpeed);
  // The player's walker sits among the visitors under the player's own id, so GetCruiseByID finds
  // it like the rest. EndCruise has to take it out separately.
  visitors_[PlayerDataManager::S().PlayerID()] = character_;
  pao_bu_effect_ =
      ResourcesManager::S().LoadWorldEffect(std::string(kDustEffect), character_->GetBone(BoneType::BOTTOM));
  // The dust hangs at the walker's feet from the start, but stays off until MoveCharacter first
  // runs.
  if (pao_bu_effect_) pao_bu_effect_->SetActive(false);
  UseWalkerShaders(character_->GetNode());
}

// Serves the player's own walker and the visiting players alike. The caller stores the view; this
// function enters it in no list.
Ref<CastleRiskerView> CruiseMgr::CreateCruise(CastleGate&, int64_t player_id, const proto::RiskerInfo& info,
                                              Vec3 position, std::span<const proto::EquipmentInfo> equip_infos) {
  Ref<NPCView> pet;
  const Ref<CastleRiskerView> view =
      CastlePerceptionView::S().CreatePresentRisherView(proto::CT_Cruise, info, equip_infos, kWalkerSize, pet);
  if (!view) return nullptr;
  view->WarpPos(position, /*igrone_warp=*/false);
  view->SetRiskerInfo(MakeShared<RiskerInfoData>(info), /*update_view=*/false);
  view->Name = info.name();
  view->CruiseID = player_id;
  return view;
}

// Operation is unlocked first, then the pose and target are set, and finally the camera is locked
// to the target. EndCruise releases that last lock.
void CruiseMgr::TraceRisker(CastleGate&, Ref<CastleRiskerView> view, float speed) {
  const Ref<CastleCameraControllor> camera = CastleGate::CameraControllor();
  if (!view || !camera) return;
  camera->UnLock(CameraLockLev::eOperation);
  camera->SetDistance(kBehindWalker.distance).SetRoationX(kBehindWalker.pitch).SetRoationY(kBehindWalker.yaw);
  camera->SetMoveDamping(speed);
  camera->SetTarget(view->GetBone(BoneType::TOP), LookAtMode::NONE);
  camera->Lock(CameraLockLev::eAllTarget);
  CameraCruise = true;  // before the view's limits are applied, which let the camera come this close to a walker
  camera->RefreshCameraViewStatus();
}

// Undoes SpwanCruise and TraceRisker, then sends everyone else away. The order matters in the
// middle: the player's entry and the hug targets must be gone before the other walkers are
// removed.
void CruiseMgr::EndCruise(bool change_camera) {
  if (character_) character_->DestroyCruise();
  character_ = nullptr;
  pao_bu_effect_ = nullptr;
  if (temp_risker_view_) {
    MoveToLayer(*temp_risker_view_, kAvatarLayer);
    temp_risker_view_->SetVisable(true);
  }
  temp_risker_view_ = nullptr;
  const Ref<CastleCameraControllor> camera = CastleGate::CameraControllor();
  // The roam can end when the castle is no longer there; the rest of the cleanup still runs.
  if (UAppliaction::Get<CastleGate>() && camera) {
    // Without the change the camera keeps its pose, but it is still unlocked below, since the
    // walker it followed is gone.
    if (change_camera) {
      camera->SetTarget(nullptr, LookAtMode::NONE);
      camera->SetDistance(kOverCastle.distance).SetRoationX(kOverCastle.pitch).SetRoationY(kOverCastle.yaw);
      camera->SetMoveDamping(kCastleDamping);
    }
    camera->UnLock(CameraLockLev::eAllTarget);
    camera->RefreshCameraViewStatus();
  }
  // This view was destroyed above; left in the map, it would go through RemoveCruise as if it were
  // one of the others.
  visitors_.erase(PlayerDataManager::S().PlayerID());
  // Emptied before the walkers go, or RemoveCruise would show a farewell tip for each target.
  hug_targets_.clear();  // nobody is left to answer
  RemoveOtherWalkers();
  if (const Ref<UICastle> screen = UUIManager::S().GetUIWindow<UICastle>()) screen->HideCruiseTask();
  ClearTrigger();
  // Whatever had switched the stick off during the roam must not carry over to the next one.
  EnableJoystick();
  ResetCruise();
}

// The yaw adds the stick's angle to the camera's, so that up walks away from the camera and right to its right.
void CruiseMgr::MoveCharacter(const JoystickData& move_data) {
  if (!character_) return;
  const Ref<CastleCameraControllor> camera = CastleGate::CameraControllor();
  const float camera_yaw = camera ? camera->GetRotationY() : 0;
  // With the camera at 30, pushing up (90) gives 30 + 360, the camera's own direction; right (0)
  // gives 30 + 450, a quarter turn clockwise; left (180) gives 30 + 270, a quarter turn the other
  // way.
  const float yaw = camera_yaw + (360 - move_data.angle360 + 90);
  // Each push launches the walker for a short time only, so it keeps going because the stick
  // reports every frame.
  character_->StartLanuch(FromEuler({0, yaw, 0}), MoveSpeed, EndMoveTime);
  // Set by TraceRisker for the opening view; the first push ends it.
  CameraCruise = false;
  character_->ChangeCruiseState(CruiseViewState::eInputMove);
  // Counts only the time in which the stick is pushed, so the sound comes once per PlayInterval of
  // walking, not of waiting.
  run_time_ += Time::Delta();
  if (run_time_ > PlayInterval) {
    // Kept so that StopMovecharacter can fade out the sound still playing.
    sound_event_ = AudioMgr::S().PlaySound(SoundID::S_TraceRisker, character_->GetPosition());
    run_time_ = 0;
  }
  if (camera) camera->SetMoveDamping(kCastleDamping);
  // This runs every frame of a push, so the effect is switched on only when it is off.
  if (pao_bu_effect_ && !pao_bu_effect_->IsSelfActive()) pao_bu_effect_->SetActive(true);
}

void CruiseMgr::StopMovecharacter() {
  // Comes before the check for a walker, because the sound can outlast the figure it was played
  // for.
  AudioMgr::S().Stop(sound_event_, StopMode::kFadeOut);
  if (!character_) return;
  character_->EndLanuch();
  character_->ChangeCruiseState(CruiseViewState::eNone);
  if (pao_bu_effect_) pao_bu_effect_->SetActive(false);
}

void CruiseMgr::RemoveOtherWalkers() {
  // RemoveCruise erases from the map, which would break a loop running over it, so the ids are
  // copied first.
  const std::vector<int64_t> others = [this] {
    std::vector<int64_t> ids;
    for (const auto& [id, view] : visitors_) ids.push_back(id);
    return ids;
  }();
  // An empty info will do, as RemoveCruise goes by the id alone.
  for (const int64_t id : others) RemoveCruise(id, proto::RiskerInfo());
}

void CruiseMgr::EnableJoystick() {
  if (cruise_joystick_) cruise_joystick_->SetEnabled(true);
}

}  // namespace game
