#include "game/core/log/file_log_appender.h"

#include <fstream>

namespace game {

FileLogAppender::FileLogAppender(const FilePath& home, std::string_view filename, int32_t file_max_size,
                                 const Clock& clock)
    : file_path_(TextUtility::Format("{0}{1}_{2}.log", home.string() + "/Log/", filename,
                                     DateTime::LocalNow(clock).ToString("yyyyMMdd_hhmmssffff"))),
      file_max_size_(std::max(file_max_size, 1)) {
  std::error_code ignored;
  std::filesystem::create_directories(file_path_.parent_path(), ignored);
  const std::ofstream emptied(file_path_);
}

void FileLogAppender::OnWrite(std::string_view record, std::string_view stack_trace) {
  record = record.substr(0, file_max_size_ - 1);  // leaves room for the line break
  std::error_code error;
  const uintmax_t size = std::filesystem::file_size(file_path_, error);
  if (!error && size + record.size() >= file_max_size_) {
    std::filesystem::rename(file_path_, FilePath(file_path_) += ".old", error);
    if (error) return;
  }
  std::ofstream(file_path_, std::ios::app) << record << '\n';
}

}  // namespace game
