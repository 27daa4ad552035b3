/*
 * Turns a table's file name into rows: the loader fetches the text and ReadTable parses it, so
 * another source of tables only has to supply its own LoadFileByName.
 */
#include "game/config/tables/config_loader.h"

#include <fmt/format.h>

#include "game/config/tables/table_reader.h"

namespace game {

TableError::TableError(std::string_view file_name, std::string_view problem)
    : std::runtime_error(fmt::format("Configs/{}: {}", file_name, problem)) {}

RowList IConfigLoader::Deserialize(const TableType& table) { return ReadTable(table, LoadFileByName(table.FileName)); }

std::string FolderConfigLoader::LoadFileByName(std::string_view name) {
  auto path = engine::PathInside(folder_, name);
  if (!path) return {};
  // The extension is replaced before reading, so "Hero.txt" reads "Hero.json".
  return engine::ReadFile(path->replace_extension(".json")).value_or("");
}

}  // namespace game
