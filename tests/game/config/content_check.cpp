/*
 * Checks the content tables against one another and returns each fault as a line of text.
 * CheckTables builds one TableChecker, which loads the tables and turns their cells into texts, so
 * that ids, numbers and keys compare alike whatever their column types. The reference, length and
 * text checks then run over those rows and add to one shared list of faults. Faults in the content
 * are collected, while a relation that names an unknown table or column throws. ReadLanguageKeys
 * gathers the keys of the language files beforehand, as input for the text check.
 */
#include "game/config/content_check.h"

#include <fmt/format.h>

#include <set>

#include "engine/base/records/xml.h"
#include "engine/base/text.h"
#include "game/config/tables/table_reader.h"
#include "game/core/json/json_tool.h"

namespace test {
namespace {

// A cell as a list of texts, whatever its type.
struct CheckedCell {
  // A cell that is no list has exactly one entry, even for an empty text, so front() may be called
  // on it. A list may have none.
  std::vector<std::string> entries;
  bool is_list = false;
};

using CheckedRow = std::map<std::string_view, CheckedCell>;

struct CheckedTable {
  // Made from a row without data, so the column names are known even when the table has no rows.
  CheckedRow blank_row;
  std::vector<CheckedRow> rows;
};

// The overload for any pointer formats numbers. Texts, times and lists have closer matches, which
// win over it.
struct CellAsTexts {
  CheckedCell operator()(const std::string* text) const { return {{*text}}; }
  CheckedCell operator()(const game::DateTime* time) const { return {{time->ToString()}}; }
  CheckedCell operator()(const auto* number) const { return {{fmt::to_string(*number)}}; }

  template <class T>
  CheckedCell operator()(const game::row::List<T>* list) const {
    CheckedCell cell{.is_list = true};
    for (const T& entry : *list) cell.entries.push_back(fmt::to_string(entry));
    return cell;
  }
};

// The values are copied into texts, so the row may go away afterwards. The keys are views, so the
// column names must outlive the result.
CheckedRow RowAsTexts(const game::TableType& type, game::JSONConfigBase& row) {
  std::vector<game::TableCell> cells;
  type.list_cells(row, cells);
  CheckedRow texts;
  for (const auto& [column, value] : cells) texts[column] = std::visit(CellAsTexts(), value);
  return texts;
}

// "Name", "Name[2]" or "Name?".
struct ColumnChoice {
  explicit ColumnChoice(std::string_view written) : is_optional(written.ends_with('?')) {
    const auto pieces = engine::SplitAny(written, "[]?");
    name = pieces.at(0);
    // The index counts from 0, so "Name[2]" means the third entry. Brackets around something that
    // is no number throw here.
    if (pieces.size() > 1) index = engine::ParseNumber<size_t>(pieces[1]).value();
  }

  bool Takes(size_t entry) const { return !index || entry == *index; }

  std::string_view name;
  std::optional<size_t> index;
  bool is_optional;
};

// Empty, 0 and negative entries stand for no reference. A text such as "Wood" does not parse,
// counts as 1 and so does name something.
bool NamesNothing(std::string_view id) { return id.empty() || engine::ParseNumber<int>(id).value_or(1) < 1; }

// A plain cell may hold several ids, as "5|6" does. The results are views into the cell, which
// must outlive them.
std::vector<std::string_view> IdsIn(const CheckedCell& cell) {
  if (cell.is_list) return {cell.entries.begin(), cell.entries.end()};
  return engine::Split(cell.entries.front(), '|');
}

// A list is matched entry by entry: with [2, 3] and a wanted value of 3, only entry 1 is the case.
// A plain cell decides for all entries of the row, and a list that is too short is no match.
bool IsCase(const TableReference::Case& when, const CheckedRow& row, size_t entry) {
  if (when.column.empty()) return true;
  const CheckedCell& cell = row.at(when.column);
  const size_t index = cell.is_list ? entry : 0;
  return index < cell.entries.size() && cell.entries[index] == std::to_string(when.value);
}

class TableChecker {
 public:
  // All tables are loaded before any check, since a reference may point to any of them.
  explicit TableChecker(game::IConfigLoader& loader) {
    for (const game::TableType& type : game::AllTableTypes()) Load(type, loader.LoadFileByName(type.FileName));
  }

