/*
 * Draws a lightning flash over the camera's image at random intervals. Each drawn frame checks the
 * trigger's clock, then steps the flash, which picks the next curve key, and after it the pulse,
 * which plays the gradient for that key. The two steps share `isCheck` and `GradientON`, so that a
 * key fires only while no pulse is running.
 */
#include "game/env/render/image_effect/lightning_flash.h"

#include "engine/base/random.h"
#include "engine/render/texture.h"
#include "engine/scene/component_type.h"
#include "engine/scene/time.h"

namespace game::image_effect {

REGISTER_COMPONENT(LightningFlash);

void LightningFlash::OnCreated() {
  if (!ligthFlashSetting) ligthFlashSetting = MakeShared<LigthFlashSetting>();
  DrawTrigger();
}

// The trigger keeps time while the effect is off too: its wait is measured on the game's clock.
void LightningFlash::DrawTrigger() {
  // The upper bound is settled first, since std::clamp needs its bounds in order.
  const float most = std::max(kMostWait, 0.f), least = std::clamp(kLeastWait, 0.f, most);
  next_trigger_ = Time::Now() + Global<Random>().Range(least, most);
}

// OnDisabled drops the material, so it is made again here when next needed. While the shader is
// not found, the flash does not advance and the image is drawn unchanged.
bool LightningFlash::CheckResources() {
  if (!flashShader) flashShader = Shader::Find(kShader);
  if (!flashShader) return false;
  if (!flashMaterial) flashMaterial = MakeShared<Material>(flashShader);
  return true;
}

void LightningFlash::RenderImage(const engine::ScreenImage& source, const RenderTexture* destination) {
  if (Time::Now() >= next_trigger_) {
    Trigger();
    DrawTrigger();
  }
  Step(Time::Delta());
  if (!flashMaterial || !EffectEnable) return engine::DrawImage(source.color, destination);
  if (ligthFlashSetting->blendTexture) flashMaterial->SetTexture("_BlendTex", ligthFlashSetting->blendTexture);
  engine::DrawImage(source.color, destination, flashMaterial.get());
}

void LightningFlash::Step(float frame_time) {
  if (!CheckResources()) return;
  if (EffectEnable) FlashStep(frame_time);
  PulseStep(frame_time);
}

void LightningFlash::FlashStep(float frame_time) {
  const LigthFlashSetting& setting = *ligthFlashSetting;
  flashMaterial->SetFloat("_GradientAlpha", 0);
  ACTime += frame_time;
  if (ACTime >= setting.effectLength) {
    ACTime = 0;
    EffectEnable = false;
    LastWorkingKeyNum = 0;
  }
  if (ACTime >= setting.effectLength) return;
  for (int key = 0; key < std::ssize(setting.effectRate) && isCheck; ++key) {
    const CurveKey& each = setting.effectRate[key];
    // Keys fire in order, starting from key 1, as `LastWorkingKeyNum` begins at 0. With a length
    // of 5, a key at time 0.2 is due once `ACTime` reaches 1.
    if (each.value > 0 && ACTime >= each.time * setting.effectLength && key == LastWorkingKeyNum + 1) {
      LastWorkingKeyNum = key;
      flashMaterial->SetFloat("_Brightness", each.value);
      isCheck = false;
      GradientON = true;
    }
  }
}

void LightningFlash::PulseStep(float frame_time) {
  const LigthFlashSetting& setting = *ligthFlashSetting;
  isCheck = false;
  GradientTime += frame_time;
  if (GradientTime >= setting.singleLength) {
    GradientTime = 0;
    flashMaterial->SetColor("_MainCol", colors::kWhite);
    isCheck = true;
    GradientON = false;
  } else if (GradientON) {
    GradientTime += frame_time;  // a running pulse moves at twice the frame's pace
    // The second addition can pass the end: with a length of 0.5, 0.49 + 0.02 = 0.51 wraps to
    // 0.01, giving t = 0.02. A length of 0 is taken by the first branch, so there is no division
    // by it.
    const float t = std::fmod(GradientTime, setting.singleLength) / setting.singleLength;
    const Color color = Evaluate(setting.colorGradient, t);
    flashMaterial->SetColor("_MainCol", color);
    flashMaterial->SetFloat("_GradientAlpha", color.a);
  } else {
    GradientTime = 0;
    GradientON = false;
    isCheck = true;
  }
}

}  // namespace game::image_effect
