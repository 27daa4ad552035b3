/*
 * Carries frames over one TCP socket at a time without blocking the owner. Open hands the attempt
 * to a detached thread, where Connect publishes the socket under the mutex and starts a receiving
 * and a sending thread. Received bytes are cut into frames and queued for the owner, while Send
 * queues bytes for the sender to write. An established connection ends in TearDown, which only
 * shuts the socket down; Release must follow to join both threads and close the descriptor.
 * Deadlines are merely stored, and CheckTimeOuts has to be called regularly to enforce them.
 */
#include "game/net/connection.h"

#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <system_error>

namespace game {
namespace {

constexpr size_t kReadSize = 16 << 10;
constexpr double kNever = std::numeric_limits<double>::infinity();
constexpr int64_t kTicksPerSecond = 10'000'000;
constexpr int64_t kTicksAt1970 = 621'355'968'000'000'000;

int64_t TicksOf(double seconds) { return std::llround(seconds * kTicksPerSecond); }

// Reads the wall clock once and takes off what the engine clock already shows, so that Ticks()
// only has to add the engine clock's later reading. One second after 1970 with an offset of 3600,
// the local time is 10,000,000 + 36,000,000,000 ticks.
int64_t TicksAtStartOf(const engine::Clock& clock) {
  const int64_t local_time =
      clock.WallMilliseconds() * (kTicksPerSecond / 1000) + clock.UtcOffset().count() * kTicksPerSecond;
  return kTicksAt1970 + local_time - TicksOf(clock.Seconds());
}

[[noreturn]] void ThrowSystemError(int error, const char* doing) {
  throw std::system_error(error, std::generic_category(), doing);
}

// Closes the socket unless it is handed on.
class SocketHolder {
 public:
  explicit SocketHolder(int socket) : socket_(socket) {
    if (socket_ < 0) ThrowSystemError(errno, "cannot make a socket");
  }
  SocketHolder(const SocketHolder&) = delete;
  SocketHolder& operator=(const SocketHolder&) = delete;
  ~SocketHolder() {
    if (socket_ >= 0) close(socket_);
  }
  int Get() const { return socket_; }
  int Release() { return std::exchange(socket_, -1); }

