/*
 * Carries chat packets between the socket's threads and the main thread. The socket's callbacks
 * only file received texts and connection news under `lock_`; `Pump` takes both out and calls the
 * delegates and the packet handler on its own thread, so nothing is reported until it runs.
 * Outgoing packets skip the queues and go to the socket at once as JSON. A client must pass
 * through `Init` before `Connect`, and `ChatSystem::CreateClient` does both in that order.
 */
#include "game/social/chatlib/chat_system.h"

#include "engine/base/global.h"
#include "engine/base/log.h"
#include "game/core/json/json_tool.h"
#include "game/social/chatlib/web_socket.h"

namespace game {

Client::Client() = default;

// The socket goes first, and with it the thread that would call back.
Client::~Client() { ws = nullptr; }

void Client::Init(const ChatUrl& url, ConnectDelegate on_connect, ConnectLostDelegate on_lost,
                  std::shared_ptr<Web_MessageHandler> handler) {
  mPacketQueue.clear();
  m_delConnect = std::move(on_connect);
  m_delConnectLost = std::move(on_lost);
  m_MesssageHandler = std::move(handler);
  // The callbacks hold a bare `this`. `m_connectStatus` is declared after `ws` and would be
  // destroyed before it, which is why the destructor drops the socket by hand.
  ws = std::make_unique<WebSocket>(url, WebSocket::Events{
                                            .opened = [this] { Tell(News::Opened, {}); },
                                            .received = [this](std::string text) { Accept(std::move(text)); },
                                            .failed = [this](std::string message) { Tell(News::Failed, message); },
                                            .closed = [this](std::string reason) { Tell(News::Lost, reason); },
                                        });
  m_Web_PacketManager_Client.RegisterAllParseHandler();
  m_Web_PacketManager_Server.RegisterAllParseHandler();
}

void Client::Connect() {
  ConnectStatus status = m_connectStatus;
  if (status == ConnectStatus::CONNECTING || status == ConnectStatus::CONNECTED) return;
  // Of two racing calls only one gets past the exchange. The status is set before the socket
  // starts, so CONNECTING cannot overwrite news that the socket brings at once. INVALID and
  // DISCONNECTED both lead here, so a closed client may connect again.
  if (!m_connectStatus.compare_exchange_strong(status, ConnectStatus::CONNECTING)) return;
  ws->Connect();
}

void Client::Close() {
  if (!ws) return;
  m_connectStatus = ConnectStatus::DISCONNECTED;
  ws->Close();
}

void Client::SendPacket(const Web_CT_Msg& msg) {
  LogModule::DebugLog(fmt::format("Chat send : {}", msg.TypeName()));
  SendMsg(msg.ToJson());
}

void Client::SendMsg(std::string text) {
  // A text sent while still connecting is dropped with a warning, not kept for later.
  if (m_connectStatus != ConnectStatus::CONNECTED)
    return LogModule::WarningLog("Failed to send message ,client closed");
  ws->Send(std::move(text));
}

void Client::Accept(std::string text) {
  if (text.empty()) return;
  try {
    // Parsed here only to turn away what has no kind: `[1]` and `{"type":5}` are dropped,
    // `{"type":"x"}` is queued. `Dispatch` parses the text again.
    const JsonValue tree = JsonReader::Read(text);
    if (tree.Type() != JsonType::Object || !tree.Item("type").IsString()) return;
  } catch (const JsonException&) {
    return;
  }
  const std::lock_guard hold(lock_);
  if (mPacketQueue.size() < kMostQueued) mPacketQueue.push_back(std::move(text));
}

void Client::Tell(News news, std::string text) {
  // The status changes at once on the socket's thread, so `Status` can say CONNECTED before `Pump`
  // has called the connect delegate.
  m_connectStatus = news == News::Opened ? ConnectStatus::CONNECTED : ConnectStatus::DISCONNECTED;
  if (news == News::Opened) m_bConnectFinish = true;
  if (news == News::Failed) m_bConnectLostFinish = true;
  const std::lock_guard hold(lock_);
  news_.emplace_back(news, std::move(text));
}

size_t Client::Queued() {
  const std::lock_guard hold(lock_);
  return mPacketQueue.size();
}

void Client::Pump() {
  std::vector<std::pair<News, std::string>> news;
  std::deque<std::string> texts;
  {
    // The queues are swapped out and the lock released before any callback runs. The socket's
    // threads are not held up by slow handlers, and what arrives meanwhile waits for the next
    // `Pump`.
    const std::lock_guard hold(lock_);
    news.swap(news_);
    texts.swap(mPacketQueue);
  }
  // A failure before the socket opened is a failed connect; after it, a lost connection.
  bool opened = false;
  for (auto& [kind, text] : news) {
    if (kind == News::Opened) LogModule::DebugLog("websocket握手成功");
    if (kind == News::Failed) LogModule::DebugLog("ChatWebSocket OnError :" + text);
    if (kind == News::Lost) LogModule::DebugLog("ChatWebSocket OnClose" + text);
    if (kind == News::Opened) {
      opened = true;
      if (m_delConnect) m_delConnect(true, "connected");
    } else if (kind == News::Failed && !opened && m_delConnect) {
      m_delConnect(false, text);
    } else if (m_delConnectLost) {
      m_delConnectLost();
    }
  }
  for (const std::string& text : texts) Dispatch(text);
}

void Client::Dispatch(const std::string& text) {
  std::string type;
  try {
    type = JsonReader::Read(text).Item("type").AsString();
    // The client table is asked first; a kind it does not bind goes to the server table.
    const Web_PacketManager& table = m_Web_PacketManager_Client.Binds(type)
                                         ? static_cast<const Web_PacketManager&>(m_Web_PacketManager_Client)
                                         : m_Web_PacketManager_Server;
    const std::shared_ptr<Web_TC_Msg> record = table.Parse(type, text);
    if (record && m_MesssageHandler) record->HandleBy(*m_MesssageHandler);
  } catch (const std::exception& error) {
    LogModule::ErrorLog(fmt::format("a chat packet of kind {} cannot be read: {}", type, error.what()));
  }
}

ChatSystem& ChatSystem::Instance() { return engine::Global<ChatSystem>(); }

std::shared_ptr<IClient> ChatSystem::CreateClient(const ChatUrl& url, ConnectDelegate on_connect,
                                                  ConnectLostDelegate on_lost,
                                                  std::shared_ptr<Web_MessageHandler> handler) {
  auto client = std::make_shared<Client>();
  client->Init(url, std::move(on_connect), std::move(on_lost), std::move(handler));
  client->Connect();
  // Clients are remembered weakly, and the dead ones are cleared out whenever a new one is made.
  std::erase_if(mClients, [](const auto& each) { return each.expired(); });
  mClients.push_back(client);
  return client;
}

void LogModule::WriteLog(const std::string& msg, LOG_TYPE type) {
  // With the switch off, errors are silenced too.
  if (!ChatSystem::Instance().IsDebug()) return;
  switch (type) {
    case LOG_TYPE::DEGUG_LOG:
      return engine::LogInfo("{}", msg);
    case LOG_TYPE::WARNING_LOG:
      return engine::LogWarning("{}", msg);
    case LOG_TYPE::ERROR_LOG:
      return engine::LogError("{}", msg);
  }
}

}  // namespace game
