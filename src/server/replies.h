// Replies tell their outcome in several ways: by a `code`, a `result`, a `status`, or not at all.
#pragma once

#include <memory>

#include "game/net/wire/frame.h"
#include "game/net/wire/services.h"

namespace server {

// The call that a Request frame makes. Throws a ProtocolError if its id is not that of a request.
const game::Service& ServiceOf(const game::Message& request);

// An otherwise empty reply with the given outcome.
std::unique_ptr<game::ProtoMessage> NewReply(const game::Service& service, const proto::ErrorCode& outcome);

game::Message ReplyFrame(const game::Message& request, const game::ProtoMessage& reply);
game::Message FailureFrame(const game::Message& request, const proto::ErrorCode& outcome = {});

}  // namespace server
