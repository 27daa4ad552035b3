// The pickers of the GM form: an adventurer of the player's, or an item of the tables.
#pragma once

#include "game/config/tables/rows/item_rows.h"
#include "game/ui/window.h"

namespace game {

class RiskerInfoData;

class UUIGMRiskerList : public UUIAutoGenWindow {
 public:
  // Hides the picker and reports the adventurer's id.
  void ItemClick(const RiskerInfoData& info);

  std::function<void(const std::string& id)> OnSelected;

 protected:
  void OnShow() override;

 private:
  struct RiskerRow : UITableItem {
    void OnCreate() override;

    Control<Button> bt{this, "bt"};
    Shared<RiskerInfoData> info;
    std::function<void(const RiskerInfoData&)> OnClick;
  };

  UITableManager<RiskerRow> ContentTableManager{this, "Content"};
};

class UUIGMItemList : public UUIAutoGenWindow {
 public:
  std::function<void(const row::Item& item)> ClickItem;

 protected:
  void OnShow() override;

 private:
  struct ItemRow : UITableItem {
    void OnCreate() override;

    Control<Button> _bt{this, "Button"};
    Ptr<const row::Item> config;
    std::function<void(const row::Item&)> OnClick;
  };

  UITableManager<ItemRow> ContentTableManager{this, "Content"};
};

}  // namespace game
