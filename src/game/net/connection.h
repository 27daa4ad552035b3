#pragma once

#include <atomic>
#include <condition_variable>
#include <limits>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/clock.h"
#include "game/net/message_queue.h"
#include "game/net/wire/frame.h"

namespace game {

// The side of a socket client that lives on other threads: one connects, one receives and one sends. They tell the
// owner what happened through two queues, and touch nothing of the game.
class Connection : public std::enable_shared_from_this<Connection> {
 public:
  // For connecting, reading and writing, on the engine's clock.
  static constexpr double kTimeOut = 12;

  struct Event {
    enum Kind { kConnected, kConnectFailed, kPingEchoed, kDisconnected } kind;
    // The round trip in ticks, or the close code.
    int64_t value = 0;
    std::string problem;
  };

  // Enough to tell, together with the server's counts, whether anything is on its way.
  struct Traffic {
    bool connecting = false;
    bool connected = false;
    int remote_port = 0;
    int local_port = 0;
    // Counted when a frame is queued, after it has been written, and after it has become available.
    uint64_t bytes_queued = 0;
    uint64_t bytes_sent = 0;
    uint64_t bytes_received = 0;
    friend bool operator==(const Traffic&, const Traffic&) = default;
  };

  explicit Connection(std::shared_ptr<const engine::Clock> clock);

  // Does nothing while a connection is up or being made. An attempt that has not connected within `kTimeOut` fails.
  void Open(std::string host, int port);
  // Any thread. Frames wait for the connection.
  void Send(const Message& frame);
  // Any thread. Of those who call this for one connection, only the first causes an event.
  void TearDown(int32_t code, std::string problem = {});
  // Gives back the threads and the socket of a connection that was torn down.
  void Release();
  // Ends the connection, or the attempt, for good. Must be called before the owner lets go.
  void Abandon();
  // Main thread, once a frame.
  void CheckTimeOuts();

  const std::vector<Event>& TakeEvents() { return events_.GetMessage(); }
  // Each string holds whole frames: all that one read completed, so that a frame costs no lock and no allocation.
  const std::vector<std::string>& TakeFrames() { return receive_queue_.GetMessage(); }

  bool IsConnected() const { return connected_; }
  Traffic GetTraffic() const;
  uint64_t BytesSent() const { return bytes_sent_; }
  // Local time, in units of 100 ns since 0001-01-01.
  int64_t Ticks() const;

 private:
  void Connect(const std::string& host, int port, uint64_t attempt, int waker);
  void GiveUpConnecting();
  // Lets the thread of the attempt under way stop waiting for its peer.
  void WakeConnecting();
  void Receive();
  void CutFrames(MessageStream& stream);
  void TimeEcho(const Message& ping);
  void SendQueued();
  bool WaitForFramesToSend();
  bool WriteAll(std::string_view bytes);

  const std::shared_ptr<const engine::Clock> clock_;
  const int64_t ticks_at_clock_start_;
  MessageQueue<Event> events_;
  MessageQueue<std::string> receive_queue_;
  MessageQueue<std::string> send_queue_;
  std::atomic<bool> connected_ = false;
  std::atomic<uint64_t> bytes_received_ = 0;
  std::atomic<uint64_t> bytes_sent_ = 0;
  std::atomic<double> read_deadline_ = 0;
  std::atomic<double> write_deadline_ = 0;
  std::atomic<double> connect_deadline_ = std::numeric_limits<double>::infinity();

  // Guards all below, and the changes of `connected_`.
  mutable std::mutex mutex_;
  std::condition_variable wake_sender_;
  bool has_frames_to_send_ = false;
  bool connecting_ = false;
  bool abandoned_ = false;
  // Counts the attempts, so that one that was given up cannot report.
  uint64_t attempt_ = 0;
  // The attempt under way waits on this too; -1 when there is none.
  int connect_waker_ = -1;
  uint64_t bytes_queued_ = 0;
  int remote_port_ = 0;
  int local_port_ = 0;
  int socket_ = -1;
  std::thread receive_thread_;
  std::thread send_thread_;
};

}  // namespace game
