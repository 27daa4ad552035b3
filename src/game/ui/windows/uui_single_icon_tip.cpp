/*
 * Fills and shows a tip with an icon, a text and one button, for a missing item, missing diamonds
 * or a quick finish. The utility functions create the window, set texts, icon, callbacks and
 * button mode, and show it last. A click on the button hides the tip and then runs the sure
 * callback; OnHide runs the hide callback and clears what the next use must not inherit.
 */
#include "game/ui/windows/uui_single_icon_tip.h"

#include "engine/scene/time.h"
#include "game/config/rows.h"
#include "game/config/tables/rows/item_rows.h"
#include "game/core/res/resources_manager.h"
#include "game/data/asset_to_diamond_utils.h"
#include "game/data/consts.h"
#include "game/data/player_data_manager.h"
#include "game/ui/windows/uui_single_icon_tip_utils.h"

namespace game {
namespace {

constexpr float kOpeningSeconds = 0.3f;

// Fills the tip with an item that is short, and shows it.
Ref<UUISingleIconTip> ShowMissingItem(int32_t item_id, int64_t missing) {
  // The tip comes back filled but not yet opened, because callers still have to set callbacks and
  // button before ShowAsConfirm. An unknown item id gives an empty name and sets no icon.
  const Ref<UUISingleIconTip> tip = UUIManager::S().TryToCreateWindow<UUISingleIconTip>();
  if (!tip) return {};
  tip->ResetAssetIcon();
  const auto item = FindRow<row::Item>(item_id);
  const std::string name = item ? UAppliaction::S().Item(item->Name) : "";
  tip->SetTitle(UAppliaction::S().FormatWord("UI_SingleIconTip_Title_Asset", name));
  tip->SetDesc(UAppliaction::S().FormatWord("UI_SingleIconTip_Desc_Asset", missing, name));
  if (item) tip->SetAssetIcon(ToCreateImageObj(ResourcesManager::S().LoadIcon(*item)));
  tip->SetTipIconMode(UUISingleIconTip::EIconMode::Asset);
  return tip;
}

}  // namespace

REGISTER_WINDOW(UUISingleIconTip);

void UUISingleIconTipUtils::ShowAssetButDiamondNotEnough(int32_t item_id, int64_t missing,
                                                         std::function<void()> confirm, std::function<void()> on_hide) {
  const Ref<UUISingleIconTip> tip = ShowMissingItem(item_id, missing);
  if (!tip) return;
  tip->SetSureCallback(std::move(confirm)).SetHideCallback(std::move(on_hide));
  const int64_t price = AssetToDiamondUtils::AssetsToDiamonds(item_id, missing);
  // A price below 1 is left out of the label: 0 takes the plain wording, 25 the wording with the
  // number.
  tip->SetBtnMode(UUISingleIconTip::EBtnMode::TextWithResIcon,
                  price >= 1 ? UAppliaction::S().FormatWord("UI_SingleIconTip_ButtonTip_Asset_WithParam", price)
                             : UAppliaction::S().Item("UI_SingleIconTip_ButtonTip_Asset"));
  tip->ShowAsConfirm(/*auto_close=*/true);
}

void UUISingleIconTipUtils::ShowDiamondNotEnough(int64_t missing, std::function<void()> confirm) {
  const Ref<UUISingleIconTip> tip = ShowMissingItem(Consts::ID_DIAMOND(), missing);
  if (!tip) return;
  tip->SetSureCallback(std::move(confirm));
  // TextOnly puts this word on go_to_label_, and OnSureClick compares against the same key to
  // recognise this case. Change both together.
  tip->SetBtnMode(UUISingleIconTip::EBtnMode::TextOnly, UAppliaction::S().Item("UI_SingleIconTip_ButtonTip_Diamond"));
  tip->ShowAsConfirm(/*auto_close=*/true);
}

void UUISingleIconTipUtils::ShowQuickFinish(int64_t end_time) {
  const int32_t cost = PlayerDataManager::S().QuickCompletDiamondCost(end_time, -1, -1, -1);
  const Ref<UUISingleIconTip> tip = UUIManager::S().TryToCreateWindow<UUISingleIconTip>();
  if (!tip) return;
  tip->ResetAssetIcon();
  tip->SetTitle(UAppliaction::S().Item("UI_SingleIconTip_Title_QuickFinish"));
  tip->SetDesc(UAppliaction::S().Item("UI_SingleIconTip_Desc_QuickFinish"));
  tip->SetTipIconMode(UUISingleIconTip::EIconMode::Build);
  tip->SetBtnMode(UUISingleIconTip::EBtnMode::TextWithResIcon,
                  UAppliaction::S().FormatWord("UI_SingleIconTip_ButtonTip_QuickFinish", cost));
  tip->ShowAsConfirm(/*auto_close=*/true);
}

void UUISingleIconTip::InitModel() {
  OnClick(close_, SoundID::EClick, [this] { HideWindow(); });
  OnClick(sure_, [this] { OnSureClick(); });
}

void UUISingleIconTip::OnSureClick() {
  // Taken out before hiding, because OnHide clears callback_ and the click would then do nothing.
  const UIAction callback = std::exchange(callback_, {});
  HideWindow();
  if (callback) callback();
  // SetBtnMode activates go_to_label_ for TextOnly alone, so the text is compared just when that
  // label is the one on show.
  if (go_to_label_->GetNode().IsSelfActive() &&
      go_to_label_->GetText() == UAppliaction::S().Item("UI_SingleIconTip_ButtonTip_Diamond")) {
    UUITipDrawer::S().ShowNotifyWord("UI_SHARE_NO_OPEN");
  }
}

UUISingleIconTip& UUISingleIconTip::SetTitle(std::string_view title) {
  SetText(title_, title);
  return *this;
}

UUISingleIconTip& UUISingleIconTip::SetDesc(std::string_view desc) {
  SetText(desc_, desc);
  return *this;
}

UUISingleIconTip& UUISingleIconTip::SetAssetIcon(Shared<Sprite> sprite) {
  // Enabled again because the overload for nodes switches the image off.
  message_box_icon_->SetEnabled(true);
  message_box_icon_->SetSprite(std::move(sprite));
  return *this;
}

// Shows a ready-made node in place of a sprite. The image is switched off, but its node stays
// active as the parent, stretched over by the icon. ResetAssetIcon destroys such children, so it
// has to run before the tip is filled anew.
UUISingleIconTip& UUISingleIconTip::SetAssetIcon(Ref<Node> icon) {
  message_box_icon_->SetEnabled(false);
  icon->SetParent(message_box_icon_->GetNode());
  icon->Get<UiRect>()->Stretch({Vec2(8), Vec2(8)});
  return *this;
}

UUISingleIconTip& UUISingleIconTip::ResetAssetIcon() {
  for (const Ref<Node>& child : message_box_icon_->GetNode().Children()) child->Destroy();
  return *this;
}

UUISingleIconTip& UUISingleIconTip::SetTipIconMode(EIconMode mode) {
  // Exactly one of the two icon nodes shows for Asset or Build. This acts on the whole node,
  // whereas SetAssetIcon switches just the image on it.
  message_box_icon_->GetNode().SetActive(mode == EIconMode::Asset);
  build_icon_->GetNode().SetActive(mode == EIconMode::Build);
  return *this;
}

// The button has two labels, one beside the resource icon and one alone. The text goes to the
// label that is made active; the other keeps its old text but is hidden.
UUISingleIconTip& UUISingleIconTip::SetBtnMode(EBtnMode mode, std::string_view label) {
  const bool with_icon = mode == EBtnMode::TextWithResIcon;
  sure_label_->GetNode().SetActive(with_icon);
  res_icon_->GetNode().SetActive(with_icon);
  go_to_label_->GetNode().SetActive(!with_icon);
  SetText(with_icon ? sure_label_ : go_to_label_, label);
  return *this;
}

UUISingleIconTip& UUISingleIconTip::SetSureCallback(UIAction callback) {
  callback_ = std::move(callback);
  return *this;
}

UUISingleIconTip& UUISingleIconTip::SetHideCallback(UIAction callback) {
  on_hide_ = std::move(callback);
  return *this;
}

UUISingleIconTip& UUISingleIconTip::SetDisplayDuration(double seconds) {
  display_duration_ = seconds;
  return *this;
}

void UUISingleIconTip::OnShow() {
  UUIAutoGenWindow::OnShow();
  OpenPanelAnim(panel_, kOpeningSeconds);
}

// Above 0 the time runs down; once it is at or below 0 but still above -1, the tip hides. With
// 0.02 s left and a frame of 0.03 s it reaches -0.01, and the next update hides it. At -1, the
// value OnHide sets, neither branch runs and the tip stays until it is closed.
void UUISingleIconTip::OnUpdate() {
  if (display_duration_ > 0) {
    display_duration_ -= Time::Delta();
  } else if (display_duration_ > -1) {
    HideWindow();
  }
}

void UUISingleIconTip::OnHide() {
  UUIAutoGenWindow::OnHide();
  // Taken out before the call, so it runs once for a showing and is not carried into the next one.
  if (const UIAction on_hide = std::exchange(on_hide_, {})) on_hide();
  // Closing without agreeing ends here too, so the unused sure callback is dropped with whatever
  // it holds.
  callback_ = nullptr;
  display_duration_ = -1;
}

}  // namespace game
