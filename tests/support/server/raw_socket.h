// Plain blocking loopback sockets, for tests that play one end of a connection byte by byte. A wait that lasts
// unreasonably long throws.
#pragma once

#include <sys/socket.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "game/net/wire/frame.h"

namespace test {

// The bytes that pairs of hexadecimal digits spell; blanks are passed over.
std::string Hex(std::string_view digits);

// How long a wait for another thread may last: `still` from the last time that what it waits on moved, and `longest`
// in all, for what moves on and never gets there.
struct Patience {
  std::chrono::steady_clock::duration still = std::chrono::seconds(60);
  std::chrono::steady_clock::duration longest = std::chrono::minutes(10);
};

// For what another thread is about to do. `progress` tells how far the other threads have got, in any figure that
// changes whenever they move: a machine so loaded that they crawl slows the wait down without failing it, while
// threads that stand still for the whole patience do fail it. Without `progress`, the patience runs from the start.
void YieldUntil(const std::function<bool()>& condition, const std::function<uint64_t()>& progress = {},
                Patience patience = {});

class RawSocket {
 public:
  static RawSocket ConnectTo(uint16_t port);
  // On a free port, or on one that is held.
  static RawSocket Listen(uint16_t port = 0, int backlog = SOMAXCONN);
  // A free loopback port, bound but not listened on: the system gives it to nobody else, a connection to it is
  // refused, and a server that reuses addresses may listen on it meanwhile.
  static RawSocket HoldPort();

  RawSocket() = default;
  RawSocket(RawSocket&& other) noexcept : socket_(std::exchange(other.socket_, -1)) {}
  RawSocket& operator=(RawSocket other) noexcept {
    std::swap(socket_, other.socket_);
    return *this;
  }
  ~RawSocket();

  uint16_t Port() const;
  RawSocket Accept() const;

  void Write(std::string_view bytes) const;
  // Fewer only if the other end has closed.
  std::string Read(size_t count) const;
  // None if the other end has closed.
  std::optional<game::Message> ReadFrame() const;

 private:
  friend class SilentHost;

  explicit RawSocket(int socket);

  int socket_ = -1;
};

// A listener whose queue is full, so that a connection to its port waits and is never answered, as with a host that
// drops every packet.
class SilentHost {
 public:
  // On a free port, or on one that is held.
  explicit SilentHost(uint16_t port = 0);

  uint16_t Port() const { return listener_.Port(); }

 private:
  RawSocket listener_;
  RawSocket queued_;
};

}  // namespace test
