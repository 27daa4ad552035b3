/*
 * Turns a type and a path into a shared object. `Assets::Fetch` looks in the cache and, for a new
 * key, has `Fill` call `RunLoader`, which picks a file from the index and a loader from
 * `Loaders()`. The cache keeps failures as well as assets, so a broken file is not read again
 * until `ReleaseUnused` drops its entry.
 */
#include "engine/assets/assets.h"

#include <map>
#include <typeindex>

#include "engine/base/global.h"
#include "engine/base/log.h"
#include "engine/base/records/xml.h"
#include "engine/base/text.h"
#include "engine/platform/folders.h"
#include "engine/scene/coroutine.h"

namespace engine {
namespace {

using Loader = std::function<std::shared_ptr<void>(const AssetFile&)>;
using LoaderKey = std::pair<std::type_index, std::string>;

// A static inside a function is made at its first use, so loaders can be registered at startup in
// whatever order the source files are initialised.
std::multimap<LoaderKey, Loader>& Loaders() {
  static std::multimap<LoaderKey, Loader> loaders;
  return loaders;
}

// The files of all content folders, by lower-case path without extension.
struct FileIndex {
  struct File {
    FilePath place;
    std::string path;
    std::string extension;
  };

  FileIndex() { Scan(); }

  // The order of the folders is the order of precedence: `RunLoader` takes the first file that
  // fits, so an override comes before the content.
  void Scan() {
    files.clear();
    for (const FilePath& folder : Global<Folders>().overrides) AddFolder(folder);
    AddFolder(Global<Folders>().content);
    for (const FilePath& folder : Global<Folders>().extra_content) AddFolder(folder);
  }

  void AddFolder(const FilePath& folder) {
    // Joining with "" makes the folder end in a separator, which is then cut off too. For the
    // folder "data", the file "data/ui/Icon.PNG" gets the path "ui/Icon", the extension ".png" and
    // the key "ui/icon".
    const size_t prefix = (folder / "").native().size();
    std::error_code missing;  // a folder that is not there has no assets
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, missing)) {
      if (!entry.is_regular_file(missing)) continue;
      const std::string& place = entry.path().native();
      const std::string extension = entry.path().extension();
      const std::string path = place.substr(prefix, place.size() - prefix - extension.size());
      files[ToLower(path)].push_back({entry.path(), path, ToLower(extension)});
    }
  }

  // The span points into the index and is no longer valid after a `Scan`.
  std::span<const File> Named(std::string_view path) const {
    const auto found = files.find(ToLower(path));
    return found == files.end() ? std::span<const File>() : found->second;
  }

  std::map<std::string, std::vector<File>> files;
};

// `is_loading` starts as true, so a request for the same key from inside its own loader can be
// told from a failed load.
struct CachedAsset {
  std::shared_ptr<void> asset;
  std::string error;
  bool is_loading = true;
  bool is_missing = false;
  bool was_logged = false;
};

struct AssetCache : Object {
  // Here the string of the key is the lower-case path, not an extension.
  std::map<LoaderKey, CachedAsset> entries;
};

// None if nothing of that type has that path.
std::shared_ptr<void> RunLoader(std::type_index type, std::string_view path) {
  if (!PathInside({}, path)) throw ContentError(fmt::format("\"{}\" leads out of the content folder", path));
  for (const FileIndex::File& file : Global<FileIndex>().Named(path)) {
    const auto loader = Loaders().find({type, file.extension});
    // A file of another kind with the same path does not hide this one: with "a.png" and "a.xml",
    // an `XmlFile` comes from the second.
    if (loader == Loaders().end()) continue;
    const std::string name = file.path + file.extension;
    std::optional<std::string> bytes = ReadFile(file.place);
    if (!bytes) throw ContentError(name + ": cannot be read");
    return loader->second({std::string(path), name, std::move(*bytes)});
  }
  // Loaders for "" are asked in turn until one gives an asset.
  for (auto [fallback, end] = Loaders().equal_range({type, ""}); fallback != end; ++fallback) {
    if (auto asset = fallback->second({std::string(path), std::string(path), {}})) return asset;
  }
  return nullptr;
}

