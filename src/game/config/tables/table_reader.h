#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/config/tables/table_type.h"

namespace game {

// Reads a JSON array of row objects straight into rows, with no tree in between. Throws TableError.
//
// A key that names no column is passed over, and so is a single value given for a list. Each of these is described
// in `ignored`, if there is one.
RowList ReadTable(const TableType& table, std::string_view json, std::vector<std::string>* ignored = nullptr);

}  // namespace game
