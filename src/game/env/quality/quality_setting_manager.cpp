/*
 * Picks a quality level for the device and applies it. DeviceParamAdapt first rules out refused
 * models, then looks for the exact model, then for a rule that the hardware passes, and leaves the
 * result in CurQualityLevel. ExecuteAdaptSetting looks that level up, hands it to the graphics,
 * the frame rate and the time steps, and lowers the resolution. Call them in that order: without
 * the first, the second applies DefaultQuality or whatever level was set before.
 */
#include "game/env/quality/quality_setting_manager.h"

#include "engine/platform/app.h"
#include "engine/platform/device.h"
#include "engine/platform/screen.h"
#include "engine/render/graphics.h"
#include "engine/scene/time.h"
#include "game/core/log/debuger.h"
#include "game/core/res/utility.h"
#include "game/core/xml/xml_config_manager.h"
#include "game/env/quality/quality_configs.h"

namespace game {
namespace {

constexpr std::string_view kDeviceInfoFile = "PhoneDeviceInfo.txt";
// By EngineQuality.
constexpr std::array kShadowMapSizes = {512, 768, 1024, 1536, 2048, 3072};

std::string DescribeDevice(const Device& device) {
  return fmt::format(
      "Device-Model: {}\n Memory-Size: {}\n CPU-Type: {}\n CPU-Count: {}\n CPU-Frequency: {}\n "
      "GPU-DeviceName: {}\n GPU-DeviceType: {}\n GPU-MemorySize: {}\n ",
      device.model, device.memory_megabytes, device.processor, device.processor_count, device.processor_megahertz,
      device.graphics, device.graphics_api, device.graphics_megabytes);
}

// Returns the first match in the dictionary's own order, or null both when nothing matches and
// when there is no dictionary. A caller that must tell these apart has to ask for the dictionary
// itself.
template <class Entry>
Ptr<const Entry> FirstDeviceEntry(auto&& matches) {
  const auto entries = XMLConfigManager::Instance().GetConfigDict<Entry>();
  if (!entries) return nullptr;
  const auto found = std::ranges::find_if(*entries, [&](const auto& entry) { return matches(*entry.second); });
  return found == entries->end() ? nullptr : found->second;
}

bool PassesRule(const DeviceMatchRuleConfig& rule) {
  const Device& device = Global<Device>();
  // Every bound is strict: a device with exactly 2048 MB fails a MinMemory of 2048. A bound left
  // at 0 still asks for more than 0, so a device that reports no graphics memory passes no rule
  // with a bound of 0 or more.
  return device.memory_megabytes > rule.MinMemory && device.processor_count > rule.MinProcessorCount &&
         device.processor_megahertz > rule.MinProcessorFrequency &&
         device.graphics_megabytes > rule.MinGraphicsMemorySize &&
         !rule.GraphicsExcludeDeviceList.contains(device.graphics);
}

// A renderer that draws on the processor, as a software rasteriser does, pays for every pixel that a pass reads: it
// draws the shadow map one level finer than the level's own, and smooths edges with the quick filter.
CheaperPasses OnSoftware(const QualityLevelConfig& level) {
  // Good has index 3 and a map of 1536, so this gives 1024. Fastest has no entry below it and
  // stays at 512.
  const auto own = static_cast<size_t>(level.Quality_Level);
  return {.shadow_map_size = kShadowMapSizes.at(own > 0 ? own - 1 : 0), .quick_antialias = true};
}

// The engine has no setting for the size of textures, bones per vertex, shader detail or the particles' step.
void ApplyToEngine(const QualityLevelConfig& level) {
  // The index into the sizes stays in range because loading refuses a number that is no
  // EngineQuality; at() would throw otherwise.
  Global<Graphics>().quality = {.shadows = level.Shadow_Quality != ShadowQuality::Disable,
                                .shadow_distance = static_cast<float>(level.ShadowDistance),
                                .shadow_map_size = kShadowMapSizes.at(static_cast<size_t>(level.Quality_Level)),
                                .antialias = level.Quality_Level >= EngineQuality::Good,
                                .detail_bias = level.Maximum_LODLevel > 0 ? 0.f : 1.f,
                                .blob_shadows = level.Quality_Level > EngineQuality::Fastest,
                                .on_software = OnSoftware(level)};
  App::SetTargetFrameRate(level.FrameRate);
  Time::SetSteps(level.FixedTimestep, level.MaximumAllowedTimestep);
}

}  // namespace

// The size is taken before any limit is applied, as LimitResolution needs the screen's original
// proportions.
QualitySettingManager::QualitySettingManager() : first_resolution_(Screen::Size()) {
  Utility::SaveTextFileToPersistentPath(kDeviceInfoFile, DescribeDevice(Global<Device>()));
}

const std::string& QualitySettingManager::DeviceModel() { return Global<Device>().model; }

std::string QualitySettingManager::GetDeviceInfoPath() { return Utility::GetPersistentPath(kDeviceInfoFile); }

std::string QualitySettingManager::GetUrl(std::string_view path) {
  return Utility::GetStreamingAssetByPath(fmt::format("/XmlData/{}", path));
}

bool QualitySettingManager::DeviceParamAdapt() {
  // The order matters through short-circuiting: a refused model sets no level, and a listed model
  // takes precedence over the rules. If all fail, CurQualityLevel keeps its former value.
  return DeviceShieldListAdapt() && (StaticDeviceParamAdapt() || DynamicDeviceParamAdapt());
}

bool QualitySettingManager::DeviceShieldListAdapt() {
  // Without a shield list every device is refused, not let through.
  return XMLConfigManager::Instance().GetConfigDict<DeviceShieldListConfig>() &&
         !FirstDeviceEntry<DeviceShieldListConfig>(
             [](const auto& entry) { return entry.DeviceModel == DeviceModel(); });
}

bool QualitySettingManager::StaticDeviceParamAdapt() {
  const auto known = FirstDeviceEntry<DeviceMatchListConfig>(
      [](const auto& entry) { return !entry.DeviceMode.empty() && entry.DeviceMode == DeviceModel(); });
  if (known) CurQualityLevel = known->QualityLevel;
  return bool(known);
}

bool QualitySettingManager::DynamicDeviceParamAdapt() {
  // The first rule passed decides, so a demanding rule has an effect only if it comes before the
  // easier ones in the dictionary.
  const auto rule = FirstDeviceEntry<DeviceMatchRuleConfig>(PassesRule);
  if (rule) CurQualityLevel = rule->QualityReference;
  return bool(rule);
}

void QualitySettingManager::ExecuteAdaptSetting() {
  if (const auto level = XMLConfigManager::Instance().GetConfigById<QualityLevelConfig>(CurQualityLevel)) {
    Config = level;
    ApplyToEngine(*level);
    LimitResolution(level->ResolutionHeight);
  } else {
    Debuger::LogErrorFormat("There is no quality level {0}", CurQualityLevel);
  }
  // Sent even when the level was not found, so listeners must not take it for success; Config then
  // still holds the level applied before, if there was one.
  OnAdaptFinish.Emit();
}

void QualitySettingManager::LimitResolution(int height) const {
  if (height <= 0 || Screen::Size().y <= height) return;
  // The width follows from the first resolution, so repeated limits do not add up rounding errors.
  // From 1920 by 1080, a height of 640 gives 1137.8, rounded up to 1138. The test above means that
  // the height is lowered here but not raised.
  Screen::SetSize({CeilToInt(static_cast<double>(height) * first_resolution_.x / first_resolution_.y), height});
}

}  // namespace game
