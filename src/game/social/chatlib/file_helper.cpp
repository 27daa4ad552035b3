/*
 * Reads a file whole, or writes one through a staging file that `Close` renames over the path.
 * Leaving scope without `Close` discards the staging file.
 */
#include "game/social/chatlib/file_helper.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>

#include "engine/base/files.h"
#include "game/social/chatlib/chat_system.h"

namespace game {

FileHelper::FileHelper(std::string path, int iswrite) : path_(std::move(path)), writing_(iswrite == 1) {
  if (writing_) {
    engine::MakePrivateFolders(std::filesystem::path(path_).parent_path());
    // Made first, so that it is the player's alone from the start.
    const int created = open(Staging().c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (created >= 0) {
      // The mode given to `open` counts only for a file it creates; a staging file left from
      // earlier would keep its old mode.
      fchmod(created, 0600);
      close(created);
    }
    stream_.open(Staging(), std::ios::out | std::ios::binary | std::ios::trunc);
  } else {
    stream_.open(path_, std::ios::in | std::ios::binary);
  }
  if (IsOpen()) LogModule::DebugLog("FileHelper Open_0: " + path_);
}

FileHelper::~FileHelper() {
  if (!IsOpen()) return;
  stream_.close();
  if (!writing_) return;
  std::error_code error;
  std::filesystem::remove(Staging(), error);
}

void FileHelper::WriteByte(std::string_view bytes) {
  if (!writing_ || !IsOpen()) throw std::runtime_error("the file is not open for writing: " + path_);
  // Flushing here brings a full disk to light before `Close` replaces the old file.
  if (!stream_.write(bytes.data(), static_cast<std::streamsize>(bytes.size())).flush())
    throw std::runtime_error("the file cannot be written: " + path_);
}

std::string FileHelper::ReadAll() {
  if (writing_ || !IsOpen()) return {};
  // Reads from the current position, so a second call returns nothing.
  std::ostringstream bytes;
  bytes << stream_.rdbuf();
  return bytes.str();
}

void FileHelper::Close() {
  if (!IsOpen()) return;
  LogModule::DebugLog("FileHelper Close: " + path_);
  stream_.close();
  if (!writing_) return;
  std::error_code error;
  std::filesystem::rename(Staging(), path_, error);
  if (error) {
    // The stream is already closed, so the destructor would not remove the staging file.
    std::filesystem::remove(Staging(), error);
    throw std::runtime_error("the file cannot take its place: " + path_);
  }
}

}  // namespace game
