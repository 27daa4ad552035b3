/*
 * Lists the assets a player lacks, shows their price in diamonds and runs an action when the
 * player confirms. Callers fill the tip through chained setters; the overloads of
 * SetBtnSureCallback and SetAddAssetCallback wrap the given action in a diamond check, and the
 * latter also sends the purchase to the server. A click takes the stored action out, runs it and
 * hides the tip. Hiding runs the hide callback and clears the action and the timer, so nothing
 * carries over to the next showing.
 */
#include "game/ui/windows/uui_asset_not_enough_tip.h"

#include "engine/scene/time.h"
#include "game/castle/main_screen/ui_player_info.h"
#include "game/config/rows.h"
#include "game/config/tables/rows/item_rows.h"
#include "game/core/log/debuger.h"
#include "game/core/res/resources_manager.h"
#include "game/data/asset_to_diamond_utils.h"
#include "game/data/consts.h"
#include "game/data/player_data_manager.h"
#include "game/net/call.h"
#include "game/ui/tips/uui_simple_item_info.h"
#include "game/ui/windows/uui_single_icon_tip_utils.h"

namespace game {
namespace {

constexpr float kOpeningSeconds = 0.3f;

}  // namespace

REGISTER_WINDOW(UUIAssetNotEnoughTip);

void UUIAssetNotEnoughTip::InitModel() {
  btn_sure_callback_ = nullptr;
  OnClick(close_, [this] {
    Debuger::Log("btn close clicked");
    HideWindow();
  });
  OnClick(sure_, [this] { OnBtnSureClick(); });
  SetWord(title_, "UI_AssetNotEnough_Title");
  SetWord(desc_, "UI_AssetNotEnough_Desc");
  SetWord(sure_label_, "UI_AssetNotEnough_Start");
  sure_desc_->GetNode().SetActive(false);
}

UUIAssetNotEnoughTip& UUIAssetNotEnoughTip::SetNotEnoughAssets(const Assets& assets) {
  rows_.SetCount(static_cast<int>(assets.size()));
  int index = 0;
  for (const auto& [item_id, count] : assets) {
    AssetRow& row = rows_[index++];
    const auto item = FindRow<row::Item>(item_id);
    // The row index has already moved on, so an unknown id leaves its row unfilled and the others
    // keep their places.
    if (!item) continue;
    row.SetAsset(ToCreateImageObj(ResourcesManager::S().LoadIcon(*item)), count, item_id, Root());
  }
  const int64_t price = CalculatePurchasePrice(&assets);
  if (price < 1) {
    SetWord(sure_label_, "UI_AssetNotEnough_Start");
  } else {
    SetWord(sure_label_, "UI_AssetNotEnough_Start_WithParam", price);
  }
  res_icon_->GetNode().SetActive(price >= 1);  // nothing to pay, no diamond
  UiRect& row_rect = row_layout_->Rect();
  Insets padding = row_layout_->Padding();
  // A short list gets a fixed width and its own padding; a longer one lets the row grow with its
  // contents. Scrolling is then off in both cases.
  if (std::ssize(assets) <= ITEM_COUNT_NEED_MODIFY_SCROLL_WIDTH) {
    SetContentSizeFitterMode(Fit::kNone);
    row_rect.SetWidth(MANUAL_SCROLL_WIDTH);
    padding.low.x = padding.high.x = ITEM_PADDING_NO_NEED_MODIFY;
  } else {
    SetContentSizeFitterMode(Fit::kWidth);
    padding.low.x = padding.high.x = ITEM_PADDING_NEED_MODIFY;
  }
  row_layout_->SetPadding(padding);
  content_->horizontal = content_->vertical = false;
  return *this;
}

void UUIAssetNotEnoughTip::SetContentSizeFitterMode(Fit mode) { row_layout_->Rect().SetFit(mode); }

void UUIAssetNotEnoughTip::AssetRow::SetAsset(Ref<Node> icon, int64_t count, int32_t item_id, Ref<Node> parent) {
  asset_num = count;
  // The icon object placed beneath it is what shows, while this control stays as its parent and as
  // the press target.
  material_icon->SetEnabled(false);
  // A row that is used again shows only the newest icon.
  for (const Ref<Node>& child : material_icon->GetNode().Children()) child->Destroy();
  icon->SetParent(material_icon->GetNode());
  icon->Get<UiRect>()->Stretch({Vec2(8), Vec2(8)});
  SetText(content_num, std::to_string(count));
  if (!tip_item) tip_item = item_id;
  // The listener is added once per row, so filling the row again does not stack a second one.
  if (press_) return;
  press_ = OnMousePressClick(*this, material_icon, [this, parent](ClickState state) {
    if (state != ClickState::EClickDown) return UUISimpleItemInfo::Hide();
    UUISimpleItemInfo::Builder().SetParent(parent).SetItemId(*tip_item).SetPosition(material_icon, Vec2(0)).Build();
  });
}

UUIAssetNotEnoughTip& UUIAssetNotEnoughTip::SetBtnSureCallback(UIAction callback) {
  btn_sure_callback_ = std::move(callback);
  return *this;
}

UUIAssetNotEnoughTip& UUIAssetNotEnoughTip::SetBtnSureCallback(UIAction callback, int64_t diamonds) {
  // When the diamonds fall short, `callback` is dropped and the shortage tip opens; this tip still
  // hides, since OnBtnSureClick does so after any action.
  return SetBtnSureCallback([callback = std::move(callback), diamonds] {
    if (CheckDiamond(diamonds) && callback) callback();
  });
}

UUIAssetNotEnoughTip& UUIAssetNotEnoughTip::SetBtnSureCallback(UIAction callback, const Assets& assets) {
  return SetBtnSureCallback(std::move(callback), CalDiamondCount(assets));
}

UUIAssetNotEnoughTip& UUIAssetNotEnoughTip::SetAddAssetCallback(UIAction callback, const Assets& assets) {
  // The price is worked out at the click here, whereas SetBtnSureCallback with assets fixes it
  // when it is called.
  return SetBtnSureCallback([callback = std::move(callback), assets] {
    if (CheckDiamond(CalDiamondCount(assets))) C2SDiamondBuyItem(assets, callback);
  });
}

UUIAssetNotEnoughTip& UUIAssetNotEnoughTip::SetOnHideCallback(UIAction callback) {
  on_hide_callback_ = std::move(callback);
  return *this;
}

// Turns the tip into a plain question about spending diamonds. `price` is only displayed: the
// check and the action come from a SetBtnSureCallback call.
UUIAssetNotEnoughTip& UUIAssetNotEnoughTip::SureUseDiamond(int64_t price, std::string_view title_key,
                                                           std::string_view desc_key) {
  sure_desc_->GetNode().SetActive(true);
  // Nothing is missing: the line that asks to buy what is goes with the list of it.
  desc_->GetNode().SetActive(false);
  lack_asset_->GetNode().SetActive(false);
  SetWord(sure_desc_, desc_key);
  SetWord(sure_label_, "UI_AssetNotEnough_Start_WithParam", price);
  res_icon_->GetNode().SetActive(true);
  SetWord(title_, title_key);
  return *this;
}

UUIAssetNotEnoughTip& UUIAssetNotEnoughTip::SetDisplayDuration(double seconds) {
  display_duration_ = seconds;
  return *this;
}

int64_t UUIAssetNotEnoughTip::CalDiamondCount(const Assets& assets) {
  return AssetToDiamondUtils::AssetsToDiamonds(assets);
}

bool UUIAssetNotEnoughTip::CheckDiamond(int64_t amount) {
  const int64_t owned = PlayerDataManager::S().GetItemNumByType(Consts::ID_DIAMOND());
  if (owned >= amount) return true;
  // Reports just the gap: 80 owned against 100 asked shows 20.
  UUISingleIconTipUtils::ShowDiamondNotEnough(amount - owned);
  return false;
}

void UUIAssetNotEnoughTip::C2SDiamondBuyItem(const Assets& assets, UIAction callback) {
  proto::C2S_DiamondBuyItem request;
  for (const auto& [item_id, count] : assets) {
    request.add_item_id(item_id);
    // The message holds 32-bit counts, so a larger one is cut to the limit instead of wrapping.
    request.add_count(static_cast<int32_t>(std::min<int64_t>(count, std::numeric_limits<int32_t>::max())));
  }
  Call(request, [callback = std::move(callback)](const proto::S2C_DiamondBuyItem& reply) {
    // A refused purchase ends here, so `callback` runs only once the server has accepted it.
    if (!IsOk(reply.code())) return;
    if (const Ref<UIPlayerInfo> bar = UUIManager::S().GetUIWindow<UIPlayerInfo>()) {
      bar->RefreshProperties(false, false, false);
    }
    if (callback) callback();
  });
}

// The action starts before the window hides, and whatever checks it makes decide whether the caller goes on.
void UUIAssetNotEnoughTip::OnBtnSureClick() {
  Debuger::Log("btn sure clicked");
  if (btn_sure_callback_) {
    AudioMgr::S().PlaySound(SoundID::EDiamondCostSure);
    // Taken out before the call, so a second click finds no action to repeat, and the local copy
    // keeps the closure alive while it runs.
    const UIAction callback = std::exchange(btn_sure_callback_, {});
    callback();
  }
  HideWindow();
}

void UUIAssetNotEnoughTip::OnShow() {
  UUIAutoGenWindow::OnShow();
  OpenPanelAnim(panel_, kOpeningSeconds);
}

void UUIAssetNotEnoughTip::OnUpdate() {
  // A positive duration counts down, and the update that finds it at or just below 0 hides the
  // tip: 0.01 left and a frame of 0.016 give -0.006, so the next update closes it. At -1 the timer
  // is off.
  if (display_duration_ > 0) {
    display_duration_ -= Time::Delta();
  } else if (display_duration_ > -1) {
    HideWindow();
  }
}

void UUIAssetNotEnoughTip::OnHide() {
  UUIAutoGenWindow::OnHide();
  // Emptied before it runs, so hiding again from inside the callback cannot run it twice.
  if (const UIAction on_hide = std::exchange(on_hide_callback_, {})) on_hide();
  btn_sure_callback_ = nullptr;
  display_duration_ = -1;
}

}  // namespace game
