#pragma once

#include <memory>
#include <optional>
#include <string>

#include "game/core/json/json_value.h"

namespace test {

// A blocking WebSocket client of the chat service, for tests of the service itself.
class ChatSocket {
 public:
  explicit ChatSocket(uint16_t port);
  ~ChatSocket();

  void Send(const game::JsonValue& packet);
  void SendText(const std::string& text);
  void SendBinary(const std::string& bytes);
  // The next text, or none once the service has closed the connection or said nothing for a second; a text that
  // comes after that is the next call's.
  std::optional<game::JsonValue> Next();
  // Logs in with a token; gives the answer.
  game::JsonValue LogIn(int64_t account, const std::string& token);

 private:
  struct Stream;
  std::unique_ptr<Stream> stream_;
};

// A packet of the chat protocol: `Packet("login", {{"accid", "7"}})`.
game::JsonValue ChatPacket(std::string_view type,
                           std::initializer_list<std::pair<std::string_view, game::JsonValue>> members = {});

}  // namespace test
