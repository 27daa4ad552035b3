#pragma once

#include <span>

#include "engine/render/camera/screen_effect.h"
#include "engine/scene/node.h"
#include "game/core/prelude.h"

namespace engine {
class Camera;
class Material;
}  // namespace engine

namespace game {

// Culling masks by layer number; a number past the last layer wraps round.
class CameraExtend {
 public:
  static void ColseAllCullingMask(Camera* camera);
  static void CloseCullingMask(Camera* camera, std::span<const int> layers);
  static void OpenCullingMask(Camera* camera, std::span<const int> layers);
};

// On a camera: brings the picture in from dark once, then switches itself off.
class CameraInOutEffect : public ScreenEffect {
 public:
  static constexpr float MaxValue = 0.2f;

  void OnCreated() override;
  void OnUpdate() override;
  void AddPasses(std::vector<Shared<Material>>& passes) override;

  float ColorParam = -25;
  float SpeedRate = 4;
  FIELDS(ColorParam, SpeedRate)

 private:
  Shared<Material> ma_;
};

// On a camera: how far away each layer above the first eight is still drawn.
class CameraLayerDistanceSetting : public Component {
 public:
  void OnStart() override;

  std::vector<float> layoutDistance;
  FIELDS(layoutDistance)
};

// Keeps a camera at the same offset from a target, gliding after it.
class FollowCamera : public Component {
 public:
  void OnStart() override;
  void OnLateUpdate() override;

  Ref<Node> target;
  float damping = 5;
  Vec3 offset{0};
  FIELDS(target, damping)
};

// On a camera: saves what it sees, large, as a picture in the player's folder.
class GetPicture : public Component {
 public:
  void photograph();

  int width = 2272;
  int height = 1278;
  std::string _name = "Picture";  // the file's name, without ".png"; scene data sets it
  FIELDS(width, height, _name)

 private:
  Ref<Camera> camera_;
};

// On a canvas: draws it with the interface's camera.
class AddCameraToView : public Component {
 public:
  void OnCreated() override;
};

// Names the 3D camera of a scene for whoever looks for it.
class CameraComponent : public Component {
 public:
  Ref<Camera> Camera3D;
  FIELDS(Camera3D)
};

}  // namespace game
