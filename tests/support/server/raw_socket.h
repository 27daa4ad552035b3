// Plain blocking loopback sockets, for tests that play one end of a connection byte by byte. A wait that lasts
// unreasonably long throws.
#pragma once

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

// For what another thread is about to do.
void YieldUntil(const std::function<bool()>& condition);

class RawSocket {
 public:
  static RawSocket ConnectTo(uint16_t port);
  static RawSocket Listen();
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
  explicit RawSocket(int socket);

  int socket_ = -1;
};

}  // namespace test
