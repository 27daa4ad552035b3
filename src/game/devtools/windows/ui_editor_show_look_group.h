#pragma once

#include <functional>

#include "game/config/tables/rows/rows_fwd.h"
#include "game/ui/window.h"

namespace game {

// The skill editor's picker of looks: one row for every looks group, of which one is chosen and confirmed.
class UIEditorShowLookGroup : public UUIAutoGenWindow {
 public:
  struct LookRow : UITableItem {
    void OnCreate() override;
    void Redraw();

    Control<Button> bt_level{this, "."};  // the row is the button "bt_level"
    Control<Text> label{this, "Text"};
    Ptr<const row::LooksGroup> Config;
    bool IsSelected = false;
    std::function<void(LookRow&)> OnClick;
  };

  // Selects that row only.
  void Click(LookRow& row);
  // The first selected row, if any.
  Ptr<const row::LooksGroup> Selected();

  std::function<void(const row::LooksGroup&)> callBack;

 protected:
  void InitModel() override;
  void OnShow() override;

 private:
  void Confirm();

  UITableManager<LookRow> rows_{this, "Content"};
  Control<Button> confirm_{this, "Button"};
};

}  // namespace game
