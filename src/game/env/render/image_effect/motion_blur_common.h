#pragma once

#include "engine/render/camera/screen_effect.h"
#include "game/env/render/image_effect/effect_settings.h"

namespace game::image_effect {

// Blurs what moves by mixing each frame into an image kept from the frames before.
class MotionBlurCommon : public engine::ScreenEffect {
 public:
  static constexpr std::string_view kShader = "Game/ImageEffect/MotionBlur";
  static constexpr float kMostBlur = 0.92f;

  void OnCreated() override;
  void OnDisabled() override { accumTexture.reset(); }
  bool RendersImage() const override { return true; }
  void RenderImage(const engine::ScreenImage& source, const RenderTexture* destination) override;

  Shared<MotionBlurSetting> setting;
  Shared<RenderTexture> accumTexture;
  Shared<Shader> blurShader;
  Shared<Material> material;
  FIELDS(setting, blurShader)
};

}  // namespace game::image_effect
