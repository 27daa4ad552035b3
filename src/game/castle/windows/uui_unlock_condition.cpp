/*
 * Shows what unlocking a block costs, one row for each good, and leads either to the unlock
 * request or to an offer for what is short. Open passes the block to SetUnlockRegionId, which
 * reads the price from the config and has SetConsumeItems fill the rows and fit the widths.
 * Confirming hides the window and runs an AssetsNotEnoughProcedure, whose result C2SUnlockBlock
 * turns into a request. A row's get button hides the window too, offers the missing amount and
 * reopens it for the same block. InitModel must run before the rows are filled, since it measures
 * the widths that each filling starts from.
 */
#include "game/castle/windows/uui_unlock_condition.h"

#include "engine/base/global.h"
#include "game/config/rows.h"
#include "game/config/tables/rows/city_rows.h"
#include "game/config/tables/rows/item_rows.h"
#include "game/core/log/debuger.h"
#include "game/data/asset_to_diamond_utils.h"
#include "game/data/consts.h"
#include "game/data/player_data_manager.h"
#include "game/net/call.h"
#include "game/risker/windows/work/ui_assign_risker.h"
#include "game/ui/ui_tools.h"
#include "game/ui/windows/uui_asset_not_enough_tip.h"
#include "game/ui/windows/uui_single_icon_tip_utils.h"

