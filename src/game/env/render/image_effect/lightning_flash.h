#pragma once

#include "engine/render/camera/screen_effect.h"
#include "game/env/render/image_effect/effect_settings.h"

namespace game::image_effect {

// Lightning: every 10 to 15 seconds a flash, whose curve's keys fire pulses of the colour gradient, one by one.
class LightningFlash : public engine::ScreenEffect {
 public:
  static constexpr std::string_view kShader = "TAShaders/FullScreenEffectShader_LightningFlash_TA";
  static constexpr float kLeastWait = 10, kMostWait = 15;

  void OnCreated() override;
  void OnDisabled() override { flashMaterial.reset(); }
  bool RendersImage() const override { return true; }
  void RenderImage(const engine::ScreenImage& source, const RenderTexture* destination) override;

  // One frame of the flash and its pulse, as each drawn frame runs them.
  void Step(float frame_time);
  // As the trigger does when its wait is over.
  void Trigger() { EffectEnable = true; }

  Shared<Shader> flashShader;
  Shared<Material> flashMaterial;
  Shared<LigthFlashSetting> ligthFlashSetting;
  float ACTime = 0;
  bool EffectEnable = false;
  int32_t LastWorkingKeyNum = 0;
  bool isCheck = true;
  bool GradientON = false;
  float GradientTime = 0;
  FIELDS(flashShader, ligthFlashSetting)

 private:
  void FlashStep(float frame_time);
  void PulseStep(float frame_time);
  void DrawTrigger();
  bool CheckResources();

  // The game time at which the trigger's wait ends.
  double next_trigger_ = 0;
};

}  // namespace game::image_effect
