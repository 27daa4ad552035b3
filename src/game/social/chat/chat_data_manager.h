#pragma once

#include <functional>
#include <memory>
#include <string>

#include "game/core/singleton.h"
#include "game/social/chat/chat_types.h"
#include "game/social/chatlib/web_packets.h"

namespace game {

class IClient;
struct SData_Chat;

// Owns the connection to the chat service: opens it when the game server gives a token, logs in, sends, hands what
// arrives to the store once a frame, and opens it again after a pause or a loss.
class ChatDataManager : public XSingleton<ChatDataManager> {
 public:
  // In degrees.
  struct Location {
    float latitude = 0;
    float longitude = 0;
  };

  // Real seconds between a lost connection and the next try.
  static constexpr double kReconnectPause = 5;
  static constexpr std::string_view kProjectName = "castle.client";

  void OnCreated() override { GetNode().KeepAcrossScenes(); }
  void OnUpdate() override;

  void StartChat();
  void ConnectChatServerResult(bool bSuccess, const std::string& result);
  void ConnectLostResult();
  void SendLoginMessage2Web(std::string usrname, std::string accid, std::string token, std::string proj_name);
  void OnClientLoginResult(const Web_TC_Login& login);
  void SendChatMessage(const std::string& chatMsg, ChatType type, int64_t playerId, int64_t groupId);
  void SendMessgeToGroup(int64_t groupid, const SData_Chat& msg);
  void SendMessageToPlayer(int64_t playerid, const std::string& content, const std::string& fileid, int voiceDuration);
  void GetOfflineMsg();
  void Send(const Web_CT_Msg& packet);
  void GetGroupMemberCountById();
  // Saves the conversations and the phrases, and closes the connection until the game goes on.
  void Quit();
  // Calls back only if the device finds out where it is; this one has no location service.
  void GetLocationData(std::function<void(const Location&)> on_located);

  bool IsLoggedIn() const { return logged_in_; }
  IClient* Client() const { return mChatClient.get(); }

  int64_t playerId = 0;
  int64_t receiverId = 0;
  bool IsConnected = false;
  int64_t WorldGroup = 0;
  // The chat group of the player's league.
  int64_t AllianceGroup = -1;

 private:
  // The message as the player sends it, before its channel and receiver are set.
  SData_Chat MakeMessage(ChatType type, const std::string& content) const;
  void Reconnect();

  std::shared_ptr<IClient> mChatClient;
  bool logged_in_ = false;
  // Real time of the next try, or 0 for none.
  double reconnect_at_ = 0;
};

}  // namespace game
