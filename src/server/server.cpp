/*
 * Runs the game, HTTP and chat listeners and the realm's time steps on one io_context worked by a
 * single thread, so their handlers never overlap and need no lock among themselves. The
 * constructor binds the three ports, queues the first accepts and the timer, and starts the thread
 * last. From then on the realm is reached from handlers, and Run posts a caller's work in among
 * them. The Server methods only forward to the Transport or build addresses from its ports.
 */
#include "server/server.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <sys/resource.h>

#include <future>
#include <thread>

#include "engine/base/log.h"
#include "server/chat/translator.h"
#include "server/realm.h"
#include "server/rules/social/gm.h"
#include "server/transport/sockets.h"

namespace server {
namespace {

namespace asio = boost::asio;
using Acceptor = asio::ip::tcp::acceptor;
using boost::system::error_code;

constexpr std::chrono::seconds kTimeStep{1};
// How long to wait after an accept fails, as it does when the process has no descriptor left.
constexpr std::chrono::milliseconds kAcceptBackOff{100};

// Each connection takes a descriptor, and the soft limit is often far below what the system allows.
void RaiseDescriptorLimit() {
  rlimit limit{};
  // Raising the limit is a best effort: if it cannot be read or set, the server goes on with the
  // one it has.
  if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur >= limit.rlim_max) return;
  limit.rlim_cur = limit.rlim_max;
  setrlimit(RLIMIT_NOFILE, &limit);
}

Acceptor Listen(asio::io_context& io, uint16_t port) {
  try {
    return Acceptor(io, {asio::ip::make_address(Server::kHost), port});
  } catch (const boost::system::system_error& error) {
    // The system's own error does not say which of the three ports failed, so it is rethrown with
    // the number.
    throw std::runtime_error(fmt::format("cannot listen on port {}: {}", port, error.code().message()));
  }
}

// Named by a key of the game's texts, so that the game names it in the player's language.
std::string ServerList(uint16_t port) {
  // Doubled braces print as single ones in fmt. The port is written as a JSON string, not as a
  // number.
  return fmt::format(R"([{{"id":"1","name":"UI_SelectServer_Local","ip":"{}","port":"{}","default":"1"}}])",
                     Server::kHost, port);
}

// A page that is the same text whatever is asked.
HttpPage Fixed(std::string text) {
  return {[text = std::move(text)](const HttpFields&) { return text; }};
}

}  // namespace

// The thread, and the sockets on which it listens.
class Server::Transport {
 public:
  // The ports are read back from the acceptors, since an option of 0 lets the system choose; the
  // addresses and the server list need the real number.
  explicit Transport(const ServerOptions& options)
      : costs_(std::make_shared<ConnectionCosts>(options.limits)),
        realm_(options),
        game_(Listen(io_, options.port)),
        http_(Listen(io_, options.http_port)),
        chat_(Listen(io_, options.chat_port)),
        port_(game_.local_endpoint().port()),
        http_port_(http_.local_endpoint().port()),
        chat_port_(chat_.local_endpoint().port()) {
    RaiseDescriptorLimit();
    Accept(game_, game_back_off_, [this](Socket socket) { ServeGame(std::move(socket), realm_, costs_); });
    auto pages = std::make_shared<HttpPages>();
    pages->emplace(kServerListPath, Fixed(ServerList(port_)));
    if (options.gm_commands) pages->emplace(kGmToolPath, Fixed(GmCommandTree()));
    if (options.translator) {
      translator_ = std::make_shared<const Translator>(options.content);
      // The closing `true` lets this page take POSTed forms as well as GET. The closure shares
      // ownership of the translator.
      pages->emplace(
          kTranslatePath,
          HttpPage{[translator = translator_](const HttpFields& fields) { return translator->Answer(fields); }, true});
    }
    // The table of pages is complete by now and const from here on, so all exchanges can share it.
    Accept(http_, http_back_off_, [this, pages = std::shared_ptr<const HttpPages>(std::move(pages))](Socket socket) {
      ServeHttp(std::move(socket), pages, costs_);
    });
    Accept(chat_, chat_back_off_, [this](Socket socket) { ServeChat(std::move(socket), realm_.Chat()); });
    if (options.passes_time) AwaitTimeStep();
    // Started last: until now no handler can run, so the constructor has the members to itself.
    thread_ = std::thread([this] { Work(); });
  }

