// What every row is made of. A column that the file leaves out is zero or empty.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/records/fields.h"
#include "game/config/tables/rows/rows_fwd.h"

namespace game {

// A row of a table. Rows are shared and constant once loaded.
struct JSONConfigBase {
  virtual ~JSONConfigBase() = default;

  int32_t ID = 0;
  FIELDS(ID)
};

namespace row {

// A list column. Rows are data that a person edits, so every index is checked.
template <class T>
class List : public std::vector<T> {
 public:
  using std::vector<T>::vector;

  // Throws std::out_of_range for an index outside the list.
  const T& operator[](size_t index) const { return this->at(index); }
  T Or(size_t index, T fallback = {}) const { return index < this->size() ? this->at(index) : fallback; }
};

using IntList = List<int32_t>;
using FloatList = List<float>;
using TextList = List<std::string>;

}  // namespace row
}  // namespace game

#define COLUMNS(...) FIELDS_AFTER(JSONConfigBase, __VA_ARGS__)
