/*
 * Places or animates the walker, ripples the screen, or sends the camera on a trip. Each event
 * reads its settings in `Load` and acts in `OnExecute`. The warp and the ripple call `Finish`
 * right there; the animation and the camera trip register for updates, keep the joystick disabled
 * while `showTime` runs down, and call `Finish` from `OnUpdate`. Those two enable the joystick
 * again on both ways out, the end of the time and `OnCancel`.
 */
#include "game/social/roam/triggers/walker_events.h"

#include "game/castle/camera/castle_camera_controllor.h"
#include "game/castle/views/characters/castle_risker_view.h"
#include "game/core/xml/xml_type.h"
#include "game/env/render/screen_ripple.h"
#include "game/social/roam/cruise_mgr.h"
#include "game/social/roam/joystick.h"

namespace game::trigger_cruise {

REGISTER_XML_KIND(TriggerEvent, ChangeRiskerPosEvent);
REGISTER_XML_KIND(TriggerEvent, CameraWaveEvent);
REGISTER_XML_KIND(TriggerEvent, RiskerDoAnimationEvent);
REGISTER_XML_KIND(TriggerEvent, MoveCameraEvent);

namespace {

void EnableJoystick(bool enable) {
  if (const Ref<Joystick> stick = CruiseMgr::S().CruiseJoystick()) stick->SetEnabled(enable);
}

}  // namespace

void ChangeRiskerPosEvent::Load(pugi::xml_node node) {
  TriggerEvent::Load(node);
  position = PositionAttribute(node, "position");
  eulerY = FloatAttribute(node, "eulerY");
  cameraTargetDis = FloatAttribute(node, "cameraTargetDis");
  rotationX = FloatAttribute(node, "rotationX");
  rotationY = FloatAttribute(node, "rotationY");
}

void ChangeRiskerPosEvent::OnExecute() {
  if (const Ref<CastleRiskerView> walker = CruiseMgr::S().Character()) {
    walker->WarpPos(position, /*igrone_warp=*/false);
    walker->SetLookAt(FromEuler({0, eulerY, 0}));
  }
  if (const Ref<CastleCameraControllor> camera = CastleCameraControllor::CurrentControllor()) {
    camera->SetDistance(cameraTargetDis).SetRoationX(rotationX).SetRoationY(rotationY);
  }
  Finish();
}

void CameraWaveEvent::Load(pugi::xml_node node) {
  TriggerEvent::Load(node);
  distanceFactor = FloatAttribute(node, "distanceFactor");
  timeFactor = FloatAttribute(node, "timeFactor");
  totalFactor = FloatAttribute(node, "totalFactor");
  waveWidth = FloatAttribute(node, "waveWidth");
  waveSpeed = FloatAttribute(node, "waveSpeed");
}

void CameraWaveEvent::OnExecute() {
  if (const Ref<CastleCameraControllor> camera = CastleCameraControllor::CurrentControllor()) {
    // An effect already on the camera's node is used again, so repeated waves do not pile up
    // components.
    const Ref<WaterWaveEffect> wave = camera->GetNode().GetOrAdd<WaterWaveEffect>();
    wave->SetEnabled(true);
    wave->distanceFactor = distanceFactor;
    wave->timeFactor = timeFactor;
    wave->totalFactor = totalFactor;
    wave->waveWidth = waveWidth;
    wave->waveSpeed = waveSpeed;
    wave->DoWave();
  }
  Finish();
}

void RiskerDoAnimationEvent::Load(pugi::xml_node node) {
  TriggerEvent::Load(node);
  animationName = node.attribute("animationName").value();
  isLoop = BoolAttribute(node, "isLoop");
}

void RiskerDoAnimationEvent::OnExecute() {
  if (const Ref<CastleRiskerView> walker = CruiseMgr::S().Character()) {
    walker->PlayTrigger(animationName, sim::LayerType::Both);
  }
  EnableJoystick(false);
  // The base registers for updates; without that the countdown would not run and the joystick
  // would stay disabled.
  TriggerEvent::OnExecute();
}

void RiskerDoAnimationEvent::OnUpdate(float elapsed_seconds) {
  if (!CountDown(elapsed_seconds)) return;
  EnableJoystick(true);
  UnRegister();
  Finish();
}

void RiskerDoAnimationEvent::OnCancel() {
  EnableJoystick(true);
  TriggerEvent::OnCancel();
}

void MoveCameraEvent::Load(pugi::xml_node node) {
  TriggerEvent::Load(node);
  speed = FloatAttribute(node, "speed");
  // The members' own values, 8 and 13 from the start, are the fallbacks, so an absent attribute
  // leaves them unchanged.
  scaleSpeed = FloatAttribute(node, "scaleSpeed", scaleSpeed);
  maxDistance = FloatAttribute(node, "maxDistance", maxDistance);
}

void MoveCameraEvent::OnExecute() {
  camera_ = CastleCameraControllor::CurrentControllor();
  EnableJoystick(false);
  const Ref<CastleRiskerView> walker = CruiseMgr::S().Character();
  // Without a walker the way is measured from the origin. Height is dropped, so the glide is
  // level: from (1, 0, 1) to (4, 5, 5) the way is (3, 0, 4), its length 5, and at speed 2 it takes
  // 2.5 s.
  Vec3 way = CruiseMgr::S().MoveTargetPos - (walker ? walker->GetNode().Position() : Vec3(0));
  way.y = 0;
  const float length = glm::length(way);
  travel_time_ = length / speed;
  // Dividing by a zero length would give NaN, so a walker already at the target gets no direction.
  direction_ = length > 0 ? way / length : Vec3(0);
  phase_ = Phase::kZoomOut;
  TriggerEvent::OnExecute();
}

void MoveCameraEvent::OnUpdate(float elapsed_seconds) {
  if (camera_) {
    switch (phase_) {
      case Phase::kZoomOut:
        camera_->SetDistance(camera_->TargetDistance + scaleSpeed * elapsed_seconds);
        if (maxDistance <= camera_->TargetDistance) phase_ = Phase::kGlide;
        break;
      case Phase::kGlide:
        // The controller is off while the node is moved directly; `GiveBack` turns it on again.
        camera_->SetEnabled(false);
        travel_time_ -= elapsed_seconds;
        if (travel_time_ <= 0) {
          phase_ = Phase::kStill;
        } else {
          Node& eye = camera_->GetNode();
          eye.SetPosition(eye.Position() + direction_ * speed * elapsed_seconds);
        }
        break;
      case Phase::kStill:
        break;
    }
  }
  // Counts in every phase, and also without a camera, so `showTime` bounds the whole event and
  // cuts the glide short if it runs out first.
  if (!CountDown(elapsed_seconds)) return;
  GiveBack();
  UnRegister();
  Finish();
}

void MoveCameraEvent::OnCancel() {
  GiveBack();
  TriggerEvent::OnCancel();
}

// The stick steers again, and the camera follows its target again.
void MoveCameraEvent::GiveBack() {
  EnableJoystick(true);
  if (camera_) camera_->SetEnabled(true);
}

}  // namespace game::trigger_cruise
