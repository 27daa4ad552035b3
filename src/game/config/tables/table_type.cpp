/*
 * Expands one list, FOR_EACH_ROW_TYPE, three times: into enumerators, into the entries of
 * kTableTypes and into the specializations of TableTypeOf. The expansions share the list's order,
 * so an enumerator's value is also its entry's place in the array. An entry carries MakeRow and
 * ListCells as plain function pointers, through which code that knows no row type can create a row
 * and then reach its fields by column name.
 */
#include "game/config/tables/table_type.h"

#include "game/config/tables/rows/avatar_rows.h"
#include "game/config/tables/rows/building_rows.h"
#include "game/config/tables/rows/city_rows.h"
#include "game/config/tables/rows/combat_rows.h"
#include "game/config/tables/rows/commission_rows.h"
#include "game/config/tables/rows/constant_rows.h"
#include "game/config/tables/rows/item_rows.h"
#include "game/config/tables/rows/level_rows.h"
#include "game/config/tables/rows/recruit_rows.h"
#include "game/config/tables/rows/risker_rows.h"
#include "game/config/tables/rows/story_rows.h"
#include "game/config/tables/rows/system_rows.h"

namespace game {
namespace {

// Counts from 0 without gaps, which is what lets a value index kTableTypes. Giving an enumerator a
// value of its own would break that.
enum class TableIndex : size_t {
#define TABLE_INDEX(Name) Name,
  FOR_EACH_ROW_TYPE(TABLE_INDEX)
#undef TABLE_INDEX
};

// Handed to a row's VisitFields to be called with a column and its field. The field's type selects
// the variant's alternative, so a type that TableCell has no pointer for does not compile.
struct CellCollector {
  template <class Value>
  void operator()(std::string_view column, Value& value) const {
    // The cell points into the row itself, so it must not be used after the row is gone.
    cells.push_back({column, &value});
  }

  std::vector<TableCell>& cells;
};

template <class Row>
std::unique_ptr<JSONConfigBase> MakeRow() {
  // Not make_unique, which would instantiate a unique_ptr for every row type.
  return std::unique_ptr<JSONConfigBase>(new Row());
}

// The cast is unchecked: `row` must really be a `Row`, as one made by the same entry's make_row
// is.
template <class Row>
void ListCells(JSONConfigBase& row, std::vector<TableCell>& cells) {
  // Clearing keeps the vector's capacity, so a caller that passes the same one for many rows saves
  // allocations.
  cells.clear();
  static_cast<Row&>(row).VisitFields(CellCollector{cells});
}

// Two files are named with a capital in the extension, which loaders ignore.
constexpr std::string_view FileNameOf(TableIndex table, std::string_view usual) {
  if (table == TableIndex::RiskerEvent) return "RiskerEvent.Json";
  if (table == TableIndex::RiskerEventLogic) return "RiskerEventLogic.Json";
  return usual;
}

constexpr TableType kTableTypes[] = {
#define TABLE_TYPE(Name)                                                                                          \
  {#Name, FileNameOf(TableIndex::Name, #Name ".json"), static_cast<size_t>(TableIndex::Name), MakeRow<row::Name>, \
   ListCells<row::Name>},
    FOR_EACH_ROW_TYPE(TABLE_TYPE)
#undef TABLE_TYPE
};

}  // namespace

std::span<const TableType> AllTableTypes() { return kTableTypes; }

// A type outside the list has just the template's declaration, so asking for its table fails at
// link time.
#define TABLE_TYPE_OF(Name)                                    \
  template <>                                                  \
  const TableType& TableTypeOf<row::Name>() {                  \
    return kTableTypes[static_cast<size_t>(TableIndex::Name)]; \
  }
FOR_EACH_ROW_TYPE(TABLE_TYPE_OF)
#undef TABLE_TYPE_OF

}  // namespace game
