/*
 * Fills two picker lists when they are shown and passes the tapped entry to a callback set by the
 * opener. OnShow binds the data and a click function to each row, and the row's button calls that
 * function. The adventurer picker closes itself on a choice, while the item picker leaves closing
 * to others.
 */
#include "game/devtools/gm/uui_gm_pickers.h"

#include "game/castle/main_screen/ui_player_info.h"
#include "game/config/rows.h"
#include "game/data/models/risker_info_data.h"
#include "game/data/player_data_manager.h"
#include "game/devtools/gm/uui_gm_tools.h"
#include "game/ui/uui_manager.h"

namespace game {

REGISTER_WINDOW(UUIGMRiskerList);
REGISTER_WINDOW(UUIGMItemList);

void UUIGMRiskerList::RiskerRow::OnCreate() {
  ControlOwner::OnClick(bt, [this] {
    // Both fields are read at the tap, so a row reports what OnShow last gave it and ignores taps
    // until then.
    if (OnClick && info) OnClick(*info);
  });
}

void UUIGMRiskerList::OnShow() {
  UUIAutoGenWindow::OnShow();
  // Rank 3 puts the picker above the command menu, which uses rank 1.
  ShowOverTheLesson(*this, 3);
  std::vector<Shared<RiskerInfoData>> riskers;
  for (const auto& [id, info] : PlayerDataManager::S().PlayerRiskersInfo()) riskers.push_back(info);
  ContentTableManager.Show(riskers, [this](RiskerRow& row, const Shared<RiskerInfoData>& info) {
    row.info = info;
    row.OnClick = [this](const RiskerInfoData& chosen) { ItemClick(chosen); };
    SetText(row.bt, fmt::format("{} Lv:{}", info->Name, info->Level()));
  });
}

void UUIGMRiskerList::ItemClick(const RiskerInfoData& info) {
  // Copied before hiding, so that the callback needs nothing from the list's rows.
  const std::string id = std::to_string(info.ID());
  HideWindow();
  if (OnSelected) OnSelected(id);
  if (const Ref<UIPlayerInfo> top = UUIManager::S().GetUIWindow<UIPlayerInfo>()) top->RefreshLevelAndExp();
}

void UUIGMItemList::ItemRow::OnCreate() {
  ControlOwner::OnClick(_bt, [this] {
    if (OnClick && config) OnClick(*config);
  });
}

void UUIGMItemList::OnShow() {
  UUIAutoGenWindow::OnShow();
  ShowOverTheLesson(*this, 3);
  ContentTableManager.Show(AllRows<row::Item>(), [this](ItemRow& row, const Ptr<const row::Item>& item) {
    row.config = item;
    row.OnClick = [this](const row::Item& chosen) {
      if (ClickItem) ClickItem(chosen);
    };
    SetText(row._bt, fmt::format("{}|{}", UAppliaction::S().Item(item->Name), UAppliaction::S().Item(item->Desc)));
  });
}

}  // namespace game