namespace game {
namespace {

constexpr int32_t kNoItem = -1;
constexpr Align kUpperLeft{{0, 1}};
constexpr Align kUpperCentre{{0.5f, 1}};

struct UnlockProcedure {
  std::unique_ptr<AssetsNotEnoughProcedure> procedure;
};

}  // namespace

REGISTER_WINDOW(UUIUnlockCondition);

void UUIUnlockCondition::Open(int32_t region_id, int64_t block_id) {
  UUIManager::S().ShowWindowsAsync<UUIUnlockCondition>(
      [region_id, block_id](UUIUnlockCondition& window) { window.SetUnlockRegionId(region_id, block_id); },
      {.AutoClose = true});
}

void UUIUnlockCondition::InitModel() {
  SetWord(title_, "UI_UnlockCondition_Title");
  SetWord(sure_label_, "UI_UnlockCondition_Sure");
  close_->clicked.DisconnectAll();
  OnClick(close_, [this] { HideWindow(); });
  sure_->clicked.DisconnectAll();
  OnClick(sure_, SoundID::EClickOK, [this] { OnBtnUnlockClick(); });
  Insets padding = row_layout_->Padding();
  padding.low.x = SCROLL_PADDING_LEFT;
  padding.high.x = SCROLL_PADDING_RIGHT;
  row_layout_->SetPadding(padding);
  row_layout_->SetGap({SCROLL_SPACING, row_layout_->Gap().y});
  // Measured before anything is widened: ResetUIWidth goes back to these.
  origin_background_width_ = background_->Size().x;
  origin_scroll_width_ = content_->Rect().Size().x;
  inited_ = true;
}

void UUIUnlockCondition::OnShow() {
  UUIAutoGenWindow::OnShow();
  UITools::SetTopInfoStyle(TopInfoStyle::Storage, kKeepOrder);
  OpenPanelAnim(panel_);
}

void UUIUnlockCondition::OnUpdateUIData() {
  UUIAutoGenWindow::OnUpdateUIData();
  for (ItemRow& row : rows_) row.UpdateItemCount();
}

void UUIUnlockCondition::SetUnlockRegionId(int32_t region_id, int64_t block_id) {
  const Ptr<const row::UnlockBlock> config = FindRow<row::UnlockBlock>(region_id);
  if (!config) return Debuger::LogWaringFormat("No found config UnlockBlock:{0}", region_id);
  region_id_ = region_id;
  region_instance_id_ = block_id;
  std::vector<UnlockCndParam> params;
  // Ids and counts pair up by position, and what the longer list has left over is ignored: three
  // ids with two counts give two pairs.
  const size_t pairs = std::min(config->CostItemIDs.size(), config->CostItemNums.size());
  for (size_t i = 0; i < pairs; ++i) {
    if (config->CostItemIDs[i] == kNoItem) continue;
    params.push_back({config->CostItemIDs[i], config->CostItemNums[i]});
  }
  SetConsumeItems(params);
}

void UUIUnlockCondition::SetConsumeItems(const std::vector<UnlockCndParam>& params) {
  // WidthenUI adds to the current width, so each filling starts from the original one. Otherwise
  // three goods shown after two would widen a scroll area of 308, and two shown after three would
  // keep the wide background.
  ResetUIWidth();
  unlock_cnd_list_ = params;
  rows_.SetCount(static_cast<int>(params.size()));
  for (int i = 0; i < rows_.Count(); ++i) {
    ItemRow& row = rows_[i];
    // The row carries the block's ids so that its get button can open the window again for the
    // same block.
    row.region_config_id = region_id_;
    row.region_instance_id = region_instance_id_;
    row.SetCost(FindRow<row::Item>(params[i].assetId), params[i].consumeNum);
    row.ShowTipOnIcon(Root(), CostItemRow::TipOnIcon::kWhileHeld, title_->Rect());
  }
  // Three goods fit the widened window; from four on the row scrolls sideways.
  content_->horizontal = std::ssize(params) > MAX_NO_SCROLL_NUM;
  content_->vertical = false;
  if (std::ssize(params) > 2) {
    row_layout_->SetAlignment(kUpperLeft);
    row_layout_->Rect().SetFit(Fit::kWidth);
    // A background of 400 would grow by 76 to 476, and the scroll area by the same 76, so the
    // margin between them stays.
    WidthenUI(THREE_BG_SIZE - background_->Size().x);
  } else {
    row_layout_->SetAlignment(kUpperCentre);
    row_layout_->Rect().SetFit(Fit::kNone);
    content_->Rect().SetWidth(TWO_ITEM_SCROLL_WIDTH);
  }
}

void UUIUnlockCondition::ResetUIWidth() {
  // Before InitModel both widths are still 0 and would collapse the window.
  if (!inited_) return Debuger::LogError("ResetUIWidth too early");
  background_->SetWidth(origin_background_width_);
  content_->Rect().SetWidth(origin_scroll_width_);
}

void UUIUnlockCondition::WidthenUI(float offset) {
  background_->SetWidth(background_->Size().x + offset);
  content_->Rect().SetWidth(content_->Rect().Size().x + offset);
}

// The offers of the procedure may outlast the window, which has hidden by then; the procedure stays until the next
// confirm, and the request needs nothing of the window but the block.
void UUIUnlockCondition::OnBtnUnlockClick() {
  HideWindow(false, false);
  Debuger::Log("BtnUnlock clicked");
  std::unique_ptr<AssetsNotEnoughProcedure>& procedure = Global<UnlockProcedure>().procedure;
  // The callback holds a copy of the id, not the window, and runs C2SUnlockBlock with the outcome.
  procedure = std::make_unique<AssetsNotEnoughProcedure>(
      [region_id = region_id_](AssetsNotEnoughProcedure::ErrorCode code) { C2SUnlockBlock(region_id, code); });
  AssetsNotEnoughProcedure::Assets consume;
  for (const UnlockCndParam& param : unlock_cnd_list_) consume[param.assetId] = param.consumeNum;
  procedure->SetConsumeAssets(consume);
  procedure->Execute();
}

void UUIUnlockCondition::C2SUnlockBlock(int32_t region_id, AssetsNotEnoughProcedure::ErrorCode code) {
  using enum AssetsNotEnoughProcedure::ErrorCode;
  // Every other outcome ends here, with nothing sent.
  if (code != AssetsEnough && code != UseDiamondToBuyAssets) return;
  proto::C2S_UnLockBlock request;
  request.set_block_id(region_id);
  request.set_is_use_diamond(code == UseDiamondToBuyAssets);
  CallOnce(region_id, request, [region_id](const proto::S2C_UnLockBlock& reply) {
    if (!IsOk(reply.code())) return;
    UUIManager::S().ShowWindowsAsync<UIAssignRisker>(
        [region_id](UIAssignRisker& window) { window.SetRegionData(region_id); }, {.AutoClose = true, .Masked = true});
  });
}

void UUIUnlockCondition::C2SDiamondBuyItem(int32_t item_id, int64_t need_num) {
  // Counted again when the purchase is confirmed, since the stock may have changed while the offer
  // was open: of 50 needed with 30 held, 20 are bought; with 50 held by then, nothing is sent.
  const int64_t missing = need_num - PlayerDataManager::S().GetItemNumByType(item_id);
  if (missing < 1) return;
  const int64_t diamonds = AssetToDiamondUtils::AssetsToDiamonds(item_id, missing);
  const int64_t owned = PlayerDataManager::S().GetItemNumByType(Consts::ID_DIAMOND());
  // The tip is told only the shortfall: a cost of 12 against 5 owned reports 7.
  if (diamonds > owned) return UUISingleIconTipUtils::ShowDiamondNotEnough(diamonds - owned);
  proto::C2S_DiamondBuyItem request;
  request.add_item_id(item_id);
  request.add_count(static_cast<int32_t>(missing));
  Call(request, [](const proto::S2C_DiamondBuyItem&) {});
}

void UUIUnlockCondition::ItemRow::OnCreate() {
  CostItemRow::OnCreate();
  OnClick(get, [this] { OnBtnGetClick(); });
}

// The offer closes the window; once it has gone, the window comes back with fresh counts.
void UUIUnlockCondition::ItemRow::OnBtnGetClick() {
  if (!item_data) return;
  Debuger::LogFormat("GetItem {0} Btn Clicked", item_data->ID);
  UUIManager::S().TryToHideWindow<UUIUnlockCondition>();
  const int32_t item_id = item_data->ID;
  const int64_t short_of = consume_num - PlayerDataManager::S().GetItemNumByType(item_id);
  // Both callbacks hold copies rather than the row, whose window is hidden by then. The amount
  // passed on is the full need, as C2SDiamondBuyItem subtracts the stock itself.
  const auto buy = [item_id, need = consume_num] { C2SDiamondBuyItem(item_id, need); };
  const auto reopen = [region = region_config_id, block = region_instance_id] { Open(region, block); };
  if (item_id == Consts::ID_COIN()) {
    return UUISingleIconTipUtils::ShowAssetButDiamondNotEnough(item_id, short_of, buy, reopen);
  }
  const Ref<UUIAssetNotEnoughTip> tip = UUIManager::S().TryToCreateWindow<UUIAssetNotEnoughTip>();
  if (!tip) return;
  tip->SetNotEnoughAssets({{item_id, short_of}}).SetBtnSureCallback(buy).SetOnHideCallback(reopen);
  tip->ShowAsConfirm(/*auto_close=*/true);
}

}  // namespace game
