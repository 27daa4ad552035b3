#pragma once

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/base/files.h"

namespace test {

// With CASTELLAN_TEST_HOME set, a run keeps its files there, and plays on those that an earlier run left: the folder
// itself, or one below it.
inline std::optional<engine::FilePath> KeptFolder(std::string_view below = {}) {
  const char* home = std::getenv("CASTELLAN_TEST_HOME");
  if (!home || !*home) return std::nullopt;
  return below.empty() ? engine::FilePath(home) : engine::FilePath(home) / below;
}

// A new folder that is removed again with all that is in it; or one that is kept, made if need be.
class TempFolder {
 public:
  TempFolder() : path_(MakeFolder()) {}
  explicit TempFolder(const std::optional<engine::FilePath>& kept)
      : path_(kept ? *kept : MakeFolder()), is_kept_(kept.has_value()) {
    if (is_kept_) std::filesystem::create_directories(path_);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder() {
    std::error_code ignored;
    if (!is_kept_) std::filesystem::remove_all(path_, ignored);
  }

  const engine::FilePath& Path() const { return path_; }

 private:
  static engine::FilePath MakeFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "castellan-XXXXXX";
    return mkdtemp(pattern.data());
  }

  engine::FilePath path_;
  bool is_kept_ = false;
};

}  // namespace test
