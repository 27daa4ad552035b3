/*
 * Builds the frames that answer a request: the request's id leads to its service, the service
 * supplies an empty reply, and the outcome goes into whichever field that reply has for it.
 */
#include "server/replies.h"

#include "game/net/wire/message_handle_types.h"
#include "game/net/wire/proto_tool.h"

namespace server {
namespace {

constexpr int32_t kFailingStatus = 1;

// Tries `code`, then `result`, and stops at the first that exists. A reply with neither gets its
// `status` set on failure alone, so success leaves the default.
void SetOutcome(game::ProtoMessage& reply, const proto::ErrorCode& outcome) {
  for (const char* name : {"code", "result"}) {
    if (proto::ErrorCode* code = game::MutableErrorCode(reply, name)) return code->CopyFrom(outcome);
  }
  const auto* status = reply.GetDescriptor()->FindFieldByName("status");
  if (status && !game::IsOk(outcome)) reply.GetReflection()->SetInt32(&reply, status, kFailingStatus);
}

}  // namespace

const game::Service& ServiceOf(const game::Message& request) {
  const game::ProtoMessage* prototype = game::MessageHandleTypes::GetTypeByIndex(request.Flag);
  const game::Service* service = prototype ? game::FindService(prototype->GetDescriptor()) : nullptr;
  // Both an unknown id and a known message that is no request end here.
  if (!service) throw game::ProtocolError(fmt::format("no request has the id {}", request.Flag));
  return *service;
}

std::unique_ptr<game::ProtoMessage> NewReply(const game::Service& service, const proto::ErrorCode& outcome) {
  std::unique_ptr<game::ProtoMessage> reply(service.reply->New());
  SetOutcome(*reply, outcome);
  return reply;
}

game::Message ReplyFrame(const game::Message& request, const game::ProtoMessage& reply) {
  return game::ProtoTool::Create(game::MessageClass::Response, request.SeqIndex, request.Type, reply);
}

game::Message FailureFrame(const game::Message& request, const proto::ErrorCode& outcome) {
  return ReplyFrame(request, *NewReply(ServiceOf(request), outcome));
}

}  // namespace server
