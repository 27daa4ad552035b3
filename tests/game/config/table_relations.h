// What the rows of the tables promise each other. The content check holds every row to it.
//
// `columns` are names separated by blanks; "Param[1]" is one entry of a list.
#pragma once

#include <string_view>
#include <vector>

namespace test {

// Columns that name rows of another table. Values below 1 name nothing, and a text holds ids separated by "|".
struct TableReference {
  // Limits a reference to the rows, or in parallel lists to the entries, where `column` has this value.
  struct Case {
    std::string_view column;
    int value;
  };

  std::string_view table, columns;
  // "Table" for its ids, or "Table.Column".
  std::string_view target;
  Case when;
};

struct TableColumns {
  std::string_view table, columns;
};

struct TableRelations {
  std::vector<TableReference> references;
  // Lists that are read by one index: each is as long as the first. One marked "Name?" may also be left out.
  std::vector<TableColumns> parallel_lists;
  // Keys, or ids of dictionary rows, that every language has a text for. Empty texts and ids below 1 name nothing.
  std::vector<TableColumns> text_keys;
};

const TableRelations& GameTableRelations();

}  // namespace test
