// The kinds of connection that the server takes. Each keeps itself alive for as long as it is open.
#pragma once

#include <boost/asio/ip/tcp.hpp>

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "server/server.h"

namespace server {

class ChatService;
class Realm;
using Socket = boost::asio::ip::tcp::socket;

inline constexpr const char* kServerListPath = "/servers";
inline constexpr const char* kGmToolPath = "/gmtool";
// Where the chat's translation client posts a text, below the service's address.
inline constexpr const char* kTranslatePath = "/api/trans/vip/translate";
// The largest text that a chat client may send in one frame.
inline constexpr size_t kLargestChatFrame = 64 << 10;

// What the open connections of one server cost it, against its limits. It belongs to the server's thread.
struct ConnectionCosts {
  explicit ConnectionCosts(const ConnectionLimits& limits) : limits(limits) {}

  const ConnectionLimits limits;
  size_t connections = 0;
  size_t http_connections = 0;
  // Bytes of all game connections.
  size_t unsent = 0;
};

// A connection past the limit is closed at once.
void ServeGame(Socket socket, Realm& realm, const std::shared_ptr<ConnectionCosts>& costs);
// Speaks WebSocket, in text frames, to the chat service.
void ServeChat(Socket socket, ChatService& chat);
// The fields of an HTTP request, from its query or its form, decoded.
using HttpFields = std::map<std::string, std::string, std::less<>>;
// A JSON text served over HTTP: made of the request's fields. Only a page that takes forms is also posted to.
struct HttpPage {
  std::function<std::string(const HttpFields& fields)> answer;
  bool takes_forms = false;
};
// By path.
using HttpPages = std::map<std::string, HttpPage, std::less<>>;
// The fields of "a=1&b=x%20y".
HttpFields DecodeHttpFields(std::string_view encoded);
// Answers one request: with the page at its path, and otherwise with an error.
void ServeHttp(Socket socket, std::shared_ptr<const HttpPages> pages, const std::shared_ptr<ConnectionCosts>& costs);

}  // namespace server
