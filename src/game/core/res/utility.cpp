/*
 * Reads and writes whole files for the packaged folder, the player's folder and URLs. Names with a
 * scheme go to FetchBytes and the rest to ReadIfThere; the text readers then pass the bytes
 * through AsValidText. The persistent methods resolve their path with GetPersistentPath before
 * they touch the disk.
 */
#include "game/core/res/utility.h"

#include "engine/base/text.h"
#include "engine/platform/folders.h"
#include "engine/platform/http.h"
#include "game/core/framework_exception.h"
#include "game/core/log/debuger.h"

namespace game {
namespace {

constexpr std::string_view kFileScheme = "file://";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Asking for existence first is what separates an absent file, which gives nullopt, from a failed
// read, which throws.
std::optional<std::string> ReadIfThere(const FilePath& path) {
  if (!std::filesystem::exists(path)) return std::nullopt;
  std::optional<std::string> bytes = ReadFile(path);
  if (!bytes) throw std::runtime_error("cannot read " + path.string());
  return bytes;
}

std::optional<std::string> FetchBytes(const std::string& url) {
  if (url.starts_with(kFileScheme)) return ReadFile(url.substr(kFileScheme.size()));
  HttpResponse response = Fetch({.url = url});
  if (!response.error.empty()) return std::nullopt;
  return std::move(response.body);
}

std::optional<std::string> AsValidText(std::optional<std::string> bytes) {
  if (!bytes) return std::nullopt;
  // The mark has to go before decoding, or it would stay in the text as a character.
  if (bytes->starts_with(kByteOrderMark)) bytes->erase(0, kByteOrderMark.size());
  return EncodeUtf8(DecodeUtf8(*bytes));
}

}  // namespace

std::string Utility::GetStreamingAssetByPath(std::string_view path) {
  // Plain joining with no separator added, hence the leading "/" in the argument.
  return Global<Folders>().content.string().append(path);
}

std::optional<std::string> Utility::ReadBinaryFile(const std::string& file_name) {
  return file_name.find("://") == std::string::npos ? ReadIfThere(file_name) : FetchBytes(file_name);
}

std::optional<std::string> Utility::ReadBinaryFileInStreamingAsset(std::string_view path) {
  return ReadBinaryFile(GetStreamingAssetByPath(path));
}

std::optional<std::string> Utility::ReadAStringFile(const std::string& file_name) {
  return AsValidText(ReadBinaryFile(file_name));
}

std::string Utility::GetPersistentPath(std::string_view path) {
  // PathInside gives nothing for a path that leaves the folder, and that becomes the exception.
  const std::optional<FilePath> inside = PathInside(Global<Folders>().home, path);
  if (!inside) throw FrameworkException(fmt::format("\"{}\" would leave the player's folder", path));
  return *inside;
}

bool Utility::SaveFileToPersistentPath(std::string_view path, std::string_view bytes) {
  const std::string full_path = GetPersistentPath(path);
  if (!SaveFile(full_path, bytes)) return false;
  if (Global<DebugerConfig>().LogSwitch) Debuger::LogFormat("SaveTO:{0} Data:{1}", full_path, bytes.size());
  return true;
}

bool Utility::SaveTextFileToPersistentPath(std::string_view path, std::string_view text, bool append) {
  // Appending rewrites the whole file: old content is read, extended and saved. A missing file
  // counts as empty, but an unreadable one throws here, before anything is overwritten.
  std::string content = append ? ReadFileFromPersistentPath(path).value_or("") : "";
  return SaveFileToPersistentPath(path, content.append(text));
}

std::optional<std::string> Utility::ReadFileFromPersistentPath(std::string_view path) {
  return ReadIfThere(GetPersistentPath(path));
}

std::optional<std::string> Utility::ReadTextFileFromPersistentPath(std::string_view path) {
  return AsValidText(ReadFileFromPersistentPath(path));
}

void Utility::DeletePersistentFile(std::string_view path) {
  // Directories and absent names are passed over silently.
  if (const FilePath file = GetPersistentPath(path); std::filesystem::is_regular_file(file))
    std::filesystem::remove(file);
}

}  // namespace game
