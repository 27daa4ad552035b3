/*
 * Draws the player's bag as a grid of cells and handles its tabs, taps, sales and tidying.
 * RefreshSV is the centre: a change of tab, a successful reply to a sale or a tidying, and an
 * update of the store lead to it, and it fills the cells anew from PlayerDataManager. Two kinds of
 * choice live side by side, selected_ as the index of one cell and selected_items_ as the stacks
 * picked for a multi-sale; is_mult_ decides which of them marks cells and feeds Sell. Replies hold
 * a Ref to the window, which may be gone when they arrive.
 */
#include "game/castle/windows/warehouse/ui_warehouse.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "game/castle/main_screen/ui_player_info.h"
#include "game/castle/production/windows/earning_feedback.h"
#include "game/castle/windows/ui_building_up_grade_new.h"
#include "game/castle/windows/warehouse/uui_temp_warehouse.h"
#include "game/castle/windows/warehouse/uui_warehouse_item_tip.h"
#include "game/config/rows.h"
#include "game/config/tables/rows/item_rows.h"
#include "game/data/models/building_info_data.h"
#include "game/data/models/item_data.h"
#include "game/data/player_data_manager.h"
#include "game/env/audio/audio_mgr.h"
#include "game/net/call.h"
#include "game/ui/ui_tools.h"

