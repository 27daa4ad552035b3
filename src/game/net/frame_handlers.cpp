/*
 * Decodes incoming frames and hands the messages to whoever deals with them. Replies all go to one
 * receiver, together with their sequence index. Pushes are routed by the message id in the frame's
 * Flag, through a table that the constructors of the task and notify handlers fill from the
 * registry. The shared push path looks up the route, decodes, logs and then calls the handler;
 * tasks first report their sequence index.
 */
#include "game/net/frame_handlers.h"

#include "game/net/net_log.h"
#include "game/net/wire/message_handle_types.h"

namespace game {

void ResponseMessageHandler::Handle(const Message& frame) {
  ++HandleResponse;
  Response response{.seq_index = frame.SeqIndex};
  if (const auto* prototype = MessageHandleTypes::GetTypeByIndex(frame.Flag))
    response.type = prototype->GetDescriptor();
  if (Guarded("a reply", [&] { response.body = ProtoTool::GetMessage(frame); })) {
    LogTraffic([&] {
      return fmt::format("R:{2} <{0}>{1}", response.type->name(), MessageToLogText(*response.body), frame.SeqIndex);
    });
  }
  // Passed on even without a type or a body, so that the receiver learns of a reply that could not
  // be read.
  handler_.DoHandle(std::move(response));
}

template <class Kind>
void PushMessageHandler::MakeHandlers() {
  for (const auto& [name, maker] : Registry<PushHandlerMaker<Kind>>::All()) {
    const int32_t id = MessageHandleTypes::GetIndex(maker.prototype->GetDescriptor());
    // Should two registered messages share an id, emplace keeps the first route and drops the
    // second.
    routes_.emplace(id, Route{FrameDecoder(*maker.prototype), maker.make()});
  }
}

void PushMessageHandler::Handle(const Message& frame) {
  ++HandleTask;
  // What the game cannot read, or has no use for, is passed over with a word in the log.
  const auto route = routes_.find(frame.Flag);
  if (route == routes_.end()) {
    const ProtoMessage* type = MessageHandleTypes::GetTypeByIndex(frame.Flag);
    return Debuger::LogError(type ? "No handle:" + FullName(type->GetDescriptor())
                                  : fmt::format("No handle: no message has the id {}", frame.Flag));
  }
  std::string why_not;
  const ProtoMessage* push = route->second.decoder.TryDecode(frame, why_not);
  if (!push) return Debuger::LogError(fmt::format("A push is passed over: {}", why_not));
  LogTraffic([&] { return Describe(frame, *push); });
  route->second.handler->DoHandle(*push);
}

TaskMessageHandler::TaskMessageHandler(ITaskSeqHandler& seq_handler) : seq_handler_(seq_handler) {
  MakeHandlers<ITaskHandler>();
}

void TaskMessageHandler::Handle(const Message& frame) {
  // Recorded before routing, so a task that has no handler or cannot be decoded still moves the
  // index on.
  seq_handler_.SetLastSeqIndex(frame.SeqIndex);
  PushMessageHandler::Handle(frame);
}

std::string TaskMessageHandler::Describe(const Message& frame, const ProtoMessage& push) const {
  return fmt::format("Task:[{}]<{}>[{}]{}", frame.SeqIndex, FullName(push.GetDescriptor()), frame.Size(),
                     MessageToLogText(push));
}

NotifyMessageHandler::NotifyMessageHandler() { MakeHandlers<INotifyHandler>(); }

std::string NotifyMessageHandler::Describe(const Message&, const ProtoMessage& push) const {
  return fmt::format("Notify:<{}>{}", FullName(push.GetDescriptor()), MessageToLogText(push));
}

}  // namespace game
