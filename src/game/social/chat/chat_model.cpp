/*
 * Keeps the private-chat partners and the links that messages refer to. The four TryToAdd
 * overloads differ only in the link they build; all of them end in Register, which files it in
 * herfDic under its hash code and notes a new id in link_order_, so that the oldest ids go first
 * once there are more than kMostLinks. GetHerfById reads the same map.
 */
#include "game/social/chat/chat_model.h"

#include "game/social/chat/chat_href.h"

namespace game {

std::vector<ChatType> ChatModel::GetChannelTypes() { return {ChatType::Alliance, ChatType::Private, ChatType::System}; }

std::vector<proto::FunctionStatus> ChatModel::GetRelationTypes() {
  return {proto::Fun_Friend, proto::Fun_League, proto::Fun_Stranger, proto::Fun_Near};
}

std::vector<ChatFuncType> ChatModel::GetChatFuncTypes() {
  return {ChatFuncType::Emoji, ChatFuncType::Risker, ChatFuncType::Equip};
}

// Partners are compared by Id alone, so a second object with a known Id is dropped and the first
// stays. The partner must not be null.
bool ChatModel::AddActiveFriendEntry(Shared<BaseRelation> partner) {
  if (std::ranges::count(ActiveFriendsEntry, partner->Id, &BaseRelation::Id) > 0) return false;
  ActiveFriendsEntry.push_back(std::move(partner));
  return true;
}

bool ChatModel::DeleteActiveFriendEntry(int64_t id) {
  return std::erase_if(ActiveFriendsEntry, [id](const auto& partner) { return partner->Id == id; }) > 0;
}

Shared<BaseChatHref> ChatModel::TryToAdd(Ptr<const row::ExpressionData> emoji) {
  return Register(MakeShared<EmojiChatHref>(emoji));
}
Shared<BaseChatHref> ChatModel::TryToAdd(Shared<proto::RiskerInfo> risker) {
  return Register(MakeShared<RiskerChatHref>(std::move(risker)));
}
Shared<BaseChatHref> ChatModel::TryToAdd(Shared<proto::Item> item) {
  return Register(MakeShared<EquipChatHref>(std::move(item)));
}
Shared<BaseChatHref> ChatModel::TryToAdd(Ptr<const row::SystemModuleInfo> module) {
  return Register(MakeShared<SysChatHref>(module));
}

Shared<BaseChatHref> ChatModel::Register(Shared<BaseChatHref> link) {
  const int32_t id = link->GetHashCode();
  // insert_or_assign reports true only for a new id, so a link that replaces another keeps the old
  // place in the queue and is not queued again.
  if (herfDic.insert_or_assign(id, link).second) link_order_.push_back(id);
  while (link_order_.size() > kMostLinks) {
    herfDic.erase(link_order_.front());
    link_order_.pop_front();
  }
  return link;
}

Shared<BaseChatHref> ChatModel::GetHerfById(int32_t id) const {
  const auto found = herfDic.find(id);
  return found != herfDic.end() ? found->second : Shared<BaseChatHref>(MakeShared<NullChatHref>());
}

}  // namespace game
