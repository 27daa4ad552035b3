/*
 * Sends each path to a store by its fixed-length prefix. Load knows resources and documents, Save
 * documents only, and an unknown prefix is logged and fails. Document locations must pass
 * IsSafeDocument before Utility touches the player's folder.
 */
#include "game/avatar/lib/storage.h"

#include "engine/base/files.h"
#include "game/avatar/figure/resource_manager.h"
#include "game/avatar/lib/configure.h"
#include "game/core/log/debuger.h"
#include "game/core/res/utility.h"

namespace game::storage {
namespace {

using lib_avatar::Configure;

struct Split {
  std::string_view prefix, location;
};

// Both parts are views into the path. One shorter than the prefix length comes back whole as the
// prefix, because substr from beyond the end would throw.
Split SplitPath(std::string_view path) {
  if (path.size() < Configure::PathFixLength) return {path, {}};
  return {path.substr(0, Configure::PathFixLength), path.substr(Configure::PathFixLength)};
}

// A location of the player's folder that stays inside it: not rooted, and with no step up.
bool IsSafeDocument(std::string_view location) {
  // Emptiness is tested before front(), which an empty view does not allow. A leading backslash
  // counts as rooted too.
  const bool is_rooted = !location.empty() && (location.front() == '/' || location.front() == '\\');
  if (location.empty() || is_rooted || !engine::PathInside({}, location)) {
    Debuger::LogErrorFormat("refused document path : {0}", location);
    return false;
  }
  return true;
}

}  // namespace

std::optional<std::string> LocalStorage::Load(std::string_view path) {
  const auto [prefix, location] = SplitPath(path);
  if (prefix == Configure::ResourcePathFix) return ResourceManager::S().LoadText(location);
  if (prefix == Configure::DocumentPathFix) {
    if (!IsSafeDocument(location)) return std::nullopt;
    return Utility::ReadTextFileFromPersistentPath(location);
  }
  Debuger::LogError(fmt::format("unkown path fix {}", prefix));
  return std::nullopt;
}

bool LocalStorage::Save(std::string_view path, std::string_view content) {
  const auto [prefix, location] = SplitPath(path);
  if (prefix != Configure::DocumentPathFix) {
    Debuger::LogError(fmt::format("unkown save path fix {}", prefix));
    return false;
  }
  if (!IsSafeDocument(location)) return false;
  Debuger::Log(fmt::format("Save path : {}", Utility::GetPersistentPath(location)));
  return Utility::SaveTextFileToPersistentPath(location, content);
}

// The holder owns what Configure::StorageInstance gives, so the kind of storage is chosen there.
IStorage& Storage::Instance() {
  struct Held {
    std::unique_ptr<IStorage> m_IStorage{lib_avatar::Configure::StorageInstance()};
  };
  return *Global<Held>().m_IStorage;
}

}  // namespace game::storage
