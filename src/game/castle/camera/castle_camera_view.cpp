// The orbit camera's two views, and the picture that it draws.
#include "engine/animation/animator.h"
#include "engine/physics/physics.h"
#include "engine/platform/preferences.h"
#include "engine/render/camera/screen_effect.h"
#include "game/castle/camera/castle_camera_controllor.h"
#include "game/core/res/resources_manager.h"
#include "game/data/player_data_manager.h"
#include "game/env/quality/quality_configs.h"
#include "game/env/quality/quality_setting_manager.h"
#include "game/social/roam/cruise_mgr.h"
#include "game/ui/uui_manager.h"

namespace game {
namespace {

constexpr float kUsualFarClip = 666, kUsualFieldOfView = 40;
constexpr float kViewChangeDamping = 15, kViewChangeSeconds = 0.5f;
constexpr float kOverviewDamping = 5, kOverviewSeconds = 2, kOverviewYaw = 43;
constexpr int kSingleAvatarLayer = 8;
constexpr float kGroundReach = 1000;
// Opening and closing the mask share this one set, so the layers taken out are the ones put back.
constexpr LayerMask kFigureLayers = LayerMask::Only(kSingleAvatarLayer) | LayerMask::Only(kAvatarLayer);

// The player's id is part of the key, so players on one device keep separate choices: id 42 gives
// "42CameraView".
std::string CameraViewKey() { return fmt::format("{}CameraView", PlayerDataManager::S().PlayerID()); }

}  // namespace

// A configured value counts only when its switch is set; without a configuration the usual clip
// and field of view still apply, and the rest is skipped.
void CastleCameraControllor::ApplyQuality() {
  const Ptr<const QualityLevelConfig> quality = QualitySettingManager::GetInstance().Config;
  CastleCamera->far_clip = quality && quality->IfSetFarClipPlane ? quality->MainCameraFarClipPlane : kUsualFarClip;
  CastleCamera->field_of_view =
      quality && quality->IfSetFieldOfView ? quality->MainCameraFieldOfView : kUsualFieldOfView;
  if (!quality) return;
  for (const auto& name : Split(quality->CullLayersStr, ';')) {
    // Names that match no layer are passed over. Layers are only taken out of the mask here, so a
    // later call with a shorter list does not bring any back.
    if (const std::optional<int> layer = LayerNamed(name)) {
      CastleCamera->culling_mask = CastleCamera->culling_mask & ~LayerMask::Only(*layer);
    }
  }
  const Ref<PostProcessing> effects = GetNode().Get<PostProcessing>();
  // Effects are only ever switched off here, not on.
  if (effects && !quality->IfOpenCameraEffect) effects->SetEnabled(false);
}

void CastleCameraControllor::OnStart() {
  const Ref<BoxCollider> body = GetNode().Get<BoxCollider>();
  // Without a box collider neither the saved view nor the camera snap is set up.
  if (!body) return;
  body->is_trigger = true;
  // A player with no saved choice gets the 3D view. The saved number is the enum's own, so
  // Camera3D has to stay 1 for the choice to be read back rightly.
  SetCameraType(Preferences::GetInt(CameraViewKey(), 1) == 1 ? CameraViewType::Camera3D : CameraViewType::Camera2D);
  UUIManager::S().InitRenderCameraSnap();
}

void CastleCameraControllor::SetCameraType(CameraViewType type) {
  // Set first, because RefreshCameraViewStatus picks the limits by it at the end.
  camera_type_ = type;
  // It starts from within the ranges of the view that it leaves.
  if (type == CameraViewType::Camera3D) {
    ClampDistance(Min2DDistance, Max2DDistance).ClampRoationX(Min2DRotationX, Max2DRotationX);
  }
  SetMoveDamping(kViewChangeDamping, kViewChangeSeconds);
  Preferences::SetInt(CameraViewKey(), static_cast<int>(type));
  RefreshCameraViewStatus();
}

void CastleCameraControllor::ChangeCameraView() {
  SetCameraType(camera_type_ == CameraViewType::Camera3D ? CameraViewType::Camera2D : CameraViewType::Camera3D);
}

// Applies the limits of the current view without changing or saving the view, so it can be called
// again when walking begins or ends and the nearest distance differs.
void CastleCameraControllor::RefreshCameraViewStatus() {
  if (camera_type_ == CameraViewType::Camera3D) {
    // A walker is followed from close behind.
    const bool follows_walker = CruiseMgr::S().InCruise() || CruiseMgr::S().CameraCruise;
    ClampRoationX(Min3DRotationX, Max3DRotationX)
        .ClampDistance(follows_walker ? MinCruiseDistance : Min3DDistance, Max3DDistance);
  } else {
    ClampRoationX(Min2DRotationX, Max2DRotationX).ClampDistance(Min2DDistance, Max2DDistance);
  }
}

// The view turns to look from above, and keeps as much of the player's zoom as the view from above allows: one zoomed
// out stays out, and one come close backs away only as far as the nearest view from above.
void CastleCameraControllor::ChangeCameraViewTo2D() {
  // A camera already within the ranges keeps its yaw and zoom untouched.
  if (IsView2DRange()) return;
  SetMoveDamping(kOverviewDamping, kOverviewSeconds);
  // With limits of 30 and 50, say, a target of 20 moves out to 30 and one of 45 stays.
  SetDistance(std::clamp(TargetDistance, Min2DDistance, Max2DDistance))
      .SetRoationX(Min2DRotationX)
      .SetRoationY(kOverviewYaw);
  // Only the limits change: camera_type_ and the saved choice stay, so the next
  // RefreshCameraViewStatus brings back the limits of the chosen view.
  ClampRoationX(Min2DRotationX, Max2DRotationX).ClampDistance(Min2DDistance, Max2DDistance);
}

// Tests the targets, not where a glide has got to. Both ends count as inside, so the pitch of
// Min2DRotationX set above passes.
bool CastleCameraControllor::IsView2DRange() const {
  return TargetRotaionX >= Min2DRotationX && TargetRotaionX <= Max2DRotationX && TargetDistance >= Min2DDistance &&
         TargetDistance <= Max2DDistance;
}

std::optional<RayHit> CastleCameraControllor::Raycast(Vec2 screen_position, float max_distance,
                                                      LayerMask layers) const {
  return Physics::Raycast(CastleCamera->ScreenRay(screen_position), max_distance, layers);
}

std::optional<Vec3> CastleCameraControllor::GroundUnder(Vec2 screen_position) const {
  const std::optional<RayHit> hit = Raycast(screen_position, kGroundReach, LayerMask::Of({"Default"}));
  // Only the one hit is looked at: something else on the Default layer in front of the ground
  // gives no point, rather than the ground behind it.
  if (!hit || !hit->node || hit->node->Tag() != "Ground") return std::nullopt;
  return hit->point;
}

// Takes the whole node out, whereas SetIsVisable leaves it active and disables just the camera.
void CastleCameraControllor::CameraActive(bool away) { GetNode().SetActive(!away); }

void CastleCameraControllor::SetIsVisable(bool visable) {
  // MoveOffset reads this flag, so drags do not shift the view while it is hidden.
  is_visable_ = visable;
  CastleCamera->SetEnabled(visable);
}

void CastleCameraControllor::OpenUIAvatarCullingMask() {
  if (!CastleCamera) return;
  // Clears the figures' two bits and leaves the others, so layers culled for quality stay culled.
  CastleCamera->culling_mask = CastleCamera->culling_mask & ~kFigureLayers;
  PostProcessingDepth(true);
}

void CastleCameraControllor::CloseUIAvatarCullingMask() {
  if (!CastleCamera) return;
  CastleCamera->culling_mask = CastleCamera->culling_mask | kFigureLayers;
  PostProcessingDepth(false);
}

void CastleCameraControllor::PostProcessingDepth(bool open) {
  const Ref<PostProcessing> effects = GetNode().Get<PostProcessing>();
  // Under the ePostEffect lock the present profile stays, on opening and closing alike.
  if (!effects || IsLock(CameraLockLev::ePostEffect)) return;
  // Swaps the profile and leaves the enabled state alone, so effects that ApplyQuality switched
  // off stay off.
  effects->profile = ResourcesManager::S().Load<PostProfile>(open ? "Post-Processing/rz_Post-Processing"
                                                                  : "Post-Processing/rz_Post-Processing-empty");
}

// The animator is added on the first call if the node has none, so asking for it can change the
// node.
Ref<Animator> CastleCameraControllor::CameraAnimator() { return GetNode().GetOrAdd<Animator>(); }

}  // namespace game
