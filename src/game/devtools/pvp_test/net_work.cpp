/*
 * Sends the fight test's requests over one socket, one at a time, and reconnects when the
 * connection drops. TryToSend queues a request or fails it at once; OnUpdate starts the next one
 * when none is in flight, and DoHandle matches the answer to it by response type. Failures take
 * the same way as answers: an unfilled response goes through HandleAnswer, so the caller's handler
 * hears of both. Connect fails whatever is still pending before it replaces the client.
 */
#include "game/devtools/pvp_test/net_work.h"

#include "engine/scene/component_type.h"
#include "engine/scene/time.h"
#include "game/core/log/debuger.h"
#include "game/core/text/text_utility.h"
#include "game/net/wire/message_handle_types.h"
#include "game/net/wire/message_json.h"
#include "game/ui/uui_tip_drawer.h"

namespace game::test_pvp {
namespace {

constexpr float kRetrySeconds = 1;

void LogRequest(std::string_view format, const ProtoMessage& request, int retry_times = 0) {
  // Tested first, so that no message is turned into text when the log is off.
  if (!Debuger::NeedLog(LogerType::Log)) return;
  // Tokens and session keys are masked: a log is read by more people than the account's owner.
  Debuger::Log(TextUtility::Format(format, FullName(request.GetDescriptor()), MessageToLogText(request), retry_times),
               "NET");
}

}  // namespace

REGISTER_COMPONENT(NetWork);

double NetWork::RequestHandler::CostTime() const { return Time::Real() - startTime; }

void NetWork::SetServer(std::string host, int32_t server_port) {
  ip = std::move(host);
  port = server_port;
}

std::string NetWork::ToString() const { return fmt::format("{0}:{1}", ip, port); }

void NetWork::TryToSend(Shared<IHandler> handler, bool need_mask, bool /*immediately*/) {
  const ProtoMessage& request = handler->RequestMessage();
  LogRequest("TrySend:<{0}> {1}", request);
  message_ = request.GetDescriptor()->name();
  // Without a connection, or without an admission that the request needs, nothing is queued: the
  // handler is told of the failure before this call returns.
  if (client_ && client_->IsConnect() && (!handler->NeedAdmission || HaveAdmission)) {
    request_queue_.push_back({.handler = std::move(handler), .NeedMask = need_mask});
  } else {
    SendFailure(*handler);
  }
}

void NetWork::SendFailure(IHandler& handler) {
  // Must come before HandleAnswer, which reads the flag to decide on a tip; a local failure is
  // thus logged but not shown to the player.
  handler.ShowError = false;
  std::unique_ptr<ProtoMessage> response(handler.ResponsePrototype().New());
  if (!response->GetDescriptor()->FindFieldByName(_P_CODE)) return;  // it could never be told of the failure
  HandleAnswer(handler, *response);
}

// What the handle's callbacks raise is logged, and the client goes on.
void NetWork::HandleAnswer(IHandler& handler, ProtoMessage& message) {
  Guarded("a fight test reply", [&] {
    // The handler sees the answer before its code is examined here, and gets it for error codes as
    // well.
    handler.DoHanlde(message);
    if (!message.GetDescriptor()->FindFieldByName(_P_CODE)) return;
    const proto::ErrorCode& code = *MutableErrorCode(message, _P_CODE);
    if (code.msg() == proto::OK) return;
    const std::string name = NameOf(code.msg());
    if (Debuger::NeedLog(LogerType::Error)) {
      Debuger::LogError(fmt::format("Code={} -->{}", name, FullName(message.GetDescriptor())));
    }
    if (handler.ShowError) UUITipDrawer::S().ShowNotify(name);
  });
}

void NetWork::DoHandle(Response response) {
  const std::string type_name = response.type ? FullName(response.type) : "an unknown type";
  if (response.body) LogRequest("R:<{0}>{1}", *response.body);
  if (!current_) return Debuger::LogError("Current Request is empty,so no handler for:" + type_name);
  // Without sequence numbers, an answer that comes after its request timed out could reach the next one.
  if (!response.body || response.type != current_->handler->ResponsePrototype().GetDescriptor()) {
    return Debuger::LogWaring("An answer that no request in flight waits for is dropped:" + type_name);
  }
  message_ = response.type->name();
  last_cost_time_ = static_cast<float>(current_->CostTime());
  // The slot is emptied before the handler runs. If the handler calls Connect, FailPending then
  // finds no request in flight and cannot answer the same handler twice.
  const Shared<IHandler> handler = std::exchange(current_, std::nullopt)->handler;
  HandleAnswer(*handler, *response.body);
}

void NetWork::BeginSend(RequestHandler request) {
  current_ = std::move(request);
  ++current_->retryTimes;
  // The cost is measured from the actual send, so time spent in the queue is not part of it.
  current_->startTime = Time::Real();
  last_cost_time_ = 0;
  const ProtoMessage& message = current_->handler->RequestMessage();
  LogRequest("S:[{2}]<{0}>{1}", message, current_->retryTimes);
  client_->SendMessage(ProtoTool::Create(MessageClass::Request, Message::kNoSeqIndex, ContentType::Protobuf, message));
}

void NetWork::OnUpdate() {
  is_connected_ = false;
  if (!client_) return;
  is_connected_ = client_->IsConnect();
  client_->Update();
  // Tested again, because the client or its connection may have changed during Update. A request
  // in flight is not timed out while disconnected; the next Connect fails it instead.
  if (!client_ || !client_->IsConnect()) return;
  if (current_ && current_->IsTimeOut()) {
    const Shared<IHandler> handler = std::exchange(current_, std::nullopt)->handler;
    SendFailure(*handler);
  }
  // After a timeout the next request can go out in the same frame, but a frame starts no more than
  // one.
  if (!current_ && !request_queue_.empty()) {
    RequestHandler next = std::move(request_queue_.front());
    request_queue_.pop_front();
    BeginSend(std::move(next));
  }
}

void NetWork::OnDestroyed() {
  if (client_) client_->Abandon();
}

bool NetWork::SendAction(const ProtoMessage& message) {
  // Uses the state noted by the last OnUpdate. Actions bypass the request queue and occupy no
  // slot, so they can go out while a request is waiting for its answer.
  if (!is_connected_) return false;
  client_->SendMessage(ProtoTool::Create(MessageClass::Action, Message::kNoSeqIndex, ContentType::Protobuf, message));
  return true;
}

void NetWork::Ping() {
  if (client_) client_->Ping();
}

PingTicks NetWork::PingDelay() const { return client_ ? client_->DelayTime() : PingTicks::zero(); }

void NetWork::Disconnect() {
  if (client_ && client_->IsConnect()) client_->Disconnect(proto::CR_ERROR);
}

// Nothing that was asked of the old connection will be answered on the new one.
void NetWork::FailPending() {
  // Everything is moved out and the queue cleared before the first handler is told, so that a
  // handler which sends again does not change the list being walked. The request in flight comes
  // first, then the queued ones in order.
  std::vector<Shared<IHandler>> failed;
  if (current_) failed.push_back(std::exchange(current_, std::nullopt)->handler);
  for (RequestHandler& queued : request_queue_) failed.push_back(std::move(queued.handler));
  request_queue_.clear();
  for (const Shared<IHandler>& handler : failed) SendFailure(*handler);
}

void NetWork::Connect() {
  // Cleared before FailPending, so that a request needing admission which a handler sends in reply
  // to its failure fails too, instead of joining the queue.
  HaveAdmission = false;
  FailPending();
  if (client_) client_->Abandon();  // closed, so that the server is not left holding it
  client_ = MakeOwned<USocketClient>(ip, port);
  response_handler_ = MakeShared<ResponseMessageHandler>(static_cast<IProtoMessageHandler&>(*this));
  task_handler_ = MakeShared<TaskMessageHandler>(static_cast<ITaskSeqHandler&>(*this));
  notify_handler_ = MakeShared<NotifyMessageHandler>();
  client_->RegisterHandler(MessageClass::Response, response_handler_);
  client_->RegisterHandler(MessageClass::Task, task_handler_);
  client_->RegisterHandler(MessageClass::Notify, notify_handler_);
  // The handlers and callbacks are all in place before Connect is called on the client, so that
  // none of its events is missed.
  client_->OnDisconnect = [this](DisconectArgs args) { OnDisconnected(args.Code); };
  client_->OnConnectCompleted = [this](ConnectCommpletedArgs args) {
    // Calls a copy, because the callback may lead to OnConnected being replaced while it is still
    // running.
    if (const auto on_connected = OnConnected) on_connected(args.Success);
  };
  client_->Connect();
}

void NetWork::OnDisconnected(int32_t code) {
  // Happens for every close code, even the one that leads to no reconnect.
  HaveAdmission = false;
  if (code == proto::CR_REPLICATION_LOGIN) return;  // another login took this one's place
  Debuger::LogError("Disconnect:" + NameOf(static_cast<proto::CloseReason>(code)));
  AutoReConnect();
}

void NetWork::AutoReConnect() { reconnect_ = StartCoroutine(*this, ReconnectRoutine()); }

Coroutine NetWork::ReconnectRoutine() {
  // The first attempt starts without delay; after a failure each further one waits a second. The
  // number of attempts has no limit.
  if (retry_count_ > 0) co_await Seconds(kRetrySeconds);
  OnConnected = nullptr;
  Connect();
  // Takes the place of any callback the owner had set for the first connection; the owner hears of
  // a restored connection through ReConnected.
  OnConnected = [this](bool success) { OnReconnectResult(success); };
}

void NetWork::OnReconnectResult(bool success) {
  if (!success) {
    ++retry_count_;
    AutoReConnect();
    return;
  }
  // Back to 0, so that the next loss of connection is again answered without delay.
  retry_count_ = 0;
  if (const auto reconnected = ReConnected) reconnected();
}

}  // namespace game::test_pvp