  void CheckReference(const TableReference& reference) {
    // "WorkerTimeReduce.Index" looks in that column; a target without a dot looks in ID.
    const auto target = engine::Split(reference.target, '.');
    const auto known = ValuesOf(target[0], target.size() > 1 ? target[1] : "ID");
    // Called only for its exception: without it a misspelt condition column would go unnoticed
    // while the table has no rows.
    if (!reference.when.column.empty()) Columns(reference.table, reference.when.column);
    for (const ColumnChoice& column : Columns(reference.table, reference.columns)) {
      for (const CheckedRow& row : Table(reference.table).rows) {
        const auto ids = IdsIn(row.at(column.name));
        for (size_t i = 0; i < ids.size(); ++i) {
          if (!column.Takes(i) || !IsCase(reference.when, row, i) || NamesNothing(ids[i])) continue;
          if (known.contains(ids[i])) continue;
          Report(reference.table, row,
                 fmt::format("{} names {}, which is no {}", column.name, ids[i], reference.target));
        }
      }
    }
  }

  void CheckParallel(const TableColumns& lists) {
    const auto columns = Columns(lists.table, lists.columns);
    const std::string_view first = columns.front().name;
    for (const CheckedRow& row : Table(lists.table).rows) {
      for (const ColumnChoice& column : columns) {
        const size_t size = row.at(column.name).entries.size();
        // The first column sets the length for the others. An empty list passes if its column is
        // marked with "?", but one that is filled must match: 1 against 2 is a fault even then.
        if (size == row.at(first).entries.size() || (size == 0 && column.is_optional)) continue;
        Report(lists.table, row, fmt::format("{} and {} differ in length", first, column.name));
      }
    }
  }

  // Takes the keys by value because the dictionary's are added to them. A dictionary row answers
  // to both its id and its key, so a column holding 105 finds its text as "105". A key in both a
  // language file and the dictionary is reported as repeated.
  void CheckTexts(const std::vector<TableColumns>& text_keys, const std::string& language,
                  std::vector<std::string> keys) {
    for (const CheckedRow& row : Table(language == "en" ? "Dictionary_en" : "Dictionary").rows) {
      keys.push_back(row.at("ID").entries.front());
      keys.push_back(row.at("Key").entries.front());
    }
    Values known;
    for (const std::string& key : keys) {
      if (!known.insert(key).second) faults_.push_back(fmt::format("\"{}\" has two texts in {}", key, language));
    }
    for (const TableColumns& each : text_keys) CheckTextKeys(each, language, known);
  }

  // Moves the list out, so this comes after the last check.
  std::vector<std::string> TakeFaults() { return std::move(faults_); }

 private:
  using Values = std::set<std::string, std::less<>>;

  void Load(const game::TableType& type, std::string_view json) {
    // Entered before reading, so that a table that fails to load is still known by name and
    // columns, only without rows.
    CheckedTable& table = tables_[type.TableName] = {RowAsTexts(type, *type.make_row())};
    std::vector<std::string> ignored;
    std::set<int32_t> ids;
    try {
      for (const auto& row : game::ReadTable(type, json, &ignored)) {
        table.rows.push_back(RowAsTexts(type, *row));
        // A row with a repeated id is reported but kept, so the later checks cover it too.
        if (!ids.insert(row->ID).second) Report(type.TableName, table.rows.back(), "the id is taken");
      }
    } catch (const game::TableError& error) {
      faults_.push_back(error.what());
    }
    // Wrapped in a TableError to give these lines the same form as the errors caught above.
    for (const std::string& each : ignored) faults_.push_back(game::TableError(type.FileName, each).what());
  }

