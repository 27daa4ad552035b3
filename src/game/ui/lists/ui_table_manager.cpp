/*
 * Fills a list with rows cloned from a hidden template node. Init picks the template and must come
 * before SetCount, which makes rows as needed and shows the first of them; the spare ones stay
 * hidden in items_ or are destroyed, as Cached decides.
 */
#include "game/ui/lists/ui_table_manager.h"

namespace game {

void TableRows::Init(Ref<Node> root) {
  if (root->ChildCount() == 0) throw std::logic_error("Can't init table from a empty root!");
  root_ = root;
  templet_ = root->Child(0);
  templet_->SetActive(false);
}

bool TableRows::Attach(Node& node) {
  if (node.ChildCount() == 0) return false;
  Init(node);
  return true;
}

void TableRows::Verify() { make_row_()->VerifyControls(templet_); }

void TableRows::SetCount(int count) {
  if (!templet_) throw std::logic_error("Try to manage a not init table.");
  count = std::max(count, 0);
  if (!Cached) DestroyRowsFrom(count);
  // With five rows kept and a count of 3, rows 3 and 4 go inactive, and come back later without
  // another OnCreate.
  for (int i = 0; i < std::ssize(items_); ++i) ActiveSelfObject(items_[i]->Root(), i < count);
  while (std::ssize(items_) < count) AddRow();
  count_ = count;
}

void TableRows::AddRow() {
  Owned<UITableItem> row = make_row_();
  // Set before OnCreate, which may read Index.
  row->index_ = static_cast<int>(items_.size());
  const Ref<Node> node = templet_->Clone(root_);
  node->SetName(fmt::format("{}_{:04}", templet_->Name(), row->index_));
  node->SetActive(true);
  row->BindControls(node);
  row->OnCreate();
  items_.push_back(std::move(row));
}

void TableRows::DestroyRowsFrom(int index) {
  count_ = std::min(count_, index);
  for (; std::ssize(items_) > index; items_.pop_back()) {
    if (const Ref<Node> node = items_.back()->Root()) node->DestroyNow();
  }
}

}  // namespace game
