#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "game/net/wire/frame.h"

namespace server {

// One connection of a client.
class Session : public std::enable_shared_from_this<Session> {
 public:
  struct Exchange {
    game::Message request;
    game::Message reply;
  };

  virtual ~Session() = default;

  void Send(const game::Message& frame) {
    if (!is_open) return;
    const std::string bytes = frame.ToBytes();
    bytes_sent += bytes.size();
    Write(bytes);
  }

  // Ends the connection when all that was sent has gone out.
  virtual void HangUp() = 0;

  bool is_open = true;
  uint16_t client_port = 0;
  uint64_t bytes_received = 0;
  uint64_t bytes_sent = 0;
  game::MessageStream stream;
  // What of the stream's unread bytes the realm has counted.
  size_t unread_counted = 0;
  // 0 before the login.
  int64_t player_id = 0;
  std::optional<Exchange> last_exchange;

 private:
  virtual void Write(std::string_view bytes) = 0;
};

}  // namespace server
