#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/base/checked.h"
#include "engine/base/registry.h"

namespace engine {

// What a loader is given.
struct AssetFile {
  // As it was asked for, without extension.
  std::string path;
  // The file's own name below the content folder, for messages.
  std::string name;
  std::string bytes;
};

// Any .txt, .json, .xml, .csv, .glsl or .bytes file. An .xml file can also be loaded as an `XmlFile`.
struct TextAsset {
  std::string name;
  std::string text;
};

// A load that finishes in a later frame. Can be awaited.
template <class T>
class AssetRequest {
 public:
  bool IsDone() const { return !state_ || state_->done; }
  // None until it is done, and if it failed.
  Shared<T> Asset() const { return state_ ? state_->asset : nullptr; }

 private:
  friend class Assets;
  struct State {
    bool done = false;
    Shared<T> asset;
  };
  std::shared_ptr<State> state_;
};

// The content's files as typed objects, by path without extension, in any case. Each is loaded once and shared.
class Assets {
 public:
  // None for a missing or broken asset, which is logged once.
  template <class T>
  static Shared<T> Load(std::string_view path) {
    return std::static_pointer_cast<T>(Fetch(typeid(T*), path, Failure::kLog));
  }

  // The same, but a missing asset is no error.
  template <class T>
  static Shared<T> TryLoad(std::string_view path) {
    return std::static_pointer_cast<T>(Fetch(typeid(T*), path, Failure::kLogIfBroken));
  }

  // For a loader that needs another asset: throws a ContentError where `Load` would log.
  template <class T>
  static Shared<T> Require(std::string_view path) {
    return std::static_pointer_cast<T>(Fetch(typeid(T*), path, Failure::kThrow));
  }

  template <class T>
  static AssetRequest<T> LoadInBackground(std::string path) {
    AssetRequest<T> request;
    request.state_ = std::make_shared<typename AssetRequest<T>::State>();
    InNextFrame([state = request.state_, path = std::move(path)] {
      state->asset = Load<T>(path);
      state->done = true;
    });
    return request;
  }

  // Whether there is a file of that path and extension (".xml").
  static bool HasFile(std::string_view path, std::string_view extension);
  // The paths of the files with that extension in a folder and below it, sorted.
  static std::vector<std::string> List(std::string_view folder, std::string_view extension);

  // Forgets the assets that nobody else holds.
  static void ReleaseUnused();
  // Looks at the folders again, for files that have come since.
  static void Rescan();

  // A loader throws a ContentError for a broken file. One for the extension "" is asked, with no bytes, for the
  // paths that have no file, and gives none for those that it does not know.
  template <class T>
  static void AddLoader(std::string_view extension, Shared<T> (*load)(const AssetFile&)) {
    AddLoader(typeid(T*), extension, [load](const AssetFile& file) -> std::shared_ptr<void> { return load(file); });
  }

 private:
  enum class Failure { kLog, kLogIfBroken, kThrow };

  static std::shared_ptr<void> Fetch(const std::type_info& type, std::string_view path, Failure failure);
  static void AddLoader(const std::type_info& type, std::string_view extension,
                        std::function<std::shared_ptr<void>(const AssetFile&)> load);
  static void InNextFrame(std::function<void()> action);
};

}  // namespace engine

#define REGISTER_ASSET_LOADER(Type, extension, load) AT_STARTUP(::engine::Assets::AddLoader<Type>(extension, load))
