/*
 * Turns a character to a yaw and back, keeps a node facing the main camera, and moves cameras. A
 * turn records the character's rotation, then each update steps the yaw along the shorter way
 * until EndTurn runs the stored callback. UnRotate aims for the yaw of that same record, so it
 * relies on an earlier SetTargetRotation.
 */
#include "game/castle/camera/camera_facing.h"

#include "engine/scene/component_type.h"
#include "engine/scene/time.h"
#include "game/castle/camera/castle_camera_controllor.h"
#include "game/castle/views/characters/character_view.h"
#include "game/core/ext/conversions.h"

namespace game {
namespace {

constexpr float kWholeTurn = 360, kFacingAlready = 0.1f;
constexpr float kSteepEnough = 45, kPitchStep = 5, kBackAwayDamping = 2, kBackAwaySeconds = 1.5f;

}  // namespace

REGISTER_COMPONENT(ObjLookAtCamera);
REGISTER_COMPONENT(LookAtTarget);

void RotateTowardCamera::OnCreated() { character_ = GetNode().Get<CharacterView>(); }

void RotateTowardCamera::SetTargetRotation(float target_deg) {
  // Not recorded again during a turn, so a second target keeps the facing that UnRotate goes back
  // to.
  if (!is_turning_ && character_) record_rotation_ = character_->GetRotation();
  target_deg_ = std::fmod(target_deg, kWholeTurn);
  cur_deg_ = ToEuler(record_rotation_).y;
  is_turning_ = true;
}

void RotateTowardCamera::UnRotate(std::function<void()> callback) {
  callback_ = std::move(callback);
  target_deg_ = ToEuler(record_rotation_).y;
  is_turning_ = true;
}

void RotateTowardCamera::OnUpdate() {
  if (!is_turning_ || !character_ || !CastleCameraControllor::CurrentControllor()) return;
  const float left = DeltaAngle(cur_deg_, target_deg_), step = rotationSpeedDeg * Time::Delta();
  if (std::abs(left) <= kFacingAlready) return EndTurn();

  // At 180 degrees a second and 0.02 s a frame a step is 3.6 degrees, so with 2 left the yaw lands
  // on the target instead of passing it.
  const bool arrives = std::abs(left) < step;
  cur_deg_ = arrives ? target_deg_ : cur_deg_ + std::copysign(step, left);
  character_->SetRotation(ToUQuaternion(AngleAxis(cur_deg_ - ToEuler(record_rotation_).y, kUp) * record_rotation_));
  if (arrives) EndTurn();
}

void RotateTowardCamera::EndTurn() {
  is_turning_ = false;
  // A copy, since it may replace itself.
  if (const std::function<void()> callback = callback_) callback();
}

void ObjLookAtCamera::OnUpdate() {
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return;
  Node& node = GetNode();
  // Read before LookAt, which overwrites it.
  const float tilt = node.Euler().x;
  node.LookAt(camera->GetNode().Position());
  if (LockHorizon) node.SetEuler({tilt, node.Euler().y, node.Euler().z});
}

Coroutine OperationCamera::BackAway() {
  const Ref<CastleCameraControllor> camera = GetNode().Get<CastleCameraControllor>();
  co_await NextFrame();
  while (camera) {
    camera->TargetDistance += 1;
    if (camera->TargetRotaionX < kSteepEnough) camera->TargetRotaionX += kPitchStep;
    // The damping lasts 1.5 s, longer than the 1 s between steps, so the normal one does not
    // return in between.
    camera->SetMoveDamping(kBackAwayDamping, kBackAwaySeconds);
    co_await Seconds(1);
  }
}

void LookAtTarget::UpdatePos() {
  if (!target) return;
  // The offset is in world axes and does not turn with the target.
  GetNode().SetPosition(target->Position() + offset);
  GetNode().LookAt(target->Position() + topOffset);
  GetNode().Get<Camera>()->field_of_view = fieldofview;
}

}  // namespace game
