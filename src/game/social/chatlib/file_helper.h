#pragma once

#include <fstream>
#include <string>
#include <string_view>

namespace game {

// The chat library's small file writer and reader. What is written goes to a file beside the path, which takes the
// path's place only when it is closed whole, so that a failure leaves the file that was there.
class FileHelper {
 public:
  // With `iswrite` 1 the file is made anew for writing, with any other value it is opened for reading.
  FileHelper(std::string path, int iswrite);
  // Closes, unless that was done; a file that was being written and not closed is given up.
  ~FileHelper();
  FileHelper(const FileHelper&) = delete;
  FileHelper& operator=(const FileHelper&) = delete;

  bool IsOpen() const { return stream_.is_open(); }
  // Writes all bytes and flushes. Throws when they cannot be written.
  void WriteByte(std::string_view bytes);
  // All that the file holds.
  std::string ReadAll();
  // Puts what was written in the file's place. Throws when that fails.
  void Close();

 private:
  std::string Staging() const { return path_ + ".new"; }

  std::string path_;
  bool writing_;
  std::fstream stream_;
};

}  // namespace game
