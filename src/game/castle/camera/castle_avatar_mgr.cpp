/*
 * Shows a dressed model in place of an adventurer's figure and has the castle camera glide to it.
 * CameraTrackRisker turns on the shader keyword, switches to the adventurer, and starts a
 * coroutine that sets up the picture and later reports back. Each switch finds the figure, shows a
 * kept or new model there, and only then aims the camera, since the camera follows the model shown
 * now. DoDestroy undoes the keyword, the culling mask and the distance, and empties the state that
 * the methods share.
 */
#include "game/castle/camera/castle_avatar_mgr.h"

#include "engine/render/properties.h"
#include "engine/scene/time.h"
#include "game/avatar/figure/avatar_manager.h"
#include "game/castle/camera/castle_camera_controllor.h"
#include "game/castle/gates/castle_gate.h"
#include "game/castle/views/castle_perception_view.h"
#include "game/castle/views/characters/castle_risker_view.h"
#include "game/core/app/u_appliaction.h"
#include "game/data/models/risker_info_data.h"

namespace game {
namespace {

// The shaders light the close-up's model as a window's figure is lit.
constexpr std::string_view kUiLight = "CUSTOM_UI_LIGHT";
constexpr std::string_view kModelLayer = "SingleAvatar";
constexpr float kOpeningSeconds = 0.2f;
constexpr float kOpeningPitch = 10;
constexpr float kPitch = 5, kYaw = 2, kDistance = 3, kDamping = 10;
constexpr float kDampingSeconds = 3;
// Where the camera goes back to once the close-up ends.
constexpr float kDistanceAfter = 30;

// Without a gate there is no camera, and the callers leave out their camera steps.
Ref<CastleCameraControllor> Camera(const Ref<CastleGate>& gate) {
  return gate ? CastleGate::CameraControllor() : nullptr;
}

}  // namespace

void CastleAvatarMgr::OnCreated() { gate_ = UAppliaction::Get<CastleGate>(); }

void CastleAvatarMgr::CameraTrackRisker(const Shared<RiskerInfoData>& data, Vec3 cameraOffset,
                                        std::function<void()> callBack) {
  ShaderGlobals().EnableKeyword(kUiLight);
  // DoDestroy empties the gate, so a later close-up has to look it up again.
  if (!gate_) gate_ = UAppliaction::Get<CastleGate>();
  CameraSwithRisker(data, cameraOffset);
  StartCoroutine(*this, OpenCloseUp(std::move(callBack)));
}

Coroutine CastleAvatarMgr::OpenCloseUp(std::function<void()> callBack) {
  if (const Ref<CastleCameraControllor> camera = Camera(gate_)) {
    camera->OpenUIAvatarCullingMask();
    // Runs after CameraSwithRisker has asked for a pitch of 5, so an opening aims for 10 and a
    // later switch for 5.
    camera->SetRoationX(kOpeningPitch);
  }
  float timer = 0;
  while (true) {
    // The running frame counts before the first wait: with frames of 0.06 s the sum passes 0.2 at
    // 0.24, on the fourth round.
    timer += Time::UnscaledDelta();
    if (timer > kOpeningSeconds) break;
    co_await NextFrame();
  }
  if (callBack) callBack();
}

void CastleAvatarMgr::CameraSwithRisker(const Shared<RiskerInfoData>& data, Vec3 cameraOffset) {
  info_data_ = data;
  const int64_t id = data ? data->ID() : 0;
  risker_ = CastlePerceptionView::S().FindRisker(id);
  GenerateAvatar();
  LookAtRisker(id, kPitch, kYaw, cameraOffset, kDistance, kDamping);
}

// Without the adventurer's figure the model stands at the manager's own place.
void CastleAvatarMgr::GenerateAvatar() {
  // Without data the model shown before stays as it is.
  if (!info_data_) return;
  if (curr_avatar_) curr_avatar_->GetNode().SetActive(false);
  const Vec3 position = risker_ ? risker_->GetNode().Position() : GetNode().Position();
  const Quat rotation = risker_ ? risker_->GetNode().Rotation() : GetNode().Rotation();
  // An entry whose model is gone counts as missing, and a new model takes its place in the map.
  if (const auto kept = avatars_.find(info_data_->ID()); kept != avatars_.end() && kept->second) {
    curr_avatar_ = kept->second;
    curr_avatar_->GetNode().SetActive(true);
    // Only the place is refreshed: a kept model holds on to its rotation, including turns made by
    // AvatarRotate, and to its equipment.
    curr_avatar_->GetNode().SetPosition(position);
    return;
  }
  const Ref<AvatarScene> avatar =
      AvatarManager::S().GAvatarScene(info_data_, GetNode(), Vec3(0), Quat(), Vec3(1), kModelLayer);
  if (!avatar) return;
  avatar->GetNode().SetPosition(position);
  avatar->GetNode().SetRotation(rotation);
  avatars_[info_data_->ID()] = avatar;
  curr_avatar_ = avatar;
  avatar->SetEquip(info_data_->Equip());
  avatar->ApplyChange(false);
}

void CastleAvatarMgr::LookAtRisker(int64_t, float rotX, float rotY, Vec3 offset, float dis, float speed) {
  const Ref<CastleCameraControllor> camera = Camera(gate_);
  if (!camera) return;
  // The damping holds for 3 s, after which the camera returns to its normal one.
  camera->SetDistance(dis).SetRoationX(rotX).SetRoationY(rotY).SetMoveDamping(speed, kDampingSeconds);
  camera->SetOffset(offset);
  // While a model is followed, FACETO makes the camera work out its own yaw on each update, so
  // rotY lasts only when there is no model.
  camera->SetTarget(curr_avatar_ ? Ref<Node>(&curr_avatar_->GetNode()) : nullptr, LookAtMode::FACETO);
}

void CastleAvatarMgr::ChangeRoleModel(const EquipData& data, bool isPutOnEquip) {
  if (curr_avatar_) curr_avatar_->SetEquip(isPutOnEquip, data, /*refresh_now=*/false);
}

void CastleAvatarMgr::SetTrigger(std::string_view para) {
  if (curr_avatar_) curr_avatar_->SetTrigger(para);
}

void CastleAvatarMgr::AvatarRotate(Vec3 angle) {
  if (!curr_avatar_) return;
  // Released first, since a camera in FACETO would swing round with the model and the turn would
  // not show.
  if (const Ref<CastleCameraControllor> camera = Camera(gate_)) camera->SetTarget(nullptr, LookAtMode::FACETO);
  Node& model = curr_avatar_->GetNode();
  // Multiplied on the right, so the angle is about the model's own axes.
  model.SetRotation(model.Rotation() * FromEuler(angle));
}

void CastleAvatarMgr::DoDestroy() {
  ShaderGlobals().DisableKeyword(kUiLight);
  const Ref<CastleCameraControllor> camera = Camera(gate_);
  // The gate also marks an open close-up: a second call turns the keyword off again and stops
  // here.
  if (!gate_) return;
  if (camera) {
    camera->CloseUIAvatarCullingMask();
    camera->SetDistance(kDistanceAfter);
  }
  for (const auto& [id, avatar] : avatars_) {
    if (avatar) avatar->DestroyAvatar();
  }
  avatars_.clear();
  gate_ = nullptr;
  curr_avatar_ = nullptr;
  info_data_ = nullptr;
  risker_ = nullptr;
}

}  // namespace game
