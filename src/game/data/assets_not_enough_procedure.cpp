/*
 * Compares a cost with what the player owns, keeps the shortfall per item, and leads it either
 * straight to the finishing step or through a window first. SetConsumeAssets fills the shortfall
 * that the check, the price and the windows read, so it has to run before them. A confirmed window
 * comes back into Finish, which prices the stored shortfall and reports one of three codes.
 */
#include "game/data/assets_not_enough_procedure.h"

#include "game/data/asset_to_diamond_utils.h"
#include "game/data/consts.h"
#include "game/data/player_data_manager.h"
#include "game/env/audio/audio_mgr.h"
#include "game/ui/uui_manager.h"
#include "game/ui/windows/uui_asset_not_enough_tip.h"
#include "game/ui/windows/uui_single_icon_tip_utils.h"

namespace game {

void AssetsNotEnoughProcedure::SetConsumeAssets(const Assets& consume) {
  consume_ = consume;
  // Replaces the shortfall of an earlier call by an empty map. With 10 needed and 4 owned the
  // entry is 6; an item owned in full gets none.
  Assets& missing = not_enough_.emplace();
  for (const auto& [item_id, count] : consume_) {
    const int64_t owned = PlayerDataManager::S().GetItemNumByType(item_id);
    if (owned < count) missing[item_id] = count - owned;
  }
}

int64_t AssetsNotEnoughProcedure::CalDiamondCount() const {
  return IsAssetsEnough() ? 0 : AssetToDiamondUtils::AssetsToDiamonds(*not_enough_);
}

const AssetsNotEnoughProcedure::Assets& AssetsNotEnoughProcedure::NotEnoughAssets() const {
  static const Assets kNone;
  return not_enough_ ? *not_enough_ : kNone;
}

void AssetsNotEnoughProcedure::Check() {
  if (IsAssetsEnough()) return Finish();
  if (not_enough_->size() != 1) return ShowAssetsNotEnough();
  const auto& [item_id, missing] = *not_enough_->begin();
  ShowSingleAssetNotEnough(item_id, missing);
}

// The windows call back through `this`, so the caller keeps the procedure for as long as they may show.
void AssetsNotEnoughProcedure::ShowSingleAssetNotEnough(int32_t item_id, int64_t missing) {
  if (item_id == Consts::ID_COIN()) {
    return UUISingleIconTipUtils::ShowAssetButDiamondNotEnough(item_id, missing, [this] { Finish(); }, {});
  }
  // No callback is passed on: a lack of diamonds cannot be met by paying diamonds, so this path
  // ends without a code.
  if (item_id == Consts::ID_DIAMOND()) return UUISingleIconTipUtils::ShowDiamondNotEnough(missing);
  ShowAssetsNotEnough();
}

void AssetsNotEnoughProcedure::ShowAssetsNotEnough() {
  const Ref<UUIAssetNotEnoughTip> tip = UUIManager::S().TryToCreateWindow<UUIAssetNotEnoughTip>();
  if (!tip) return;
  tip->SetNotEnoughAssets(*not_enough_).SetBtnSureCallback([this] { Finish(); });
  tip->ShowAsConfirm(/*auto_close=*/true);
}

void AssetsNotEnoughProcedure::Finish() {
  AudioMgr::S().PlaySound(SoundID::EUI_ZuanShi);
  // Read at this moment, since the stock may have changed while a window was open. A price of 50
  // with 30 owned asks for 20 more.
  const int64_t owned = PlayerDataManager::S().GetItemNumByType(Consts::ID_DIAMOND());
  const int64_t price = CalDiamondCount();
  ErrorCode code = ErrorCode::UseDiamondToBuyAssets;
  // Also covers a shortfall that is priced at nothing.
  if (price < 1) {
    code = ErrorCode::AssetsEnough;
  } else if (owned < price) {
    UUISingleIconTipUtils::ShowDiamondNotEnough(price - owned, [] { AudioMgr::S().PlaySound(SoundID::EUI_ZuanShi); });
    code = ErrorCode::DiamondNotEnough;
  }
  if (finish_callback_) finish_callback_(code);
}

}  // namespace game
