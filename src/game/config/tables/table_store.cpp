/*
 * Loads each table on first use and keeps it for later lookups by ID or in file order. Both kinds
 * of access go through TryToLoad, which fills the slot at the type's index.
 */
#include "game/config/tables/table_store.h"

#include <unordered_map>

#include "engine/base/text.h"
#include "game/config/tables/config_loader.h"
#include "game/config/tables/rows/constant_rows.h"

namespace game {
namespace {

constexpr int32_t kConstantsID = 1;
constexpr std::string_view kDataVersionFile = "DATA_VERSION.json";

}  // namespace

struct TableStore::Table {
  // Of rows that share an id, the first stays.
  explicit Table(RowList loaded) {
    rows.reserve(loaded.size());
    by_id.reserve(loaded.size());
    for (auto& row : loaded) {
      // The map stores the address before the pointer is moved, and moving a unique_ptr leaves the
      // row in place. IDs 5, 7, 5 leave two rows; the second 5 is freed with `loaded`.
      if (by_id.try_emplace(row->ID, row.get()).second) rows.push_back(std::move(row));
    }
  }

  RowList rows;
  std::unordered_map<int32_t, const JSONConfigBase*> by_id;
};

TableStore::TableStore(IConfigLoader& loader) : loader_(loader), configs_(AllTableTypes().size()) {}

TableStore::~TableStore() = default;

engine::Ptr<const row::ConstantValue> TableStore::Constants() const {
  return GetConfigByID<row::ConstantValue>(kConstantsID);
}

int64_t TableStore::GetDataVersion() const {
  const auto version = engine::ParseNumber<int64_t>(loader_.LoadFileByName(kDataVersionFile));
  if (!version) throw TableError(kDataVersionFile, "does not hold a whole number");
  return *version;
}

const TableStore::Table& TableStore::TryToLoad(const TableType& type) const {
  auto& table = configs_[type.index];
  // If loading throws, the slot stays empty and the next call tries again.
  if (!table) table = std::make_unique<Table>(loader_.Deserialize(type));
  return *table;
}

const RowList& TableStore::Rows(const TableType& type) const { return TryToLoad(type).rows; }

const JSONConfigBase* TableStore::Find(const TableType& type, int32_t id) const {
  const auto& by_id = TryToLoad(type).by_id;
  const auto found = by_id.find(id);
  return found == by_id.end() ? nullptr : found->second;
}

}  // namespace game
