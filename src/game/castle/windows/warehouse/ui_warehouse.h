#pragma once

#include "game/data/records.h"
#include "game/ui/window.h"

namespace game {

struct ItemData;

// The main warehouse: the bag as a grid of cells as large as its capacity, by kind of item, with the tip of the item
// tapped; it tidies the bag and opens the temporary warehouse.
class UIWarehouse : public UUIAutoGenWindow {
 public:
  enum class TabType { eDefault = 0, eProduct = 1, eEquip = 2, eTask = 3, eMaterial = 4, eOther = 5 };
  static constexpr int kCapacityInOnePage = 30;

  // How many cells a tab draws for a bag of that capacity.
  static int CellCount(int capacity, TabType tab);
  enum class EquipTogType { eNone = 0, eWeapon = 1, eDefense = 2, eOrnaments = 3 };
  static bool IsInTab(const ItemData& item, TabType tab, EquipTogType group = EquipTogType::eNone);
  void RefreshSV(bool keep_position = true);
  void SetTrackBtn(bool show);
  void ClickItem(int index, bool is_lock);
  static void OpenUIBulidingUpgrade();
  // The foot of its tabs on the screen, in pixels, with the row of the kinds of gear while it shows: what opens over
  // the warehouse stands below it, so that they stay to be read and tapped.
  float TabsFoot() const;
  // The grid and the overflow's button, drawn again from the store.
  void Redraw();
  // Where its shown buttons stand on the screen, in pixels, the cells of the grid aside: what opens over the warehouse
  // leaves them to be read and tapped where it can.
  std::vector<Box2> ButtonBoxes() const;

 protected:
  void InitModel() override;
  void OnShow() override;
  // The store changes under the open window too, as adventurers eat from it and workshops deliver to it.
  void OnUpdateUIData() override;
  void OnHide() override;

 private:
  struct WarehouseItem : UITableItem {
    void OnCreate() override;
    void UpdateItem(int index, const Shared<ItemData>& item, bool is_lock);
    void SetSelect(bool selected);

    Control<Button> button{this, "."};
    Control<Image> icon{this, "Icon"};
    Control<Text> count{this, "Count"};
    Control<Node> select{this, "Select"}, lock{this, "Lock"};
    int CellIndex = -1;
    Shared<ItemData> ItemData_;
    bool IsLock = false;
    Ref<UIWarehouse> window;
  };

  void SelectTab(TabType tab);
  void SetMultiSale(bool on);
  void RefreshSaleBar();
  void ClearTopBarCorners();
  void Sell();
  void Tidy();
  void ForgetGoneStacks();
  void OpenTempWarehouse();

  Control<Toggle> tab_all_{this, "TabAll"}, tab_goods_{this, "TabGoods"}, tab_equip_{this, "TabEquip"};
  Control<Toggle> tab_task_{this, "TabTask"};
  Control<Node> equip_groups_{this, "EquipGroups"};
  Control<Toggle> group_all_{this, "EquipNone"}, group_weapon_{this, "EquipWeapon"};
  Control<Toggle> group_defense_{this, "EquipDefense"}, group_ornaments_{this, "EquipOrnaments"};
  Control<Text> capacity_{this, "TextCapacity"}, empty_{this, "TextEmpty"};
  Control<Node> empty_plate_{this, "EmptyPlate"};
  Control<Button> close_{this, "Close"}, temp_{this, "BtnTempWarehouse"}, tidy_{this, "BtnPack"};
  Control<Button> upgrade_{this, "BtnUpgrade"};
  Control<Node> upgrade_red_{this, "UpgradeRed"};
  Control<Button> multi_{this, "BtnMultSale"}, return_{this, "BtnReturn"}, sale_{this, "BtnSale"};
  Control<Node> sale_bar_{this, "SaleBar"};
  Control<Text> sale_count_{this, "TextSaleCount"}, sale_money_{this, "TextSaleMoney"};
  UITableManager<WarehouseItem> cells_{this, "Cells"};

  TabType tab_ = TabType::eDefault;
  // Remembered while the window lives.
  EquipTogType group_ = EquipTogType::eNone;
  int selected_ = -1;
  bool is_mult_ = false;
  std::vector<Shared<ItemData>> selected_items_;
};

}  // namespace game
