#pragma once

#include "engine/base/files.h"
#include "game/core/log/log_appender.h"

namespace game {

// Writes to a new file under Log/, which is opened for each record so that a crash loses nothing. A file that is full
// is put aside as ".old", in place of the one before. A record that cannot be written is lost.
class FileLogAppender : public AbstractLogAppender {
 public:
  FileLogAppender(const FilePath& home, std::string_view filename, int32_t file_max_size, const Clock& clock);

  const FilePath& Path() const { return file_path_; }
  size_t FileMaxSize() const { return file_max_size_; }

 private:
  void OnWrite(std::string_view record, std::string_view stack_trace) override;

  FilePath file_path_;
  size_t file_max_size_;
};

}  // namespace game
