/*
 * Loads effect settings from files and copies them into the engine's effects. The root element's
 * name picks the kind, whose fields are then read into a new object. A request for one particular
 * kind goes through the general EffectSetting loader and casts the result, so both requests share
 * one object. The Apply functions then translate a setting into the engine's parameters and name
 * the shaders.
 */
#include "game/env/render/image_effect/effect_settings.h"

#include "engine/render/camera/camera.h"
#include "engine/scene/field_file.h"
#include "engine/scene/node.h"

namespace game::image_effect {

// Expects the keys in ascending order of time. Outside their range the nearest end's colour holds,
// and with no keys it is white.
Color Evaluate(const std::vector<GradientKey>& gradient, float t) {
  if (gradient.empty()) return colors::kWhite;
  if (t <= gradient.front().time) return gradient.front().color;
  for (size_t at = 1; at < gradient.size(); ++at) {
    const GradientKey &before = gradient[at - 1], &after = gradient[at];
    // The first key not before t ends the search, so t lies between before and after. With keys at
    // 0.2 and 0.6, t = 0.3 gives a share of 0.25. Two keys at the same time make a hard step: t at
    // that time gets the earlier colour, and anything above it starts from the later one.
    if (t > after.time) continue;
    const float span = after.time - before.time;
    const float share = span > 0 ? (t - before.time) / span : 1;
    const Vec4 mixed = glm::mix(before.color.ToVec4(), after.color.ToVec4(), share);
    return {mixed.x, mixed.y, mixed.z, mixed.w};
  }
  return gradient.back().color;
}

namespace {

template <class Kind>
Shared<EffectSetting> Read(const XmlFile& file) {
  auto setting = MakeShared<Kind>();
  ReadFields(file, file.Root(), *setting);
  return setting;
}

struct SettingKind {
  std::string_view name;
  Shared<EffectSetting> (*read)(const XmlFile&);
};
// A new kind needs a row here, to be read at all, and a loader registered below, to be asked for
// by its own type.
constexpr SettingKind kKinds[] = {{"BloomSetting", Read<BloomSetting>},
                                  {"BlurSetting", Read<BlurSetting>},
                                  {"DOFSetting", Read<DOFSetting>},
                                  {"LigthFlashSetting", Read<LigthFlashSetting>},
                                  {"MotionBlurSetting", Read<MotionBlurSetting>}};

Shared<EffectSetting> LoadSetting(const AssetFile& asset) {
  const XmlFile file(asset.name, asset.bytes);
  const std::string_view kind = file.Root().name();
  const auto found = std::ranges::find(kKinds, kind, &SettingKind::name);
  // The return below uses found untested, so it relies on Fail not coming back.
  if (found == std::end(kKinds)) file.Fail(file.Root(), fmt::format("<{}> is no kind of effect setting", kind));
  return found->read(file);
}

// A field of one kind shares the setting that the file holds with every other that names it.
template <class Kind>
Shared<Kind> LoadSettingOf(const AssetFile& asset) {
  // Asking for the base type runs LoadSetting, not this function again. The cast gives null when
  // the file's root names another kind.
  Shared<Kind> setting = Assets::Require<EffectSetting>(asset.path).template As<Kind>();
  if (!setting) throw ContentError(fmt::format("{}: holds another kind of effect setting", asset.name));
  return setting;
}

constexpr std::string_view kSettingFile = ".effect";
// All the loaders share one extension; the type asked for tells them apart.
REGISTER_ASSET_LOADER(EffectSetting, kSettingFile, LoadSetting);
REGISTER_ASSET_LOADER(BloomSetting, kSettingFile, LoadSettingOf<BloomSetting>);
REGISTER_ASSET_LOADER(BlurSetting, kSettingFile, LoadSettingOf<BlurSetting>);
REGISTER_ASSET_LOADER(DOFSetting, kSettingFile, LoadSettingOf<DOFSetting>);
REGISTER_ASSET_LOADER(LigthFlashSetting, kSettingFile, LoadSettingOf<LigthFlashSetting>);
REGISTER_ASSET_LOADER(MotionBlurSetting, kSettingFile, LoadSettingOf<MotionBlurSetting>);

constexpr std::string_view kBloomShader = "Game/ImageEffect/FastBloom";
constexpr std::string_view kBlurShader = "Game/ImageEffect/FastBlur";
constexpr std::string_view kDofShader = "Game/ImageEffect/Dof/DepthOfField34";
constexpr std::string_view kDofBlurShader = "Game/ImageEffect/Dof/SeparableWeightedBlurDof34";
constexpr std::string_view kBokehShader = "Game/ImageEffect/Dof/Bokeh34";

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
  // The object sets the distance only if there is also a camera to measure from; otherwise
  // focalPoint is used as it is.
  dof.focus_distance = setting.objectFocus && camera
                           ? engine::DepthOfField::DistanceOf(*camera, setting.objectFocus->Position())
                           : setting.focalPoint;
  dof.focal_size = setting.focalSize;
  // Needs focus_distance from above. A distance of 10, a smoothness of 0.5 and a focalZDistance of
  // 1 give 6; a negative smoothness counts as 0.
  dof.focus_range = std::max(setting.smoothness, 0.f) * dof.focus_distance + setting.focalZDistance;
  // The simple mode has the blur grow evenly; the other shapes it with the two curves.
  dof.near_curve = setting.simpleTweakMode ? 1 : setting.focalZStartCurve;
  dof.far_curve = setting.simpleTweakMode ? 1 : setting.focalZEndCurve;
  dof.foreground = setting.quality == Dof34QualitySetting::BackgroundAndForeground;
  // The extrusion matters to the foreground alone, so without one it is set to the neutral 1.
  dof.foreground_extrude = dof.foreground ? setting.foregroundBlurExtrude : 1;
  dof.visualize = setting.visualize;
  // High, medium and low resolutions gather the blur at a half, a quarter and an eighth of the picture's size.
  dof.blur = {.downsample = static_cast<int>(setting.resolution) - 1,
              .spread = setting.maxBlurSpread,
              .iterations = static_cast<int>(setting.bluriness),
              .shader = std::string(kDofBlurShader)};
  // Clears what an earlier Apply may have left, since the block below is skipped when bokeh is
  // off.
  dof.bokeh.reset();
  if (setting.bokeh && setting.bokehSupport) {
    // Taken as bits, so that one value can stand for the background, the foreground or both.
    const int destination = static_cast<int>(setting.bokehDestination);
    dof.bokeh = engine::Bokeh{.scale = setting.bokehScale,
                              .intensity = setting.bokehIntensity,
                              .threshold_luminance = setting.bokehThresholdLuminance,
                              .threshold_contrast = setting.bokehThresholdContrast,
                              .downsample = setting.bokehDownsample,
                              .background = (destination & static_cast<int>(BokehDestination::Background)) != 0,
                              .foreground = (destination & static_cast<int>(BokehDestination::Foreground)) != 0,
                              .shader = std::string(kBokehShader)};
  }
}

}  // namespace game::image_effect
