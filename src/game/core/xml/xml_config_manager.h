#pragma once

#include <tsl/ordered_map.h>

#include <optional>
#include <typeindex>
#include <unordered_map>

#include "engine/base/files.h"
#include "engine/scene/coroutine.h"
#include "game/core/xml/xml_config_base.h"

namespace game {

// Loads the roaming and device quality files of XmlData/, and keeps their entries by class and id. A file that is
// missing or broken is logged and still counts as loaded.
class XMLConfigManager {
 public:
  // In file order; a repeated id replaces the earlier entry in its place.
  template <class T>
  using ConfigDict = tsl::ordered_map<int32_t, Ptr<const T>>;

  static XMLConfigManager& Instance() { return Global<XMLConfigManager>(); }

  // The loading runs on `host`, which must live until `OnLoadFinish`.
  void LoadXml(const Object& host);

  // None when no file named the class.
  template <std::derived_from<XMLConfigBase> T>
  std::optional<ConfigDict<T>> GetConfigDict() const {
    const auto found = configs_.find(typeid(T));
    if (found == configs_.end()) return std::nullopt;
    ConfigDict<T> dict;
    for (const auto& [id, entry] : found->second) dict[id] = static_cast<const T*>(entry.get());
    return dict;
  }

  template <std::derived_from<XMLConfigBase> T>
  Ptr<const T> GetConfigById(int32_t id) const {
    return static_cast<const T*>(Find(typeid(T), id));
  }

  // Once, when the last file is in, and never from inside `LoadXml`.
  Signal<> OnLoadFinish;

 private:
  void TryToUsePersistentDataPath(const Object& host, std::string_view name);
  Coroutine LoadFile(FilePath path);
  void TakeIn(const FilePath& path);
  void StartLoadData(const std::string& name, const std::string& text);
  void AddEntries(const Shared<const XmlFile>& file);
  const XMLConfigBase* Find(std::type_index type, int32_t id) const;

  std::unordered_map<std::type_index, tsl::ordered_map<int32_t, Shared<XMLConfigBase>>> configs_;
  size_t current_count_ = 0;
};

}  // namespace game
