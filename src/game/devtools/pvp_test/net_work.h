#pragma once

#include <deque>
#include <functional>
#include <string>

#include "engine/scene/coroutine.h"
#include "game/core/singleton.h"
#include "game/net/frame_handlers.h"
#include "game/net/rpc_handler.h"

namespace game::test_pvp {

// The fight test's own client of a game server: one request in flight, one queue, no resends, a fixed time-out, and a
// reconnect after every unexpected loss. It asks the answer of each request to be of the type that answers it.
class NetWork : public XSingleton<NetWork>, public IRpcManager, private IProtoMessageHandler, private ITaskSeqHandler {
 public:
  static constexpr double TIME_OUT = 10;
  // The result that every answer carries.
  static constexpr const char* _P_CODE = "code";

  // One request, from its queueing until its answer.
  struct RequestHandler {
    Shared<IHandler> handler;
    bool NeedMask = false;
    int retryTimes = 0;
    double startTime = 0;

    double CostTime() const;
    bool IsTimeOut() const { return CostTime() > TIME_OUT; }
  };

  void SetServer(std::string host, int32_t port);
  // A new connection; what was queued or in flight on the old one fails.
  void Connect();
  void Disconnect();
  void AutoReConnect();
  void Ping();
  PingTicks PingDelay() const;
  bool SendAction(const ProtoMessage& message);
  void TryToSend(Shared<IHandler> handler, bool need_mask, bool immediately) override;
  std::string ToString() const;

  void OnUpdate() override;
  void OnDestroyed() override;

  bool HaveAdmission = false;
  std::string ip;
  int32_t port = 0;
  std::function<void(bool)> OnConnected;
  std::function<void()> ReConnected;

  bool IsConnected() const { return is_connected_; }
  size_t QueuedCount() const { return request_queue_.size(); }
  bool HasRequestInFlight() const { return bool(current_); }
  float LastCostTime() const { return last_cost_time_; }
  const std::string& LastMessage() const { return message_; }

 private:
  void DoHandle(Response response) override;
  void SetLastSeqIndex(int32_t) override {}

  static void SendFailure(IHandler& handler);
  static void HandleAnswer(IHandler& handler, ProtoMessage& message);
  void BeginSend(RequestHandler request);
  void FailPending();
  void OnDisconnected(int32_t code);
  Coroutine ReconnectRoutine();
  void OnReconnectResult(bool success);

  Owned<USocketClient> client_;
  std::deque<RequestHandler> request_queue_;
  std::optional<RequestHandler> current_;
  float last_cost_time_ = 0;
  std::string message_;
  Shared<ResponseMessageHandler> response_handler_;
  Shared<TaskMessageHandler> task_handler_;
  Shared<NotifyMessageHandler> notify_handler_;
  bool is_connected_ = false;
  int retry_count_ = 0;
  CoroutineHandle reconnect_;
};

}  // namespace game::test_pvp
