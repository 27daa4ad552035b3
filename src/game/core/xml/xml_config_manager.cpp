/*
 * Loads five XML files and sorts their entries by class and id. Every file ends in TakeIn, either
 * at once from a copy in the home folder or a frame later from the package. There StartLoadData
 * parses it, AddEntries creates the entries through the registry, and the last file counted emits
 * OnLoadFinish.
 */
#include "game/core/xml/xml_config_manager.h"

#include "game/core/log/debuger.h"
#include "game/core/res/utility.h"

namespace game {
namespace {

constexpr std::string_view kCruiseConfigFile = "CruiseConfig.xml";
// A copy in the home folder takes the place of the packaged file.
constexpr std::array kReplaceableConfigFiles = {"QualityLevelConfig.xml", "DeviceShieldListConfig.xml",
                                                "DeviceMatchRuleConfig.xml", "DeviceMatchListConfig.xml"};
// Has to match the files that LoadXml starts, here 1 + 4 = 5. With a greater number OnLoadFinish
// would not come, with a smaller one it would come too early.
constexpr size_t kConfigFileCount = 1 + kReplaceableConfigFiles.size();
constexpr std::string_view kXmlLoadError = "Load xml exception: {0}";

FilePath PackagedXmlPath(std::string_view name) {
  return FilePath(Utility::GetStreamingAssetByPath("/XmlData/")) / name;
}

}  // namespace

void XMLConfigManager::LoadXml(const Object& host) {
  StartCoroutine(host, LoadFile(PackagedXmlPath(kCruiseConfigFile)));
  for (const std::string_view name : kReplaceableConfigFiles) TryToUsePersistentDataPath(host, name);
}

void XMLConfigManager::TryToUsePersistentDataPath(const Object& host, std::string_view name) {
  std::error_code unreachable;
  // With the error code, `exists` answers false instead of throwing when the path cannot be
  // examined, and the packaged file is used.
  if (const FilePath copy = Utility::GetPersistentPath(name); std::filesystem::exists(copy, unreachable)) {
    TakeIn(copy);
  } else {
    StartCoroutine(host, LoadFile(PackagedXmlPath(name)));
  }
}

Coroutine XMLConfigManager::LoadFile(FilePath path) {
  // Copies in the home folder are taken in at once, but the cruise file always waits here, which
  // keeps OnLoadFinish from firing inside LoadXml.
  co_await NextFrame();
  TakeIn(path);
}

void XMLConfigManager::TakeIn(const FilePath& path) {
  StartLoadData(path.filename(), ReadFile(path).value_or(""));
  // Counts broken files too, as StartLoadData catches their exceptions; otherwise one of them
  // would hold back the signal.
  if (++current_count_ == kConfigFileCount) OnLoadFinish.Emit();
}

void XMLConfigManager::StartLoadData(const std::string& name, const std::string& text) {
  // Entries that were stored before an exception stay.
  try {
    AddEntries(MakeShared<const XmlFile>(name, text));
  } catch (const std::exception& error) {
    Debuger::LogErrorFormat(kXmlLoadError, text);
    Debuger::LogErrorFormat(kXmlLoadError, error.what());
  }
}

void XMLConfigManager::AddEntries(const Shared<const XmlFile>& file) {
  const pugi::xml_attribute type = file->Root().attribute("type");
  if (!type) file->Fail(file->Root(), "the root has no \"type\"");
  const auto kind = Registry<XmlKind<XMLConfigBase>>::Find(type.value());
  // A file whose class is not registered is passed over without a log entry.
  if (!kind) return;

  // The key is the exact class, the same `typeid` by which GetConfigDict and Find look, so their
  // casts fit. It is made even for a root without children, which then gives an empty dictionary
  // rather than none.
  auto& entries = configs_[*kind->type->id];
  for (const pugi::xml_node element : file->Root()) {
    if (element.type() != pugi::node_element) continue;
    const Shared<XMLConfigBase> entry = kind->create();
    entry->LoadData(file, element);
    // The ID is known only after LoadData. Elements without a usable id all get 0, so the last of
    // them remains.
    entries[entry->ID] = entry;
  }
}

const XMLConfigBase* XMLConfigManager::Find(std::type_index type, int32_t id) const {
  const auto entries = configs_.find(type);
  if (entries == configs_.end()) return nullptr;
  const auto entry = entries->second.find(id);
  return entry == entries->second.end() ? nullptr : entry->second.get();
}

}  // namespace game
