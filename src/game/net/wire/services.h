// Which reply answers which request.
#pragma once

#include <span>
#include <string_view>

#include "game/net/wire/schema.h"

namespace game {

template <class Request>
struct ServiceOf;

#define SERVICE(request, reply, name) \
  template <>                         \
  struct ServiceOf<proto::request> {  \
    using Reply = proto::reply;       \
  };
#include "game/net/wire/services.inc"
#undef SERVICE

template <class Request>
using ReplyTo = typename ServiceOf<Request>::Reply;

// An entry of the catalogue, for code that meets a request only at run time. The messages are empty prototypes.
struct Service {
  std::string_view name;
  const ProtoMessage* request;
  const ProtoMessage* reply;
};

// Sorted by name.
std::span<const Service> Services();
// None if the type is not a request.
const Service* FindService(const MessageType* request);

}  // namespace game
