// The entries of the device and quality files in XmlData/.
#pragma once

#include <map>
#include <string>

#include "game/core/xml/xml_config_base.h"

namespace game {

// A device model that is refused.
class DeviceShieldListConfig : public XMLConfigBase {
 public:
  std::string DeviceModel;

 protected:
  void OnLoadData(pugi::xml_node element) override;
};

// The level of a known device model.
class DeviceMatchListConfig : public XMLConfigBase {
 public:
  std::string DeviceMode;
  int32_t QualityLevel = 0;

 protected:
  void OnLoadData(pugi::xml_node element) override;
};

// The level of a device that exceeds every bound.
class DeviceMatchRuleConfig : public XMLConfigBase {
 public:
  int32_t QualityReference = 0;
  int32_t MinMemory = 0, MinProcessorCount = 0, MinProcessorFrequency = 0, MinGraphicsMemorySize = 0;
  std::map<std::string, int32_t> GraphicsExcludeDeviceList;

 protected:
  void OnLoadData(pugi::xml_node element) override;
};

BOOST_DEFINE_ENUM_CLASS(EngineQuality, Fastest, Fast, Simple, Good, Beautiful, Fantastic)
BOOST_DEFINE_ENUM_CLASS(ShadowQuality, Disable, HardOnly, All)
enum class BlendWeights { OneBone = 1, TwoBones = 2, FourBones = 4 };
BOOST_DESCRIBE_ENUM(BlendWeights, OneBone, TwoBones, FourBones)

// What a quality level sets.
class QualityLevelConfig : public XMLConfigBase {
 public:
  // These only describe the devices that the level is meant for.
  int32_t MaxMemory = 2048, MaxProcessorCount = 2, MaxProcessorFrequency = 3600, MaxgraphicsMemorySize = 0;
  std::string GraphicsDeviceNameStr;

  EngineQuality Quality_Level = EngineQuality::Good;
  ShadowQuality Shadow_Quality = ShadowQuality::All;
  int32_t ShadowDistance = 80;
  int32_t MasterTextureLimit = 1;
  BlendWeights Blend_Weights = BlendWeights::TwoBones;
  int32_t Maximum_LODLevel = 0;
  bool IfSetShaderGlobalMaximumLOD = false;
  int32_t ShaderGlobalMaximumLOD = 0;

  bool IfSetFarClipPlane = false;
  int32_t MainCameraFarClipPlane = 600;
  bool IfSetFieldOfView = false;
  int32_t MainCameraFieldOfView = 40;
  bool IfOpenCameraEffect = true;
  // Layers that the castle's camera leaves out, with ";" between them.
  std::string CullLayersStr;

  int32_t ResolutionHeight = 640;
  int32_t FrameRate = 30;
  float FixedTimestep = 0.02f, MaximumAllowedTimestep = 0.3333f, MaximumParticleTimestep = 0.03f;

 protected:
  void OnLoadData(pugi::xml_node element) override;
};

}  // namespace game