// Turns exceptions into the entry's text. `is_missing` stays false for those, which is how `Fetch`
// tells a broken asset from a missing one.
void Fill(CachedAsset& entry, std::type_index type, std::string_view path) {
  try {
    entry.asset = RunLoader(type, path);
    entry.is_missing = !entry.asset;
    if (entry.is_missing) entry.error = fmt::format("the asset \"{}\" is missing", path);
  } catch (const ContentError& error) {
    entry.error = error.what();
  } catch (const std::exception& error) {
    entry.error = fmt::format("{}: {}", path, error.what());
  }
  entry.is_loading = false;
}

Shared<TextAsset> LoadText(const AssetFile& file) { return MakeShared<TextAsset>(file.name, file.bytes); }

Shared<XmlFile> LoadXml(const AssetFile& file) { return MakeShared<XmlFile>(file.name, file.bytes); }

}  // namespace

REGISTER_ASSET_LOADER(TextAsset, ".bytes", LoadText);
REGISTER_ASSET_LOADER(TextAsset, ".csv", LoadText);
REGISTER_ASSET_LOADER(TextAsset, ".glsl", LoadText);
REGISTER_ASSET_LOADER(TextAsset, ".json", LoadText);
REGISTER_ASSET_LOADER(TextAsset, ".txt", LoadText);
REGISTER_ASSET_LOADER(TextAsset, ".xml", LoadText);
REGISTER_ASSET_LOADER(XmlFile, ".xml", LoadXml);

std::shared_ptr<void> Assets::Fetch(const std::type_info& type, std::string_view path, Failure failure) {
  const auto [place, is_new] = Global<AssetCache>().entries.try_emplace({type, ToLower(path)});
  // References into a map stay valid while a loader adds entries for the assets that it needs.
  CachedAsset& entry = place->second;
  if (is_new) Fill(entry, type, path);
  if (entry.asset) return entry.asset;

  // If A requires B and B requires A, the second request for A finds its entry still loading and
  // ends here instead of recursing for ever.
  if (entry.is_loading) throw ContentError(fmt::format("\"{}\" needs itself", path));
  if (failure == Failure::kThrow) throw ContentError(entry.error);
  const bool is_error = failure == Failure::kLog || !entry.is_missing;
  // A missing asset that was only tried is not marked as logged, so a later `Load` of it still
  // reports it.
  if (is_error && !std::exchange(entry.was_logged, true)) LogError("{}", entry.error);
  return nullptr;
}

bool Assets::HasFile(std::string_view path, std::string_view extension) {
  // The index has extensions in lower case, so `extension` must be given so too.
  return std::ranges::any_of(Global<FileIndex>().Named(path),
                             [&](const FileIndex::File& file) { return file.extension == extension; });
}

std::vector<std::string> Assets::List(std::string_view folder, std::string_view extension) {
  // The slash keeps "ui" from matching "uix/a". Keys are sorted, so all that start with the prefix
  // stand together.
  const std::string prefix = folder.empty() ? "" : ToLower(folder) + "/";
  const auto& files = Global<FileIndex>().files;
  std::vector<std::string> paths;
  for (auto at = files.lower_bound(prefix); at != files.end() && at->first.starts_with(prefix); ++at) {
    // One path for each key, even if several folders have the file.
    const auto file = std::ranges::find(at->second, extension, &FileIndex::File::extension);
    if (file != at->second.end()) paths.push_back(file->path);
  }
  return paths;
}

void Assets::ReleaseUnused() {
  const auto is_unused = [](const auto& entry) {
    // A count of 1 is the cache's own reference. Failed entries have 0 and go too, so their next
    // request tries again.
    return !entry.second.is_loading && entry.second.asset.use_count() <= 1;
  };
  while (std::erase_if(Global<AssetCache>().entries, is_unused) > 0) {  // one that goes may free others
  }
}

void Assets::Rescan() {
  // Scanning comes first, and dropping the failed entries then lets files that have appeared be
  // found. Assets still in use stay as they were loaded.
  Global<FileIndex>().Scan();
  ReleaseUnused();
}

void Assets::AddLoader(const std::type_info& type, std::string_view extension, Loader load) {
  // Adds to the loaders already there for that key and replaces none.
  Loaders().emplace(LoaderKey(type, extension), std::move(load));
}

void Assets::InNextFrame(std::function<void()> action) { RunAfterFrames(Global<AssetCache>(), 1, std::move(action)); }

}  // namespace engine
