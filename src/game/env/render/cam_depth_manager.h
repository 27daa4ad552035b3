#pragma once

#include "game/core/singleton.h"

namespace engine {
class Camera;
}

namespace game {

// Makes the depth of a scene for the shaders that need it.
class IDepthAgent {
 public:
  virtual ~IDepthAgent() = default;
  virtual void Init() = 0;
  virtual void Tick() = 0;
  virtual void SetCamera(Ref<Camera> camera) = 0;
};

// Makes nothing.
class CamDepthDefaultAgent : public IDepthAgent {
 public:
  void Init() override;
  void Tick() override {}
  void SetCamera(Ref<Camera> camera) override { gameMainCam = std::move(camera); }
  virtual void CreateDepthCam() {}

  Ref<Camera> gameMainCam;
  Ref<Camera> gameAssistCam;
};

// Where the water's depth is drawn from, and what it is called.
struct CamDepthWaterConfig {
  static constexpr std::string_view depthMapName = "_CameraDepthTexture";
  static constexpr std::string_view depthCamCulLayerName = "RenderDepth";
};

// Draws the depth of what is on the layer above, as the main camera sees it, for the water's shores.
class CamDepthWaterAgent : public CamDepthDefaultAgent {
 public:
  void Init() override;
  void Tick() override;
  void CreateDepthCam() override;

  std::string_view ID_DepthMap;
};

// Holds the depth agent of the map, and ticks it each fixed step.
class CamDepthManager : public XSingleton<CamDepthManager> {
 public:
  void OnCreated() override;
  void OnFixedUpdate() override { Tick(); }

  // The installed agent. Asked for before one was installed, it is a new one that does nothing.
  const Shared<IDepthAgent>& CamDepthAgent();

  void Init(Shared<IDepthAgent> agent, bool reset_agent);
  void Tick() { CamDepthAgent()->Tick(); }

 private:
  Shared<IDepthAgent> cam_depth_agent_;
};

// For trying the depth out in a scene of its own.
class CamDepthDemo : public Component {
 public:
  void OnStart() override;
};

class CamDepthWaterDemo : public Component {
 public:
  void OnStart() override;
};

// Marks a camera that draws depth.
class CamDepthRender : public Component {};

}  // namespace game
