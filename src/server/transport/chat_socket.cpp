/*
 * Carries one chat client over a WebSocket: after the handshake a read loop hands its texts to the
 * ChatService, while a queue sends the service's texts one at a time. Each pending operation holds
 * a shared_ptr to the socket, which keeps it alive until the last one ends.
 */
#include <boost/beast/core/buffers_to_string.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/websocket/stream.hpp>

#include <deque>

#include "server/chat/chat_service.h"
#include "server/transport/sockets.h"

namespace server {
namespace {

namespace beast = boost::beast;
namespace websocket = beast::websocket;
using boost::system::error_code;

// A client that lets this many texts pile up is not reading.
constexpr size_t kLargestBacklog = 256;

class ChatSocket : public ChatService::Peer, public std::enable_shared_from_this<ChatSocket> {
 public:
  ChatSocket(Socket socket, ChatService& chat) : stream_(std::move(socket)), chat_(chat) {
    stream_.read_message_max(kLargestChatFrame);
    stream_.set_option(websocket::stream_base::timeout::suggested(beast::role_type::server));
  }

  void Accept() {
    stream_.async_accept([this, keep = shared_from_this()](error_code error) {
      if (error) return;
      // Joined only after the handshake, so a client that fails it was never known to the service.
      chat_.Join(shared_from_this());
      Read();
    });
  }

  void SendText(std::string text) override {
    if (closing_) return;
    // The text being written counts too: with 256 in the queue the next one is dropped and the
    // connection begins to close.
    if (outgoing_.size() >= kLargestBacklog) return Close();
    outgoing_.push_back(std::move(text));
    // A size of 1 means that no write was under way. Otherwise the running write's handler takes
    // the next text, since the stream allows one write at a time.
    if (outgoing_.size() == 1) Write();
  }

  void Close() override {
    if (closing_) return;
    closing_ = true;
    // With texts still queued the close waits, and the last write's handler sends it.
    if (outgoing_.empty()) SendClose();
  }

 private:
  void Read() {
    stream_.async_read(buffer_, [this, keep = shared_from_this()](error_code error, size_t) {
      if (error) return chat_.Leave(*this);
      // Binary frames are not the protocol.
      if (!stream_.got_text()) {
        chat_.Leave(*this);
        return Close();
      }
      const std::string text = beast::buffers_to_string(buffer_.data());
      buffer_.consume(buffer_.size());
      // Reading goes on while closing, but what arrives is no longer passed on.
      if (!closing_) chat_.Receive(*this, text);
      Read();
    });
  }

  void Write() {
    stream_.text(true);
    // The buffer only points at the text, so it stays at the front until written; adding to the
    // back of a deque does not move it.
    stream_.async_write(boost::asio::buffer(outgoing_.front()),
                        [this, keep = shared_from_this()](error_code error, size_t) {
                          if (error) {
                            outgoing_.clear();
                            return chat_.Leave(*this);
                          }
                          outgoing_.pop_front();
                          if (!outgoing_.empty()) return Write();
                          if (closing_) SendClose();
                        });
  }

  void SendClose() {
    // Leave can come again for the same socket, as when the pending read then fails.
    chat_.Leave(*this);
    stream_.async_close(websocket::close_code::normal, [keep = shared_from_this()](error_code) {});
  }

  websocket::stream<Socket> stream_;
  ChatService& chat_;
  beast::flat_buffer buffer_;
  std::deque<std::string> outgoing_;
  bool closing_ = false;
};

}  // namespace

void ServeChat(Socket socket, ChatService& chat) { std::make_shared<ChatSocket>(std::move(socket), chat)->Accept(); }

}  // namespace server
