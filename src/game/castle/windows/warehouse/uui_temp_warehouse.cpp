/*
 * Lists the stacks of the player's temporary store in selectable rows and asks the server to give
 * them back. Refresh rebuilds all rows from the player data when the window is shown and again
 * after a withdrawal, so the store is the one source of what is listed. A tap on a row leads
 * through Select to the item tip, which calls OnTipClosed when it hides, and that takes the mark
 * off again.
 */
#include "game/castle/windows/warehouse/uui_temp_warehouse.h"

#include "game/castle/production/windows/earning_feedback.h"
#include "game/castle/windows/warehouse/ui_warehouse.h"
#include "game/castle/windows/warehouse/uui_warehouse_item_tip.h"
#include "game/config/rows.h"
#include "game/config/tables/rows/constant_rows.h"
#include "game/data/models/item_data.h"
#include "game/data/player_data_manager.h"
#include "game/env/audio/sound_id.h"
#include "game/net/call.h"
#include "game/ui/ui_tools.h"

namespace game {

REGISTER_WINDOW(UUITempWarehouse);

void UUITempWarehouse::InitModel() {
  SetWord(get_all_, "UI_TEMP_WAREHOUSE_GET_ALL_BACK");
  SetWord(hint_, "UI_TEMP_WAREHOUSE_GET_BACK_TIP");
  OnClick(get_all_, [this] { GetAllBack(); });
  OnClick(close_, SoundID::EQuit, [this] { HideWindow(); });
}

void UUITempWarehouse::OnShow() {
  UUIAutoGenWindow::OnShow();
  Refresh();
}

void UUITempWarehouse::Refresh() {
  const auto temp = PlayerDataManager::S().TempItems();
  std::vector<Shared<ItemData>> items;
  if (temp) {
    for (const auto& [id, item] : *temp) items.push_back(item);
  }
  // The sort works on a copy, so the store keeps its own order; stacks with an equal Index stay in
  // the order the store gave them.
  std::ranges::stable_sort(items, {}, [](const auto& item) { return item->Index(); });
  SetWord(storage_, "UI_TEMP_WAREHOUSE_STROGE", items.size(), Constants()->WAREHOUSE_TEMPORARY);
  rows_.SetCount(static_cast<int>(items.size()));
  for (size_t i = 0; i < items.size(); ++i) {
    TempRow& row = rows_[static_cast<int>(i)];
    row.window = Ref(this);
    row.item = items[i];
    UITools::SetItemSprite(row.icon, items[i]->Type());
    SetText(row.count, std::to_string(items[i]->Num()));
    row.select->SetActive(false);
  }
}

void UUITempWarehouse::TempRow::OnCreate() {
  OnClick(button, [this] {
    // The window is read at the tap, not when the row is created, since Refresh fills it in later.
    if (window) window->Select(*this);
  });
}

void UUITempWarehouse::Select(TempRow& row) {
  for (TempRow& each : rows_) each.select->SetActive(&each == &row);
  const Ref<UUIWarehouseItemTip> tip = UUIManager::S().TryToCreateWindow<UUIWarehouseItemTip>();
  if (!tip || !row.item) return;
  tip->SetItem(row.item, WarehouseTipType::ETemporary);
  tip->ShowAsDialog(/*auto_close=*/true);
}

void UUITempWarehouse::OnTipClosed() {
  for (TempRow& each : rows_) each.select->SetActive(false);
}

void UUITempWarehouse::GetAllBack() {
  // With nothing left waiting there is nothing to ask for, which the server would refuse.
  const auto temp = PlayerDataManager::S().TempItems();
  if (!temp || temp->empty()) return;
  proto::C2S_WithdrawItem request;
  // The -1 takes the place of a stack's id and is also the key under which CallOnce knows this
  // request.
  request.set_item_id(-1);
  request.set_all(true);
  // A second tap while the first waits would ask for what is already on its way back.
  CallOnce(request.item_id(), request, [window = Ref(this)](const proto::S2C_WithdrawItem& reply) {
    if (!IsOk(reply.code())) return;
    UUITipDrawer::S().ShowNotifyWord(reply.items().empty() ? "UI_TEMP_WAREHOUSE_FULL"
                                                           : "UI_TEMP_WAREHOUSE_GET_BACK_SUCCESS");
    // Either window may have closed before the answer came, so both are looked up or tested here.
    if (const auto warehouse = UUIManager::S().GetUIWindow<UIWarehouse>()) {
      warehouse->RefreshSV();
      warehouse->SetTrackBtn(!reply.temp_items().empty());
    }
    RefreshTopBar();
    if (window) window->Refresh();
  });
}

}  // namespace game
