/*
 * Defines four UIChat methods whose bodies do nothing but call Unbuilt(): none reads its arguments
 * or touches the window's own state.
 */
#include "engine/base/unbuilt.h"

#include "game/items/windows/uui_warehouse_item_tip.h"
#include "game/social/chat/windows/ui_chat.h"

namespace game {

void UIChat::UpdateChatMsg(ChatType, int64_t) { Unbuilt(); }
void UIChat::PlaceItemTip(UUIWarehouseItemTip&) { Unbuilt(); }
void UIChat::RefreshPrivateHeadList() { Unbuilt(); }
void UIChat::RefreshOnlineStatus(int64_t, proto::OOL_OnOffLineStatus, proto::FunctionStatus) { Unbuilt(); }

}  // namespace game