 private:
  int socket_;
};

// Waits until the connect under way has ended, or the waker has been written to.
void AwaitConnect(int socket, int waker) {
  std::array<pollfd, 2> waited{{{.fd = socket, .events = POLLOUT}, {.fd = waker, .events = POLLIN}}};
  while (poll(waited.data(), waited.size(), -1) < 0) {
    if (errno != EINTR) ThrowSystemError(errno, "cannot wait for the connection");
  }
  if (waited[1].revents != 0) throw std::runtime_error("connecting was given up");
  int error = 0;
  socklen_t size = sizeof error;
  // POLLOUT reports that the connect has ended, not that it succeeded; the result has to be
  // fetched from SO_ERROR.
  if (getsockopt(socket, SOL_SOCKET, SO_ERROR, &error, &size) != 0) error = errno;
  if (error != 0) ThrowSystemError(error, "cannot connect");
}

// A blocking socket, connected. `waker` ends the wait for a peer that does not answer.
int ConnectedSocket(const std::string& host, int port, int waker) {
  if (port <= 0 || port > UINT16_MAX) throw std::runtime_error(fmt::format("{} is not a port", port));
  const addrinfo wanted{.ai_socktype = SOCK_STREAM};
  addrinfo* first = nullptr;
  if (const int error = getaddrinfo(host.c_str(), std::to_string(port).c_str(), &wanted, &first)) {
    throw std::runtime_error(fmt::format("cannot resolve {}: {}", host, gai_strerror(error)));
  }
  const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> address(first, freeaddrinfo);

  SocketHolder socket(::socket(address->ai_family, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
  const int on = 1;
  setsockopt(socket.Get(), IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
  if (connect(socket.Get(), address->ai_addr, address->ai_addrlen) != 0) {
    if (errno != EINPROGRESS) ThrowSystemError(errno, "cannot connect");
    AwaitConnect(socket.Get(), waker);
  }
  // Receive and WriteAll count on blocking calls: on a non-blocking socket an idle moment would
  // come back as EAGAIN, which they treat as a failure.
  if (fcntl(socket.Get(), F_SETFL, fcntl(socket.Get(), F_GETFL) & ~O_NONBLOCK) != 0) {
    ThrowSystemError(errno, "cannot make the socket blocking");
  }
  return socket.Release();
}

int LocalPortOf(int socket) {
  sockaddr_in6 address{};  // large enough for either family, and both keep the port in the same place
  socklen_t size = sizeof address;
  getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size);
  return ntohs(address.sin6_port);
}

}  // namespace

Connection::Connection(std::shared_ptr<const engine::Clock> clock)
    : clock_(std::move(clock)), ticks_at_clock_start_(TicksAtStartOf(*clock_)) {}

void Connection::Open(std::string host, int port) {
  uint64_t attempt = 0;
  int waker = -1;
  {
    const std::lock_guard lock(mutex_);
    if (connecting_ || connected_ || abandoned_) return;
    waker = eventfd(0, EFD_CLOEXEC);
    if (waker < 0) {
      return events_.AddMessage({.kind = Event::kConnectFailed, .problem = std::system_category().message(errno)});
    }
    connecting_ = true;
    remote_port_ = port;
    attempt = ++attempt_;
    connect_waker_ = waker;
    connect_deadline_ = clock_->Seconds() + kTimeOut;
  }
  // Joins the threads of an earlier connection before Connect assigns new ones, as assigning to a
  // joinable std::thread terminates the process. It takes the mutex itself, hence the call after
  // the block.
  Release();
  // Resolving a name cannot be interrupted, so nobody ever waits for this thread.
  std::thread([self = shared_from_this(), host = std::move(host), port, attempt, waker] {
    self->Connect(host, port, attempt, waker);
  }).detach();
}

void Connection::Send(const Message& frame) {
  // Queued before the flag is set: the other way round, the sender could clear the flag, find the
  // queue empty and leave this frame lying until the next Send.
  send_queue_.AddMessage(frame.ToBytes());
  const std::lock_guard lock(mutex_);
  bytes_queued_ += Message::HEAD_LENGTH + frame.Content.size();
  has_frames_to_send_ = true;
  wake_sender_.notify_one();
}

void Connection::TearDown(int32_t code, std::string problem) {
  const std::lock_guard lock(mutex_);
  if (!connected_.exchange(false)) return;
  events_.AddMessage({Event::kDisconnected, code, std::move(problem)});
  shutdown(socket_, SHUT_RDWR);  // ends a read or a write that is under way
  wake_sender_.notify_one();
}

void Connection::Release() {
  std::unique_lock lock(mutex_);
  if (connected_ || socket_ < 0) return;
  // Both threads may need the mutex on their way out, so joining them with it held would deadlock.
  // Neither of them may call this, as a thread cannot join itself.
  lock.unlock();
  receive_thread_.join();
  send_thread_.join();
  lock.lock();
  close(std::exchange(socket_, -1));
}

void Connection::Abandon() {
  {
    const std::lock_guard lock(mutex_);
    // Connect checks this under the same mutex, so it either sees the flag and closes its socket,
    // or has already published a connection that TearDown below ends.
    abandoned_ = true;
    WakeConnecting();
  }
  TearDown(0);
  Release();
}

void Connection::CheckTimeOuts() {
  const double now = clock_->Seconds();
  if (now > connect_deadline_) GiveUpConnecting();
  if (!connected_) return;
  // Each successful read moves this deadline 12 seconds ahead: after one at 100 the peer has until
  // 112, and longer silence ends even an idle connection.
  if (now > read_deadline_) TearDown(0, "Receiving timed out");
  if (now > write_deadline_) TearDown(0, "Sending timed out");
}

Connection::Traffic Connection::GetTraffic() const {
  const std::lock_guard lock(mutex_);
  return {connecting_, connected_, remote_port_, local_port_, bytes_queued_, bytes_sent_, bytes_received_};
}

int64_t Connection::Ticks() const { return ticks_at_clock_start_ + TicksOf(clock_->Seconds()); }

void Connection::Connect(const std::string& host, int port, uint64_t attempt, int waker) {
  int socket = -1;
  std::string problem;
  try {
    socket = ConnectedSocket(host, port, waker);
  } catch (const std::exception& error) {
    problem = error.what();
  }

  const std::lock_guard lock(mutex_);
  // Another attempt may have stored its own waker by now. Closing under the mutex keeps
  // WakeConnecting from writing to a descriptor that is already closed.
  if (connect_waker_ == waker) connect_waker_ = -1;
  close(waker);
  if (attempt != attempt_ || abandoned_) {
    if (socket >= 0) close(socket);
    return;  // the owner has heard of its end already, or hears nothing more
  }
  connecting_ = false;
  connect_deadline_ = kNever;
  if (socket < 0) return events_.AddMessage({.kind = Event::kConnectFailed, .problem = std::move(problem)});
  socket_ = socket;
  local_port_ = LocalPortOf(socket);
  read_deadline_ = clock_->Seconds() + kTimeOut;
  write_deadline_ = kNever;
  // Set before the threads start, because both leave their loops when it is false, and after the
  // deadlines, because CheckTimeOuts reads those without the mutex once it is true.
  connected_ = true;
  events_.AddMessage({Event::kConnected});
  receive_thread_ = std::thread([this] { Receive(); });
  send_thread_ = std::thread([this] { SendQueued(); });
}

// A peer that drops every packet would keep the attempt waiting for minutes.
void Connection::GiveUpConnecting() {
  const std::lock_guard lock(mutex_);
  if (!connecting_ || !(clock_->Seconds() > connect_deadline_)) return;
  connecting_ = false;
  connect_deadline_ = kNever;
  // With attempt 3 given up, this becomes 4, and Connect, still holding 3, closes its socket and
  // reports nothing, however long name resolution holds it up.
  ++attempt_;
  WakeConnecting();
  events_.AddMessage({.kind = Event::kConnectFailed, .problem = "Connecting timed out"});
}

void Connection::WakeConnecting() {
  if (connect_waker_ < 0) return;
  eventfd_write(std::exchange(connect_waker_, -1), 1);
}

void Connection::Receive() try {
  MessageStream stream;
  std::array<char, kReadSize> buffer;
  while (connected_) {
    const ssize_t size = recv(socket_, buffer.data(), buffer.size(), 0);
    if (size < 0 && errno == EINTR) continue;
    if (size < 0) ThrowSystemError(errno, "cannot receive");
    if (size == 0) throw std::runtime_error("Received no data");
    read_deadline_ = clock_->Seconds() + kTimeOut;
    stream.Write({buffer.data(), static_cast<size_t>(size)});
    CutFrames(stream);
    bytes_received_ += size;
  }
} catch (const std::exception& error) {
  TearDown(0, error.what());
}

// Frames ahead of a Close or a malformed frame still reach the owner: they are queued before
// TearDown adds its event. Whatever follows a Close is left unread.
void Connection::CutFrames(MessageStream& stream) {
  std::string for_owner;
  std::optional<Event> ending;
  try {
    for (Message frame; !ending && stream.Read(frame);) {
      if (frame.Class == MessageClass::Close) {
        ending = {Event::kDisconnected, frame.Flag};
      } else if (frame.Class == MessageClass::Ping) {
        TimeEcho(frame);
      } else {
        for_owner += stream.BytesOfLastFrame();
      }
    }
  } catch (const ProtocolError& error) {
    ending = {Event::kDisconnected, 0, error.what()};
  }
  if (!for_owner.empty()) receive_queue_.AddMessage(std::move(for_owner));
  if (ending) TearDown(static_cast<int32_t>(ending->value), ending->problem);
}

void Connection::TimeEcho(const Message& ping) {
  const std::optional<int64_t> sent = TicksOfPing(ping);
  const int64_t now = Ticks();
  // An echo without a usable time, or one from the future, is dropped. Sent at 1,000,000 and back
  // at 1,500,000 makes 500,000 ticks, or 50 ms.
  if (sent && *sent >= 0 && *sent <= now) events_.AddMessage({Event::kPingEchoed, now - *sent});
}

void Connection::SendQueued() {
  while (WaitForFramesToSend()) {
    for (const std::string& bytes : send_queue_.GetMessage()) {
      // The receiver tears the connection down, after it has read a Close frame that may have come first.
      if (!WriteAll(bytes)) return void(shutdown(socket_, SHUT_RDWR));
    }
  }
}

bool Connection::WaitForFramesToSend() {
  std::unique_lock lock(mutex_);
  wake_sender_.wait(lock, [this] { return has_frames_to_send_ || !connected_; });
  has_frames_to_send_ = false;
  return connected_;
}

bool Connection::WriteAll(std::string_view bytes) {
  // One deadline for the whole string, not moved by partial writes: if send takes 4,000 of 10,000
  // bytes, the other 6,000 must follow within the same 12 seconds.
  write_deadline_ = clock_->Seconds() + kTimeOut;
  while (!bytes.empty()) {
    const ssize_t size = send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (size < 0 && errno == EINTR) continue;
    if (size < 0) return false;
    bytes.remove_prefix(size);
    bytes_sent_ += size;
  }
  write_deadline_ = kNever;
  return true;
}

}  // namespace game
