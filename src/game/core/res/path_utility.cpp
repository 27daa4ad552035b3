/*
 * Builds paths and URLs with forward slashes, and removes folder trees without files, working from
 * the deepest folder up.
 */
#include "game/core/res/path_utility.h"

#include <filesystem>

#include "engine/base/text.h"
#include "game/core/framework_exception.h"

namespace game {
namespace {

bool RemoveEmptyFolders(const std::filesystem::directory_entry& entry) {
  // A symlink counts as content and is not followed, so nothing behind it is removed.
  if (entry.is_symlink() || !entry.is_directory()) return false;
  bool is_empty = true;
  // The &= does not stop at the first file, so empty folders beside it are still removed.
  for (const auto& child : std::filesystem::directory_iterator(entry)) is_empty &= RemoveEmptyFolders(child);
  return is_empty && std::filesystem::remove(entry);
}

}  // namespace

std::string PathUtility::GetRegularPath(std::string_view path) { return engine::ReplaceAll(path, "\\", "/"); }

std::string PathUtility::GetCombinePath(std::initializer_list<std::string_view> parts) {
  std::filesystem::path path;
  for (const std::string_view part : parts) {
    // Appending an empty part would leave a slash at the end.
    if (!part.empty()) path /= GetRegularPath(part);
  }
  return path;
}

std::string PathUtility::GetRemotePath(std::initializer_list<std::string_view> parts) {
  const std::string path = GetCombinePath(parts);
  if (path.empty() || path.find("://") != std::string::npos) return path;
  return engine::ReplaceAll("file:///" + path, "file:////", "file:///");
}

bool PathUtility::RemoveEmptyDirectory(std::string_view folder) {
  if (folder.empty()) throw FrameworkException("Directory name is invalid.");
  try {
    return RemoveEmptyFolders(std::filesystem::directory_entry(folder));
  } catch (const std::filesystem::filesystem_error&) {
    return false;
  }
}

}  // namespace game
