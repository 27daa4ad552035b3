/*
 * Fills a table with the looks groups and lets one be marked by a press. A press goes from the
 * row's button through its OnClick to Click, which moves the mark; Confirm then passes the marked
 * row's configuration to callBack.
 */
#include "game/devtools/windows/ui_editor_show_look_group.h"

#include "game/config/rows.h"
#include "game/config/tables/rows/avatar_rows.h"

namespace game {

REGISTER_WINDOW(UIEditorShowLookGroup);

void UIEditorShowLookGroup::LookRow::OnCreate() {
  AddListener(*this, bt_level, [this] {
    if (OnClick) OnClick(*this);
  });
}

void UIEditorShowLookGroup::LookRow::Redraw() {
  // A row has nothing to draw until OnShow has given it a configuration.
  if (!Config) return;
  SetText(label, fmt::format("{}ID:{} Sex:{}", IsSelected ? "[OK]" : "", Config->ID, Config->Sex));
}

void UIEditorShowLookGroup::InitModel() {
  UUIAutoGenWindow::InitModel();
  UUIAutoGenWindow::OnClick(confirm_, [this] { Confirm(); });
}

// A row keeps its mark from an earlier showing: the rows stand in table order each time.
void UIEditorShowLookGroup::OnShow() {
  UUIAutoGenWindow::OnShow();
  rows_.Show(AllRows<row::LooksGroup>(), [this](LookRow& row, Ptr<const row::LooksGroup> looks) {
    row.Config = looks;
    row.OnClick = [this](LookRow& pressed) { Click(pressed); };
    row.Redraw();
  });
}

void UIEditorShowLookGroup::Click(LookRow& row) {
  // All marks are cleared before the pressed row gets its own, so at most one row is marked.
  for (LookRow& each : rows_) {
    each.IsSelected = false;
    each.Redraw();
  }
  row.IsSelected = true;
  row.Redraw();
}

Ptr<const row::LooksGroup> UIEditorShowLookGroup::Selected() {
  for (LookRow& row : rows_) {
    if (row.IsSelected && row.Config) return row.Config;
  }
  return nullptr;
}

void UIEditorShowLookGroup::Confirm() {
  // The picker is hidden before callBack runs. Without a marked row it just closes and callBack is
  // not called.
  HideWindow();
  const Ptr<const row::LooksGroup> chosen = Selected();
  if (chosen && callBack) callBack(*chosen);
}

}  // namespace game
