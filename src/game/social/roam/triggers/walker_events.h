// The events of a roam's triggers that move the walker or the camera.
#pragma once

#include <string>

#include "game/social/roam/triggers/trigger_cruise.h"

namespace game {
class CastleCameraControllor;
}

namespace game::trigger_cruise {

// Puts the walker at `position`, turned to `eulerY`, and the camera at the distance and angles given.
class ChangeRiskerPosEvent : public TriggerEvent {
 public:
  void Load(pugi::xml_node node) override;

 protected:
  void OnExecute() override;

 private:
  Vec3 position{0};
  float eulerY = 0, cameraTargetDis = 0, rotationX = 0, rotationY = 0;
};

// A ripple over the screen.
class CameraWaveEvent : public TriggerEvent {
 public:
  void Load(pugi::xml_node node) override;

 protected:
  void OnExecute() override;

 private:
  float distanceFactor = 0, timeFactor = 0, totalFactor = 0, waveWidth = 0, waveSpeed = 0;
};

// The walker plays `animationName` for `showTime` milliseconds, while the stick does nothing.
class RiskerDoAnimationEvent : public TriggerEvent {
 public:
  void Load(pugi::xml_node node) override;
  void OnUpdate(float elapsed_seconds) override;

 protected:
  void OnExecute() override;
  void OnCancel() override;

 private:
  std::string animationName;
  bool isLoop = false;
};

// The camera backs away to `maxDistance`, then glides at `speed` to where the trigger wants the player to go, and
// after `showTime` milliseconds comes back to the walker. The stick does nothing meanwhile.
class MoveCameraEvent : public TriggerEvent {
 public:
  void Load(pugi::xml_node node) override;
  void OnUpdate(float elapsed_seconds) override;

 protected:
  void OnExecute() override;
  void OnCancel() override;

 private:
  enum class Phase { kZoomOut = 1, kGlide = 2, kStill = 3 };

  void GiveBack();

  float speed = 0, scaleSpeed = 8, maxDistance = 13;
  Ref<CastleCameraControllor> camera_;
  Vec3 direction_{0};
  float travel_time_ = 0;
  Phase phase_ = Phase::kZoomOut;
};

}  // namespace game::trigger_cruise
