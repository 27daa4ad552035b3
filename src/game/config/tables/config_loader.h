#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/base/files.h"
#include "game/config/tables/table_type.h"

namespace game {

// A file below Configs is missing or malformed. The message names it.
class TableError : public std::runtime_error {
 public:
  TableError(std::string_view file_name, std::string_view problem);
};

// Where tables come from.
class IConfigLoader {
 public:
  virtual ~IConfigLoader() = default;

  // The rows of a table's file, in file order. Throws TableError.
  virtual RowList Deserialize(const TableType& table);
  // The text of "Configs/" + name, whatever its extension; empty when there is none.
  virtual std::string LoadFileByName(std::string_view name) = 0;
};

// Reads straight from the disk, so it serves on any thread.
class FolderConfigLoader : public IConfigLoader {
 public:
  explicit FolderConfigLoader(const engine::FilePath& content_folder) : folder_(content_folder / "Configs") {}

  std::string LoadFileByName(std::string_view name) override;

 private:
  engine::FilePath folder_;
};

}  // namespace game
