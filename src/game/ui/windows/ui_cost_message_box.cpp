/*
 * Shows the cost of an action and runs the caller's callback once it is confirmed. SetCostInfo
 * stores the costs and must come before the box is shown, because OnShow builds the rows from
 * them. Confirming compares each cost with what the player owns: with nothing short the callback
 * runs at once, otherwise a second tip asks for diamonds first. A row's get button takes the same
 * route for its item alone.
 */
#include "game/ui/windows/ui_cost_message_box.h"

#include "game/castle/windows/uui_unlock_condition.h"
#include "game/config/rows.h"
#include "game/config/tables/rows/item_rows.h"
#include "game/core/log/debuger.h"
#include "game/data/player_data_manager.h"
#include "game/ui/ui_tools.h"
#include "game/ui/windows/uui_asset_not_enough_tip.h"

namespace game {
namespace {

constexpr float kOpeningSeconds = 0.3f;

void AskToBuy(const UUIAssetNotEnoughTip::Assets& missing, UIAction then) {
  const Ref<UUIAssetNotEnoughTip> tip = UUIManager::S().TryToCreateWindow<UUIAssetNotEnoughTip>();
  if (!tip) return;
  // The tip checks that the diamonds cover `missing` before it runs `then`; this overload sends no
  // purchase itself.
  tip->SetBtnSureCallback(std::move(then), missing).SetNotEnoughAssets(missing);
  tip->ShowAsConfirm(/*auto_close=*/true);
}

}  // namespace

REGISTER_WINDOW(UICostMessageBox);

void UICostMessageBox::InitModel() { reason_->GetNode().SetActive(false); }

UICostMessageBox& UICostMessageBox::SetCostInfo(std::string_view title, std::string_view button_label,
                                                const std::vector<proto::Item>& items, UIAction callback) {
  SetWord(title_, title);
  SetWord(sure_label_, button_label);
  close_->clicked.DisconnectAll();
  OnClick(close_, [this] { HideWindow(); });
  cost_materials_ = items;
  callback_ = std::move(callback);
  sure_->clicked.DisconnectAll();
  OnClick(sure_, [this] { OnSureBtnClick(); });
  reason_->GetNode().SetActive(false);
  return *this;
}

// Call it after SetCostInfo, which hides the reason line again.
UICostMessageBox& UICostMessageBox::SetReason(std::string_view key) {
  SetWord(reason_, key);
  reason_->GetNode().SetActive(true);
  return *this;
}

void UICostMessageBox::ReOpenUnlockCondition() {
  if (const Ref<UICostMessageBox> box = UUIManager::S().TryToCreateWindow<UICostMessageBox>()) {
    box->ShowWindowWithBlackBg(WindowType::Window);
  }
}

void UICostMessageBox::OnShow() {
  UUIAutoGenWindow::OnShow();
  rows_.SetCount(static_cast<int>(cost_materials_.size()));
  for (int i = 0; i < rows_.Count(); ++i) {
    rows_[i].SetItem(FindRow<row::Item>(cost_materials_[i].type()), cost_materials_[i].num(), Root(), title_->Rect());
    rows_[i].callback = [this] { SureBuyAssetAndCloseWindow(); };
  }
  unlock_condition_->GetNode().SetLocalScale(Vec3(1));
  OpenPanelAnim(unlock_condition_, kOpeningSeconds,
                [] { UITools::SetTopInfoStyle(TopInfoStyle::StorageAndBaseInfo, kKeepOrder); });
}

void UICostMessageBox::OnUpdateUIData() {
  UUIAutoGenWindow::OnUpdateUIData();
  for (CostRow& row : rows_) row.UpdateItemCount();
}

void UICostMessageBox::OnSureBtnClick() {
  UUIAssetNotEnoughTip::Assets missing;
  for (const proto::Item& cost : cost_materials_) {
    // Needing 50 and owning 30 lists a lack of 20; owning exactly 50 gives 0 and is left out.
    const int64_t lack = cost.num() - PlayerDataManager::S().GetItemNumByType(cost.type());
    if (lack >= 1) missing[cost.type()] = lack;
  }
  if (missing.empty()) return SureBuyAssetAndCloseWindow();
  // The tip may outlive the box, so the action holds a reference and tests it before use.
  AskToBuy(missing, [box = Ref(this)] {
    if (box) box->SureBuyAssetAndCloseWindow();
  });
}

void UICostMessageBox::SureBuyAssetAndCloseWindow() {
  // The callback runs while the box is still shown, and hiding follows it.
  if (callback_) callback_();
  HideWindow();
}

void UICostMessageBox::CostRow::SetItem(Ptr<const row::Item> item, int64_t needed, Ref<Node> tip_parent,
                                        Ref<UiRect> title) {
  // Rows are used again on each showing, so the former click action goes first.
  get->clicked.DisconnectAll();
  OnClick(get, [this] { OnBtnGetClick(); });
  SetCost(item, needed);
  ShowTipOnIcon(std::move(tip_parent), TipOnIcon::kOnRelease, std::move(title));
}

void UICostMessageBox::CostRow::OnBtnGetClick() {
  if (!item_data) return;
  Debuger::LogFormat("GetItem {0} Btn Clicked", item_data->ID);
  UUIManager::S().TryToHideWindow<UUIUnlockCondition>();
  // Only this row's lack is priced, but the callback set in OnShow then confirms the whole box.
  const UUIAssetNotEnoughTip::Assets missing{{item_data->ID, consume_num - Owned()}};
  AskToBuy(missing, callback);
}

}  // namespace game
