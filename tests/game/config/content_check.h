#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/files.h"
#include "game/config/table_relations.h"
#include "game/config/tables/config_loader.h"

namespace test {

// The keys of each language's XML text file, by language code.
using LanguageKeys = std::map<std::string, std::vector<std::string>>;

// Of the languages that AppConfig.json lists; of none if there is no such file.
LanguageKeys ReadLanguageKeys(const engine::FilePath& content_folder);

// All that is wrong with the tables, one line for each fault. A language also has the texts of its dictionary table.
std::vector<std::string> CheckTables(game::IConfigLoader& loader, const TableRelations& relations,
                                     const LanguageKeys& languages);

}  // namespace test
