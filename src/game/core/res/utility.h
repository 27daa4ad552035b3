#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace game {

// The files of the packaged, read-only folder and of the player's own. Bytes are held in strings. Reading gives none
// for a file that is not there, and throws for one that is there but cannot be read.
struct Utility {
  struct TextFile {
    std::string FileName;
    std::optional<std::string> Content;
  };
  struct BinaryFile {
    std::string FileName;
    std::optional<std::string> Content;
  };

  // `path` starts with "/".
  static std::string GetStreamingAssetByPath(std::string_view path);

  // A name with "://" is fetched, and the call blocks until that is over.
  static std::optional<std::string> ReadBinaryFile(const std::string& file_name);
  static std::optional<std::string> ReadBinaryFile(BinaryFile& file) {
    return file.Content = ReadBinaryFile(file.FileName);
  }
  static std::optional<std::string> ReadBinaryFileInStreamingAsset(std::string_view path);
  // As UTF-8, without a byte-order mark.
  static std::optional<std::string> ReadAStringFile(const std::string& file_name);
  static std::optional<std::string> ReadAStringFile(TextFile& file) {
    return file.Content = ReadAStringFile(file.FileName);
  }

  // All that follow throw a FrameworkException for a path that would leave the player's folder.
  static std::string GetPersistentPath(std::string_view path);
  // A failure is logged, and leaves the old content.
  static bool SaveFileToPersistentPath(std::string_view path, std::string_view bytes);
  static bool SaveTextFileToPersistentPath(std::string_view path, std::string_view text, bool append = false);
  static std::optional<std::string> ReadFileFromPersistentPath(std::string_view path);
  static std::optional<std::string> ReadTextFileFromPersistentPath(std::string_view path);
  static void DeletePersistentFile(std::string_view path);
};

}  // namespace game
