#pragma once

#include "game/data/records.h"
#include "game/ui/window.h"

namespace game {

struct ItemData;

// What came in while the main warehouse was full, waiting to be taken back.
class UUITempWarehouse : public UUIAutoGenWindow {
 public:
  void Refresh();
  // The tip of the selected stack has closed.
  void OnTipClosed();

 protected:
  void InitModel() override;
  void OnShow() override;

 private:
  struct TempRow : UITableItem {
    void OnCreate() override;

    Control<Button> button{this, "."};
    Control<Image> icon{this, "Icon"};
    Control<Text> count{this, "Count"};
    Control<Node> select{this, "Select"};
    Shared<ItemData> item;
    Ref<UUITempWarehouse> window;
  };

  void Select(TempRow& row);
  void GetAllBack();

  Control<Button> get_all_{this, "BtnGetAll"}, close_{this, "Close"};
  Control<Text> storage_{this, "TextStorage"}, hint_{this, "TextHint"};
  UITableManager<TempRow> rows_{this, "TempItems"};
};

}  // namespace game
