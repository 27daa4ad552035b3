#pragma once

#include "game/core/singleton.h"
#include "game/social/relations/relation.h"

namespace game {

// The player's league: the server's last word on it, and a relation to everybody who has been seen in it.
class LeagueManager : public XSingleton<LeagueManager> {
 public:
  void RequestLeagueInfo();

  // May be none.
  Shared<proto::LeagueAll> LeagueAll() const { return league_all_; }
  void SetLeagueAll(Shared<proto::LeagueAll> league);
  bool HasLeague() const { return league_all_ && league_all_->league_info().league_id() > 0; }
  // These two concern the present members, not the relations.
  bool IsLeagueFriend(int64_t id) const;
  void UpdateLeagueFriendStatus(int64_t id, proto::OOL_OnOffLineStatus status);

  const std::vector<Shared<LeagueRelation>>& Leagues() const { return leagues_.All(); }
  Shared<LeagueRelation> GetLeagueFriend(int64_t id) const { return leagues_.Find(id); }
  void AddFriend(const proto::LeagueMemberInfo& info) { leagues_.Merge(info); }

 private:
  Shared<proto::LeagueAll> league_all_;
  RelationList<proto::LeagueMemberInfo> leagues_;
};

}  // namespace game
