#pragma once

#include "game/net/wire/schema.h"
#include "game/ui/base/uui_window.h"

namespace game {

// The channels, the private chats and the lists of other players.
class UIChat : public UUIAutoGenWindow {
 public:
  void RefreshPrivateHeadList();
  void RefreshOnlineStatus(int64_t player_id, proto::OOL_OnOffLineStatus status, proto::FunctionStatus function);
};

}  // namespace game
