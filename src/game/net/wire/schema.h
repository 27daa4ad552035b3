// The whole message schema, in namespace `proto`.
#pragma once

#include <string>
#include <string_view>

#include "engine/base/records/parse.h"
#include "game/net/proto/account.pb.h"
#include "game/net/proto/city.pb.h"
#include "game/net/proto/commission.pb.h"
#include "game/net/proto/common.pb.h"
#include "game/net/proto/equipment.pb.h"
#include "game/net/proto/explore.pb.h"
#include "game/net/proto/production.pb.h"
#include "game/net/proto/quest.pb.h"
#include "game/net/proto/records.pb.h"
#include "game/net/proto/risker.pb.h"
#include "game/net/proto/roam.pb.h"
#include "game/net/proto/saved.pb.h"
#include "game/net/proto/social.pb.h"

namespace proto {

using RecentType = Recent::RecentType;

template <class T>
concept SchemaEnum = google::protobuf::is_proto_enum<T>::value;

// The enumerator's name, or its number if it has none.
template <SchemaEnum E>
std::string NameOf(E value) {
  const auto* member = google::protobuf::GetEnumDescriptor<E>()->FindValueByNumber(value);
  return member ? member->name() : std::to_string(value);
}

// Lets data give an enumerator by its name.
template <SchemaEnum E>
bool ParseValue(std::string_view text, E& value) {
  const auto* member = google::protobuf::GetEnumDescriptor<E>()->FindValueByName(std::string(text));
  if (member) value = static_cast<E>(member->number());
  return member != nullptr;
}

}  // namespace proto

namespace game {

using ProtoMessage = google::protobuf::Message;
using MessageType = google::protobuf::Descriptor;

inline bool IsOk(const proto::ErrorCode& code) { return code.msg() == proto::OK; }

}  // namespace game
