#pragma once

#include "game/net/wire/schema.h"
#include "game/social/chat/chat_types.h"
#include "game/ui/base/uui_window.h"

namespace game {

class UUIWarehouseItemTip;

// The channels, the private chats and the lists of other players.
class UIChat : public UUIAutoGenWindow {
 public:
  // A message of that channel, and for a private one of that partner, has been filed.
  void UpdateChatMsg(ChatType type, int64_t id);
  // Stands an item's tip where the window keeps room for it.
  void PlaceItemTip(UUIWarehouseItemTip& tip);
  void RefreshPrivateHeadList();
  void RefreshOnlineStatus(int64_t player_id, proto::OOL_OnOffLineStatus status, proto::FunctionStatus function);
};

}  // namespace game
