/*
 * Runs a WebSocket client on one io thread. The public calls only post to that thread, where
 * `Work` keeps at most one current channel. A connection goes through resolving, TCP connect, TLS
 * when the address is secure, and the WebSocket handshake; then a read loop delivers texts while a
 * queue sends them one at a time. Since all channel state is touched on that thread alone, it
 * needs no locks, and the events run there too.
 */
#include "game/social/chatlib/web_socket.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core/buffers_to_string.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include <deque>
#include <thread>
#include <variant>

namespace game {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace ssl = asio::ssl;
namespace websocket = beast::websocket;
using boost::system::error_code;
using tcp = asio::ip::tcp;

using PlainStream = websocket::stream<beast::tcp_stream>;
using SecureStream = websocket::stream<ssl::stream<beast::tcp_stream>>;

// One deadline for the TCP connect and the TLS handshake together: if connecting takes 4 seconds,
// TLS has 6 left. `Handshake` lifts it.
constexpr std::chrono::seconds kConnectTimeLimit{10};

}  // namespace

namespace {

// One attempt at a connection. Its handlers keep it alive, and speak for the socket only while it is the current one.
class Channel : public std::enable_shared_from_this<Channel> {
 public:
  virtual ~Channel() = default;
  virtual void Open(const tcp::resolver::results_type& address) = 0;
  virtual void Send(std::string text) = 0;
  virtual void Close() = 0;
  virtual void Kill() = 0;
};

}  // namespace

// Everything below runs on the thread of the io context, except the constructors and the posts.
class WebSocket::Work {
 public:
  Work(ChatUrl url, Events events) : url_(std::move(url)), events_(std::move(events)) {
    tls_.set_verify_mode(ssl::verify_peer);
    tls_.set_default_verify_paths();
    // Started last, when every member it uses has been built. `guard_` keeps `run` from returning
    // while there is nothing to do.
    thread_ = std::thread([this] { io_.run(); });
  }

  // Killing the channel makes its pending operations end with errors, and clearing `current_`
  // keeps those from reaching the events. Without the guard, `run` returns once the remaining
  // handlers are done, which `join` waits for. It must therefore not be called from an event, as a
  // thread cannot join itself.
  ~Work() {
    asio::post(io_, [this] {
      resolver_.cancel();
      if (current_) current_->Kill();
      current_ = nullptr;
      guard_.reset();
    });
    thread_.join();
  }

  void Connect() {
    asio::post(io_, [this] {
      // `current_` is set from the start of resolving until `Failed` or `Closed` clears it; only
      // then does another `Connect` make a fresh channel.
      if (current_) return;
      current_ = url_.secure ? MakeChannel<SecureStream>() : MakeChannel<PlainStream>();
      resolver_.async_resolve(url_.host, std::to_string(url_.port),
                              [this, channel = current_](error_code error, const tcp::resolver::results_type& found) {
                                if (error) return Failed(*channel, error.message());
                                channel->Open(found);
                              });
    });
  }

  void Send(std::string text) {
    asio::post(io_, [this, text = std::move(text)]() mutable {
      if (current_) current_->Send(std::move(text));
    });
  }

  void Close() {
    asio::post(io_, [this] {
      if (current_) current_->Close();
    });
  }

  // From a channel: each ends the channel's say unless it is still the current one.
  bool IsCurrent(const Channel& channel) const { return current_.get() == &channel; }
  void Opened(const Channel& channel) {
    if (IsCurrent(channel) && events_.opened) events_.opened();
  }
  void Received(const Channel& channel, std::string text) {
    if (IsCurrent(channel) && events_.received) events_.received(std::move(text));
  }
  // Clearing `current_` makes this the channel's last report: a later failure or close from the
  // same channel no longer passes the check. The running handler still holds the channel, so the
  // reference stays valid.
  void Failed(const Channel& channel, std::string message) {
    if (!IsCurrent(channel)) return;
    current_ = nullptr;
    if (events_.failed) events_.failed(std::move(message));
  }
  void Closed(const Channel& channel, std::string reason) {
    if (!IsCurrent(channel)) return;
    current_ = nullptr;
    if (events_.closed) events_.closed(std::move(reason));
  }

  const ChatUrl& Url() const { return url_; }
  ssl::context& Tls() { return tls_; }
  asio::io_context& Io() { return io_; }

 private:
  template <class Stream>
  std::shared_ptr<Channel> MakeChannel();

  const ChatUrl url_;
  const Events events_;
  // Declared before the guard, the resolver and the channel, which are built on it and, in reverse
  // order, destroyed before it.
  asio::io_context io_;
  asio::executor_work_guard<asio::io_context::executor_type> guard_ = asio::make_work_guard(io_);
  ssl::context tls_{ssl::context::tls_client};
  tcp::resolver resolver_{io_};
  std::shared_ptr<Channel> current_;
  std::thread thread_;
};

namespace {

template <class Stream>
class StreamChannel : public Channel {
 public:
  explicit StreamChannel(WebSocket::Work& work) : work_(work), stream_(MakeStream(work)) {}

