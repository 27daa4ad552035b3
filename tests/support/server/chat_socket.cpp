/*
 * A small blocking chat client over a websocket, for tests. Sending blocks until the packet is
 * written, while Next lends the connection at most a second to bring one in. Reads happen only
 * inside Next, so replies wait until it is called.
 */
#include "support/server/chat_socket.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core/buffers_to_string.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/websocket/stream.hpp>

#include <chrono>

#include "game/core/json/json_tool.h"

namespace test {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;

struct ChatSocket::Stream {
  // Declared first, because the socket is built on it and must be destroyed before it.
  asio::io_context io;
  websocket::stream<beast::tcp_stream> socket{io};
  // A read that has not been answered yet stays pending for the next call: a cancelled one would end the connection.
  beast::flat_buffer buffer;
  bool reading = false;
  std::optional<game::JsonValue> received;
};

ChatSocket::ChatSocket(uint16_t port) : stream_(std::make_unique<Stream>()) {
  beast::get_lowest_layer(stream_->socket).connect({asio::ip::make_address("127.0.0.1"), port});
  stream_->socket.handshake("127.0.0.1", "/");
}

// Drops the connection without a closing handshake, and a destructor must not throw, so errors are
// ignored.
ChatSocket::~ChatSocket() {
  boost::system::error_code ignored;
  beast::get_lowest_layer(stream_->socket).socket().close(ignored);
}

void ChatSocket::Send(const game::JsonValue& packet) { SendText(game::JsonWriter::Write(packet)); }

void ChatSocket::SendText(const std::string& text) {
  stream_->socket.text(true);
  stream_->socket.write(asio::buffer(text));
}

void ChatSocket::SendBinary(const std::string& bytes) {
  stream_->socket.binary(true);
  stream_->socket.write(asio::buffer(bytes));
}

std::optional<game::JsonValue> ChatSocket::Next() {
  Stream& stream = *stream_;
  // Only one read may be under way at a time, so one left over from an earlier call is carried on
  // and its buffer left alone.
  if (!stream.reading) {
    stream.reading = true;
    stream.buffer.clear();
    stream.socket.async_read(stream.buffer, [&stream](boost::system::error_code error, size_t) {
      stream.reading = false;
      if (!error) stream.received = game::JsonReader::Read(beast::buffers_to_string(stream.buffer.data()));
    });
  }
  // A context that has run out of work returns at once until it is restarted.
  stream.io.restart();
  // Ends early once the read completes, as no work is left.
  stream.io.run_for(std::chrono::seconds(1));
  // Hands each packet out once; a failed read also gives nothing.
  return std::exchange(stream.received, std::nullopt);
}

game::JsonValue ChatSocket::LogIn(int64_t account, const std::string& token) {
  Send(ChatPacket("login", {{"usr_name", "x"},
                            {"accid", std::to_string(account)},
                            {"token", token},
                            {"proj_name", "castle.client"},
                            {"version", "0.1.8"}}));
  return Next().value_or(game::JsonValue());
}

game::JsonValue ChatPacket(std::string_view type,
                           std::initializer_list<std::pair<std::string_view, game::JsonValue>> members) {
  game::JsonValue packet(game::JsonType::Object);
  packet.SetItem("type", std::string(type));
  for (const auto& [name, value] : members) packet.SetItem(std::string(name), value);
  return packet;
}

}  // namespace test
