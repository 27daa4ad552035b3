#pragma once

#include <vector>

#include "engine/render/camera/standard_effects.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "game/core/prelude.h"

namespace game::image_effect {

BOOST_DEFINE_ENUM_CLASS(GFXType, BLUR, BLOOM, DOF, LIGHTFLASH, MOTIONBLUR)
BOOST_DEFINE_ENUM_CLASS(GFXState, OPEN, CLOSE)

// The settings of one screen effect, made with these defaults or read from a .effect file whose root element names
// its kind, <BloomSetting threshold="0.4"/>; a field of that kind in a scene or template is the file's path.
struct EffectSetting {
  virtual ~EffectSetting() = default;
  virtual GFXType Kind() const = 0;
};

BOOST_DEFINE_ENUM_CLASS(Resolution, Low, High)
BOOST_DEFINE_ENUM_CLASS(BloomSettingBlurType, Standard, Sgx)

struct BloomSetting : EffectSetting {
  GFXType Kind() const override { return GFXType::BLOOM; }

  float threshold = 0.25f;
  float intensity = 0.75f;
  float blurSize = 1;
  Resolution resolution = Resolution::Low;
  int32_t blurIterations = 1;
  BloomSettingBlurType blurType = BloomSettingBlurType::Standard;
  FIELDS(threshold, intensity, blurSize, resolution, blurIterations, blurType)
};

BOOST_DEFINE_ENUM_CLASS(BlurSettingBlurType, StandardGauss, SgxGauss)

struct BlurSetting : EffectSetting {
  GFXType Kind() const override { return GFXType::BLUR; }

  int32_t downsample = 1;
  float blurSize = 3;
  int32_t blurIterations = 2;
  BlurSettingBlurType blurType = BlurSettingBlurType::StandardGauss;
  FIELDS(downsample, blurSize, blurIterations, blurType)
};

enum class Dof34QualitySetting { OnlyBackground = 1, BackgroundAndForeground = 2 };
BOOST_DESCRIBE_ENUM(Dof34QualitySetting, OnlyBackground, BackgroundAndForeground)
enum class DofResolution { High = 2, Medium = 3, Low = 4 };
BOOST_DESCRIBE_ENUM(DofResolution, High, Medium, Low)
enum class BokehDestination { Background = 1, Foreground = 2, BackgroundAndForeground = 3 };
BOOST_DESCRIBE_ENUM(BokehDestination, Background, Foreground, BackgroundAndForeground)
enum class DofBlurriness { Low = 1, High = 2, VeryHigh = 4 };
BOOST_DESCRIBE_ENUM(DofBlurriness, Low, High, VeryHigh)

struct DOFSetting : EffectSetting {
  GFXType Kind() const override { return GFXType::DOF; }

  Dof34QualitySetting quality = Dof34QualitySetting::OnlyBackground;
  DofResolution resolution = DofResolution::Low;
  bool simpleTweakMode = true;
  float focalPoint = 1;
  float smoothness = 0.5f;
  float focalZDistance = 0;
  float focalZStartCurve = 1;
  float focalZEndCurve = 1;
  bool visualize = false;
  BokehDestination bokehDestination = BokehDestination::Background;
  // Kept in focus when set. Given by code: a settings file cannot point into a scene.
  Ref<Node> objectFocus;
  float focalSize = 0;
  DofBlurriness bluriness = DofBlurriness::High;
  float maxBlurSpread = 1.75f;
  float foregroundBlurExtrude = 1.15f;
  float bokehScale = 2.4f;
  float bokehIntensity = 0.15f;
  float bokehThresholdContrast = 0.1f;
  float bokehThresholdLuminance = 0.55f;
  int32_t bokehDownsample = 1;
  bool bokeh = false;
  bool bokehSupport = true;
  FIELDS(quality, resolution, simpleTweakMode, focalPoint, smoothness, focalZDistance, focalZStartCurve, focalZEndCurve,
         visualize, bokehDestination, focalSize, bluriness, maxBlurSpread, foregroundBlurExtrude, bokehScale,
         bokehIntensity, bokehThresholdContrast, bokehThresholdLuminance, bokehDownsample, bokeh, bokehSupport)
};

// Keys of time and value, straight from one to the next.
struct CurveKey {
  float time = 0;
  float value = 0;
  FIELDS(time, value)
};

// Colours over 0 to 1, straight from one key to the next.
struct GradientKey {
  float time = 0;
  Color color;
  FIELDS(time, color)
};
Color Evaluate(const std::vector<GradientKey>& gradient, float t);

struct LigthFlashSetting : EffectSetting {
  GFXType Kind() const override { return GFXType::LIGHTFLASH; }

  Shared<Texture> blendTexture;
  std::vector<CurveKey> effectRate;
  float effectLength = 5;
  std::vector<GradientKey> colorGradient;
  float singleLength = 0.5f;
  FIELDS(blendTexture, effectRate, effectLength, colorGradient, singleLength)
};

struct MotionBlurSetting : EffectSetting {
  GFXType Kind() const override { return GFXType::MOTIONBLUR; }

  float blurAmount = 0.8f;
  bool extraBlur = false;
  FIELDS(blurAmount, extraBlur)
};

// Give the engine's standard effects the settings, as the control and the cutscenes do. The depth of field then
// focuses at `focalPoint`, or on `objectFocus` as seen from `camera` when both are set.
void Apply(const BloomSetting& setting, engine::BloomEffect& bloom);
void Apply(const BlurSetting& setting, engine::BlurEffect& blur);
void Apply(const DOFSetting& setting, engine::DepthOfField& dof, const Camera* camera);

}  // namespace game::image_effect