  void Open(const tcp::resolver::results_type& address) override {
    beast::get_lowest_layer(stream_).expires_after(kConnectTimeLimit);
    beast::get_lowest_layer(stream_).async_connect(
        address, [this, self = shared_from_this()](error_code error, const auto&) {
          if (error) return work_.Failed(*this, error.message());
          if constexpr (std::same_as<Stream, SecureStream>) {
            ssl::stream<beast::tcp_stream>& tls = stream_.next_layer();
            const std::string& host = work_.Url().host;
            // The name must be set before the handshake, so that a server with several
            // certificates can choose the right one.
            if (!SSL_set_tlsext_host_name(tls.native_handle(), host.c_str())) {
              return work_.Failed(*this, "the host name cannot be sent");
            }
            // `verify_peer` checks only that the certificate chain is trusted; this also ties the
            // certificate to the host asked for.
            tls.set_verify_callback(ssl::host_name_verification(host));
            tls.async_handshake(ssl::stream_base::client, [this, self](error_code error) {
              if (error) return work_.Failed(*this, error.message());
              Handshake();
            });
          } else {
            Handshake();
          }
        });
  }

  void Send(std::string text) override {
    // The backlog counts the text being written: with 256 in the queue, the next one is dropped
    // without a report.
    if (!open_ || closing_ || outgoing_.size() >= WebSocket::kLargestBacklog) return;
    outgoing_.push_back(std::move(text));
    // A stream allows one write at a time. Of three quick sends, the first makes the size 1 and
    // starts writing; the others only queue, and the handler in `Write` goes on to them.
    if (outgoing_.size() == 1) Write();
  }

  void Close() override {
    if (closing_) return;
    closing_ = true;
    // Without an open WebSocket there is no close handshake to make, so the socket is dropped and
    // the close reported at once.
    if (!open_) {
      Kill();
      return work_.Closed(*this, "closed before it opened");
    }
    // The pending read may end first and report the close itself; whichever handler comes second
    // is ignored, as the channel is no longer current.
    stream_.async_close(websocket::close_code::normal, [this, self = shared_from_this()](error_code) {
      Kill();
      work_.Closed(*this, "closed");
    });
  }

  void Kill() override {
    error_code ignored;
    beast::get_lowest_layer(stream_).socket().close(ignored);
  }

 private:
  static Stream MakeStream(WebSocket::Work& work) {
    if constexpr (std::same_as<Stream, SecureStream>) {
      return Stream(work.Io(), work.Tls());
    } else {
      return Stream(work.Io());
    }
  }

  void Handshake() {
    // From here the WebSocket stream's own timeouts apply; the two timers should not run together.
    beast::get_lowest_layer(stream_).expires_never();
    stream_.set_option(websocket::stream_base::timeout::suggested(beast::role_type::client));
    stream_.read_message_max(WebSocket::kLargestFrame);
    const ChatUrl& url = work_.Url();
    stream_.async_handshake(fmt::format("{}:{}", url.host, url.port), url.path,
                            [this, self = shared_from_this()](error_code error) {
                              if (error) return work_.Failed(*this, error.message());
                              open_ = true;
                              // `Close` came earlier, but the connection still went through, as it
                              // can when the address was being resolved. Resetting the flag lets
                              // `Close` pass its own guard and, with `open_` now set, end the
                              // connection properly.
                              if (closing_) {
                                closing_ = false;
                                return Close();
                              }
                              work_.Opened(*this);
                              // Started after `opened`, so that event comes before any received
                              // text.
                              Read();
                            });
  }

  void Read() {
    stream_.async_read(buffer_, [this, self = shared_from_this()](error_code error, size_t) {
      if (error == websocket::error::closed) return work_.Closed(*this, std::string(stream_.reason().reason.c_str()));
      // Once closing, a broken read is expected and counts as a close, not a failure.
      if (error) return closing_ ? work_.Closed(*this, "closed") : work_.Failed(*this, error.message());
      if (stream_.got_text()) work_.Received(*this, beast::buffers_to_string(buffer_.data()));
      // Binary messages are skipped but consumed too; otherwise the next message would be appended
      // to the old bytes.
      buffer_.consume(buffer_.size());
      Read();
    });
  }

  void Write() {
    stream_.text(true);
    // The buffer only points at the front text, which must stay in place until the handler pops
    // it. Adding to the back of a deque does not move it.
    stream_.async_write(asio::buffer(outgoing_.front()), [this, self = shared_from_this()](error_code error, size_t) {
      // Drops what was waiting without an event; on an open channel the reports come from `Read`
      // and `Close`.
      if (error) return outgoing_.clear();
      outgoing_.pop_front();
      if (!outgoing_.empty()) Write();
    });
  }

  WebSocket::Work& work_;
  Stream stream_;
  beast::flat_buffer buffer_;
  std::deque<std::string> outgoing_;
  bool open_ = false;
  bool closing_ = false;
};

}  // namespace

// Defined down here because it needs the complete `StreamChannel`, which in turn uses `Work`.
template <class Stream>
std::shared_ptr<Channel> WebSocket::Work::MakeChannel() {
  return std::make_shared<StreamChannel<Stream>>(*this);
}

WebSocket::WebSocket(ChatUrl url, Events events) : work_(std::make_unique<Work>(std::move(url), std::move(events))) {}

// Defaulted here, where `Work` is complete, as `unique_ptr` needs to delete it.
WebSocket::~WebSocket() = default;

void WebSocket::Connect() { work_->Connect(); }
void WebSocket::Send(std::string text) { work_->Send(std::move(text)); }
void WebSocket::Close() { work_->Close(); }

}  // namespace game
