#pragma once

#include "engine/render/camera/screen_effect.h"
#include "game/core/prelude.h"

namespace engine {
class Camera;
}

namespace game {

// A ripple that spreads over the screen from `startPos`, as when a roam event makes the camera wave.
class WaterWaveEffect : public ScreenEffect {
 public:
  static constexpr std::string_view kShader = "Game/WaterWave";

  // A ripple from radius 0, now.
  void DoWave();
  void OnCreated() override;
  bool RendersImage() const override { return true; }
  void RenderImage(const ScreenImage& source, const RenderTexture* destination) override;

  float distanceFactor = 60;
  float timeFactor = -30;
  float totalFactor = 1;
  float waveWidth = 0.3f;
  // Of the radius, a second.
  float waveSpeed = 0.3f;
  float waveStartTime = 0;
  // In viewport coordinates.
  Vec4 startPos{0.5f, 0.5f, 0, 0};
  Shared<Material> _Material;
  FIELDS(distanceFactor, timeFactor, totalFactor, waveWidth, waveSpeed, waveStartTime, startPos, _Material)
};

// Draws the layer "FieldFog" into a small picture for the ground's shaders, which it gives, with the camera's
// projection, to all of them; the main camera then leaves that layer out.
class FieldShadow4Cam : public Component {
 public:
  static constexpr std::string_view kFogLayer = "FieldFog";
  static constexpr int kSide = 256;

  void OnStart() override;
  void OnFixedUpdate() override;
  void OnDestroyed() override;

  float planeShadowValue = 0.5f;
  FIELDS(planeShadowValue)

 private:
  // The engine knows a shader value by its name, so the names are the ids.
  static constexpr std::string_view _ID_ShadowCamW2CMatrix = "_ShadowCamW2PMatrix";
  static constexpr std::string_view _ID_ShadowCamRT = "_ShadowCamRT";
  static constexpr std::string_view _ID_PlaneShadowValue = "_PlaneShadowValue";

  Shared<RenderTexture> _ShadowCamRT;
  Ref<Camera> _ShadowCam;
};

}  // namespace game
