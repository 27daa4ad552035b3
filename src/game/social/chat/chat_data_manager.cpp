/*
 * Keeps one client connection to the chat service and turns the player's words into messages on
 * their way out. Connecting runs in steps: `StartChat` makes the client, its callback reports the
 * result, a login packet goes out, and the answer marks the session as logged in and asks for
 * missed messages. A failure, a loss or `Quit` puts a time in `reconnect_at_`, which `OnUpdate`
 * compares with the real clock to start over. Private messages travel through the client, while
 * group messages go to the game server as a request.
 */
#include "game/social/chat/chat_data_manager.h"

#include "engine/base/log.h"
#include "engine/scene/time.h"
#include "game/config/rules/config_mgr_help.h"
#include "game/data/models/risker_info_data.h"
#include "game/data/player_data_manager.h"
#include "game/net/call.h"
#include "game/social/chat/chat_manager.h"
#include "game/social/chat/chat_services.h"
#include "game/social/chatlib/chat_system.h"
#include "game/social/chatlib/recommend.h"
#include "game/social/relations/league_manager.h"
#include "game/ui/uui_manager.h"
#include "game/ui/uui_tip_drawer.h"

namespace game {

void ChatDataManager::OnUpdate() {
  if (mChatClient) mChatClient->Pump();
  // Zero means that no try is planned, so it is ruled out first; the clock test alone would hold
  // for it and reconnect frame after frame.
  if (reconnect_at_ > 0 && engine::Time::Real() >= reconnect_at_) Reconnect();
  if (mChatClient) ChatManager::S().Tick(engine::Time::UnscaledDelta() * 1000);
}

void ChatDataManager::StartChat() {
  // `Reconnect` clears `IsConnected` before it calls this; with the flag still set, the call would
  // end here.
  if (IsConnected) return;
  LogModule::DebugLog("StartChat");
  playerId = PlayerDataManager::S().PlayerID();
  const std::optional<ChatUrl> url = ChatUrl::Parse(Global<ChatServices>().ChatServiceUrl);
  if (!url) {
    if (!Global<ChatServices>().ChatServiceUrl.empty()) engine::LogWarning("the chat service's address is not one");
    return;
  }
  // The last connection goes, in whatever state it is.
  mChatClient = nullptr;
  logged_in_ = false;
  // A try that was planned for the old connection is cancelled, or it would soon replace the
  // client made below.
  reconnect_at_ = 0;
  mChatClient = ChatSystem::Instance().CreateClient(
      *url, [this](bool success, const std::string& result) { ConnectChatServerResult(success, result); },
      [this] { ConnectLostResult(); }, std::make_shared<ChatMessageHandler_Client>());
}

void ChatDataManager::ConnectChatServerResult(bool bSuccess, const std::string& result) {
  IsConnected = bSuccess;
  LogModule::DebugLog("ChatServer:" + result);
  if (!bSuccess) {
    LogModule::WarningLog("client Connect socket Fail");
    // A failure at real time 100 plans the next try for 105, when `OnUpdate` calls `Reconnect`.
    reconnect_at_ = engine::Time::Real() + kReconnectPause;
    return;
  }
  const Shared<proto::Role> role = PlayerDataManager::S().RoleInfo();
  // An open connection is not yet a session: `logged_in_` stays false until the service answers
  // this packet.
  SendLoginMessage2Web(role ? role->name() : std::string(), std::to_string(playerId), PlayerDataManager::S().ChatToken,
                       std::string(kProjectName));
  UUIManager::S().UpdateUIData();
}

void ChatDataManager::ConnectLostResult() {
  LogModule::WarningLog("the chat's connection is lost");
  IsConnected = false;
  logged_in_ = false;
  reconnect_at_ = engine::Time::Real() + kReconnectPause;
}

void ChatDataManager::Reconnect() {
  reconnect_at_ = 0;
  // The planned time is already cleared, so without a token the retries end here.
  if (PlayerDataManager::S().ChatToken.empty()) return;
  IsConnected = false;
  StartChat();
}

void ChatDataManager::SendLoginMessage2Web(std::string usrname, std::string accid, std::string token,
                                           std::string proj_name) {
  Web_CT_Login login;
  login.usr_name = std::move(usrname);
  login.accid = std::move(accid);
  login.token = std::move(token);
  login.proj_name = std::move(proj_name);
  Send(login);
}

void ChatDataManager::OnClientLoginResult(const Web_TC_Login& login) {
  LogModule::DebugLog("Chat Login Success ==> " + login.client_id.value_or(""));
  logged_in_ = true;
  Call(proto::C2S_ClientConnectChatServerOk(), kNoErrorTip);
  // What came while the player was away.
  GetOfflineMsg();
}

SData_Chat ChatDataManager::MakeMessage(ChatType type, const std::string& content) const {
  PlayerDataManager& player = PlayerDataManager::S();
  SData_Chat chat;
  chat.chatType = type;
  chat.sourceId = player.PlayerID();
  // The leader's name and sex come first; the role's name is used when there is no leader. With
  // neither, `sourceName` is left as it was made.
  if (player.PlayerLeaderInfo) {
    chat.sourceName = ConfigMgrHelp::GetRiskerName(player.PlayerLeaderInfo->Info());
    chat.srcSex = player.PlayerLeaderInfo->Info().risker_sex();
  } else if (const Shared<proto::Role> role = player.RoleInfo()) {
    chat.sourceName = role->name();
  }
  chat.chatContent = content;
  chat.level = player.RoleLevel();
  const Shared<proto::LeagueAll> league = LeagueManager::S().LeagueAll();
  chat.leagueName = league ? league->league_info().league_name() : std::string();
  if (player.ChatBubbleInfo) {
    chat.title = player.ChatBubbleInfo->title();
    chat.bubbleId = player.ChatBubbleInfo->bubble_id();
  }
  return chat;
}

void ChatDataManager::SendChatMessage(const std::string& chatMsg, ChatType type, int64_t playerId, int64_t groupId) {
  if (groupId <= 0) {
    // Without a group only a private message has somewhere to go; other types are dropped
    // silently.
    if (type != ChatType::Private) return;
    if (playerId <= 0) return UUITipDrawer::S().ShowNotifyWord("UI_Chat_Please_Select_One_Persoon");
    return SendMessageToPlayer(playerId, chatMsg, {}, 0);
  }
  SendMessgeToGroup(groupId, MakeMessage(type, chatMsg));
}

void ChatDataManager::SendMessgeToGroup(int64_t groupid, const SData_Chat& msg) {
  LogModule::DebugLog(fmt::format("SendMessgeToGroup==>{}", groupid));
  proto::C2S_ServerToChat request;
  request.set_chat_type(static_cast<int32_t>(msg.chatType));
  request.set_channel_id(groupid);
  request.set_content(msg.ToJson());
  Call(request, kNoErrorTip);
}

void ChatDataManager::SendMessageToPlayer(int64_t playerid, const std::string& content, const std::string&, int) {
  SData_Chat chat = MakeMessage(ChatType::Private, content);
  chat.destGuid = playerid;
  Web_CT_Say_PlayerList say;
  say.player_list = {std::to_string(playerid)};
  say.chat_info = chat.ToJson();
  Send(say);
}

// Asks for private leftovers and for the newest single message of group "1000". The handler of the
// second answer reads that message's id and uses it to request a range of earlier ones.
void ChatDataManager::GetOfflineMsg() {
  Send(Web_CT_GetPlayerOfflineMsg());
  Web_CT_Server_GetRoomRecentMsgList recent;
  recent.group_id = "1000";
  recent.cnt = 1;
  Send(recent);
}

void ChatDataManager::Send(const Web_CT_Msg& packet) {
  // With no client the packet is dropped, not queued for the next connection.
  if (mChatClient) mChatClient->SendPacket(packet);
}

void ChatDataManager::GetGroupMemberCountById() {
  const Shared<proto::LeagueAll> league = LeagueManager::S().LeagueAll();
  if (!league) return;
  Web_CT_ServerGetRoomMemCnt request;
  request.group_id = std::to_string(league->league_info().league_id());
  Send(request);
}

// The order matters: pumping comes before saving, and saving before closing. Without a client the
// data is still saved, but no new try is planned.
void ChatDataManager::Quit() {
  // What the connection has brought by now is saved with the rest.
  if (mChatClient) mChatClient->Pump();
  if (ChatManager::IsSingletonAvailable()) ChatManager::S().SaveChatLocalMessage();
  Recommend::Instance().SaveToDisk();
  if (!mChatClient) return;
  mChatClient->Close();
  // The game may go on after a pause: the connection is opened again then.
  IsConnected = false;
  logged_in_ = false;
  reconnect_at_ = engine::Time::Real() + kReconnectPause;
}

void ChatDataManager::GetLocationData(std::function<void(const Location&)>) {
  LogModule::DebugLog("the device's location service is disabled");
}

}  // namespace game
