#include "game/social/chat/chat_model.h"

namespace game {

std::vector<ChatType> ChatModel::GetChannelTypes() { return {ChatType::Alliance, ChatType::Private, ChatType::System}; }

std::vector<proto::FunctionStatus> ChatModel::GetRelationTypes() {
  return {proto::Fun_Friend, proto::Fun_League, proto::Fun_Stranger, proto::Fun_Near};
}

std::vector<ChatFuncType> ChatModel::GetChatFuncTypes() {
  return {ChatFuncType::Emoji, ChatFuncType::Risker, ChatFuncType::Equip};
}

bool ChatModel::AddActiveFriendEntry(Shared<BaseRelation> partner) {
  if (std::ranges::count(ActiveFriendsEntry, partner->Id, &BaseRelation::Id) > 0) return false;
  ActiveFriendsEntry.push_back(std::move(partner));
  return true;
}

bool ChatModel::DeleteActiveFriendEntry(int64_t id) {
  return std::erase_if(ActiveFriendsEntry, [id](const auto& partner) { return partner->Id == id; }) > 0;
}

}  // namespace game