namespace game {
namespace {

constexpr int32_t kWarehouseBuilding = 1020102;
constexpr int kRowLength = 5;
constexpr int32_t kFirstEquipType = proto::IT_EP_HEAD;
constexpr int32_t kLastEquipType = proto::IT_EP_SHOES;

// Without role info the capacity is 0: the grid still draws at least one page, with each cell
// locked.
int Capacity() {
  const auto role = PlayerDataManager::S().RoleInfo();
  return role ? role->package_max_size() : 0;
}

// Each good once, in the order sold, however many of its stacks went.
std::string SoldList(const proto::S2C_SoldItem& reply) {
  std::vector<std::pair<int32_t, int64_t>> sold;
  for (int i = 0; i < reply.item_id_size() && i < reply.count_size(); ++i) {
    // A linear search keeps the order of the sale. Ids 7, 9, 7 with counts 2, 1, 3 become 7 with 5
    // and 9 with 1.
    const auto same = std::ranges::find(sold, reply.item_id(i), &std::pair<int32_t, int64_t>::first);
    if (same != sold.end()) {
      same->second += reply.count(i);
    } else {
      sold.emplace_back(reply.item_id(i), reply.count(i));
    }
  }
  std::string list;
  for (const auto& [item_id, count] : sold) {
    if (!list.empty()) list += UAppliaction::S().Item("UI_TEMP_WAREHOUSE_COMMA");
    list += UAppliaction::S().FormatWord("UI_DROP_ITEM_FORMAT", ItemLocalName(item_id), count);
  }
  return list;
}

}  // namespace

REGISTER_WINDOW(UIWarehouse);

// The whole bag has at least one locked cell at its end, which leads to the upgrade when tapped: a
// capacity of 20 gives 30 cells, 42 gives 42 + 5 - 2 = 45, and 45 gives a full extra row, 50.
// Other tabs stop at the capacity once it reaches 30.
int UIWarehouse::CellCount(int capacity, TabType tab) {
  if (capacity < kCapacityInOnePage) return kCapacityInOnePage;
  if (tab != TabType::eDefault) return capacity;
  return capacity + kRowLength - capacity % kRowLength;
}

bool UIWarehouse::IsInTab(const ItemData& item, TabType tab, EquipTogType group) {
  // Comes before the test of the config, so that a stack without one still shows in the whole bag.
  if (tab == TabType::eDefault) return true;
  if (!item.Config) return false;
  const int32_t type = item.Config->Type;
  switch (tab) {
    case TabType::eProduct:
      return type == proto::IT_RAW || type == proto::IT_PRODUCT;
    case TabType::eEquip:
      switch (group) {
        case EquipTogType::eWeapon:
          return type == proto::IT_EP_ARM;
        case EquipTogType::eDefense:
          return type == proto::IT_EP_HEAD || type == proto::IT_EP_CLOTHES || type == proto::IT_EP_TROUSERS ||
                 type == proto::IT_EP_SHOES;
        case EquipTogType::eOrnaments:
          return type == proto::IT_EP_DECORATION;
        case EquipTogType::eNone:
          // This is a range of type numbers, so it depends on the order of the enum in the
          // protocol.
          return type >= kFirstEquipType && type <= kLastEquipType;
      }
      return false;
    case TabType::eTask:
      return type == proto::IT_TASK;
    // eMaterial and eOther have no toggle here and match nothing.
    default:
      return false;
  }
}

void UIWarehouse::InitModel() {
  OnClick(close_, SoundID::EQuit, [this] { HideWindow(); });
  OnClick(tidy_, SoundID::WarehouseFunctionBtn, [this] { Tidy(); });
  OnClick(upgrade_, SoundID::WarehouseAddCapacity, [] { OpenUIBulidingUpgrade(); });
  OnClick(temp_, [this] { OpenTempWarehouse(); });
  OnClick(multi_, [this] { SetMultiSale(true); });
  OnClick(return_, [this] { SetMultiSale(false); });
  OnClick(sale_, [this] { Sell(); });
  const std::pair<Control<Toggle>*, TabType> tabs[] = {{&tab_all_, TabType::eDefault},
                                                       {&tab_goods_, TabType::eProduct},
                                                       {&tab_equip_, TabType::eEquip},
                                                       {&tab_task_, TabType::eTask}};
  for (const auto& [toggle, tab] : tabs) {
    AddListener(*this, *toggle, [this, tab](bool on) {
      // Toggles report going off too; acting only on the one that comes on draws the grid once per
      // switch.
      if (on) SelectTab(tab);
    });
  }
  const std::pair<Control<Toggle>*, EquipTogType> groups[] = {{&group_all_, EquipTogType::eNone},
                                                              {&group_weapon_, EquipTogType::eWeapon},
                                                              {&group_defense_, EquipTogType::eDefense},
                                                              {&group_ornaments_, EquipTogType::eOrnaments}};
  for (const auto& [toggle, group] : groups) {
    AddListener(*this, *toggle, [this, group](bool on) {
      if (!on) return;
      group_ = group;
      RefreshSV(/*keep_position=*/false);
    });
  }
  SetWord(empty_, "UI_WAREHOUSE_EMPTY_SELECT_TIP");
}

void UIWarehouse::OnShow() {
  UUIAutoGenWindow::OnShow();
  UITools::SetTopInfoStyle(TopInfoStyle::Storage);
  SetTrackBtn(PlayerDataManager::S().GetCountByBarnType(proto::BT_TEMP) > 0);
  const auto store = PlayerDataManager::S().GetBuildingByConfigId(kWarehouseBuilding);
  upgrade_red_->SetActive(store && store->CanBuildingLevelUp());
  // Silent, or the toggle's listener would call SelectTab ahead of the call below.
  tab_all_->SetOnSilently(true);
  // The mode is set first, so that the redraw in SelectTab marks cells by the single choice.
  SetMultiSale(false);
  SelectTab(TabType::eDefault);
}

// In multi-sale mode a tap on a stack chooses it for the sale instead of showing its tip.
void UIWarehouse::SetMultiSale(bool on) {
  is_mult_ = on;
  selected_items_.clear();
  multi_->GetNode().SetActive(!on);
  return_->GetNode().SetActive(on);
  RefreshSaleBar();
  // Going back to single mode marks the cell of selected_ again, which taps in multi-sale mode
  // leave untouched.
  for (WarehouseItem& cell : cells_) cell.SetSelect(!on && cell.CellIndex == selected_);
}

void UIWarehouse::RefreshSaleBar() {
  sale_bar_->SetActive(is_mult_);
  // Comes after the bar is switched, since it reads whether the bar is active.
  ClearTopBarCorners();
  int64_t money = 0;
  for (const auto& item : selected_items_) {
    if (item->Config) money += UUIWarehouseItemTip::SellPrice(item->Config->SellPriceNum, item->Num());
  }
  SetWord(sale_count_, "UI_TEMP_WAREHOUSE_SELL_ITEM_NUM_FLG", selected_items_.size());
  SetWord(sale_money_, "UI_TEMP_WAREHOUSE_CAN_GET_MONEY", money);
}

// One piece of the chosen stack, or in multi-sale mode every chosen stack whole, in one request.
void UIWarehouse::Sell() {
  proto::C2S_SoldItem request;
  if (is_mult_) {
    // Comes before the test for empty: a choice whose stacks have all gone must end in the notice,
    // as the key below reads the first entry of the request.
    ForgetGoneStacks();
    if (selected_items_.empty()) return UUITipDrawer::S().ShowNotifyWord("UI_TEMP_WAREHOUSE_SELL_NO_ITEM");
    for (const auto& item : selected_items_) {
      proto::SoldItemData& sold = *request.add_sold_item_data();
      sold.set_item_id(item->ID());
      sold.set_count(item->Num());
    }
  } else {
    // RefreshSV doesn't reset selected_, so the cell may have emptied since it was tapped, or the
    // grid may have shrunk.
    if (selected_ < 0 || selected_ >= cells_.Count() || !cells_[selected_].ItemData_) {
      return UUITipDrawer::S().ShowNotifyWord("UI_BUILDING_UPGRADE_NO_SELECTED_ITEM");
    }
    proto::SoldItemData& sold = *request.add_sold_item_data();
    sold.set_item_id(cells_[selected_].ItemData_->ID());
    sold.set_count(1);
  }
  // A second tap before the answer, also one after a lost connection came back, sells nothing more.
  CallOnce(request.sold_item_data(0).item_id(), request, kMasked,
           [window = Ref(this)](const proto::S2C_SoldItem& reply) {
             if (!IsOk(reply.code())) return;
             UUITipDrawer::S().ShowNotify(UAppliaction::S().FormatWord("UI_WEARHOUSE_SOLD", SoldList(reply)));
             RefreshTopBar();
             // The notice and the top bar don't need the window; the rest does.
             if (!window) return;
             // Cleared before the redraw so that no cell keeps its multi-sale mark.
             // ForgetGoneStacks then finds nothing to erase and skips the sale bar, hence the
             // explicit refresh.
             window->selected_items_.clear();
             window->RefreshSV();
             window->RefreshSaleBar();
           });
}

void UIWarehouse::OnUpdateUIData() { Redraw(); }

void UIWarehouse::Redraw() {
  RefreshSV();
  SetTrackBtn(PlayerDataManager::S().GetCountByBarnType(proto::BT_TEMP) > 0);
}

void UIWarehouse::OnHide() {
  UUIAutoGenWindow::OnHide();
  UUIManager::S().TryToHideWindow<UUIWarehouseItemTip>();
}

void UIWarehouse::SelectTab(TabType tab) {
  tab_ = tab;
  // Switched before ClearTopBarCorners, which reads it.
  equip_groups_->SetActive(tab == TabType::eEquip);
  ClearTopBarCorners();
  // An index can name a different stack on another tab, so the single choice doesn't carry over.
  selected_ = -1;
  RefreshSV(/*keep_position=*/false);
}

// Grown by the row of kinds or by the sale's sum, the window reaches up under the corners of the top bar.
void UIWarehouse::ClearTopBarCorners() {
  if (const auto bar = UUIManager::S().GetUIWindow<UIPlayerInfo>()) {
    bar->GiveWayTo(*this, equip_groups_->IsSelfActive() || sale_bar_->IsSelfActive());
  }
}

void UIWarehouse::SetTrackBtn(bool show) { temp_->GetNode().SetActive(show); }

// On the whole bag each stack keeps its own cell, gaps included; a tab packs its stacks from the first cell.
// Tidying packs the goods into new stacks, and selling or using empties some: a stack that the store no longer holds
// can't be sold, so it leaves the choice.
void UIWarehouse::ForgetGoneStacks() {
  const Bag& held = PlayerDataManager::S().MainItems();
  const auto gone = [&held](const Shared<ItemData>& item) {
    const auto found = held.find(item->ID());
    // An id may be held again by a new object, so the object is compared as well as the id.
    return found == held.end() || found->second != item;
  };
  if (std::erase_if(selected_items_, gone) > 0) RefreshSaleBar();
}

void UIWarehouse::RefreshSV(bool keep_position) {
  ForgetGoneStacks();
  const int capacity = Capacity();
  SetWord(capacity_, "UI_WAREHOUSE_PACKAGE_SIZE", PlayerDataManager::S().GetCountByBarnType(proto::BT_MAIN), capacity);
  std::vector<Shared<ItemData>> shown;
  for (const auto& [id, item] : PlayerDataManager::S().MainItems()) {
    if (IsInTab(*item, tab_, group_)) shown.push_back(item);
  }
  // The store is walked in its own order; sorting by index lets a tab pack its stacks in the order
  // that they have in the whole bag.
  std::ranges::stable_sort(shown, {}, [](const auto& item) { return item->Index(); });
  std::map<int, Shared<ItemData>> cells;
  for (size_t i = 0; i < shown.size(); ++i) {
    // Stacks with indices 0, 3 and 7 take cells 0, 3 and 7 in the whole bag, and 0, 1 and 2 in a
    // tab.
    cells[tab_ == TabType::eDefault ? shown[i]->Index() : static_cast<int>(i)] = shown[i];
  }
  // A stack beyond the usual count still gets drawn: with a capacity of 30 the whole bag has 35
  // cells, but a stack at index 41 raises that to 42.
  const int count = std::max(CellCount(capacity, tab_), cells.empty() ? 0 : cells.rbegin()->first + 1);
  cells_.SetCount(count);
  for (int i = 0; i < count; ++i) {
    WarehouseItem& cell = cells_[i];
    cell.window = Ref(this);
    const auto found = cells.find(i);
    cell.UpdateItem(i, found == cells.end() ? nullptr : found->second, i >= capacity);
    // Multi-sale matches the stack, not the cell, so a choice survives a change of tab, where the
    // same stack may sit elsewhere.
    const bool is_chosen =
        is_mult_ ? cell.ItemData_ && std::ranges::find(selected_items_, cell.ItemData_) != selected_items_.end()
                 : i == selected_;
    cell.SetSelect(is_chosen);
  }
  empty_plate_->SetActive(shown.empty());
  SetWord(empty_, "UI_WAREHOUSE_EMPTY_ITEM");
  (void)keep_position;
}

void UIWarehouse::WarehouseItem::OnCreate() {
  OnClick(button, [this] {
    // Index and lock are read at the tap, so a cell that was updated since its creation reports
    // its present state.
    if (window) window->ClickItem(CellIndex, IsLock);
  });
}

void UIWarehouse::WarehouseItem::UpdateItem(int index, const Shared<ItemData>& item, bool is_lock) {
  CellIndex = index;
  ItemData_ = item;
  IsLock = is_lock;
  lock->SetActive(is_lock);
  if (is_lock) select->SetActive(false);  // a locked cell holds nothing to choose
  icon->GetNode().SetActive(bool(item));
  count->GetNode().SetActive(item && item->Num() > 1);
  if (!item) return;
  UITools::SetItemSprite(icon, item->Type());
  SetText(count, std::to_string(item->Num()));
}

void UIWarehouse::WarehouseItem::SetSelect(bool selected) {
  if (IsLock) return;
  select->SetActive(selected && ItemData_);
}

// A locked cell leads to the upgrade of the warehouse; a stack shows its tip.
void UIWarehouse::ClickItem(int index, bool is_lock) {
  AudioMgr::S().PlaySound(SoundID::EClick);
  UUIManager::S().TryToHideWindow<UUIWarehouseItemTip>();
  if (is_lock) return OpenUIBulidingUpgrade();
  if (index < 0 || index >= cells_.Count() || !cells_[index].ItemData_) return;
  if (is_mult_) {
    const auto& item = cells_[index].ItemData_;
    const auto chosen = std::ranges::find(selected_items_, item);
    // Holds the state after this tap: a stack not found is added, one found is taken out.
    const bool is_chosen = chosen == selected_items_.end();
    if (is_chosen) {
      selected_items_.push_back(item);
    } else {
      selected_items_.erase(chosen);
    }
    cells_[index].SetSelect(is_chosen);
    return RefreshSaleBar();
  }
  selected_ = index;
  for (WarehouseItem& cell : cells_) cell.SetSelect(cell.CellIndex == selected_);
  const Ref<UUIWarehouseItemTip> tip = UUIManager::S().TryToCreateWindow<UUIWarehouseItemTip>();
  if (!tip) return;
  tip->SetItem(cells_[index].ItemData_, WarehouseTipType::EMain);
  tip->ShowAsDialog(/*auto_close=*/true);
  tip->StandClearOf(cells_[index].button->GetNode().Get<UiRect>()->ScreenBox());
}

float UIWarehouse::TabsFoot() const {
  const Node& lowest = equip_groups_->IsActive() ? *equip_groups_ : tab_all_->GetNode();
  // Screen y grows upward, so min.y is the lower edge.
  return lowest.Get<UiRect>()->ScreenBox().min.y;
}

std::vector<Box2> UIWarehouse::ButtonBoxes() const {
  std::vector<Box2> boxes;
  for (const Control<Button>* button : {&close_, &temp_, &tidy_, &upgrade_, &multi_, &return_, &sale_}) {
    const Node& node = (*button)->GetNode();
    // Multi-sale swaps multi_ and return_, and the overflow's button comes and goes, so hidden
    // ones are left out.
    if (node.IsActive()) boxes.push_back(node.Get<UiRect>()->ScreenBox());
  }
  return boxes;
}

void UIWarehouse::OpenUIBulidingUpgrade() {
  const auto store = PlayerDataManager::S().GetBuildingByConfigId(kWarehouseBuilding);
  // With the warehouse missing or at level 0 no upgrade opens; the tap gives a notice instead.
  if (store && store->Level() > 0) return UIBuildingUpGradeNew::Open(store);
  UUITipDrawer::S().ShowNotifyWord("UI_WAREHOUSE_REPAIR_TIP");
}

void UIWarehouse::Tidy() {
  // Tidying makes new stacks, so an open tip would show one that is gone.
  UUIManager::S().TryToHideWindow<UUIWarehouseItemTip>();
  Call(proto::C2S_ClearUpBarn(), [window = Ref(this)](const proto::S2C_ClearUpBarn& reply) {
    if (!IsOk(reply.code())) return;
    UUITipDrawer::S().ShowNotifyWord("UI_TEMP_WAREHOUSE_PACK_BAG_SUCCESS");
    if (window) window->RefreshSV();
  });
}

void UIWarehouse::OpenTempWarehouse() {
  // The redraw takes the mark off the chosen cell, and the tip that went with it closes.
  selected_ = -1;
  RefreshSV();
  UUIManager::S().TryToHideWindow<UUIWarehouseItemTip>();
  if (const auto temp = UUIManager::S().TryToCreateWindow<UUITempWarehouse>()) temp->ShowAsDialog(/*auto_close=*/true);
}

}  // namespace game
