/*
 * Packs the fog's settings into vectors and sets them as shader globals on each update, so changed
 * fields take effect without a further call. The keyword is switched with the component; the
 * globals keep their last values after it is disabled.
 */
#include "game/env/render/height_fog_control.h"

#include "engine/render/properties.h"
#include "engine/render/renderers/renderer.h"
#include "engine/scene/component_type.h"

namespace game {
namespace {

constexpr float kNearestStart = 0.0001f;
constexpr float kFlattest = 0.0001f;
// What a fog that does not thin with height uses in place of 1 over its range.
constexpr float kNoRange = 10000;

}  // namespace

REGISTER_COMPONENT(HeightFogControl);
REGISTER_COMPONENT(FieldFogDisplay);

void HeightFogControl::OnEnabled() { ShaderGlobals().EnableKeyword(kKeyword); }

void HeightFogControl::OnDisabled() { ShaderGlobals().DisableKeyword(kKeyword); }

void HeightFogControl::OnUpdate() {
  // A start of 0 or less becomes a tiny positive one. A range of 5000 is passed as 0.0002, and a
  // negative range keeps its sign; one near 0 takes kNoRange, which avoids dividing by zero.
  VolFogParam = {FogStart > 0 ? FogStart : kNearestStart, FogDensity,
                 std::abs(FogHeightRange) < kFlattest ? kNoRange : 1 / FogHeightRange, FogBaseHeightCoef};
  VolFogParam2 = {FogWeight, HeightWeight, HeightOffset, ShowFogInStartDistance ? 1 : 0};
  Properties& globals = ShaderGlobals();
  globals.SetVector(FOG_INFO, VolFogParam);
  globals.SetVector(FOG_COLOR, FogColor.ToVec4());
  globals.SetVector(FOG_COLOR2, FogColor2.ToVec4());
  globals.SetVector(FOG_COLOR3, FogColor3.ToVec4());
  globals.SetVector(FOG_INOF2, VolFogParam2);
}

void FieldFogDisplay::OnCreated() {
  // The renderer is optional: a node without one is left alone.
  renderer_ = GetNode().Get<Renderer>();
  if (renderer_) renderer_->SetEnabled(true);
}

}  // namespace game
