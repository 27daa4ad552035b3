/*
 * Glides an orbit camera towards target values and fits the shadow distance to how far away it is.
 * Setters change the targets, mostly returning the camera for chaining. OnUpdate first ends locks
 * and damping that are due, then takes aim from the followed node, limits the pitch, moves the
 * camera and adjusts the shadows; that order matters, as each step uses what the earlier ones set.
 * During a cruise OnLateUpdate also shortens the distance when scenery hides the target. The
 * current camera and the switch that freezes the shadow distance are global, shared by all
 * instances.
 */
#include "game/castle/camera/castle_camera_controllor.h"

#include <algorithm>

#include "engine/physics/physics.h"
#include "engine/render/graphics.h"
#include "engine/scene/component_type.h"
#include "engine/scene/time.h"
#include "game/castle/grid/area_ground_inspector.h"
#include "game/core/log/debuger.h"
#include "game/env/quality/quality_configs.h"
#include "game/env/quality/quality_setting_manager.h"
#include "game/env/render/xray_camera.h"
#include "game/social/roam/cruise_mgr.h"

namespace game {
namespace {

// Shadows reach this far when the camera is that far away.
constexpr float kUsualShadowDistance = 60, kUsualCameraDistance = 22;
constexpr float kLeastShadowDistance = 10;
constexpr float kNearlyArrived = 3;

struct OrbitCameras {
  Ref<CastleCameraControllor> current;
  bool keep_shadow_distance = false;
};

}  // namespace

REGISTER_COMPONENT(CastleCameraControllor);

Ref<CastleCameraControllor> CastleCameraControllor::CurrentControllor() { return Global<OrbitCameras>().current; }

Ref<Camera> CastleCameraControllor::MainCamera() {
  return CurrentControllor() ? CurrentControllor()->CastleCamera : Camera::Main();
}

bool& CastleCameraControllor::StopUpdateDhadowDistance() { return Global<OrbitCameras>().keep_shadow_distance; }

void CastleCameraControllor::OnCreated() {
  Global<OrbitCameras>().current = this;
  CastleCamera = GetNode().Get<Camera>();
  ApplyQuality();
}

void CastleCameraControllor::OnEnabled() {
  current_position_ = GetNode().Position();
  CurrentRotation = GetNode().Rotation();
  Debuger::LogWaring("Main camera On Enable ");
}

void CastleCameraControllor::OnDisabled() {
  // The shadow distance is a global setting that FitShadows keeps changing, so it is put back when
  // this camera stops.
  Global<Graphics>().quality.shadow_distance = kUsualShadowDistance;
  Debuger::LogWaring("Main camera On disable ");
}

CastleCameraControllor& CastleCameraControllor::SetTarget(Ref<Node> value, LookAtMode mode) {
  if (value) {
    // One XrayCamera is reused when the target changes from node to node, and goes when there is
    // none.
    GetNode().GetOrAdd<XrayCamera>()->tar = value;
  } else if (const Ref<XrayCamera> xray = GetNode().Get<XrayCamera>()) {
    xray->DestroyNow();
  }
  look_at_mode_ = mode;
  target_ = std::move(value);
  return *this;
}

CastleCameraControllor& CastleCameraControllor::SetLookAt(Vec3 target_pos, bool in_bounds) {
  TargetLookAtPos = in_bounds ? NearestInArea(target_pos) : target_pos;
  // The target has to go, or AimAtTarget would overwrite the point on the next update.
  return SetTarget(nullptr, look_at_mode_);
}

Vec3 CastleCameraControllor::NearestInArea(Vec3 point) const {
  if (AreaBounds) AreaBounds->ClosedPoint(point, point);
  return point;
}

CastleCameraControllor& CastleCameraControllor::SetMoveDamping(float damping, float delay) {
  damping_ = damping;
  // With a delay of 3 at time 100 the normal damping returns on the first update after 103. A call
  // without a delay stores -1, which also cancels a return still pending.
  revertTime = delay > 0 ? Time::Now() + delay : -1;
  DampingDelay = delay;
  return *this;
}

CastleCameraControllor& CastleCameraControllor::ClampDistance(float min_dist, float max_dist) {
  MinDistance = min_dist;
  max_distance_ = max_dist;
  return SetDistance(glm::clamp(TargetDistance, min_dist, max_dist));
}

CastleCameraControllor& CastleCameraControllor::ClampRoationX(float min_x, float max_x) {
  min_rotation_x_ = min_x;
  max_rotation_x_ = max_x;
  return SetRoationX(glm::clamp(TargetRotaionX, min_x, max_x));
}

bool CastleCameraControllor::StopMoving() const {
  // Compares only the point looked at, so the distance and rotation may still be gliding.
  return glm::distance(TargetLookAtPos, current_position_) < kNearlyArrived;
}

void CastleCameraControllor::SaveLastCameraData() {
  std::tie(LastTargetRotaionX, LastTargetRotaionY, LastTargetRotaionZ, LastTargetDistance) =
      std::tie(TargetRotaionX, TargetRotaionY, TargetRotaionZ, TargetDistance);
}

void CastleCameraControllor::RecoverCameraData() {
  // Needs an earlier SaveLastCameraData: until then the saved values are all 0, the distance
  // included.
  std::tie(TargetRotaionX, TargetRotaionY, TargetRotaionZ, TargetDistance) =
      std::tie(LastTargetRotaionX, LastTargetRotaionY, LastTargetRotaionZ, LastTargetDistance);
}

void CastleCameraControllor::ReturnTo(const View& view) {
  std::tie(TargetRotaionX, TargetRotaionY, TargetRotaionZ, TargetDistance) =
      std::tie(view.pitch, view.yaw, view.roll, view.distance);
  // Ends the following too, so that a target's yaw does not replace the one just restored.
  SetLookAt(view.look_at);
}

Coroutine CastleCameraControllor::ResetDis() {
  constexpr float kSlowDamping = 6;
  damping_ = kSlowDamping;
  co_await Seconds(1);
  damping_ = kFirstDamping;
}

void CastleCameraControllor::Lock(CameraLockLev level, float revert_time) {
  // Bits are not counted: when a timed lock falls due it clears its bits, even if another call has
  // set the same ones.
  lock_lev_ |= static_cast<int>(level);
  if (revert_time > 0) reverts_.push_back({level, Time::Now() + revert_time});
}

void CastleCameraControllor::OnUpdate() {
  // Comes before the check for eUpdate, or a timed lock of that kind would never end.
  RevertLocks();
  if (IsLock(CameraLockLev::eUpdate)) return;
  if (revertTime > 0 && revertTime < Time::Now()) {
    damping_ = DAMPING_CST;
    revertTime = -1;
  }
  if (target_) AimAtTarget();
  if (camera_type_ == CameraViewType::Camera3D) {
    // Sets the limits anew on each update, so others given to ClampRoationX in the 3D view do not
    // last. A target pitch of 10 is raised to 30 at world x -40, and to 20 at x 0.
    ClampRoationX(GetNode().Position().x < FiledStartPostion ? Min2DRotationX : Min3DRotationX, Max3DRotationX);
  }
  Glide();
  FitShadows();
}

void CastleCameraControllor::RevertLocks() {
  const auto is_due = [](const RevertLock& revert) { return revert.Time < Time::Now(); };
  for (const RevertLock& revert : reverts_) {
    if (is_due(revert)) UnLock(revert.LookType);
  }
  std::erase_if(reverts_, is_due);
}

void CastleCameraControllor::AimAtTarget() {
  // Looks against the target's forward direction, as a camera in front of it does. For a target
  // with yaw 90, FOLLOW takes 90 and FACETO the opposite, 270 or -90.
  const Quat facing_it = LookRotation(-target_->Forward());
  TargetLookAtPos = target_->Position();
  if (look_at_mode_ == LookAtMode::FOLLOW) TargetRotaionY = ToEuler(LookRotation(target_->Forward())).y;
  if (look_at_mode_ == LookAtMode::FACETO) TargetRotaionY = ToEuler(facing_it).y;
  if (look_at_mode_ == LookAtMode::FACETO || look_at_mode_ == LookAtMode::FACEROLE) {
    // The offset is turned into that facing view, so its x moves the point sideways as seen from
    // the front, wherever the target faces.
    TargetLookAtPos += facing_it * foffset;
  }
}

void CastleCameraControllor::Glide() {
  // With damping 2 and a frame of 0.02 s the pace is 0.04. The distance then closes 0.12 of its
  // gap, from 20 towards 30 reaching 21.2, and the point looked at closes 0.08.
  const float pace = damping_ * Time::Delta();
  const Quat target_rotation = FromEuler({TargetRotaionX, TargetRotaionY, TargetRotaionZ});
  CurrentRotation = Slerp(CurrentRotation, target_rotation, pace * DampRotation);
  distance_ = Lerp(distance_, TargetDistance, pace * DampDistance);
  current_position_ = Lerp(current_position_, TargetLookAtPos, pace * MoveSpeed);

  GetNode().SetPosition(current_position_ + CurrentRotation * -kForward * distance_);
  // Done after the move, since the direction depends on the new position. A cruise camera aims at
  // the target itself, not at the point that lags behind it.
  GetNode().LookAt(target_ && CruiseMgr::S().CameraCruise ? target_->Position() : current_position_);
}

void CastleCameraControllor::FitShadows() const {
  if (StopUpdateDhadowDistance()) return;
  const Ptr<const QualityLevelConfig> quality = QualitySettingManager::GetInstance().Config;
  const float cap = quality ? quality->ShadowDistance : kUsualShadowDistance;
  // In proportion to the distance: 11 gives 30, 22 gives 60, and 2 would give about 5.5 but is
  // raised to 10. The quality level sets the upper end.
  Global<Graphics>().quality.shadow_distance =
      glm::clamp(distance_ / kUsualCameraDistance * kUsualShadowDistance, kLeastShadowDistance, cap);
}

void CastleCameraControllor::OnLateUpdate() {
  if (!is_visable_ || !CruiseMgr::S().InCruise()) return;
  // A delay at the start, not an interval: with a setting of 5, six late updates of a cruise pass
  // before the first check, and then each one checks.
  if (frame_count_ <= interval_frame_count_) {
    ++frame_count_;
  } else if (target_) {
    AvoidOcclusion();
  }
}

void CastleCameraControllor::AvoidOcclusion() {
  const Vec3 from = target_->Position(), to_camera = GetNode().Position() - from;
  const LayerMask scenery = LayerMask::Only(kDynamicLayer) | LayerMask::Only(kDefaultLayer);
  // Cast from the target and only as far as the camera, so scenery behind the camera does not
  // count.
  const std::optional<RayHit> hit = Physics::Raycast({from, Normalized(to_camera)}, glm::length(to_camera), scenery);
  if (!hit) {
    damping_ = kGlideDamping;
  } else if (hit->node->Tag() == "Block") {
    damping_ = block_damp_;
    // Brings the camera in to where the line of sight is blocked. A hit on something without this
    // tag changes neither the damping nor the distance.
    TargetDistance = glm::distance(from, hit->collider->Bounds().ClosestPoint(hit->point));
  }
}

void CastleCameraControllor::CalculateBoundingBoxTargetPosition(Ref<Node> followed, Ref<Node> value, Vec3& position,
                                                                float& distance) const {
  // On this way out both results keep the values the caller passed in.
  if (!followed || value || !AreaBounds) return;
  const Vec3 eye = GetNode().Position(), seen = followed->Position(), back = CurrentRotation * -kForward;
  if (AreaBounds->IntersectRay({eye, Normalized(seen - eye)}, distance)) {
    // Goes forward from the eye along the view by the distance to the bounds. If that ray misses,
    // the next one starts at the followed node and runs back towards the eye.
    position = eye - back * distance;
  } else if (AreaBounds->IntersectRay({seen, Normalized(eye - seen)}, distance)) {
    position = seen + back * distance;
    distance = glm::distance(position, eye);
  }
  // Keeps clear of the margins in which a pinch springs back: limits of 7 and 50 leave 9 to 46.
  distance = glm::clamp(distance, NearRest(), FarRest());
}

}  // namespace game
