/*
 * Fills typed rows directly from the JSON text of a table. For each object a fresh row lists its
 * cells, which are named pointers into that row, and each key is matched to a cell whose type
 * decides how the value is parsed. Unknown keys are skipped and noted, while a repeated key or a
 * parse failure ends the whole read with a TableError that names the file and line.
 */
#include "game/config/tables/table_reader.h"

#include <fmt/format.h>

#include <algorithm>

#include "game/config/tables/config_loader.h"
#include "game/core/json/json_mapping.h"

namespace game {
namespace {

class TableReader {
 public:
  TableReader(const TableType& table, std::string_view json, std::vector<std::string>* ignored)
      : table_(table), parser_(json), ignored_(ignored) {}

  RowList ReadRows() {
    RowList rows;
    try {
      parser_.ReadArray([&] { rows.push_back(ReadRow()); });
    } catch (const std::exception& error) {
      throw TableError(table_.FileName, AtLine(error.what()));
    }
    return rows;
  }

 private:
  std::unique_ptr<JSONConfigBase> ReadRow() {
    auto row = table_.make_row();
    table_.list_cells(*row, cells_);
    // Sized only now, since the number of cells is known once the row has listed them.
    is_read_.assign(cells_.size(), false);
    unknown_keys_.clear();
    next_column_ = 0;
    parser_.ReadObject([&](std::string_view key) { ReadMember(key); });
    return row;
  }

  void ReadMember(std::string_view key) {
    const std::optional<size_t> column = FindColumn(key);
    if (!column) return SkipUnknown(key);
    if (is_read_[*column]) ThrowRepeated(key);
    is_read_[*column] = true;
    next_column_ = *column + 1;
    std::visit([&](auto* value) { ReadCell(key, *value); }, cells_[*column].value);
  }

  // Keys mostly come in the order of the columns, so the search starts after the last one found.
  std::optional<size_t> FindColumn(std::string_view key) const {
    // `next_column_` equals the cell count after the last column, hence the wrap before the
    // access. With 4 columns and a start at 3, a key for column 0 is found on the second try.
    for (size_t tried = 0, column = next_column_; tried < cells_.size(); ++tried, ++column) {
      if (column == cells_.size()) column = 0;
      if (cells_[column].column == key) return column;
    }
    return std::nullopt;
  }

  template <class Value>
  void ReadCell(std::string_view key, Value& value) {
    JsonObjSerializer::ReadInto(parser_, value);
  }

  template <class Element>
  void ReadCell(std::string_view key, row::List<Element>& list) {
    const JsonParser::Token next = parser_.LookAhead();
    // A null is accepted for a list without a note.
    if (next != JsonParser::Token::Squared_Open && next != JsonParser::Token::Null) NoteIgnored(key, "is not a list");
    JsonObjSerializer::ReadInto<std::vector<Element>>(parser_, list);
  }

  void SkipUnknown(std::string_view key) {
    if (std::ranges::count(unknown_keys_, key) > 0) ThrowRepeated(key);
    unknown_keys_.emplace_back(key);
    // Noted before the value is parsed, so that the line reported is the key's and not the end of
    // a long value.
    NoteIgnored(key, "is not a column");
    parser_.ParseValue();
  }

  void NoteIgnored(std::string_view key, std::string_view reason) {
    if (ignored_) ignored_->push_back(AtLine(fmt::format("\"{}\" {}", key, reason)));
  }

  [[noreturn]] static void ThrowRepeated(std::string_view key) {
    throw JsonException(fmt::format("\"{}\" is given twice", key));
  }

  std::string AtLine(std::string_view problem) const { return fmt::format("line {}: {}", parser_.Line(), problem); }

  const TableType& table_;
  JsonParser parser_;
  std::vector<std::string>* ignored_;

  // Of the row that is being read.
  std::vector<TableCell> cells_;
  std::vector<bool> is_read_;
  std::vector<std::string> unknown_keys_;
  size_t next_column_ = 0;
};

}  // namespace

RowList ReadTable(const TableType& table, std::string_view json, std::vector<std::string>* ignored) {
  if (json.empty()) throw TableError(table.FileName, "is missing or empty");
  return TableReader(table, json, ignored).ReadRows();
}

}  // namespace game
