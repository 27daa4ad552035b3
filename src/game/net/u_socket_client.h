#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "game/core/prelude.h"
#include "game/net/connection.h"

namespace game {

// Takes the received frames of one class, on the main thread.
class ServerMessageHandler {
 public:
  virtual ~ServerMessageHandler() = default;
  virtual void Handle(const Message& frame) = 0;
  virtual void Update() {}
};

class ExistHandlerException : public std::logic_error {
 public:
  explicit ExistHandlerException(MessageClass handler_no);
  const MessageClass HandlerNo;
};

// The unit in which pings are timed.
using PingTicks = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;

inline double InMilliseconds(PingTicks ticks) { return std::chrono::duration<double, std::milli>(ticks).count(); }

struct ConnectCommpletedArgs {
  bool Success;
};

struct DisconectArgs {
  int32_t Code;
};

struct PingCompletedArgs {
  double DelayMillisecond() const { return InMilliseconds(PingTicks(DelayTicks)); }
  int64_t DelayTicks;
};

// One connection to the game server, as the main thread sees it. Its callbacks and handlers run only inside `Update`.
class USocketClient : public Object {
 public:
  static constexpr std::chrono::milliseconds PingDurtion{3000};

  USocketClient(std::string ip, int32_t port);
  ~USocketClient() override;

  void RegisterHandler(MessageClass message_class, Shared<ServerMessageHandler> handler);
  void Connect();
  // `OnDisconnect` follows, if the connection was up.
  void Disconnect(int32_t code);
  // Ends the connection or the attempt for good. Nothing more is raised or handled.
  void Abandon();

  // Any thread.
  void SendMessage(const Message& frame) { connection_->Send(frame); }
  void Ping();
  // Once a frame.
  void Update();

  bool IsConnect() const { return connection_->IsConnected(); }
  // The last round trip.
  int64_t Delay() const { return delay_.count(); }
  PingTicks DelayTime() const { return delay_; }
  uint64_t ReceiveSize() const { return GetTraffic().bytes_received; }
  uint64_t SendSize() const { return connection_->BytesSent(); }
  Connection::Traffic GetTraffic() const { return connection_->GetTraffic(); }

  std::function<void(ConnectCommpletedArgs)> OnConnectCompleted;
  std::function<void(PingCompletedArgs)> OnPingCompleted;
  std::function<void(DisconectArgs)> OnDisconnect;

 protected:
  // The connection has been torn down.
  virtual void OnClose() {}

 private:
  void Raise(const Connection::Event& event);
  void RecordEcho(PingTicks delay);
  void DispatchAll(std::string_view frames);
  void Dispatch(const Message& frame);

  std::string ip_;
  int32_t port_;
  std::shared_ptr<Connection> connection_;
  std::map<MessageClass, Shared<ServerMessageHandler>> handlers_;
  bool abandoned_ = false;
  PingTicks last_ping_time_;
  PingTicks delay_{0};
  // The smoothed round trip in milliseconds; 0 until the first echo.
  double srtt_ = 0;
  int echoes_since_report_ = 0;
};

}  // namespace game
