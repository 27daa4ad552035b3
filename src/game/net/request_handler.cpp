/*
 * Accompanies one remote call from its creation to its reply or failure. The input mask goes up in
 * the constructor, before anything is sent, and comes down through ReleaseMask, which acts only
 * once. BeginSend can run repeatedly for the same call, while Complete and SendFailure both end in
 * the caller's handler.
 */
#include "game/net/request_handler.h"

#include "engine/scene/time.h"
#include "game/core/app/u_appliaction.h"
#include "game/net/net_log.h"
#include "game/net/wire/message_handle_types.h"
#include "game/net/wire/proto_tool.h"
#include "game/ui/uui_manager.h"
#include "game/ui/uui_tip_drawer.h"

namespace game {

RequestHandler::RequestHandler(Shared<IHandler> handler, int32_t seq_index, bool need_mask, bool immediately)
    : handler_(std::move(handler)), seq_index_(seq_index), masked_(need_mask), immediately_(immediately) {
  if (masked_) UUIManager::S().MaskEvent(0, SendType()->name());
}

double RequestHandler::SecondsSinceSend() const { return Time::Real() - start_time_; }

const Message& RequestHandler::BeginSend() {
  start_time_ = Time::Real();
  ++retry_times_;
  const ProtoMessage& request = handler_->RequestMessage();
  LogTraffic([&] {
    return fmt::format("S:{3} [{2}]<{0}>{1}", FullName(SendType()), MessageToLogText(request), retry_times_,
                       seq_index_);
  });
  // Built on the first send and kept, so a repeat carries the same sequence index and content.
  if (!frame_) frame_ = ProtoTool::Create(MessageClass::Request, seq_index_, ContentType::Protobuf, request);
  return *frame_;
}

void RequestHandler::Complete(ProtoMessage& response) {
  Guarded("a reply callback", [&] {
    const proto::ErrorCode* code = MutableErrorCode(response);
    handler_->DoHanlde(response);
    if (code && !IsOk(*code)) ReportError(*code);
  });
  ReleaseMask();
}

// Gives the caller a blank response of the expected type, but only if that type has an error code
// to look at. ShowError is off, so an error is logged as a warning and no tip appears.
void RequestHandler::SendFailure() {
  handler_->ShowError = false;
  const std::unique_ptr<ProtoMessage> response(handler_->ResponsePrototype().New());
  if (MutableErrorCode(*response)) Complete(*response);
  ReleaseMask();
}

void RequestHandler::ReleaseMask() {
  if (std::exchange(masked_, false)) UUIManager::S().UnMaskEvent(0);
}

void RequestHandler::ReportError(const proto::ErrorCode& code) const {
  const std::string line = "Code=" + NameOf(code.msg()) + " -->" + FullName(HandleType());
  if (!handler_->ShowError) return Debuger::LogWaring(line);
  Debuger::LogError(line);
  UUITipDrawer::S().ShowNotify(UAppliaction::S().GetErrorCode(code));
}

}  // namespace game
