#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace game {

// Where the chat service listens: "ws://host:port/path" or "wss://…"; without a port, the scheme's own.
struct ChatUrl {
  bool secure = false;
  std::string host;
  uint16_t port = 0;
  std::string path = "/";

  // None for another scheme, no host, or a port that is not a number from 1 to 65535.
  static std::optional<ChatUrl> Parse(std::string_view text);
};

}  // namespace game
