#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/render/camera/camera.h"
#include "engine/scene/coroutine.h"
#include "game/core/prelude.h"

namespace engine {
class Animator;
}

namespace game {

class AreaGroundInspector;

BOOST_DEFINE_ENUM_CLASS(CameraViewType, Camera2D, Camera3D)

// How the camera looks at what it follows: only at its place, from the front, from behind, or at an offset.
enum class LookAtMode { NONE, FACETO, FOLLOW, FACEROLE };

// A set of bits. The camera heeds the first four and the last two; the others are kept for callers.
enum class CameraLockLev {
  eNone = 0,
  eFreeMove = 1,
  eRotationX = 2,
  eRotationY = 4,
  eDistance = 8,
  eTargetPos = 16,
  eTarget = 32,
  eDamping = 64,
  eOffset = 128,
  ePostEffect = 256,
  eUpdate = 512,
  eMoveAndRoX = 3,
  eOperation = 15,
  eAllTarget = 48,
  eAll = 0xFFFFFFF,
};

constexpr CameraLockLev operator|(CameraLockLev a, CameraLockLev b) {
  return static_cast<CameraLockLev>(static_cast<int>(a) | static_cast<int>(b));
}

// The orbit camera of every map. Callers set targets, and it glides towards them: at once with the normal damping, and
// visibly with one of 2 to 10. X is the pitch and Y the yaw.
class CastleCameraControllor : public Component {
 public:
  using Needs = Components<Camera>;
  using Self = CastleCameraControllor;

  static constexpr float DAMPING_CST = 150;
  static constexpr float Min2DRotationX = 30, Max2DRotationX = 70, Min2DDistance = 30, Max2DDistance = 50;
  static constexpr float Min3DRotationX = 20, Max3DRotationX = 70, Min3DDistance = 10, Max3DDistance = 50;
  // How close the camera may come behind a walker.
  static constexpr float MinCruiseDistance = 7;
  // At a smaller world X the camera keeps as steep as in the 2D view.
  static constexpr float FiledStartPostion = -30;

  // The one that was created last.
  static Ref<Self> CurrentControllor();
  // Its camera, or else the engine's main one.
  static Ref<Camera> MainCamera();
  // While it is set, shadows no longer reach further as the camera backs away.
  static bool& StopUpdateDhadowDistance();

  // Targets.

  Self& SetDistance(float distance) { return TargetDistance = distance, *this; }
  Self& SetRoationX(float pitch) { return TargetRotaionX = pitch, *this; }
  Self& SetRoationY(float yaw) { return TargetRotaionY = yaw, *this; }
  Self& SetOffset(Vec3 offset) { return foffset = offset, *this; }
  Self& SetMode(LookAtMode mode) { return look_at_mode_ = mode, *this; }
  // Follows a node, seeing through what is in the way; none ends that.
  Self& SetTarget(Ref<Node> value, LookAtMode mode = LookAtMode::NONE);
  // Stops following.
  Self& SetLookAt(Vec3 target_pos, bool in_bounds = false);
  // With a delay above 0, the normal damping returns after it.
  Self& SetMoveDamping(float damping, float delay = -1);
  // These set the limits, and keep the target within them.
  Self& ClampDistance(float min_dist, float max_dist);
  Self& ClampRoationX(float min_x, float max_x);
  // Ends a glide where it is.
  void ClearMoving() { TargetLookAtPos = current_position_; }
  // Whether the glide is nearly over.
  bool StopMoving() const;
  void SaveLastCameraData();
  void RecoverCameraData();
  // Where it looks from and at, to come back to after a panel has moved it.
  struct View {
    Vec3 look_at;
    float pitch = 0, yaw = 0, roll = 0, distance = 0;
  };
  View TargetView() const { return {TargetLookAtPos, TargetRotaionX, TargetRotaionY, TargetRotaionZ, TargetDistance}; }
  // Glides back to the view, no longer following what it followed.
  void ReturnTo(const View& view);
  Coroutine ResetDis();

  Ref<Node> Target() const { return target_; }
  LookAtMode GetLookAtMode() const { return look_at_mode_; }
  float GetDamping() const { return damping_; }
  float GetCameraDistance() const { return distance_; }
  float GetRotationY() const { return ToEuler(CurrentRotation).y; }
  float MaxDistance() const { return max_distance_; }
  float MinRotaionX() const { return min_rotation_x_; }
  float MaxRotaionX() const { return max_rotation_x_; }

  // Gestures.

  // One step of a drag, in pixels along x and z. While the player walks about, it turns the camera.
  Self& MoveOffset(Vec3 offset, bool closed_point = true, bool two_finger = false);
  Self& Pinch(float delta);
  // Springs back from the limits.
  void PinchEnd();
  Self& Rotation(float delta_rotation);
  Self& OffsetY(float v);
  // The tutorial pans beyond the bounds.
  void SetGuideCamera() { is_guide_camera_ = true; }
  void CancelGuideCamera() { is_guide_camera_ = false; }

