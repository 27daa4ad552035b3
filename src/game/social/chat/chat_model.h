#pragma once

#include <deque>
#include <map>
#include <vector>

#include "game/config/tables/rows/rows_fwd.h"
#include "game/core/singleton.h"
#include "game/social/chat/chat_types.h"
#include "game/social/relations/relation.h"

namespace game {

class BaseChatHref;

// The lists of the chat window that outlive it, though not the scene.
class ChatModel : public XSingleton<ChatModel> {
 public:
  // The window's three rows of tabs.
  static std::vector<ChatType> GetChannelTypes();
  static std::vector<proto::FunctionStatus> GetRelationTypes();
  static std::vector<ChatFuncType> GetChatFuncTypes();

  const std::vector<Shared<StrangerRelation>>& StrangerList() const { return strangers_.All(); }
  Shared<StrangerRelation> GetStranger(int64_t id) const { return strangers_.Find(id); }
  void AddStranger(const proto::StrangerInfo& info) { strangers_.Merge(info); }
  void UpdateStranger(const proto::StrangerInfo& info) { strangers_.Update(info); }
  void DeleteStranger(const proto::StrangerInfo& info) { strangers_.Remove(info); }

  const std::vector<Shared<NeighborRelation>>& NeighborList() const { return neighbors_.All(); }
  Shared<NeighborRelation> GetNeighbor(int64_t id) const { return neighbors_.Find(id); }
  void AddNeighbor(const proto::NearByPlayerInfo& info) { neighbors_.Merge(info); }

  // Both tell whether the partners have changed.
  bool AddActiveFriendEntry(Shared<BaseRelation> partner);
  bool DeleteActiveFriendEntry(int64_t id);

  // The partners of private chats, each once.
  std::vector<Shared<BaseRelation>> ActiveFriendsEntry;
  // Each makes and registers a link, in place of any under the same id. The registry keeps the newest ones only.
  Shared<BaseChatHref> TryToAdd(Ptr<const row::ExpressionData> emoji);
  Shared<BaseChatHref> TryToAdd(Shared<proto::RiskerInfo> risker);
  Shared<BaseChatHref> TryToAdd(Shared<proto::Item> item);
  Shared<BaseChatHref> TryToAdd(Ptr<const row::SystemModuleInfo> module);
  // A link named "null" for an id that is not registered.
  Shared<BaseChatHref> GetHerfById(int32_t id) const;

  static constexpr size_t kMostLinks = 2000;
  // The links in messages, by id.
  std::map<int32_t, Shared<BaseChatHref>> herfDic;

 private:
  Shared<BaseChatHref> Register(Shared<BaseChatHref> link);

  std::deque<int32_t> link_order_;
  RelationList<proto::StrangerInfo> strangers_;
  RelationList<proto::NearByPlayerInfo> neighbors_;
};

}  // namespace game
