#include <boost/asio/steady_timer.hpp>
#include <boost/asio/write.hpp>

#include "engine/base/log.h"
#include "server/realm.h"
#include "server/transport/sockets.h"

namespace server {
namespace {

namespace asio = boost::asio;
using boost::system::error_code;
using Clock = std::chrono::steady_clock;

constexpr size_t kReadSize = 16 << 10;
// What a client may still send once its session has ended, while its Close frame goes out.
constexpr size_t kLingeringBytes = 1 << 20;

class SocketSession : public Session {
 public:
  SocketSession(Socket socket, Realm& realm, std::shared_ptr<ConnectionCosts> costs)
      : socket_(std::move(socket)), realm_(realm), costs_(std::move(costs)), timer_(socket_.get_executor()) {
    error_code ignored;  // a socket that is already broken fails its first read
    socket_.set_option(asio::ip::tcp::no_delay(true), ignored);
    client_port = socket_.remote_endpoint(ignored).port();
    ++costs_->connections;
  }

  ~SocketSession() override {
    --costs_->connections;
    costs_->unsent -= waiting_.size() + writing_.size();
  }

  void Start() {
    last_heard_ = Clock::now();
    Watch();
    Read();
  }

  void HangUp() override { Flush(); }

 private:
  // Goes on after a hang-up: closing with unread bytes would reset the connection, and could lose the Close frame.
  void Read() {
    socket_.async_read_some(asio::buffer(received_), [this, keep = shared_from_this()](error_code error, size_t size) {
      if (error) return End();
      last_heard_ = Clock::now();
      if (!is_open && (lingering_ += size) > kLingeringBytes) return Cut("it goes on sending after its end");
      realm_.Receive(*this, {received_.data(), size});
      Read();
    });
  }

  // Ends a connection that has gone quiet, or that takes nothing of what is sent to it.
  void Watch() {
    const ConnectionLimits& limits = costs_->limits;
    timer_.expires_after(std::min(limits.idle, limits.unread_for) / 4);
    timer_.async_wait([this, keep = shared_from_this()](error_code error) {
      if (error) return;
      const auto now = Clock::now();
      if (now - last_heard_ > costs_->limits.idle) return Cut("it has gone quiet");
      if (!writing_.empty() && now - write_started_ > costs_->limits.unread_for) return Cut("it does not read");
      Watch();
    });
  }

  void Cut(std::string_view why) {
    if (is_open) engine::LogWarning("the server ends a connection, since {}", why);
    error_code ignored;
    socket_.close(ignored);  // what is under way fails, and ends the session
  }

  void End() {
    timer_.cancel();
    realm_.Drop(*this);
  }

  void Write(std::string_view bytes) override {
    const ConnectionLimits& limits = costs_->limits;
    const size_t unsent = waiting_.size() + writing_.size() + bytes.size();
    if (is_cut_) return;
    if (unsent > limits.unsent || costs_->unsent + bytes.size() > limits.unsent_in_all) {
      costs_->unsent -= waiting_.size();
      waiting_ = {};
      is_cut_ = true;  // the realm hears of it from the failed read
      return Cut(fmt::format("it has {} bytes waiting to be sent, with {} in all", unsent, costs_->unsent));
    }
    waiting_ += bytes;
    costs_->unsent += bytes.size();
    Flush();
  }

  void Flush() {
    if (!writing_.empty()) return;
    if (waiting_.empty()) {
      if (!is_open) ShutDown(Socket::shutdown_send);
      return;
    }
    writing_.swap(waiting_);
    write_started_ = Clock::now();
    asio::async_write(socket_, asio::buffer(writing_), [this, keep = shared_from_this()](error_code error, size_t) {
      costs_->unsent -= writing_.size();
      writing_.clear();
      if (error) return End();
      Flush();
    });
  }

  void ShutDown(Socket::shutdown_type what) {
    error_code already_gone;
    socket_.shutdown(what, already_gone);
  }

  Socket socket_;
  Realm& realm_;
  std::shared_ptr<ConnectionCosts> costs_;
  asio::steady_timer timer_;
  std::array<char, kReadSize> received_;
  std::string writing_;
  std::string waiting_;
  Clock::time_point last_heard_;
  Clock::time_point write_started_;
  bool is_cut_ = false;
  size_t lingering_ = 0;
};

}  // namespace

void ServeGame(Socket socket, Realm& realm, const std::shared_ptr<ConnectionCosts>& costs) {
  if (costs->connections >= costs->limits.connections) return;  // closed as it goes
  const auto session = std::make_shared<SocketSession>(std::move(socket), realm, costs);
  realm.Join(session);
  session->Start();
}

}  // namespace server
