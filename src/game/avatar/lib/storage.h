#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace game::storage {

// Reads and writes the avatar library's texts by a prefixed path: "res:" for a packaged text, "doc:" for a file of the
// player's folder.
class IStorage {
 public:
  virtual ~IStorage() = default;
  virtual std::optional<std::string> Load(std::string_view path) = 0;
  // Whether the text was written.
  virtual bool Save(std::string_view path, std::string_view content) = 0;
};

class LocalStorage : public IStorage {
 public:
  // A "doc:" location that would leave the player's folder is refused, as are rooted ones.
  std::optional<std::string> Load(std::string_view path) override;
  // Only to "doc:" paths.
  bool Save(std::string_view path, std::string_view content) override;
};

class Storage {
 public:
  static std::optional<std::string> Load(std::string_view path) { return Instance().Load(path); }
  static bool Save(std::string_view path, std::string_view content) { return Instance().Save(path, content); }

  static IStorage& Instance();
};

}  // namespace game::storage
