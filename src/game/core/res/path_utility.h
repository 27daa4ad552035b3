#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace game {

// Paths with "/" as their only separator.
struct PathUtility {
  static std::string GetRegularPath(std::string_view path);
  // An absolute part starts the path anew. Empty for no parts.
  static std::string GetCombinePath(std::initializer_list<std::string_view> parts);
  // The same as a URL.
  static std::string GetRemotePath(std::initializer_list<std::string_view> parts);
  // Removes every folder at or below the path that holds no file. Returns whether the folder itself went.
  static bool RemoveEmptyDirectory(std::string_view folder);
};

}  // namespace game
