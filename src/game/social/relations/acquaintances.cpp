/*
 * Asks the server for the player's strangers and neighbors and passes each record of a good reply
 * to `ChatModel`, refreshing the chat window once after the whole list. The requests return before
 * the reply comes, and a failed reply leaves model and window untouched.
 */
#include "game/social/relations/acquaintances.h"

#include "game/net/call.h"
#include "game/social/chat/chat_model.h"
#include "game/social/chat/windows/ui_chat.h"
#include "game/social/relations/friend_manager.h"
#include "game/social/relations/league_manager.h"
#include "game/ui/uui_manager.h"

namespace game {

void StrangerManager::RequestStrangerList() {
  Call(proto::C2S_SelectStrangerList(), kNoErrorTip, [](const proto::S2C_SelectStrangerList& reply) {
    if (!IsOk(reply.code())) return;
    for (const proto::StrangerInfo& info : reply.stranger_info()) ChatModel::S().AddStranger(info);
    UUIManager::S().UpdateUIData<UIChat>();
  });
}

void StrangerManager::AddToStrangerList(const BaseRelation& partner) {
  // Either tie is enough to send nothing. For anyone else the request carries id, level and name,
  // and `ChatModel` is not changed here.
  if (FriendManager::S().IsFriend(partner.Id) || LeagueManager::S().IsLeagueFriend(partner.Id)) return;
  proto::C2S_AddStranger request;
  request.set_stranger_player_id(partner.Id);
  request.set_level(partner.Level);
  request.set_name(partner.Name);
  Call(request, kNoErrorTip);
}

void NeighborManager::RequestNeighborList() {
  Call(proto::C2S_SelectNearByPlayer(), kNoErrorTip, [](const proto::S2C_SelectNearByPlayer& reply) {
    if (!IsOk(reply.code())) return;
    for (const proto::NearByPlayerInfo& info : reply.player_info()) ChatModel::S().AddNeighbor(info);
    UUIManager::S().UpdateUIData<UIChat>();
  });
}

}  // namespace game