  ~Transport() {
    // Stopping lets the running handler finish and starts no other; the join must come before the
    // members that handlers use are destroyed.
    io_.stop();
    thread_.join();
  }

  uint16_t Port() const { return port_; }
  uint16_t HttpPort() const { return http_port_; }
  uint16_t ChatPort() const { return chat_port_; }
  const Translator* GetTranslator() const { return translator_.get(); }

  // Must not be called from the server's own thread: the task would queue behind the very handler
  // that waits for it. Capturing by reference is sound because this call does not return before
  // the task is done.
  void Run(const std::function<void(Realm&)>& action) {
    // The packaged task catches what `action` throws and hands it to the future, so it reaches the
    // caller instead of the server's loop.
    std::packaged_task<void()> task([&] { action(realm_); });
    std::future<void> done = task.get_future();
    asio::post(io_, [task = std::move(task)]() mutable { task(); });
    done.get();
  }

 private:
  void Work() {
    while (!io_.stopped()) engine::Guarded("the server", [this] { io_.run(); });
  }

  // Each acceptor has a timer of its own, since setting a timer anew cancels the wait already on
  // it.
  void Accept(Acceptor& acceptor, asio::steady_timer& back_off, const std::function<void(Socket)>& serve) {
    acceptor.async_accept([this, &acceptor, &back_off, serve](error_code error, Socket socket) {
      if (error == asio::error::operation_aborted) return;
      if (!error) {
        // The next accept is queued before this socket is served, so an exception from `serve`
        // cannot end the listening.
        Accept(acceptor, back_off, serve);
        return serve(std::move(socket));
      }
      engine::LogWarning("the server cannot take a connection: {}", error.message());
      // Without the pause a lasting failure would be retried at once, over and over, and keep the
      // thread busy.
      back_off.expires_after(kAcceptBackOff);
      back_off.async_wait([this, &acceptor, &back_off, serve](error_code) { Accept(acceptor, back_off, serve); });
    });
  }

  void AwaitTimeStep() {
    timer_.expires_after(kTimeStep);
    timer_.async_wait([this](error_code) {
      // Set again before the realm's turn, so that an exception from PassTime does not stop the
      // clock.
      AwaitTimeStep();
      realm_.PassTime();
    });
  }

  // Declared first and so destroyed last, after the realm. Handlers still queued are destroyed
  // with it, so the destructors of what they hold must not touch the realm.
  asio::io_context io_;
  std::shared_ptr<ConnectionCosts> costs_;
  std::shared_ptr<const Translator> translator_;
  Realm realm_;
  Acceptor game_;
  Acceptor http_;
  Acceptor chat_;
  const uint16_t port_;
  const uint16_t http_port_;
  const uint16_t chat_port_;
  asio::steady_timer timer_{io_};
  asio::steady_timer game_back_off_{io_};
  asio::steady_timer http_back_off_{io_};
  asio::steady_timer chat_back_off_{io_};
  std::thread thread_;
};

Server::Server(const ServerOptions& options) : transport_(std::make_unique<Transport>(options)) {}

// Defined here, where Transport is a complete type, as the unique_ptr needs to delete it.
Server::~Server() = default;

uint16_t Server::Port() const { return transport_->Port(); }

uint16_t Server::HttpPort() const { return transport_->HttpPort(); }

std::string Server::Address() const { return fmt::format("{}:{}", kHost, Port()); }

std::string Server::ServerListUrl() const { return fmt::format("http://{}:{}{}", kHost, HttpPort(), kServerListPath); }

std::string Server::GmToolUrl() const { return fmt::format("http://{}:{}{}", kHost, HttpPort(), kGmToolPath); }

uint16_t Server::ChatPort() const { return transport_->ChatPort(); }

std::string Server::ChatUrl() const { return fmt::format("ws://{}:{}", kHost, ChatPort()); }

std::string Server::TranslatorUrl() const {
  return transport_->GetTranslator() ? fmt::format("http://{}:{}", kHost, HttpPort()) : std::string();
}

std::string Server::TranslatorAppId() const {
  return transport_->GetTranslator() ? transport_->GetTranslator()->AppId() : std::string();
}

std::string Server::TranslatorKey() const {
  return transport_->GetTranslator() ? transport_->GetTranslator()->Key() : std::string();
}

void Server::Run(const std::function<void(Realm&)>& action) { transport_->Run(action); }

}  // namespace server
