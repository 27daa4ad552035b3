/*
 * Borrows the map's camera to frame one character. SetCharacter notes the camera's present
 * settings and stores the wanted ones, the next OnUpdate applies them once, and UnTrace puts the
 * noted ones back. The two calls work as a pair, because UnTrace relies on what SetCharacter
 * recorded.
 */
#include "game/castle/views/characters/npc_tracer.h"

#include "engine/scene/component_type.h"
#include "game/castle/views/characters/character_view.h"
#include "game/social/roam/cruise_mgr.h"

namespace game {

REGISTER_COMPONENT(NPCTracer);

void NPCTracer::SetCharacter(Ref<CharacterView> view, float distance, float rotation_x, float rotation_y, float damping,
                             float damping_delay, Vec3 offset) {
  character = std::move(view);
  RecordCameraConfig();
  curDistance = distance;
  curRotationX = rotation_x;
  curRotationY = rotation_y;
  curDamping = damping;
  curDampingDelay = damping_delay;
  curOffset = offset;
  // Arms OnUpdate again, so that a new character gets its own aim even if an earlier one was
  // already framed.
  set_target_ = false;
}

void NPCTracer::RecordCameraConfig() {
  cameraCtrl = CastleCameraControllor::CurrentControllor();
  // Without a camera nothing is recorded; OnUpdate and UnTrace test the same pointer and then
  // leave the camera alone.
  if (!cameraCtrl) return;
  record_damping_ = cameraCtrl->GetDamping();
  record_damping_delay_ = cameraCtrl->DampingDelay;
  record_offset_ = cameraCtrl->foffset;
  record_look_at_mode_ = cameraCtrl->GetLookAtMode();
  record_target_ = cameraCtrl->Target();
  record_target_pos_ = cameraCtrl->TargetLookAtPos;
}

// The camera is aimed once for each character, so that the player may still turn it meanwhile.
void NPCTracer::OnUpdate() {
  if (!cameraCtrl || !character || set_target_) return;
  // Must precede the changes below, as UnTrace calls RecoverCameraData to return to what is saved
  // here.
  cameraCtrl->SaveLastCameraData();
  cameraCtrl->SetDistance(curDistance).SetRoationX(curRotationX).SetRoationY(curRotationY).SetOffset(curOffset);
  cameraCtrl->SetMoveDamping(curDamping, curDampingDelay);
  cameraCtrl->SetTarget(character->GetBone(BoneType::BODY), LookAtMode::NONE);
  set_target_ = true;
}

void NPCTracer::UnTrace() {
  // Cleared even when there is no camera, so IsTracing turns false in either case.
  character = nullptr;
  if (!cameraCtrl) return;
  cameraCtrl->SetMoveDamping(record_damping_, record_damping_delay_);
  cameraCtrl->SetMode(record_look_at_mode_).SetOffset(record_offset_);
  cameraCtrl->RecoverCameraData();
  // Only during a visit is the old target set again and this component destroyed; otherwise it
  // stays on its node, ready for another SetCharacter.
  if (!CruiseMgr::S().InVisiting()) return;
  // A camera that followed a node goes back to that node; one that looked at a bare point goes
  // back to the point.
  if (record_target_) {
    cameraCtrl->SetTarget(record_target_, record_look_at_mode_);
  } else {
    cameraCtrl->SetLookAt(record_target_pos_, /*in_bounds=*/true);
  }
  Destroy();
}

}  // namespace game
