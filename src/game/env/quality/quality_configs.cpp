/*
 * Turns XML entries into typed config objects. Each OnLoadData either reads attributes of the
 * entry itself or goes through TypedSettings, which looks among the entry's children for those
 * whose "type" has the wanted name and parses their "value". A setting that is absent or malformed
 * leaves the field at its default from the header, so a file has to list only what differs.
 */
#include "game/env/quality/quality_configs.h"

#include "engine/base/records/parse.h"
#include "game/core/log/debuger.h"

namespace game {
namespace {

template <class T>
bool ParseSetting(std::string_view text, T& value) {
  if constexpr (std::is_enum_v<T>) {
    const auto number = ParseNumber<int>(text);
    // An enum may be given by number or by name. A number is turned into its name and back, which
    // refuses one without an enumerator: for BlendWeights "2" becomes TwoBones, while "3" fails
    // and leaves the value as it was.
    const auto named = EnumFromName<T>(number ? EnumName(static_cast<T>(*number)) : text);
    value = named.value_or(value);
    return named.has_value();
  } else if constexpr (std::same_as<T, bool>) {
    // Lower case first, so that "True" reads like "true".
    return engine::ParseValue(ToLower(text), value);
  } else {
    return engine::ParseValue(text, value);
  }
}

// The children of an entry that have a "type" and a "value".
class TypedSettings {
 public:
  // Keeps a reference to the file, which must outlive this object.
  TypedSettings(const XmlFile& file, pugi::xml_node entry) : file_(file), entry_(entry) {}

  std::vector<pugi::xml_node> OfType(std::string_view type) const {
    std::vector<pugi::xml_node> found;
    for (const pugi::xml_node child : entry_) {
      // The name must match exactly, case included. A child without a "value" is passed over
      // without a log entry.
      if (child.attribute("type").value() == type && child.attribute("value")) found.push_back(child);
    }
    return found;
  }

  // Returns whether it was given. A malformed value is logged and changes nothing.
  template <class T>
  bool Read(std::string_view type, T& field) const {
    bool is_given = false;
    // Among several settings of one type the last well-formed one wins; a malformed one after it
    // does not take back is_given.
    for (const pugi::xml_node setting : OfType(type)) {
      if (ParseSetting(setting.attribute("value").value(), field)) {
        is_given = true;
      } else {
        Debuger::LogErrorFormat("{0}: the value of {1} is malformed", file_.Place(setting), type);
      }
    }
    return is_given;
  }

 private:
  const XmlFile& file_;
  pugi::xml_node entry_;
};

}  // namespace

REGISTER_XML_KIND(XMLConfigBase, DeviceShieldListConfig);
REGISTER_XML_KIND(XMLConfigBase, DeviceMatchListConfig);
REGISTER_XML_KIND(XMLConfigBase, DeviceMatchRuleConfig);
REGISTER_XML_KIND(XMLConfigBase, QualityLevelConfig);

void DeviceShieldListConfig::OnLoadData(pugi::xml_node element) { DeviceModel = element.attribute("model").value(); }

void DeviceMatchListConfig::OnLoadData(pugi::xml_node element) {
  // The name is stored only once the level has parsed. An entry with a bad level so keeps an empty
  // DeviceMode, which the search for a known model skips.
  if (engine::ParseValue(element.attribute("qualityLevel").value(), QualityLevel)) {
    DeviceMode = element.attribute("device").value();
  }
}

void DeviceMatchRuleConfig::OnLoadData(pugi::xml_node element) {
  const TypedSettings settings(File(), element);
  settings.Read("QualityReference", QualityReference);
  settings.Read("MinMemory", MinMemory);
  settings.Read("MinProcessorCount", MinProcessorCount);
  settings.Read("MinProcessorFrequency", MinProcessorFrequency);
  settings.Read("MinGraphicsMemorySize", MinGraphicsMemorySize);
  // Several lists are merged into one map. A list needs a "value" attribute of its own to be found
  // by OfType, even though just its children are read here.
  for (const pugi::xml_node list : settings.OfType("GraphicsDeviceList")) {
    for (const pugi::xml_node device : list) {
      if (const pugi::xml_attribute name = device.attribute("value")) {
        // A name that occurs twice keeps its first id, and a missing id reads as 0. PassesRule
        // looks at the names alone.
        GraphicsExcludeDeviceList.emplace(name.value(), device.attribute("id").as_int());
      }
    }
  }
}

void QualityLevelConfig::OnLoadData(pugi::xml_node element) {
  const TypedSettings settings(File(), element);
  settings.Read("MaxMemory", MaxMemory);
  settings.Read("MaxProcessorCount", MaxProcessorCount);
  settings.Read("MaxProcessorFrequency", MaxProcessorFrequency);
  settings.Read("MaxgraphicsMemorySize", MaxgraphicsMemorySize);
  settings.Read("GraphicsDeviceNameStr", GraphicsDeviceNameStr);
  settings.Read("QualityLevel", Quality_Level);
  settings.Read("Shadows", Shadow_Quality);
  settings.Read("ShadowDistance", ShadowDistance);
  settings.Read("MasterTextureLimit", MasterTextureLimit);
  settings.Read("BlendWeights", Blend_Weights);
  settings.Read("MaximumLODLevel", Maximum_LODLevel);
  settings.Read("ResolutionHeight", ResolutionHeight);
  // The flag tells a value given in the file from the default, which a comparison with the default
  // could not do.
  IfSetShaderGlobalMaximumLOD = settings.Read("ShaderGlobalMaximumLOD", ShaderGlobalMaximumLOD);
  IfSetFarClipPlane = settings.Read("MainCameraFarClipPlane", MainCameraFarClipPlane);
  IfSetFieldOfView = settings.Read("MainCameraFieldOfView", MainCameraFieldOfView);
  settings.Read("CullLayers", CullLayersStr);
  settings.Read("FrameRate", FrameRate);
  settings.Read("IfOpenCameraEffect", IfOpenCameraEffect);
  settings.Read("FixedTimestep", FixedTimestep);
  settings.Read("MaximumAllowedTimestep", MaximumAllowedTimestep);
  settings.Read("MaximumParticleTimestep", MaximumParticleTimestep);
}

}  // namespace game