  void CheckTextKeys(const TableColumns& text_keys, std::string_view language, const Values& known) {
    for (const ColumnChoice& column : Columns(text_keys.table, text_keys.columns)) {
      for (const CheckedRow& row : Table(text_keys.table).rows) {
        const auto& keys = row.at(column.name).entries;
        for (size_t i = 0; i < keys.size(); ++i) {
          if (!column.Takes(i) || NamesNothing(keys[i]) || known.contains(keys[i])) continue;
          Report(text_keys.table, row, fmt::format("{} \"{}\" has no text in {}", column.name, keys[i], language));
        }
      }
    }
  }

  const CheckedTable& Table(std::string_view name) const {
    if (!tables_.contains(name)) throw std::invalid_argument(fmt::format("A relation names no table: {}", name));
    return tables_.at(name);
  }

  // Throws for a name that is no column, so that a misspelt relation fails even while its table is empty.
  std::vector<ColumnChoice> Columns(std::string_view table, std::string_view written) const {
    std::vector<ColumnChoice> columns;
    for (const std::string_view each : engine::SplitAny(written, " ")) {
      // Looked up in the blank row, not in the loaded ones.
      if (Table(table).blank_row.contains(columns.emplace_back(each).name)) continue;
      throw std::invalid_argument(fmt::format("A relation names no column: {}.{}", table, each));
    }
    return columns;
  }

  Values ValuesOf(std::string_view table, std::string_view column) const {
    const std::string_view name = Columns(table, column).front().name;
    Values values;
    for (const CheckedRow& row : Table(table).rows)
      values.insert(row.at(name).entries.begin(), row.at(name).entries.end());
    return values;
  }

  void Report(std::string_view table, const CheckedRow& row, std::string_view problem) {
    faults_.push_back(fmt::format("{} {}: {}", table, row.at("ID").entries.front(), problem));
  }

  std::map<std::string_view, CheckedTable> tables_;
  std::vector<std::string> faults_;
};

// A language is a folder of files, or a single one.
std::vector<engine::FilePath> LanguageFiles(engine::FilePath path) {
  // The extension is replaced or added, so "Texts/en" without such a folder means "Texts/en.xml".
  if (!std::filesystem::is_directory(path)) return {path.replace_extension(".xml")};
  return {std::filesystem::directory_iterator(path), {}};
}

std::vector<std::string> ReadTextKeys(const engine::FilePath& path) {
  const engine::XmlFile file(path, engine::ReadFile(path).value_or(""));
  std::vector<std::string> keys;
  for (const pugi::xml_node entry : file.Root().children("AddKey")) {
    // The key may be an attribute or a child element; the attribute wins if both are there.
    keys.push_back(entry.attribute("Key").as_string(entry.child_value("Key")));
  }
  return keys;
}

}  // namespace

LanguageKeys ReadLanguageKeys(const engine::FilePath& content_folder) {
  const auto text = engine::ReadFile(content_folder / "AppConfig.json");
  if (!text) return {};
  const game::JsonValue config = game::JsonReader::Read(*text);
  LanguageKeys languages;
  for (const game::JsonValue& language : config.Item("Language").Elements()) {
    auto path = engine::PathInside(content_folder, language.Item("File").AsString()).value();
    // This makes the entry even if no key follows, so the language is still checked against its
    // dictionary table. Entries with the same LocalKey add to one list, and repeats are kept for
    // CheckTexts to find.
    auto& keys = languages[language.Item("LocalKey").AsString()];
    for (const engine::FilePath& file : LanguageFiles(path)) std::ranges::copy(ReadTextKeys(file), back_inserter(keys));
  }
  return languages;
}

std::vector<std::string> CheckTables(game::IConfigLoader& loader, const TableRelations& relations,
                                     const LanguageKeys& languages) {
  TableChecker checker(loader);
  for (const TableReference& reference : relations.references) checker.CheckReference(reference);
  for (const TableColumns& lists : relations.parallel_lists) checker.CheckParallel(lists);
  // With no languages the text columns are not looked at, not even for misspelt names.
  for (const auto& [language, keys] : languages) checker.CheckTexts(relations.text_keys, language, keys);
  return checker.TakeFaults();
}

}  // namespace test
