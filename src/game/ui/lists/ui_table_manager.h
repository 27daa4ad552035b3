#pragma once

#include <ranges>

#include "game/ui/base/control_owner.h"

namespace game {

// One row of a list, with `Control`s of its own. It is used again for other data, and keeps its listeners.
class UITableItem : public ControlOwner {
 public:
  // Its place in the list.
  int Index() const { return index_; }

 protected:
  // Once, when the controls are bound.
  virtual void OnCreate() {}

 private:
  friend class TableRows;

  int index_ = 0;
};

// The part of `UITableManager` that does not depend on the class of its rows.
class TableRows : private Binding {
 public:
  // The first child of the node becomes the hidden template of the rows. Throws if there is none.
  void Init(Ref<Node> root);
  void InitFrom(AnyNode layout_group) { Init(layout_group); }

  int Count() const { return count_; }
  void SetCount(int count);
  // Lays the list out now, so that its size can be read.
  void RefreshHeightimmediate() { RebuildLayoutNow(*root_); }
  Ref<Node> Root() const { return root_; }
  Ref<Node> GetPrefab() const { return templet_; }

  // Spare rows are hidden and kept, rather than destroyed.
  bool Cached = true;

 protected:
  using MakeRow = Owned<UITableItem> (*)();

  explicit TableRows(MakeRow make_row) : make_row_(make_row) {}
  TableRows(ControlOwner* owner, std::string_view name, MakeRow make_row) : Binding(owner, name), make_row_(make_row) {}
  ~TableRows() = default;

  UITableItem* RowAt(int index) const { return index >= 0 && index < count_ ? items_[index].get() : nullptr; }

 private:
  bool Attach(Node& node) override;
  void Verify() override;
  void Release() override { DestroyRowsFrom(0); }
  void AddRow();
  void DestroyRowsFrom(int index);

  MakeRow make_row_;
  Ref<Node> root_;
  Ref<Node> templet_;
  std::vector<Owned<UITableItem>> items_;
  int count_ = 0;
};

// The rows of a list, named by the node that lays them out:
//
//   UITableManager<RewardRow> rewards_{this, "Rewards"};
//   rewards_.Show(items, [](RewardRow& row, const auto& item) { row.Set(item); });
template <class T>
class UITableManager final : public TableRows {
 public:
  // For `Init` to follow.
  UITableManager() : TableRows(&NewRow) {}
  UITableManager(ControlOwner* owner, std::string_view name) : TableRows(owner, name, &NewRow) {}

  // None outside the rows in use, where `[]` throws.
  Ref<T> Item(int index) const { return static_cast<T*>(RowAt(index)); }
  T& operator[](int index) const { return *Item(index); }

  // One row for each of the values.
  template <std::ranges::sized_range Values, class Fill>
  void Show(Values&& values, Fill&& fill) {
    SetCount(static_cast<int>(std::ranges::size(values)));
    int index = 0;
    for (auto&& value : values) std::invoke(fill, (*this)[index++], value);
  }

  struct Iterator {
    const UITableManager* table;
    int index;

    T& operator*() const { return (*table)[index]; }
    void operator++() { ++index; }
    bool operator==(std::default_sentinel_t) const { return index >= table->Count(); }
  };
  Iterator begin() const { return {this, 0}; }
  std::default_sentinel_t end() const { return {}; }

 private:
  static Owned<UITableItem> NewRow() { return MakeOwned<T>(); }
};

}  // namespace game
