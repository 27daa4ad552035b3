// What the shop, house and mine windows share: the feedback of a collection, and the price of finishing at once.
#pragma once

#include "game/ui/window.h"

namespace game {

// The item flies from the control into the warehouse, a notice names what came in, and the top bar counts it.
void ShowEarning(int32_t item_id, int64_t amount, int32_t bag_delta, const Ref<UiRect>& from);
// Below one diamond it goes on at once; otherwise the player confirms the price, which is checked before it goes on.
void ConfirmFinishNow(int64_t diamonds, UIAction finish);
void RefreshTopBar();
// Empty for an unknown item.
std::string ItemLocalName(int32_t item_id);
// What a collection's notice says: money goes to the purse, gold in the words of the house's rent, and goods to the
// warehouse. "UI_WEARHOUSE_SOLD_ITEM" always reads (amount, item).
std::string EarningNotice(int32_t item_id, int64_t amount);

}  // namespace game
