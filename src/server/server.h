#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/base/clock.h"
#include "engine/base/files.h"

namespace game {
class IConfigLoader;
}

namespace server {

class Realm;

// What a connection may cost the server before it is dropped.
struct ConnectionLimits {
  // Bytes received and not yet whole requests: on one connection, and on all together.
  size_t unread = 1 << 20;
  size_t unread_in_all = 32 << 20;
  // Bytes sent and not yet taken by the client.
  size_t unsent = 8 << 20;
  size_t unsent_in_all = 64 << 20;
  // A client sends a ping every few seconds; one that sends nothing for this long is gone.
  std::chrono::milliseconds idle = std::chrono::minutes(2);
  // How long a client may take nothing of what is sent to it.
  std::chrono::milliseconds unread_for = std::chrono::seconds(30);
  // Open game connections, and HTTP ones; those past them are closed as they come.
  size_t connections = 4096;
  size_t http_connections = 64;
  // How long an HTTP request may take to come, and how large it may be.
  std::chrono::milliseconds http_time = std::chrono::seconds(10);
  size_t http_request = 16 << 10;
};

struct ServerOptions {
  // 0 takes any free port.
  uint16_t port = 0;
  uint16_t http_port = 0;
  uint16_t chat_port = 0;
  // Players are saved below it; with none, they are not saved.
  engine::FilePath home;
  engine::FilePath content = engine::SourceFolder() / "content";
  // In place of the tables of `content`.
  std::shared_ptr<game::IConfigLoader> tables;
  uint64_t seed = 0;
  std::shared_ptr<const engine::Clock> clock = std::make_shared<engine::SystemClock>();
  // Whether the server calls `Realm::PassTime` once a real second, or leaves that to its owner.
  bool passes_time = true;
  // Whether developers' GM commands are carried out, and their menu served over HTTP.
  bool gm_commands = false;
  // Whether a stand-in of the chat's translation service is served over HTTP.
  bool translator = false;
  ConnectionLimits limits;
};

// The local game server, on a thread of its own for as long as it exists. It believes the name that it is given, so it
// listens on loopback only.
class Server {
 public:
  static constexpr const char* kHost = "127.0.0.1";

  // Listens by the time it returns. Throws if a port cannot be had.
  explicit Server(const ServerOptions& options);
  ~Server();

  uint16_t Port() const;
  uint16_t HttpPort() const;
  uint16_t ChatPort() const;
  // "host:port".
  std::string Address() const;
  std::string ServerListUrl() const;
  // Where the menu of GM commands is served; they are refused unless the server was started with them.
  std::string GmToolUrl() const;
  // "ws://host:port", where the chat service listens.
  std::string ChatUrl() const;
  // With `ServerOptions::translator`: the address of the translation stand-in, and the id and key that a request is
  // signed with. Empty without.
  std::string TranslatorUrl() const;
  std::string TranslatorAppId() const;
  std::string TranslatorKey() const;

  // Runs `action` on the server's thread, between two requests, and waits for it. An exception comes out here.
  void Run(const std::function<void(Realm&)>& action);

 private:
  class Transport;
  std::unique_ptr<Transport> transport_;
};

}  // namespace server
