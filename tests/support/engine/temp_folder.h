#pragma once

#include <cstdlib>
#include <string>

#include "engine/base/files.h"

namespace test {

// A new folder that is removed again with all that is in it.
class TempFolder {
 public:
  TempFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "castellan-XXXXXX";
    path_ = mkdtemp(pattern.data());
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }

  const engine::FilePath& Path() const { return path_; }

 private:
  engine::FilePath path_;
};

}  // namespace test
