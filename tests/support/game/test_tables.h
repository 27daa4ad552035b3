#pragma once

#include <list>
#include <map>
#include <string>

#include "game/config/excel_to_json_config_manager.h"
#include "game/config/tables/config_loader.h"

namespace test {

// The game's own tables, except for those that a test supplies. While it exists, FindRow and its kin answer from it.
//
//   TestTables tables;
//   tables.Set<row::Item>(R"([{"ID": 7, "Quality": 3}])");
class TestTables : public game::FolderConfigLoader {
 public:
  TestTables() : FolderConfigLoader(engine::SourceFolder() / "content") { managers_.emplace_back(*this); }

  // Replaces a whole table. Rows that were looked up before stay valid, and stay as they were.
  template <class Row>
  TestTables& Set(std::string json) {
    return SetFile(game::TableStore::GetFileName<Row>(), std::move(json));
  }

  TestTables& SetFile(std::string_view name, std::string text) {
    files_[std::string(name)] = std::move(text);
    managers_.emplace_back(*this);
    return *this;
  }

  std::string LoadFileByName(std::string_view name) override {
    const auto found = files_.find(name);
    return found == files_.end() ? FolderConfigLoader::LoadFileByName(name) : found->second;
  }

 private:
  std::map<std::string, std::string, std::less<>> files_;
  std::list<game::ExcelToJSONConfigManager> managers_;
};

}  // namespace test
