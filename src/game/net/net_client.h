#pragma once

#include <functional>
#include <string>

#include "engine/scene/coroutine.h"
#include "game/core/singleton.h"
#include "game/net/request_queue.h"

namespace game {

// The process-wide client of the game server: it owns the connection, sends the remote calls one at a time, and
// connects again when the connection is lost.
class NetClient : public XSingleton<NetClient>, public IRpcManager, private ITaskSeqHandler {
 public:
  void SetServer(std::string host, int32_t port);
  // Replaces the connection, and takes over from a reconnect that is under way.
  void Connect();
  // Like any other loss of the connection this is followed by a reconnect, but not by `ReConnected`.
  void Disconnect();

  void TryToSend(Shared<IHandler> handler, bool need_mask, bool immediately) override;
  // At once and outside the queue, with no answer. False while not connected.
  bool SendAction(const ProtoMessage& message);
  void Ping();
  // For a press on the screen that input is blocked on: while a lost connection waits to be made again, the player is
  // there to see it, so the next attempt comes now, though never sooner than the first wait after the loss.
  void ReconnectSoon();

  bool IsConnected() const { return is_connected_; }
  bool HasPendingRequests() const { return !requests_.IsEmpty(); }
  PingTicks PingDelay() const { return client_ ? client_->DelayTime() : PingTicks::zero(); }
  int32_t LastTaskSeqIndex() const { return last_task_seq_index_; }
  // For developers: logs the index of the last task that came, so that a missed one can be told.
  void TestSendSeq() const;
  // None before the first `Connect`.
  Ref<USocketClient> Client() const { return client_.get(); }
  // Kept up only in debug mode.
  const std::string& DebugString() const { return debug_string_; }
  std::string ToString() const;

  // Set by the application after a login, and cleared with the connection. It holds no request back.
  bool HaveAdmission = false;
  // With the result of each `Connect`.
  std::function<void(bool success)> OnConnected;
  // After a lost connection has been made again.
  std::function<void()> ReConnected;
  // In every frame while connected.
  Signal<> OnVariableChange;

  void OnCreated() override;
  void OnUpdate() override;
  void OnDestroyed() override;

 private:
  void SetLastSeqIndex(int32_t index) override { last_task_seq_index_ = index; }
  void OpenConnection();
  void HandleConnectResult(bool success);
  void HandleDisconnect(int32_t code);
  Coroutine Reconnect();
  bool EndReconnect();
  std::string StatusText() const;

  std::string ip_;
  int32_t port_ = 0;
  Owned<USocketClient> client_;
  Shared<ResponseMessageHandler> response_handler_;
  Shared<TaskMessageHandler> task_handler_;
  RequestQueue requests_;
  bool is_connected_ = false;
  int32_t last_task_seq_index_ = -1;
  CoroutineHandle reconnect_;
  // From the loss of a connection or a failed attempt until the next attempt has ended. Input is masked meanwhile.
  bool was_evicted_ = false;
  bool is_reconnecting_ = false;
  int retry_count_ = 0;
  float reconnect_began_ = 0;
  float reconnect_due_ = 0;
  std::string debug_string_;
};

}  // namespace game
