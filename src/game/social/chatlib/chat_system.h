// The chat library's way in: `ChatSystem` makes the clients, each one WebSocket to the chat service.
#pragma once

#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "game/social/chatlib/chat_url.h"
#include "game/social/chatlib/web_packets.h"

namespace game {

class WebSocket;

enum class ConnectStatus { INVALID, CONNECTING, CONNECTED, DISCONNECTED };

using ConnectDelegate = std::function<void(bool success, const std::string& result)>;
using ConnectLostDelegate = std::function<void()>;

class IClient {
 public:
  virtual ~IClient() = default;
  virtual void Init(const ChatUrl& url, ConnectDelegate on_connect, ConnectLostDelegate on_lost,
                    std::shared_ptr<Web_MessageHandler> handler) = 0;
  virtual void Connect() = 0;
  virtual void Close() = 0;
  virtual void SendPacket(const Web_CT_Msg& msg) = 0;
  // On the main thread: the connection's news first, then the received texts to the handler, in arrival order.
  virtual void Pump() = 0;
  virtual ConnectStatus Status() const = 0;
};

class Client : public IClient {
 public:
  // What may wait on the main thread; past it, the newest texts are dropped.
  static constexpr size_t kMostQueued = 512;

  Client();
  ~Client() override;

  void Init(const ChatUrl& url, ConnectDelegate on_connect, ConnectLostDelegate on_lost,
            std::shared_ptr<Web_MessageHandler> handler) override;
  void Connect() override;
  // Ends the connection in whatever state it is, an opening one included.
  void Close() override;
  void SendPacket(const Web_CT_Msg& msg) override;
  void SendMsg(std::string text);
  void Pump() override;
  ConnectStatus Status() const override { return m_connectStatus; }

  // What the socket's threads gathered; for tests.
  size_t Queued();

 private:
  enum class News { Opened, Failed, Lost };

  // On the socket's thread.
  void Accept(std::string text);
  void Tell(News news, std::string text);
  void Dispatch(const std::string& text);

  std::mutex lock_;
  std::deque<std::string> mPacketQueue;
  std::vector<std::pair<News, std::string>> news_;
  std::unique_ptr<WebSocket> ws;
  std::atomic<ConnectStatus> m_connectStatus = ConnectStatus::INVALID;
  std::atomic<bool> m_bConnectFinish = false;
  std::atomic<bool> m_bConnectLostFinish = false;
  Web_PacketManager_Client m_Web_PacketManager_Client;
  Web_PacketManager_Server m_Web_PacketManager_Server;
  std::shared_ptr<Web_MessageHandler> m_MesssageHandler;
  ConnectDelegate m_delConnect;
  ConnectLostDelegate m_delConnectLost;
};

// `Global<ChatSystem>()`.
class ChatSystem {
 public:
  static ChatSystem& Instance();
  bool IsDebug() const { return mEnableLog; }
  // Connects at once. The owner keeps the client; the system only remembers it while it lives.
  std::shared_ptr<IClient> CreateClient(const ChatUrl& url, ConnectDelegate on_connect, ConnectLostDelegate on_lost,
                                        std::shared_ptr<Web_MessageHandler> handler);

 private:
  std::vector<std::weak_ptr<IClient>> mClients;
  bool mEnableLog = true;
};

enum class LOG_TYPE { DEGUG_LOG, WARNING_LOG, ERROR_LOG };

// The library's log. It never holds what a player wrote nor a token.
struct LogModule {
  static void WriteLog(const std::string& msg, LOG_TYPE type);
  static void DebugLog(const std::string& msg) { WriteLog(msg, LOG_TYPE::DEGUG_LOG); }
  static void WarningLog(const std::string& msg) { WriteLog(msg, LOG_TYPE::WARNING_LOG); }
  static void ErrorLog(const std::string& msg) { WriteLog(msg, LOG_TYPE::ERROR_LOG); }
};

}  // namespace game
