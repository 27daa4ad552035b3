// The chat: its login token, and the one league that every local player belongs to, whose room the game server posts
// to for its members.
#include "server/chat/chat_service.h"
#include "server/rule.h"
#include "server/rules/economy/goods.h"

namespace server {
namespace {

constexpr std::string_view kLeagueName = "Castellan";

bool IsLeagueMember(const Player& player) { return player.has_role(); }

// A fresh token, kept by the chat service in memory alone, and the groups to chat in.
void RequestChatLoginToken(Context& context, const proto::C2S_RequestChatLoginToken&,
                           proto::S2C_RequestChatLoginToken&) {
  proto::Task_ChatLoginToken token;
  token.set_token(context.chat.IssueToken(context.player.id()));
  context.Push(token);
  proto::Task_WorldChat groups;
  groups.set_world_group_id(ChatService::kWorldGroup);
  if (IsLeagueMember(context.player)) groups.set_alliance_group_id(ChatService::kSharedLeague);
  context.Push(groups);
}
RULE(RequestChatLoginToken);

RULE(Acknowledge<proto::C2S_ClientConnectChatServerOk>);

void SelectMyLeague(Context& context, const proto::C2S_SelectMyLeague&, proto::S2C_SelectMyLeague& reply) {
  if (!IsLeagueMember(context.player)) return;
  proto::LeagueAll& league = *reply.mutable_league_all();
  league.mutable_league_info()->set_league_id(ChatService::kSharedLeague);
  league.mutable_league_info()->set_league_name(std::string(kLeagueName));
  for (const Player* member : context.players.All()) {
    if (!IsLeagueMember(*member)) continue;
    proto::LeagueMemberInfo& info = *league.add_league_member_info();
    info.set_player_id(member->id());
    info.set_name(member->role().name());
    info.set_level(CityLevelOf(*member));
    info.set_on_off_line_status(context.is_online(member->id()) ? proto::OnLineStatus : proto::OffLineStatus);
  }
}
RULE(SelectMyLeague);

// Only the league's room takes posts through the game server, and only from its members.
void ServerToChat(Context& context, const proto::C2S_ServerToChat& request, proto::S2C_ServerToChat&) {
  Require(request.chat_type() == ChatService::kAlliance && request.channel_id() == ChatService::kSharedLeague &&
          IsLeagueMember(context.player));
  Require(context.chat.PostToLeague(context.player.id(), request.content()));
}
RULE(ServerToChat);

}  // namespace
}  // namespace server