  // With a time above 0, only for that long.
  void Lock(CameraLockLev level, float revert_time = -1);
  void UnLock(CameraLockLev level) { lock_lev_ &= ~static_cast<int>(level); }
  // Whether all these bits are set.
  bool IsLock(CameraLockLev level) const { return (lock_lev_ & static_cast<int>(level)) == static_cast<int>(level); }

  // The two views, of which the player's choice is stored.

  CameraViewType CameraType() const { return camera_type_; }
  void SetCameraType(CameraViewType type);
  void ChangeCameraView();
  void RefreshCameraViewStatus();
  // Moves into the 2D view's ranges, without choosing that view.
  void ChangeCameraViewTo2D();
  bool IsView2DRange() const;

  // The picture.

  std::optional<RayHit> Raycast(Vec2 screen_position, float max_distance, LayerMask layers = {}) const;
  // Where the ground shows at that point of the screen, unless something else is in front of it.
  std::optional<Vec3> GroundUnder(Vec2 screen_position) const;
  void CameraActive(bool away);
  bool IsVisable() const { return is_visable_; }
  void SetIsVisable(bool visable);
  // For a close-up of a figure in a window: no people, and a blurred world.
  void OpenUIAvatarCullingMask();
  void CloseUIAvatarCullingMask();
  void PostProcessingDepth(bool open);
  Ref<Animator> CameraAnimator();
  // Where on the ground, and from how far, to look once `followed` is followed no longer, `value` being none.
  void CalculateBoundingBoxTargetPosition(Ref<Node> followed, Ref<Node> value, Vec3& position, float& distance) const;

  void OnCreated() override;
  void OnStart() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void OnUpdate() override;
  void OnLateUpdate() override;

  Ref<Camera> CastleCamera;
  // Set by the gate.
  Ref<AreaGroundInspector> AreaBounds;
  Quat CurrentRotation{1, 0, 0, 0};

  float TargetDistance = 12;
  float TargetRotaionX = 40, TargetRotaionY = 0, TargetRotaionZ = 0;
  Vec3 TargetLookAtPos{0};
  // For FACETO and FACEROLE.
  Vec3 foffset{0};
  float LastTargetRotaionX = 0, LastTargetRotaionY = 0, LastTargetRotaionZ = 0, LastTargetDistance = 0;

  // The game time at which the normal damping returns, if it is above 0, and the delay that led to it.
  float revertTime = -1;
  float DampingDelay = 0;

  float MinDistance = 7;
  // What the damping is multiplied by, for the distance, the rotation and the point looked at.
  float DampDistance = 3, DampRotation = 99, MoveSpeed = 2;
  float SpeedPinch = 0.05f, SpeedTwist = 2;
  // How far a pinch springs back from each limit.
  float ScaleMinDistance = 2, ScaleMaxDistance = 4;

  FIELDS(camera_type_, MoveSpeed, SpeedPinch, SpeedTwist, speed_focus_, TargetDistance, TargetRotaionX, TargetRotaionY,
         TargetLookAtPos, min_angle_, foffset, interval_frame_count_, block_damp_)

 private:
  static constexpr float kFirstDamping = 50, kGlideDamping = 2;

  struct RevertLock {
    CameraLockLev LookType;
    float Time;
  };

  void ApplyQuality();
  void RevertLocks();
  void AimAtTarget();
  void Glide();
  void FitShadows() const;
  void AvoidOcclusion();

  void TurnWhileRoaming(Vec3 offset);
  void Pan(Vec3 offset, bool closed_point);
  // False if the point looked at was near enough.
  bool PullIntoBounds(bool closed_point);
  bool IsLookingUpWhileRoaming() const;
  Vec3 NearestInArea(Vec3 point) const;
  float NearRest() const { return MinDistance + ScaleMinDistance; }
  float FarRest() const { return max_distance_ - ScaleMaxDistance; }

  CameraViewType camera_type_ = CameraViewType::Camera3D;
  float max_distance_ = 50;
  float min_rotation_x_ = 15, max_rotation_x_ = 70;

  Ref<Node> target_;
  LookAtMode look_at_mode_ = LookAtMode::NONE;
  Vec3 current_position_{0};
  float distance_ = 20;
  float damping_ = kFirstDamping;

  int lock_lev_ = 0;
  std::vector<RevertLock> reverts_;
  bool is_guide_camera_ = false;
  bool is_visable_ = true;

  // While the player walks about.
  float speed_focus_ = 0.1f;
  float min_angle_ = -30;
  float block_damp_ = 2;
  int interval_frame_count_ = 5;
  int frame_count_ = 0;
};

}  // namespace game
