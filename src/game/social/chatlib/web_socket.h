#pragma once

#include <functional>
#include <memory>
#include <string>

#include "game/social/chatlib/chat_url.h"

namespace game {

// One WebSocket connection to a chat service, in text frames, with TLS for "wss" (the certificate and the host name
// checked against the system's authorities). Its work runs on a thread of its own, and so do the events.
class WebSocket {
 public:
  struct Events {
    std::function<void()> opened;
    std::function<void(std::string text)> received;
    std::function<void(std::string message)> failed;
    std::function<void(std::string reason)> closed;
  };

  // The largest text taken from the service; a larger one ends the connection.
  static constexpr size_t kLargestFrame = 64 << 10;
  // What may wait to go out; past it, texts are dropped.
  static constexpr size_t kLargestBacklog = 256;

  WebSocket(ChatUrl url, Events events);
  // Ends the connection, in whatever state, and waits for the thread.
  ~WebSocket();

  // Each is taken up by the connection's thread. A second `Connect` while one is open or opening does nothing.
  void Connect();
  void Send(std::string text);
  void Close();

 public:
  class Work;

 private:
  std::unique_ptr<Work> work_;
};

}  // namespace game
