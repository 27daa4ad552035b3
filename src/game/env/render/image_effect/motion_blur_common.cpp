/*
 * Keeps a running image across frames: each new frame is drawn into it through the blur material,
 * and the result goes to the destination.
 */
#include "game/env/render/image_effect/motion_blur_common.h"

#include "engine/render/texture.h"
#include "engine/scene/component_type.h"

namespace game::image_effect {

REGISTER_COMPONENT(MotionBlurCommon);

void MotionBlurCommon::OnCreated() {
  if (!setting) setting = MakeShared<MotionBlurSetting>();
  if (!blurShader) blurShader = Shader::Find(kShader);
  material = MakeShared<Material>(blurShader);
}

void MotionBlurCommon::RenderImage(const engine::ScreenImage& source, const RenderTexture* destination) {
  const Int2 size = source.color.Size();
  // A new or resized image starts as a copy of the current frame, so the first mix has real
  // content.
  if (!accumTexture || accumTexture->Size() != size) {
    accumTexture = MakeShared<RenderTexture>(size, engine::TargetFormat::kColor);
    engine::DrawImage(source.color, accumTexture.get());
  }
  if (setting->extraBlur) {
    // At least 1 pixel a side, since a side of 3 would give 3 / 4 = 0.
    const Shared<RenderTexture> quarter = BorrowTarget(glm::max(size / 4, Int2(1)));
    engine::DrawImage(*accumTexture, quarter.get());
    engine::DrawImage(*quarter, accumTexture.get());
  }
  // The clamped value is written back into the shared setting. The default 0.8 gives `_AccumOrig`
  // 0.2, and the limit 0.92 gives 0.08.
  setting->blurAmount = std::clamp(setting->blurAmount, 0.f, kMostBlur);
  material->SetTexture("_MainTex", accumTexture);
  material->SetFloat("_AccumOrig", 1 - setting->blurAmount);
  engine::DrawImage(source.color, accumTexture.get(), material.get());
  engine::DrawImage(*accumTexture, destination);
}

}  // namespace game::image_effect
