/*
 * Keeps blobs in memory under their file names. Store only marks an entry as changed; the disk is
 * touched by Read, when the name is not cached, and by WriteChanged.
 */
#include "game/core/app/framework/blob_cache.h"

#include "engine/base/log.h"
#include "game/core/res/utility.h"

namespace game {
namespace {

std::string BlobFileName(int64_t player_id, std::string_view key) { return fmt::format("{}_{}", player_id, key); }

}  // namespace

void BlobCache::Store(int64_t player_id, std::string_view key, std::optional<std::string> bytes) {
  files_[BlobFileName(player_id, key)] = {.Changed = true, .Content = std::move(bytes)};
}

std::optional<std::string> BlobCache::Read(int64_t player_id, std::string_view key) {
  const std::string name = BlobFileName(player_id, key);
  // A deleted blob stays here as an entry without content, so its old file is not read again
  // before WriteChanged removes it.
  if (const auto cached = files_.find(name); cached != files_.end()) return cached->second.Content;
  std::optional<std::string> bytes = Utility::ReadFileFromPersistentPath(name);
  if (bytes) files_[name] = {.Content = bytes};
  return bytes;
}

void BlobCache::WriteChanged() {
  for (auto& [name, file] : files_) {
    if (!file.Changed) continue;
    engine::Guarded("saving a blob", [&] {
      if (!file.Content) Utility::DeletePersistentFile(name);
      // False after a deletion or a successful save. If a call throws, the assignment is skipped
      // and the entry stays marked.
      file.Changed = file.Content && !Utility::SaveFileToPersistentPath(name, *file.Content);
    });
  }
}

}  // namespace game
