// Row types as run-time values, so that loading and checking are written, and compiled, once for all tables.
#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <variant>
#include <vector>

#include "game/config/tables/json_config_base.h"

namespace game {

struct DateTime;

// One column of one row.
struct TableCell {
  std::string_view column;
  std::variant<int32_t*, float*, std::string*, DateTime*, row::IntList*, row::FloatList*, row::TextList*> value;
};

struct TableType {
  std::string_view TableName;
  std::string_view FileName;
  // The place in AllTableTypes().
  size_t index;
  std::unique_ptr<JSONConfigBase> (*make_row)();
  // Replaces `cells` with those of a row of this table, `ID` first.
  void (*list_cells)(JSONConfigBase& row, std::vector<TableCell>& cells);
};

using RowList = std::vector<std::unique_ptr<JSONConfigBase>>;

std::span<const TableType> AllTableTypes();

// Exists for the types of FOR_EACH_ROW_TYPE.
template <class Row>
const TableType& TableTypeOf();

}  // namespace game
