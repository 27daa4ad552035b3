/*
 * Holds the league in two layers: league_all_, the last league that was set, and leagues_,
 * relations merged from its members. SetLeagueAll replaces the first but drops nothing from the
 * second, so a member who has left fails IsLeagueFriend and is still found by GetLeagueFriend.
 */
#include "game/social/relations/league_manager.h"

#include "game/net/call.h"
#include "game/social/chat/chat_data_manager.h"

namespace game {

void LeagueManager::RequestLeagueInfo() {
  Call(proto::C2S_SelectMyLeague(), kNoErrorTip, [](const proto::S2C_SelectMyLeague& reply) {
    if (!reply.has_league_all()) return S().SetLeagueAll(nullptr);
    S().SetLeagueAll(MakeShared<proto::LeagueAll>(reply.league_all()));
    ChatDataManager::S().AllianceGroup = reply.league_all().league_info().league_id();
  });
}

void LeagueManager::SetLeagueAll(Shared<proto::LeagueAll> league) {
  league_all_ = std::move(league);
  // Setting none clears the league and leaves the relations.
  if (!league_all_) return;
  for (const proto::LeagueMemberInfo& member : league_all_->league_member_info()) AddFriend(member);
}

bool LeagueManager::IsLeagueFriend(int64_t id) const {
  return league_all_ && std::ranges::count(league_all_->league_member_info(), id, &proto::LeagueMemberInfo::player_id);
}

void LeagueManager::UpdateLeagueFriendStatus(int64_t id, proto::OOL_OnOffLineStatus status) {
  if (!league_all_) return;
  // Edits the shared record in place, so holders of the pointer from LeagueAll() see the new
  // status too.
  for (proto::LeagueMemberInfo& member : *league_all_->mutable_league_member_info()) {
    if (member.player_id() == id) member.set_on_off_line_status(status);
  }
}

}  // namespace game
