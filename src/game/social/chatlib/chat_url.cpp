/*
 * Splits a WebSocket address into scheme, host, port and path, cutting pieces off the text from
 * left to right and giving up with no value at the first piece that does not fit.
 */
#include "game/social/chatlib/chat_url.h"

#include <charconv>

namespace game {

std::optional<ChatUrl> ChatUrl::Parse(std::string_view text) {
  ChatUrl url;
  const size_t scheme_end = text.find("://");
  if (scheme_end == std::string_view::npos) return std::nullopt;
  const std::string_view scheme = text.substr(0, scheme_end);
  // The comparison is exact, so "WSS" is refused.
  if (scheme == "wss") {
    url.secure = true;
  } else if (scheme != "ws") {
    return std::nullopt;
  }
  std::string_view rest = text.substr(scheme_end + 3);
  const size_t path_start = rest.find_first_of("/?#");
  if (path_start != std::string_view::npos) {
    url.path = std::string(rest.substr(path_start));
    if (url.path.front() != '/') url.path.insert(0, "/");
    rest = rest.substr(0, path_start);
  }
  std::string_view port;
  // An IPv6 host has colons of its own, so the brackets mark its end: "[::1]:8080" gives host
  // "::1" and port "8080".
  if (!rest.empty() && rest.front() == '[') {
    const size_t close = rest.find(']');
    if (close == std::string_view::npos) return std::nullopt;
    url.host = std::string(rest.substr(1, close - 1));
    rest = rest.substr(close + 1);
    if (!rest.empty() && rest.front() != ':') return std::nullopt;
    if (!rest.empty()) port = rest.substr(1);
  } else {
    const size_t colon = rest.find(':');
    url.host = std::string(rest.substr(0, colon));
    if (colon != std::string_view::npos) port = rest.substr(colon + 1);
    if (colon != std::string_view::npos && port.empty()) return std::nullopt;
  }
  if (url.host.empty()) return std::nullopt;
  if (port.empty()) {
    url.port = url.secure ? 443 : 80;
    return url;
  }
  unsigned value = 0;
  const auto [end, error] = std::from_chars(port.data(), port.data() + port.size(), value);
  // The end check refuses "80a", the range check 70000, and the error code a number too large for
  // `unsigned`.
  if (error != std::errc() || end != port.data() + port.size() || value == 0 || value > 65535) return std::nullopt;
  url.port = static_cast<uint16_t>(value);
  return url;
}

}  // namespace game
