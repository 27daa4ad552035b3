// Components that turn things towards a camera, or move a camera by something.
#pragma once

#include <functional>

#include "engine/render/camera/camera.h"
#include "engine/scene/coroutine.h"
#include "game/core/prelude.h"

namespace game {

class CharacterView;

// Turns a character smoothly to a yaw, and back to where it faced before.
class RotateTowardCamera : public Component {
 public:
  void SetTargetRotation(float target_deg);
  // The callback stays, and runs at the end of later turns too.
  void UnRotate(std::function<void()> callback = {});

  void OnCreated() override;
  void OnUpdate() override;

  float rotationSpeedDeg = 180;

 private:
  void EndTurn();

  Ref<CharacterView> character_;
  Quat record_rotation_{1, 0, 0, 0};
  float target_deg_ = 0;
  float cur_deg_ = 0;
  bool is_turning_ = false;
  std::function<void()> callback_;
};

// Keeps its node turned towards the main camera.
class ObjLookAtCamera : public Component {
 public:
  void OnUpdate() override;

  // The node keeps its own tilt.
  bool LockHorizon = true;
  FIELDS(LockHorizon)
};

// On the castle's camera while that is inside a building: pushes it back and up, a step a second.
class OperationCamera : public Component {
 public:
  void OnStart() override { StartCoroutine(*this, BackAway()); }

 private:
  Coroutine BackAway();
};

// A close-up camera, which keeps at a fixed offset from its target.
class LookAtTarget : public Component {
 public:
  using Needs = Components<Camera>;

  void UpdatePos();
  void OnUpdate() override { UpdatePos(); }

  Ref<Node> target;
  Vec3 offset{52, 3.43f, 0};
  // Of the point that it aims at.
  Vec3 topOffset{0, 0.7f, 0};
  float fieldofview = 2;
  FIELDS(target, offset, topOffset, fieldofview)
};

}  // namespace game
