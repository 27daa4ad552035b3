/*
 * Tells the player what was earned and asks before diamonds are spent. ShowEarning words a notice
 * through EarningNotice, which picks the phrase by the item's kind, then starts the flying item
 * and refreshes the top bar. ConfirmFinishNow hands the caller's action to a confirmation window,
 * or runs it at once when there is nothing to pay.
 */
#include "game/castle/production/windows/earning_feedback.h"

#include "game/castle/main_screen/ui_player_info.h"
#include "game/config/rows.h"
#include "game/config/tables/rows/item_rows.h"
#include "game/data/consts.h"
#include "game/ui/windows/uui_asset_not_enough_tip.h"
#include "game/ui/windows/uui_small_popups.h"

namespace game {

std::string ItemLocalName(int32_t item_id) {
  const auto item = FindRow<row::Item>(item_id);
  return item ? UAppliaction::S().Item(item->Name) : std::string();
}

std::string EarningNotice(int32_t item_id, int64_t amount) {
  UAppliaction& app = UAppliaction::S();
  const auto item = FindRow<row::Item>(item_id);
  if (item && item->Type == proto::IT_Money) {
    if (item_id == Consts::ID_COIN()) return app.FormatWord("UI_WEARHOUSE_SOLD_M", amount);
    return app.FormatWord("UI_BUILDING_VIEW_QUICK_PRODUCE_TIP", amount, ItemLocalName(item_id));
  }
  // An unknown id ends here too and is announced with its amount and an empty name.
  return app.FormatWord("UI_WEARHOUSE_SOLD_ITEM", amount, ItemLocalName(item_id));
}

void RefreshTopBar() {
  if (const auto bar = UUIManager::S().GetUIWindow<UIPlayerInfo>()) bar->RefreshProperties(true, true, true);
}

void ShowEarning(int32_t item_id, int64_t amount, int32_t bag_delta, const Ref<UiRect>& from) {
  UUITipDrawer::S().ShowNotify(EarningNotice(item_id, amount));
  if (from) UUICommonCollect::ShowCollectTip(item_id, bag_delta, from->LocalToScreen(Vec2(0)));
  RefreshTopBar();
}

void ConfirmFinishNow(int64_t diamonds, UIAction finish) {
  if (diamonds < 1) return finish();
  const Ref<UUIAssetNotEnoughTip> confirm = UUIManager::S().TryToCreateWindow<UUIAssetNotEnoughTip>();
  // With no window to confirm in, finish is dropped without being run.
  if (!confirm) return;
  confirm->SureUseDiamond(diamonds, "UI_Produce_Speed_Up_Title", "UI_Produce_Speed_Up")
      .SetBtnSureCallback(std::move(finish), diamonds)
      .ShowAsConfirm(true);
}

}  // namespace game
