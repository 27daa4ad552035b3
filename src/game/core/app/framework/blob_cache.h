#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace game {

// Players' blobs, between their owners and the files "<player>_<key>" of the home folder.
class BlobCache {
 public:
  // None deletes the blob.
  void Store(int64_t player_id, std::string_view key, std::optional<std::string> bytes);
  std::optional<std::string> Read(int64_t player_id, std::string_view key);
  // One that cannot be written is tried again next time.
  void WriteChanged();

 private:
  struct PersistenceFile {
    bool Changed = false;
    std::optional<std::string> Content;
  };

  // By file name.
  std::map<std::string, PersistenceFile> files_;
};

}  // namespace game
