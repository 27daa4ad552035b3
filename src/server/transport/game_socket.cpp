#include <boost/asio/write.hpp>

#include "server/realm.h"
#include "server/transport/sockets.h"

namespace server {
namespace {

namespace asio = boost::asio;
using boost::system::error_code;

constexpr size_t kReadSize = 16 << 10;
// A client that lets this much pile up is not reading.
constexpr size_t kLargestBacklog = game::Message::kMaxSize;

class SocketSession : public Session {
 public:
  SocketSession(Socket socket, Realm& realm) : socket_(std::move(socket)), realm_(realm) {
    error_code ignored;  // a socket that is already broken fails its first read
    socket_.set_option(asio::ip::tcp::no_delay(true), ignored);
    client_port = socket_.remote_endpoint(ignored).port();
  }

  // Goes on after a hang-up: closing with unread bytes would reset the connection, and could lose the Close frame.
  void Read() {
    socket_.async_read_some(asio::buffer(received_), [this, keep = shared_from_this()](error_code error, size_t size) {
      if (error) return realm_.Drop(*this);
      realm_.Receive(*this, {received_.data(), size});
      Read();
    });
  }

  void HangUp() override { Flush(); }

 private:
  void Write(std::string_view bytes) override {
    if (waiting_.size() > kLargestBacklog) return ShutDown(Socket::shutdown_both);
    waiting_ += bytes;
    Flush();
  }

  void Flush() {
    if (!writing_.empty()) return;
    if (waiting_.empty()) {
      if (!is_open) ShutDown(Socket::shutdown_send);
      return;
    }
    writing_.swap(waiting_);
    asio::async_write(socket_, asio::buffer(writing_), [this, keep = shared_from_this()](error_code error, size_t) {
      if (error) return realm_.Drop(*this);
      writing_.clear();
      Flush();
    });
  }

  void ShutDown(Socket::shutdown_type what) {
    error_code already_gone;
    socket_.shutdown(what, already_gone);
  }

  Socket socket_;
  Realm& realm_;
  std::array<char, kReadSize> received_;
  std::string writing_;
  std::string waiting_;
};

}  // namespace

void ServeGame(Socket socket, Realm& realm) {
  const auto session = std::make_shared<SocketSession>(std::move(socket), realm);
  realm.Join(session);
  session->Read();
}

}  // namespace server
