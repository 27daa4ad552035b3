// The kinds of connection that the server takes. Each keeps itself alive for as long as it is open.
#pragma once

#include <boost/asio/ip/tcp.hpp>

#include <string>

namespace server {

class ChatService;
class Realm;
using Socket = boost::asio::ip::tcp::socket;

inline constexpr const char* kServerListPath = "/servers";
// The largest text that a chat client may send in one frame.
inline constexpr size_t kLargestChatFrame = 64 << 10;

void ServeGame(Socket socket, Realm& realm);
// Speaks WebSocket, in text frames, to the chat service.
void ServeChat(Socket socket, ChatService& chat);
// Answers one request: with the list at its path, and otherwise with "not found".
void ServeHttp(Socket socket, std::string server_list);

}  // namespace server
