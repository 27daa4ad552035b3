#include "game/ui/windows/ui_cost_message_box.h"

#include "game/castle/windows/uui_unlock_condition.h"
#include "game/config/rows.h"
#include "game/config/tables/item_rows.h"
#include "game/core/log/debuger.h"
#include "game/core/res/resources_manager.h"
#include "game/data/player_data_manager.h"
#include "game/ui/tips/uui_simple_item_info.h"
#include "game/ui/ui_tools.h"
#include "game/ui/windows/uui_asset_not_enough_tip.h"

namespace game {
namespace {

constexpr float kOpeningSeconds = 0.3f;

void AskToBuy(const UUIAssetNotEnoughTip::Assets& missing, UIAction then) {
  const Ref<UUIAssetNotEnoughTip> tip = UUIManager::S().TryToCreateWindow<UUIAssetNotEnoughTip>();
  if (!tip) return;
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
    rows_[i].SetItem(FindRow<row::Item>(cost_materials_[i].type()), cost_materials_[i].num(), Root());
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
    const int64_t lack = cost.num() - PlayerDataManager::S().GetItemNumByType(cost.type());
    if (lack >= 1) missing[cost.type()] = lack;
  }
  if (missing.empty()) return SureBuyAssetAndCloseWindow();
  AskToBuy(missing, [box = Ref(this)] {
    if (box) box->SureBuyAssetAndCloseWindow();
  });
}

void UICostMessageBox::SureBuyAssetAndCloseWindow() {
  if (callback_) callback_();
  HideWindow();
}

void UICostMessageBox::CostRow::OnCreate() { SetWord(get_label, "UI_UnlockCondition_Get"); }

void UICostMessageBox::CostRow::SetItem(Ptr<const row::Item> item, int64_t needed, Ref<Node> tip_parent) {
  item_data = item;
  consume_num = needed;
  parent = tip_parent;
  get->clicked.DisconnectAll();
  OnClick(get, [this] { OnBtnGetClick(); });
  // A row that is used again shows only its newest icon.
  for (const Ref<Node>& child : material_icon->GetNode().Children()) child->Destroy();
  if (item) {
    const Ref<Node> icon = ToCreateImageObj(ResourcesManager::S().LoadIcon(*item), material_icon->GetNode());
    icon->Get<UiRect>()->Stretch({Vec2(8), Vec2(8)});
  }
  if (!press) {
    press = OnMousePressClick(*this, material_icon, [this](ClickState state) {
      if (state != ClickState::EClickUp || !item_data) return;
      UUISimpleItemInfo::Builder()
          .SetParent(parent)
          .SetItemId(item_data->ID)
          .SetPosition(material_icon, Vec2(0))
          .Build();
    });
  }
  UpdateItemCount();
}

int64_t UICostMessageBox::CostRow::Owned() const {
  return item_data ? PlayerDataManager::S().GetItemNumByType(item_data->ID) : 0;
}

void UICostMessageBox::CostRow::UpdateItemCount() {
  const int64_t owned = Owned();
  const bool enough = consume_num <= owned;
  get->GetNode().SetActive(!enough);
  satisfy->SetActive(enough);
  SetText(count, enough ? fmt::format("{0}/{1}", owned, consume_num)
                        : fmt::format("<color=red>{0}</color>/{1}", owned, consume_num));
}

void UICostMessageBox::CostRow::OnBtnGetClick() {
  if (!item_data) return;
  Debuger::LogFormat("GetItem {0} Btn Clicked", item_data->ID);
  UUIManager::S().TryToHideWindow<UUIUnlockCondition>();
  const UUIAssetNotEnoughTip::Assets missing{{item_data->ID, consume_num - Owned()}};
  AskToBuy(missing, callback);
}

}  // namespace game
