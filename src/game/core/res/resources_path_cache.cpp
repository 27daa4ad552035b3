/*
 * Builds asset paths by putting names into formats. Cached keeps its results in a global two-level
 * map, while the two Get methods here format anew on each call.
 */
#include "game/core/res/resources_path_cache.h"

#include "game/core/prelude.h"
#include "game/core/text/text_hash.h"
#include "game/core/text/text_utility.h"

namespace game {
namespace {

// By format, then by name.
struct CachedResourcePaths : std::unordered_map<std::string_view, TextMap<std::string>> {};

}  // namespace

std::string ResourcesPathCache::GetFolderIconPath(Name folder, Name name) {
  return TextUtility::Format("SpritePrefab/{0}/{1}", folder, name);
}

std::string ResourcesPathCache::GetModelPointPath(Name name) {
  return TextUtility::Format("Models/LevelPoint/{0}", name);
}

// The outer key merely views the format, so pass literals or text that outlives the map. Entries
// are never removed, so each new name adds to it.
const std::string& ResourcesPathCache::Cached(std::string_view format, Name name) {
  TextMap<std::string>& paths = Global<CachedResourcePaths>()[format];
  const auto found = paths.find(name);
  return found != paths.end() ? found->second : paths.emplace(name, TextUtility::Format(format, name)).first->second;
}

}  // namespace game
