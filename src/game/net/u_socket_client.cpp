/*
 * Drives one server connection from the main thread. Update does the work in a fixed order: it
 * checks time-outs, raises the connection's events, updates the handlers, pings when it is time,
 * and last cuts the received bytes into frames and gives each to the handler registered for its
 * class. Echoed pings feed a smoothed delay, which is reported to the server on every third echo.
 */
#include "game/net/u_socket_client.h"

#include "engine/scene/time.h"
#include "game/core/log/debuger.h"
#include "game/net/call.h"

namespace game {
namespace {

constexpr int kEchoesPerReport = 3;
constexpr double kWeightOfEarlierEchoes = 0.8;
constexpr double kWeightOfNewEcho = 0.2;

}  // namespace

ExistHandlerException::ExistHandlerException(MessageClass handler_no)
    : std::logic_error(fmt::format("{0} is existed", NameOf(handler_no))), HandlerNo(handler_no) {}

// connection_ is declared before last_ping_time_, so it already exists when its clock is read
// here.
USocketClient::USocketClient(std::string ip, int32_t port)
    : ip_(std::move(ip)),
      port_(port),
      connection_(std::make_shared<Connection>(Time::GetClock())),
      last_ping_time_(connection_->Ticks()) {}

USocketClient::~USocketClient() { connection_->Abandon(); }

void USocketClient::RegisterHandler(MessageClass message_class, Shared<ServerMessageHandler> handler) {
  // emplace leaves an existing entry alone, so the first handler stays registered when this
  // throws.
  if (!handlers_.emplace(message_class, std::move(handler)).second) throw ExistHandlerException(message_class);
}

void USocketClient::Connect() { connection_->Open(ip_, port_); }

void USocketClient::Disconnect(int32_t code) { connection_->TearDown(code); }

void USocketClient::Abandon() {
  abandoned_ = true;
  connection_->Abandon();
}

void USocketClient::Ping() { SendMessage(MakePing(connection_->Ticks())); }

void USocketClient::Update() {
  connection_->CheckTimeOuts();
  for (const Connection::Event& event : connection_->TakeEvents()) {
    // Tested for each event, because a callback may call Abandon while later events of the same
    // batch still wait.
    if (!abandoned_) Guarded("a socket callback", [&] { Raise(event); });
  }
  for (const auto& [message_class, handler] : handlers_) handler->Update();
  if (const PingTicks now(connection_->Ticks()); last_ping_time_ + PingDurtion < now) {
    // Set to now rather than moved on by 3000 ms, so that one long frame leads to one ping and not
    // to a burst.
    last_ping_time_ = now;
    Ping();
  }
  for (const std::string& frames : connection_->TakeFrames()) DispatchAll(frames);
}

void USocketClient::Raise(const Connection::Event& event) {
  if (!event.problem.empty()) Debuger::LogWaring(event.problem);
  switch (event.kind) {
    case Connection::Event::kConnected:
    case Connection::Event::kConnectFailed:
      if (OnConnectCompleted) OnConnectCompleted({event.kind == Connection::Event::kConnected});
      break;
    case Connection::Event::kPingEchoed:
      RecordEcho(PingTicks(event.value));
      break;
    case Connection::Event::kDisconnected:
      connection_->Release();
      OnClose();
      if (OnDisconnect) OnDisconnect({static_cast<int32_t>(event.value)});
      break;
  }
}

void USocketClient::RecordEcho(PingTicks delay) {
  delay_ = delay;
  const double sample = InMilliseconds(delay);
  // The first echo is taken as it is. After that, an echo of 200 ms on a smoothed 100 gives 0.8 *
  // 100 + 0.2 * 200 = 120.
  srtt_ = srtt_ == 0 ? sample : kWeightOfEarlierEchoes * srtt_ + kWeightOfNewEcho * sample;
  if (++echoes_since_report_ == kEchoesPerReport) {
    echoes_since_report_ = 0;
    proto::C2S_PingReport report;
    report.set_ping(ToInt(srtt_));
    Call(report);
  }
  if (OnPingCompleted) OnPingCompleted({delay.count()});
}

void USocketClient::DispatchAll(std::string_view frames) {
  // The stream lives for this one string, so the string has to hold whole frames: the bytes of an
  // unfinished one at its end would be lost.
  MessageStream stream;
  stream.Write(frames);
  for (Message frame; !abandoned_ && stream.Read(frame);) Guarded("a received frame", [&] { Dispatch(frame); });
}

void USocketClient::Dispatch(const Message& frame) {
  const auto handler = handlers_.find(frame.Class);
  if (handler == handlers_.end()) return Debuger::LogWaring("NO Handle Type:" + NameOf(frame.Class));
  handler->second->Handle(frame);
}

}  // namespace game
