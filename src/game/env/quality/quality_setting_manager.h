#pragma once

#include <string>
#include <string_view>

#include "game/core/prelude.h"

namespace game {

class QualityLevelConfig;

// Decides whether the game runs on this device and at which quality level, and applies that level.
class QualitySettingManager {
 public:
  static constexpr int32_t DefaultQuality = 1;

  static QualitySettingManager& GetInstance() { return Global<QualitySettingManager>(); }
  // Writes the device information file.
  QualitySettingManager();

  static const std::string& DeviceModel();
  static std::string GetDeviceInfoPath();
  static std::string GetUrl(std::string_view path);

  // Chooses the level. False for a device that is refused, or that nothing matches.
  bool DeviceParamAdapt();
  void ExecuteAdaptSetting();

  int32_t CurQualityLevel = DefaultQuality;
  // The level that was applied last; none before the first.
  Ptr<const QualityLevelConfig> Config;
  Signal<> OnAdaptFinish;
  // The scene of the humans' castle.
  std::string tSceneName = "castle_combine0326";

 private:
  static bool DeviceShieldListAdapt();
  bool StaticDeviceParamAdapt();
  bool DynamicDeviceParamAdapt();
  void LimitResolution(int height) const;

  Int2 first_resolution_;
};

}  // namespace game
