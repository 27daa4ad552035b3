#include "game/env/render/image_effect/effect_settings.h"

#include "engine/render/camera/camera.h"
#include "engine/scene/node.h"

namespace game::image_effect {

Color Evaluate(const std::vector<GradientKey>& gradient, float t) {
  if (gradient.empty()) return colors::kWhite;
  if (t <= gradient.front().time) return gradient.front().color;
  for (size_t at = 1; at < gradient.size(); ++at) {
    const GradientKey &before = gradient[at - 1], &after = gradient[at];
    if (t > after.time) continue;
    const float span = after.time - before.time;
    const float share = span > 0 ? (t - before.time) / span : 1;
    const Vec4 mixed = glm::mix(before.color.ToVec4(), after.color.ToVec4(), share);
    return {mixed.x, mixed.y, mixed.z, mixed.w};
  }
  return gradient.back().color;
}

namespace {

constexpr std::string_view kBloomShader = "Game/ImageEffect/FastBloom";
constexpr std::string_view kBlurShader = "Game/ImageEffect/FastBlur";
constexpr std::string_view kDofShader = "Game/ImageEffect/Dof/DepthOfField34";
constexpr std::string_view kDofBlurShader = "Game/ImageEffect/Dof/SeparableWeightedBlurDof34";

}  // namespace

void Apply(const BloomSetting& setting, engine::BloomEffect& bloom) {
  bloom.shader = kBloomShader;
  bloom.threshold = setting.threshold;
  bloom.intensity = setting.intensity;
  bloom.high_resolution = setting.resolution == Resolution::High;
  bloom.blur = {.downsample = 0,
                .spread = setting.blurSize,
                .iterations = setting.blurIterations,
                .shader = std::string(kBlurShader)};
}

void Apply(const BlurSetting& setting, engine::BlurEffect& blur) {
  blur.blur = {.downsample = setting.downsample,
               .spread = setting.blurSize,
               .iterations = setting.blurIterations,
               .shader = std::string(kBlurShader)};
}

void Apply(const DOFSetting& setting, engine::DepthOfField& dof, const Camera* camera) {
  dof.shader = kDofShader;
  dof.focus_distance = setting.objectFocus && camera
                           ? engine::DepthOfField::DistanceOf(*camera, setting.objectFocus->Position())
                           : setting.focalPoint;
  dof.focal_size = setting.focalSize;
  dof.focus_range = std::max(setting.smoothness, 0.f) * dof.focus_distance + setting.focalZDistance;
  dof.foreground = setting.quality == Dof34QualitySetting::BackgroundAndForeground;
  dof.visualize = setting.visualize;
  // High, medium and low resolutions gather the blur at a half, a quarter and an eighth of the picture's size.
  dof.blur = {.downsample = static_cast<int>(setting.resolution) - 1,
              .spread = setting.maxBlurSpread,
              .iterations = static_cast<int>(setting.bluriness),
              .shader = std::string(kDofBlurShader)};
}

}  // namespace game::image_effect
