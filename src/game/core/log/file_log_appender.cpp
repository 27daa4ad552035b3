/*
 * Each record is one open, write and close of the log file, with the size checked beforehand so
 * that the file stays within its limit. The constructor makes the folder and an empty file, which
 * OnWrite then appends to.
 */
#include "game/core/log/file_log_appender.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace game {
namespace {

// The log holds what the player did, so it is the player's alone, like every file of theirs.
void AppendOwnerOnly(const FilePath& path, std::string_view bytes, int flags = O_APPEND) {
  const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | flags, 0600);
  if (file < 0) return;
  // The mode given to open counts only for a file it creates, so an existing one is set here.
  fchmod(file, 0600);
  for (ssize_t written = 0; !bytes.empty(); bytes.remove_prefix(written)) {
    // A write may take only part of the bytes, or none when a signal interrupts it; the loop goes
    // on with the rest.
    written = write(file, bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) break;
    written = std::max<ssize_t>(written, 0);
  }
  close(file);
}

}  // namespace

FileLogAppender::FileLogAppender(const FilePath& home, std::string_view filename, int32_t file_max_size,
                                 const Clock& clock)
    : file_path_(TextUtility::Format("{0}{1}_{2}.log", home.string() + "/Log/", filename,
                                     DateTime::LocalNow(clock).ToString("yyyyMMdd_hhmmssffff"))),
      file_max_size_(std::max(file_max_size, 1)) {
  engine::MakePrivateFolders(file_path_.parent_path());
  AppendOwnerOnly(file_path_, "", O_TRUNC);
}

void FileLogAppender::OnWrite(std::string_view record, std::string_view stack_trace) {
  record = record.substr(0, file_max_size_ - 1);  // leaves room for the line break
  std::error_code error;
  const uintmax_t size = std::filesystem::file_size(file_path_, error);
  // Equality counts as full because of the line break: with a limit of 100 and 60 bytes written, a
  // record of 39 still fits, one of 40 does not.
  if (!error && size + record.size() >= file_max_size_) {
    std::filesystem::rename(file_path_, FilePath(file_path_) += ".old", error);
    if (error) return;
  }
  AppendOwnerOnly(file_path_, std::string(record) + '\n');
}

}  // namespace game
