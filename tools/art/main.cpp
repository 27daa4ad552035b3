// make_art FOLDER: makes every described model, sound and picture, touching only the files that differ.
#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "art/kit/catalogue.h"

namespace {

namespace fs = std::filesystem;

bool Holds(const fs::path& file, const std::string& bytes) {
  // Comparing sizes first saves reading most files that have changed length.
  if (!fs::exists(file) || fs::file_size(file) != bytes.size()) return false;
  std::ostringstream old;
  old << std::ifstream(file, std::ios::binary).rdbuf();
  return old.view() == bytes;
}

void Update(const fs::path& file, const std::string& bytes) {
  // A file that already matches is not opened for writing, so it keeps its modification time.
  if (Holds(file, bytes)) return;
  fs::create_directories(file.parent_path());
  std::ofstream stream(file, std::ios::binary);
  // Flushing here makes a late write error show up while it can still be reported.
  if (!stream.write(bytes.data(), std::ssize(bytes)).flush()) throw std::runtime_error("cannot be written");
}

// Only the kinds of file that we make are ours to remove.
void RemoveUndescribed(const fs::path& folder) {
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    const fs::path& file = entry.path();
    const bool is_ours = file.extension() == ".glb" || file.extension() == ".wav" || file.extension() == ".svg";
    // Catalogue names are relative to the folder and include the extension.
    if (is_ours && !art::Catalogue::Find(file.lexically_relative(folder).string())) fs::remove(file);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    fmt::print(stderr, "usage: make_art FOLDER\n");
    return 2;
  }
  const fs::path folder = argv[1];
  int status = 0;
  for (const auto& [name, recipe] : art::Catalogue::All()) {
    try {
      Update(folder / name, recipe.make());
    } catch (const std::exception& error) {
      fmt::print(stderr, "{}: {}\n", name, error.what());
      // One failure is reported and the remaining recipes still run.
      status = 1;
    }
  }
  // Files are removed only after a run without errors, so a failed run deletes nothing.
  if (status == 0) RemoveUndescribed(folder);
  return status;
}
