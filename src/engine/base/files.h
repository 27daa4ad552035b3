#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

using FilePath = std::filesystem::path;

std::optional<std::string> ReadFile(const FilePath& path);

// Makes the folder and those above it that are missing, each one that only its owner may open, for they hold the
// player's files. Whether the folder is there.
bool MakePrivateFolders(const FilePath& folder);
// Writes a file that only its owner can read, making its folder if need be. The bytes go to a new file that then
// takes the name, so a crash leaves the old content or the new. A failure is logged.
bool SaveFile(const FilePath& path, std::string_view bytes);
// Removes the new files that saves into `folder` had not yet given their names when the program died.
void RemoveUnfinishedSaves(const FilePath& folder);

// `relative` below `folder`, with a leading "/" ignored; none if it could leave the folder.
std::optional<FilePath> PathInside(const FilePath& folder, std::string_view relative);

// The folder of the running program.
FilePath ProgramFolder();
// The source tree that the program was built from.
FilePath SourceFolder();

}  // namespace engine
