#pragma once

#include "game/core/singleton.h"
#include "game/social/relations/relation.h"

namespace game {

// The player's friends. Like the other relations, they go with the scene and are asked for again.
class FriendManager : public XSingleton<FriendManager> {
 public:
  const std::vector<Shared<FriendRelation>>& Friends() const { return friends_.All(); }
  Shared<FriendRelation> GetFriendById(int64_t id) const { return friends_.Find(id); }
  bool IsFriend(int64_t id) const { return bool(GetFriendById(id)); }

  // A friend whom the reply lacks stays.
  void RequestFriendsList();
  // The new friend comes by a push.
  void RequestAddFriend(int64_t id);
  // Only if the device tells where it is.
  void SendGeoPositionToServer();

  void AddFriend(const proto::FriendInfo& info) { friends_.Merge(info); }
  void UpdateFriendOnlineStatus(int64_t id, proto::OOL_OnOffLineStatus status);
  // These also redraw the chat window's heads.
  void RefreshFriend(const proto::FriendInfo& info);
  void AddFriendTask(const proto::FriendInfo& info) { RefreshFriend(info); }
  void DeleteFriendTask(const proto::FriendInfo& info);
  void RefreshPrivateHeadList();

 private:
  RelationList<proto::FriendInfo> friends_;
};

}  // namespace game
