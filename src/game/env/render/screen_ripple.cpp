/*
 * Holds two separate camera components. One passes a ripple's shape and current radius to its
 * material for each drawn image. The other sets up a camera that draws the fog layer into a
 * texture, then publishes that texture and the camera's matrix as shader globals on each fixed
 * update.
 */
#include "game/env/render/screen_ripple.h"

#include "engine/render/camera/camera.h"
#include "engine/render/properties.h"
#include "engine/render/texture.h"
#include "engine/scene/component_type.h"
#include "engine/scene/node.h"
#include "engine/scene/time.h"

namespace game {

REGISTER_COMPONENT(WaterWaveEffect);
REGISTER_COMPONENT(FieldShadow4Cam);

// Only the start time is kept, so calling this during a ripple starts it over.
void WaterWaveEffect::DoWave() { waveStartTime = Time::Now(); }

void WaterWaveEffect::OnCreated() {
  if (!_Material) _Material = MakeShared<Material>(kShader);
}

void WaterWaveEffect::RenderImage(const ScreenImage& source, const RenderTexture* destination) {
  _Material->SetFloat("_distanceFactor", distanceFactor);
  _Material->SetFloat("_timeFactor", timeFactor);
  _Material->SetFloat("_totalFactor", totalFactor);
  _Material->SetFloat("_waveWidth", waveWidth);
  // The radius follows from the elapsed time: at speed 0.3, it is 0.6 after 2 seconds.
  _Material->SetFloat("_curWaveDis", (Time::Now() - waveStartTime) * waveSpeed);
  _Material->SetVector("_startPos", startPos);
  DrawImage(source.color, destination, _Material.get());
}

void FieldShadow4Cam::OnStart() {
  _ShadowCam = GetNode().Get<Camera>();
  if (!_ShadowCam) return;
  _ShadowCamRT = MakeShared<RenderTexture>(Int2(kSide), engine::TargetFormat::kColor);
  _ShadowCam->target = _ShadowCamRT;
  _ShadowCam->culling_mask = LayerMask::Of({kFogLayer});
  _ShadowCam->clear = engine::ClearMode::kColor;
  _ShadowCam->background = colors::kBlack;
  _ShadowCam->antialias = false;
  _ShadowCam->shadows = false;
  // If this camera were itself the main one, the mask change would remove the only layer it draws.
  if (const Ref<Camera> main = Camera::Main(); main && main != _ShadowCam) {
    main->culling_mask = main->culling_mask & ~LayerMask::Of({kFogLayer});
    _ShadowCam->depth = main->depth - 1;
  }
}

void FieldShadow4Cam::OnFixedUpdate() {
  if (!_ShadowCam) return;
  Properties& globals = ShaderGlobals();
  // The view matrix applies first, then the projection, taking world positions to clip space. It
  // is sent again on each fixed update to follow the camera.
  globals.SetMatrix(_ID_ShadowCamW2CMatrix, _ShadowCam->ProjectionMatrix() * _ShadowCam->ViewMatrix());
  globals.SetTexture(_ID_ShadowCamRT, _ShadowCamRT);
  globals.SetFloat(_ID_PlaneShadowValue, planeShadowValue);
}

void FieldShadow4Cam::OnDestroyed() {
  // The target and the global texture are released only if they are still this component's own, so
  // a replacement set meanwhile is kept.
  if (_ShadowCam && _ShadowCam->target == _ShadowCamRT) _ShadowCam->target.reset();
  if (ShaderGlobals().GetTexture(_ID_ShadowCamRT) == _ShadowCamRT)
    ShaderGlobals().SetTexture(_ID_ShadowCamRT, Texture::White());
  _ShadowCamRT.reset();
}

}  // namespace game
