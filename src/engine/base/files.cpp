/*
 * Reads whole files, replaces files in one step and builds paths below a folder. SaveFile writes a
 * draft beside its target, flushes it and renames it. The mark in the draft's name lets
 * RemoveUnfinishedSaves find what a crash left behind.
 */
#include "engine/base/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include "engine/base/log.h"
#include "engine/base/text.h"

namespace engine {
namespace {

// In the name of a file that a save is still writing.
constexpr std::string_view kDraftMark = ".saving-";

// `write` may take only part of the bytes: if 4096 of 10000 go out, the loop continues with the
// other 5904. An interrupted call is repeated. The flush comes before the caller's rename, so the
// new name does not reach the disk ahead of the content.
bool WriteAll(int file, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(file, bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) bytes.remove_prefix(written);
  }
  return fdatasync(file) == 0;
}

}  // namespace

std::optional<std::string> ReadFile(const FilePath& path) {
  std::error_code error;
  const uintmax_t size = std::filesystem::file_size(path, error);
  if (error) return std::nullopt;
  std::string bytes(size, '\0');
  // A file that has shrunk since its size was taken fails the read and gives none, not a string
  // padded with zeros.
  if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
  return bytes;
}

bool MakePrivateFolders(const FilePath& folder) {
  constexpr mode_t kOwnerOnly = 0700;
  std::error_code error;
  if (folder.empty() || std::filesystem::is_directory(folder, error)) return !folder.empty();
  // The result can be ignored, since without its parent this folder cannot be made either. A path
  // with a trailing slash is made here as its own parent, and then counts as made through EEXIST.
  if (folder.has_parent_path() && folder.parent_path() != folder) MakePrivateFolders(folder.parent_path());
  return mkdir(folder.c_str(), kOwnerOnly) == 0 || errno == EEXIST;
}

bool SaveFile(const FilePath& path, std::string_view bytes) {
  MakePrivateFolders(path.parent_path());  // a folder that could not be made shows below

  std::string draft = path.string() + std::string(kDraftMark) + "XXXXXX";
  // Creates the draft under an unused name, open to its owner only. Being in the target's folder,
  // it is on the same file system, which `rename` needs.
  const int file = mkostemp(draft.data(), O_CLOEXEC);
  const bool saved = file >= 0 && WriteAll(file, bytes) && rename(draft.c_str(), path.c_str()) == 0;
  // Logged before the clean-up, because `close` and `unlink` may change errno.
  if (!saved) LogError("cannot save {}: {}", path.string(), std::generic_category().message(errno));
  if (file >= 0) close(file);
  if (file >= 0 && !saved) unlink(draft.c_str());
  return saved;
}

void RemoveUnfinishedSaves(const FilePath& folder) {
  std::error_code no_folder;
  for (const auto& entry : std::filesystem::directory_iterator(folder, no_folder)) {
    std::error_code gone;
    // A draft still being written matches too, so no save into this folder may be under way.
    if (entry.is_regular_file(gone) && entry.path().filename().string().find(kDraftMark) != std::string::npos) {
      std::filesystem::remove(entry.path(), gone);
    }
  }
}

std::optional<FilePath> PathInside(const FilePath& folder, std::string_view relative) {
  // System calls would end the path at the zero byte and open something other than what was
  // checked.
  if (relative.find('\0') != std::string_view::npos) return std::nullopt;
  FilePath path = folder;
  for (const std::string_view step : SplitAny(relative, "/\\")) {
    if (step == "..") return std::nullopt;
    // A step holds no slash, so this can only append; an absolute path would replace the folder.
    path /= step;
  }
  return path;
}

FilePath ProgramFolder() { return std::filesystem::read_symlink("/proc/self/exe").parent_path(); }

FilePath SourceFolder() { return ProgramFolder().parent_path().parent_path(); }  // from build/<preset>

}  // namespace engine
