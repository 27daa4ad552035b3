#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/base/checked.h"
#include "game/config/tables/table_type.h"

namespace game {

class IConfigLoader;

template <class Predicate, class Row>
concept FindCondition = std::predicate<Predicate&, const Row&>;

// The configuration tables. Each loads on its first lookup and then stays as it is, so rows live as long as the store.
// A lookup throws TableError if the load fails, and the next one tries again. A store belongs to one thread.
class TableStore {
 public:
  // The loader must outlive the store.
  explicit TableStore(IConfigLoader& loader);
  ~TableStore();

  template <class Row>
  engine::Ptr<const Row> GetConfigByID(int32_t id) const {
    return static_cast<const Row*>(Find(TableTypeOf<Row>(), id));
  }

  // Listings are in file order.
  template <class Row>
  std::vector<engine::Ptr<const Row>> GetConfigs() const {
    return GetConfigs<Row>([](const Row&) { return true; });
  }

  template <class Row>
  std::vector<engine::Ptr<const Row>> GetConfigs(FindCondition<Row> auto&& condition) const {
    std::vector<engine::Ptr<const Row>> found;
    for (const auto& each : Rows(TableTypeOf<Row>())) {
      const auto& row = static_cast<const Row&>(*each);
      if (condition(row)) found.push_back(&row);
    }
    return found;
  }

  template <class Row>
  engine::Ptr<const Row> FirstConfig(FindCondition<Row> auto&& condition) const {
    for (const auto& each : Rows(TableTypeOf<Row>())) {
      const auto& row = static_cast<const Row&>(*each);
      if (condition(row)) return &row;
    }
    return nullptr;
  }

  template <class Row>
  static std::string_view GetFileName() {
    return TableTypeOf<Row>().FileName;
  }

  // What is made once from the rows and kept beside them, such as an index: `Derived(const TableStore&)` makes it at
  // the first call. It lasts as long as the store, as the rows do, so it may point into them and never outlives them.
  template <class Derived>
  const Derived& Derive() const {
    for (const auto& [type, made] : derived_) {
      if (*type == typeid(Derived)) return *static_cast<const Derived*>(made.get());
    }
    auto made = std::make_shared<const Derived>(*this);  // which may derive others first
    const Derived& derived = *made;
    derived_.emplace_back(&typeid(Derived), std::move(made));
    return derived;
  }

  // The one row of the constants table.
  engine::Ptr<const row::ConstantValue> Constants() const;
  // Throws TableError.
  int64_t GetDataVersion() const;

 private:
  struct Table;

  const Table& TryToLoad(const TableType& type) const;
  const RowList& Rows(const TableType& type) const;
  const JSONConfigBase* Find(const TableType& type, int32_t id) const;

  IConfigLoader& loader_;
  // By TableType::index; none until loaded.
  mutable std::vector<std::unique_ptr<const Table>> configs_;
  // A store derives few things, so they are looked for in turn.
  mutable std::vector<std::pair<const std::type_info*, std::shared_ptr<const void>>> derived_;
};

}  // namespace game
