/*
 * Wraps TCP sockets on the loopback address, turning failed system calls into exceptions, and
 * waits for other threads by polling a condition. ConnectTo, Listen and HoldPort put a new socket
 * into a RawSocket before anything else, so a later step that throws still closes it. ReadFrame
 * draws its bytes through Read, which loops over recv until it has enough or the other end is
 * gone. SilentHost joins a listener with a connection to it that is not accepted.
 */
#include "support/server/raw_socket.h"

#include <boost/algorithm/hex.hpp>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <system_error>
#include <thread>

#include "engine/base/text.h"

namespace test {
namespace {

// Passes on any result that is not negative, such as a descriptor or a byte count. It must wrap
// the call directly, as errno holds only until another call changes it.
template <class Result>
Result Succeeded(Result result) {
  if (result < 0) throw std::system_error(errno, std::generic_category(), "a test's socket");
  return result;
}

sockaddr_in Loopback(uint16_t port) {
  return {.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
}

int NewSocket() { return socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0); }

}  // namespace

// "0a ff" gives two bytes; an odd number of digits, or any other character, throws.
std::string Hex(std::string_view digits) { return boost::algorithm::unhex(engine::ReplaceAll(digits, " ", "")); }

void YieldUntil(const std::function<bool()>& condition, const std::function<uint64_t()>& progress, Patience patience) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point start = Clock::now();
  Clock::time_point moved = start;
  std::optional<uint64_t> seen;
  while (!condition()) {
    const Clock::time_point now = Clock::now();
    if (progress) {
      // Any change counts as a move, a fall as well as a rise. The first figure differs from the
      // empty `seen`, so it counts too.
      if (const uint64_t at = progress(); at != seen) seen = at, moved = now;
    }
    if (now - moved > patience.still) throw std::runtime_error("another thread never got there");
    if (now - start > patience.longest) throw std::runtime_error("another thread kept on and never got there");
    std::this_thread::yield();
  }
}

// Takes ownership of the descriptor. After the time-out, recv fails and Read throws, so a silent
// peer cannot hang a test; on Linux it limits accept as well. Without Nagle's delay, small writes
// go out at once.
RawSocket::RawSocket(int socket) : socket_(Succeeded(socket)) {
  const timeval patience{.tv_sec = std::chrono::duration_cast<std::chrono::seconds>(Patience().still).count()};
  const int on = 1;
  setsockopt(socket_, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
  setsockopt(socket_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
}

// A socket that has been moved from holds -1 and closes nothing.
RawSocket::~RawSocket() {
  if (socket_ >= 0) close(socket_);
}

RawSocket RawSocket::ConnectTo(uint16_t port) {
  RawSocket client(NewSocket());
  const sockaddr_in address = Loopback(port);
  Succeeded(connect(client.socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address));
  return client;
}

RawSocket RawSocket::Listen(uint16_t port, int backlog) {
  RawSocket listener(NewSocket());
  const int on = 1;
  // A port from HoldPort can be bound a second time only if both sockets have this option, which
  // is why HoldPort sets it too.
  if (port != 0) Succeeded(setsockopt(listener.socket_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on));
  const sockaddr_in address = Loopback(port);
  Succeeded(bind(listener.socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address));
  Succeeded(listen(listener.socket_, backlog));
  return listener;
}

RawSocket RawSocket::HoldPort() {
  RawSocket holder(NewSocket());
  const int on = 1;
  Succeeded(setsockopt(holder.socket_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on));
  const sockaddr_in address = Loopback(0);
  Succeeded(bind(holder.socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address));
  return holder;
}

// Asks the system, because a socket bound to port 0 learns its real port only there.
uint16_t RawSocket::Port() const {
  sockaddr_in address{};
  socklen_t size = sizeof address;
  Succeeded(getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &size));
  return ntohs(address.sin_port);
}

RawSocket RawSocket::Accept() const { return RawSocket(accept4(socket_, nullptr, nullptr, SOCK_CLOEXEC)); }

// send may take only part of the bytes, so the loop goes on with the rest. MSG_NOSIGNAL makes a
// closed peer an exception here instead of a SIGPIPE that ends the process.
void RawSocket::Write(std::string_view bytes) const {
  while (!bytes.empty()) bytes.remove_prefix(Succeeded(send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL)));
}

std::string RawSocket::Read(size_t count) const {
  std::string bytes(count, '\0');
  size_t filled = 0;
  while (filled < count) {
    const ssize_t size = recv(socket_, bytes.data() + filled, count - filled, 0);
    // A reset counts as the other end closing; a time-out does not, and throws below.
    if (size == 0 || (size < 0 && errno == ECONNRESET)) break;
    filled += Succeeded(size);
  }
  bytes.resize(filled);
  return bytes;
}

// After the head, it reads one byte at a time until the stream yields a frame. Whatever follows
// the frame thus stays in the socket for the next call, as the local stream would lose it.
std::optional<game::Message> RawSocket::ReadFrame() const {
  game::MessageStream stream;
  for (size_t wanted = game::Message::HEAD_LENGTH;; wanted = 1) {
    const std::string bytes = Read(wanted);
    if (bytes.size() < wanted) return std::nullopt;
    stream.Write(bytes);
    if (auto frame = stream.Read()) return frame;
  }
}

// A backlog of 0 leaves room for one connection that is not accepted; once that one has been queued, the system drops
// what else comes.
SilentHost::SilentHost(uint16_t port) : listener_(RawSocket::Listen(port, 0)), queued_(RawSocket::ConnectTo(Port())) {
  // The listener becomes readable once the connection is in its queue; only from then on is the
  // queue full.
  pollfd listener{.fd = listener_.socket_, .events = POLLIN};
  YieldUntil([&] { return poll(&listener, 1, 0) == 1; });
}

}  // namespace test
