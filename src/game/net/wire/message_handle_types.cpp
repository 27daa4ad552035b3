/*
 * Maps message types to their wire ids and back. Both directions expand the same list,
 * message_ids.inc, so they cannot disagree, and an id listed twice does not compile because the
 * switch would have two equal cases.
 */
#include "game/net/wire/message_handle_types.h"

#include <unordered_map>

#include "game/net/wire/frame.h"

namespace game {

int32_t MessageHandleTypes::GetIndex(const MessageType* type) {
  const std::optional<int32_t> id = GetTypeIndex(type);
  if (!id) throw ProtocolError("No found Type:" + FullName(type));
  return *id;
}

std::optional<int32_t> MessageHandleTypes::GetTypeIndex(const MessageType* type) {
  static const std::unordered_map<const MessageType*, int32_t> kIds = {
#define MESSAGE(id, name) {proto::name::descriptor(), id},
#include "game/net/wire/message_ids.inc"
#undef MESSAGE
  };
  const auto found = kIds.find(type);
  return found == kIds.end() ? std::nullopt : std::optional(found->second);
}

const ProtoMessage* MessageHandleTypes::GetTypeByIndex(int32_t id) {
  // The result is protobuf's shared default instance: call New() on it to get a message to fill.
  switch (id) {
#define MESSAGE(id, name) \
  case id:                \
    return &proto::name::default_instance();
#include "game/net/wire/message_ids.inc"
#undef MESSAGE
    default:
      return nullptr;
  }
}

std::string FullName(const MessageType* type) { return "Utility." + type->full_name(); }

}  // namespace game
