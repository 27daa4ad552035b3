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
  handler_.DoHandle(std::move(response));
}

template <class Kind>
void PushMessageHandler::MakeHandlers() {
  for (const auto& [name, maker] : Registry<PushHandlerMaker<Kind>>::All()) {
    const int32_t id = MessageHandleTypes::GetIndex(maker.prototype->GetDescriptor());
    routes_.emplace(id, Route{FrameDecoder(*maker.prototype), maker.make()});
  }
}

void PushMessageHandler::Handle(const Message& frame) {
  ++HandleTask;
  const auto route = routes_.find(frame.Flag);
  if (route == routes_.end()) {
    return Debuger::LogError("No handle:" + FullName(ProtoTool::GetMessage(frame)->GetDescriptor()));
  }
  const ProtoMessage& push = route->second.decoder.Decode(frame);
  LogTraffic([&] { return Describe(frame, push); });
  route->second.handler->DoHandle(push);
}

TaskMessageHandler::TaskMessageHandler(ITaskSeqHandler& seq_handler) : seq_handler_(seq_handler) {
  MakeHandlers<ITaskHandler>();
}

void TaskMessageHandler::Handle(const Message& frame) {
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
