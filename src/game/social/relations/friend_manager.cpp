/*
 * Sends the player's friend requests and keeps friends_ at one relation per player id. Replies
 * arrive later, in callbacks that reach the manager through S(); a merge refreshes a known friend
 * in place and appends a new one. Pushed changes alter the list first and then redraw the chat
 * window's heads.
 */
#include "game/social/relations/friend_manager.h"

#include "game/core/app/u_appliaction.h"
#include "game/data/player_data_manager.h"
#include "game/net/call.h"
#include "game/social/chat/chat_data_manager.h"
#include "game/social/chat/windows/ui_chat.h"
#include "game/ui/uui_manager.h"
#include "game/ui/uui_tip_drawer.h"

namespace game {

void FriendManager::RequestFriendsList() {
  Call(proto::C2S_QueryFriend(), kNoErrorTip, [](const proto::S2C_QueryFriend& reply) {
    for (const proto::FriendInfo& info : reply.friend_info()) S().AddFriend(info);
  });
}

void FriendManager::RequestAddFriend(int64_t id) {
  // Both refusals end in a tip, and nothing is sent.
  if (id == PlayerDataManager::S().PlayerID()) return UUITipDrawer::S().ShowNotifyWord("UI_Chat_Forbid_Add_Self");
  if (IsFriend(id)) return UUITipDrawer::S().ShowNotifyWord("UI_Chat_Had_Add_Friend");
  proto::C2S_ApplyFriend request;
  request.set_player_id(id);
  Call(request, kNoErrorTip, [](const proto::S2C_ApplyFriend& reply) {
    if (IsOk(reply.code())) UUITipDrawer::S().ShowNotifyWord("UI_Chat_AddFriend_Success");
  });
}

void FriendManager::SendGeoPositionToServer() {
  ChatDataManager::S().GetLocationData([](const ChatDataManager::Location& location) {
    proto::C2S_UpdateGeoPos request;
    request.set_longitude(location.longitude);
    request.set_latitude(location.latitude);
    Call(request, kNoErrorTip);
  });
}

void FriendManager::UpdateFriendOnlineStatus(int64_t id, proto::OOL_OnOffLineStatus status) {
  // A status for somebody who is not in the list is dropped.
  if (const auto known = GetFriendById(id)) known->UpdateStatus(status);
}

void FriendManager::RefreshFriend(const proto::FriendInfo& info) {
  AddFriend(info);
  RefreshPrivateHeadList();
}

void FriendManager::DeleteFriendTask(const proto::FriendInfo& info) {
  // The player id alone decides: 0 or an unlisted id removes nobody, yet the heads are still
  // redrawn.
  friends_.Remove(info);
  RefreshPrivateHeadList();
}

void FriendManager::RefreshPrivateHeadList() {
  if (const auto chat = UUIManager::S().GetUIWindow<UIChat>()) chat->RefreshPrivateHeadList();
}

}  // namespace game
