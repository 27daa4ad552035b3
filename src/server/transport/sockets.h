// The two kinds of connection that the server takes. Each keeps itself alive for as long as it is open.
#pragma once

#include <boost/asio/ip/tcp.hpp>

#include <string>

namespace server {

class Realm;
using Socket = boost::asio::ip::tcp::socket;

inline constexpr const char* kServerListPath = "/servers";

void ServeGame(Socket socket, Realm& realm);
// Answers one request: with the list at its path, and otherwise with "not found".
void ServeHttp(Socket socket, std::string server_list);

}  // namespace server
