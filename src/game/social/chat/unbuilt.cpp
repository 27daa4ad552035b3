#include "engine/base/unbuilt.h"

#include "game/social/chat/chat_data_manager.h"
#include "game/social/chat/windows/ui_chat.h"

namespace game {

void ChatDataManager::StartChat() { Unbuilt(); }

void ChatDataManager::Quit() { Unbuilt(); }
void ChatDataManager::GetLocationData(std::function<void(const Location&)>) { Unbuilt(); }

void UIChat::RefreshPrivateHeadList() { Unbuilt(); }
void UIChat::RefreshOnlineStatus(int64_t, proto::OOL_OnOffLineStatus, proto::FunctionStatus) { Unbuilt(); }

}  // namespace game
