// The orbit camera's answers to drags, pinches and twists.
#include "engine/platform/screen.h"
#include "game/castle/camera/castle_camera_controllor.h"
#include "game/castle/gates/castle_gate.h"
#include "game/castle/grid/area_ground_inspector.h"
#include "game/castle/grid/castle_grid_manager.h"
#include "game/castle/main_screen/ui_castle.h"
#include "game/commission/windows/world/ui_explore_mode.h"
#include "game/core/app/u_appliaction.h"
#include "game/social/roam/cruise_mgr.h"
#include "game/ui/uui_manager.h"

namespace game {
namespace {

// A drag of this many pixels, on a screen of the default size, pans by the camera's distance.
constexpr float kPanRate = 700;
// How far a pan may leave its bounds.
constexpr float kPanLeeway = 1;
// The damping and seconds of a pull are handed to SetMoveDamping, so a pull back while building
// and one at the area's edge ease at different rates.
constexpr float kBuildingPullDamping = 10, kAreaPullSeconds = 6, kSpringDamping = 3;

// While the player walks about, the camera comes closer below this pitch.
constexpr float kLowPitch = 5, kLowDistance = 3, kHighDistance = 5;
// Negative, so the yaw turns against the drag: 100 pixels towards positive x take 40 degrees off
// it.
constexpr float kPixelsPerDegreeOfYaw = -2.5f;

void OfferRoaming(bool show) {
  if (const Ref<UICastle> screen = UUIManager::S().GetUIWindow<UICastle>()) screen->ShowBeginCruise(show);
}

}  // namespace

// A hidden camera ignores drags. While roaming, a drag turns the view instead of panning it, and a
// two-finger drag does so even under the eFreeMove lock.
CastleCameraControllor& CastleCameraControllor::MoveOffset(Vec3 offset, bool closed_point, bool two_finger) {
  if (!is_visable_) return *this;
  const bool is_locked = IsLock(CameraLockLev::eFreeMove);
  if (CruiseMgr::S().InCruise()) {
    if (!is_locked || two_finger) TurnWhileRoaming(offset);
  } else if (!is_locked) {
    Pan(offset, closed_point);
  }
  return *this;
}

void CastleCameraControllor::TurnWhileRoaming(Vec3 offset) {
  if (!IsLock(CameraLockLev::eRotationX)) {
    const float turn = offset.z * speed_focus_, before = TargetRotaionX, after = before + turn;
    // Both tests use the pitch before it is clamped and fire only on crossing 5 degrees: from 6
    // with a turn of -2 the camera sinks, from 4 with the same turn nothing more happens.
    const bool sinks = turn < 0 && before >= kLowPitch && after <= kLowPitch;
    const bool rises = turn > 0 && before <= kLowPitch && after > kLowPitch;
    if (sinks || rises) {
      damping_ = kGlideDamping;
      // The exchange starts the glide from the old target distance while the new target becomes 3
      // or 5.
      distance_ = std::exchange(TargetDistance, sinks ? kLowDistance : kHighDistance);
    }
    TargetRotaionX = glm::clamp(after, min_angle_, max_rotation_x_);
  }
  ClampDistance(MinDistance, max_distance_);
  TargetRotaionY += offset.x / kPixelsPerDegreeOfYaw;
}

void CastleCameraControllor::Pan(Vec3 offset, bool closed_point) {
  // Scaling by the screen keeps a drag across the same share of it equal: at distance 20, 350
  // pixels pan 10 units at the default width, and a screen twice as wide needs 700.
  const Vec2 rate = kPanRate * Vec2(Screen::Size()) / Vec2(Screen::kDefaultSize);
  const Vec3 step(offset.x * distance_ / rate.x, 0, offset.z * distance_ / rate.y);
  // The step is turned by the yaw so that the ground follows the finger whichever way the camera
  // faces; its zero y keeps the height.
  TargetLookAtPos += AngleAxis(GetRotationY(), kUp) * step;
  const bool was_pulled = !is_guide_camera_ && PullIntoBounds(closed_point);
  OfferRoaming(false);
  // A pull has already set its own damping, which must not be overwritten here.
  if (!was_pulled) closed_point ? SetMoveDamping(kGlideDamping) : SetMoveDamping(DAMPING_CST, 0);
}

// Returns true only if it moved the target. With the build menu up the grid's boxes bound the pan,
// whatever closed_point says; otherwise the area does, and only for a closed point.
bool CastleCameraControllor::PullIntoBounds(bool closed_point) {
  const Ref<CastleGate> gate = UAppliaction::Get<CastleGate>();
  const bool is_building = gate && gate->InBuilding;
  if (!is_building && !closed_point) return false;
  const Vec3 nearest = is_building ? ClosestPointOfBoxes(CastleGridManager::S().GetCastlelGridBounds(), TargetLookAtPos)
                                   : NearestInArea(TargetLookAtPos);
  // A target 0.8 outside is left alone, while one 1.5 outside goes back to the boundary itself,
  // not to the edge of the leeway.
  if (glm::distance(nearest, TargetLookAtPos) <= kPanLeeway) return false;
  TargetLookAtPos = nearest;
  is_building ? SetMoveDamping(kBuildingPullDamping) : SetMoveDamping(kGlideDamping, kAreaPullSeconds);
  return true;
}

bool CastleCameraControllor::IsLookingUpWhileRoaming() const {
  return target_ && CruiseMgr::S().InCruise() && target_->Position().y > GetNode().Position().y;
}

CastleCameraControllor& CastleCameraControllor::Pinch(float delta) {
  if (IsLookingUpWhileRoaming()) return *this;
  // The lock stops the zoom alone; the explore window below still hears of the pinch.
  if (!IsLock(CameraLockLev::eDistance)) {
    TargetDistance = glm::clamp(TargetDistance + SpeedPinch * delta, MinDistance, max_distance_);
    TargetLookAtPos = NearestInArea(TargetLookAtPos);
  }
  if (const Ref<UIExploreMode> explore = UUIManager::S().GetUIWindow<UIExploreMode>()) explore->UpdatePinch(delta);
  return *this;
}

void CastleCameraControllor::PinchEnd() {
  if (IsLookingUpWhileRoaming()) return;
  // Judged on the distance that the fingers left, so it has to come before the spring back to
  // NearRest.
  OfferRoaming(TargetDistance < NearRest());
  if (IsLock(CameraLockLev::eDistance)) return;
  // Pinching may go as far as MinDistance and max_distance_; on release the camera settles between
  // the two rests.
  if (TargetDistance <= NearRest()) {
    SetDistance(NearRest()).SetMoveDamping(kSpringDamping);
  } else if (TargetDistance >= FarRest()) {
    SetDistance(FarRest()).SetMoveDamping(kSpringDamping);
  }
}

CastleCameraControllor& CastleCameraControllor::Rotation(float delta_rotation) {
  if (!IsLock(CameraLockLev::eRotationY)) TargetRotaionY += SpeedTwist * delta_rotation;
  return *this;
}

CastleCameraControllor& CastleCameraControllor::OffsetY(float v) {
  if (IsLock(CameraLockLev::eRotationX)) return *this;
  // Adds to the target rather than to the current pitch, so quick successive calls add up even
  // while the camera is still gliding.
  return SetRoationX(glm::clamp(TargetRotaionX + v, min_rotation_x_, max_rotation_x_));
}

}  // namespace game
