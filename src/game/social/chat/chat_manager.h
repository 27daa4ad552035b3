#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/core/singleton.h"
#include "game/social/chat/s_data_chat.h"
#include "game/social/chatlib/translate_engine.h"
#include "game/social/chatlib/web_packets.h"

namespace game {

using ChatList = std::vector<Shared<SData_Chat>>;

// The messages that the client has received: queued, handed to their channels at a metered pace, private ones filed
// by conversation and kept in the player's folder. It lives for one gate: it loads the conversations when it is made
// and saves them, with the private messages that still wait, before it goes.
class ChatManager : public XSingleton<ChatManager> {
 public:
  static constexpr int CHATTIMEINTERVAL = 150;  // milliseconds
  static constexpr size_t WORLD_MAX_CHAT_SIZE = 200;
  static constexpr size_t SYSTEM_MAX_CHAT_SIZE = 50;
  static constexpr size_t CITY_MAX_CHAT_SIZE = 200;
  static constexpr size_t GUILD_MAX_CHAT_SIZE = 200;
  static constexpr size_t PRIVATE_MAX_CHAT_SIZE = 200;
  // Undelivered messages, and the conversations kept.
  static constexpr size_t kMostUnhandled = 500;
  static constexpr size_t kMostConversations = 100;
  static constexpr std::string_view kFileName = "FriendChatList";

  void OnCreated() override;
  void OnDestroyed() override;

  // A received message: from a peer, or from the service itself, whose system links alone are honoured.
  void AnalyzeChatConent(const std::string& text, bool from_service = false);
  void ParseReturnChatMessage(Shared<SData_Chat> chat);
  // Delivers the message once its text has been translated from Chinese to English, with the translation below it;
  // at once, untranslated, while the translation service is not set up.
  static void ParseReturnChatMessageWithTranslate(Shared<SData_Chat> chat);
  static void OnTranslateResponse(const TranslateResponse& response);
  void Tick(float elapsed_ms);
  void UpdateChannelChaterList(const Shared<SData_Chat>& chat, ChatType type);
  void RecordPrivateChatList(int64_t partner, const Shared<SData_Chat>& chat);
  static void SetChatTimeStamp(const Shared<SData_Chat>& previous, SData_Chat& chat);
  static std::string StampToDateTime(const std::string& seconds);

  // The store's own list; an empty one for anything else.
  const ChatList& GetChatListByChannel2(ChatType type, int64_t id) const;
  int32_t GetUnreadPrivateMsgCount(int64_t id) const;
  static bool IsShowChannelMsg(ChatType type);
  const std::map<int64_t, ChatList>& Conversations() const { return privateChatDic; }

  // The file of the player's conversations: "<player id>/FriendChatList" in the persistent folder.
  void InitPrivateChatDataFromLocal(int64_t player_id);
  void SaveChatLocalMessage() const;

  // The translation service's credentials; translation is off while they are empty.
  static inline std::string TranslateAppID, TranslateAppKey;

 private:
  // The other party of a private message, whoever sent it.
  static int64_t PartnerOf(const SData_Chat& chat);
  // Files the message in its conversation, making room as the store does.
  static void File(std::map<int64_t, ChatList>& conversations, int64_t partner, const Shared<SData_Chat>& chat);

  std::deque<Shared<SData_Chat>> unHandledList;
  std::deque<Shared<SData_Chat>> unHandledPriorityList;
  ChatList allChatList, systemChatList, worldChatList, cityChatList, guildChatList;
  const ChatList defaultChatList;
  std::map<int64_t, ChatList> privateChatDic;
  std::string PRIVATECHATXMLPATH;
  double chatIntervalTimer = 0;

  // The messages that wait for their translation, by serial.
  static inline int32_t mTranslateNo = 0;
  static inline std::map<int32_t, Shared<SData_Chat>> TranslateMaps;
};

// Reads and writes the conversations: a versioned JSON file, written whole beside the old one and then put in its
// place. None for a file that is missing or not of that form.
struct ChatSerializeManager {
  static constexpr int kVersion = 1;
  static bool SerializeObject(const std::map<int64_t, ChatList>& conversations, const std::string& path);
  static std::optional<std::map<int64_t, ChatList>> DeserializeObject(const std::string& path);
};

// Hands the chat service's messages to the store and to the chat's owner.
class ChatMessageHandler_Client : public Web_MessageHandler {
 public:
  void HandleWebPacket(const Web_TC_Login& packet) override;
  void HandleWebPacket(const Web_TC_Say& packet) override;
  void HandleWebPacket(const Web_TC_Notify2& packet) override;
  void HandleWebPacket(const Web_TC_ServerGetRoomMemCnt& packet) override;
  void HandleWebPacket(const Web_TC_GetPlayerOfflineMsg& packet) override;
  void HandleWebPacket(const Web_TC_Server_GetRoomRecentMsgList& packet) override;
  void HandleWebPacket(const Web_TC_Client_ServerNotify& packet) override;
  void HandleWebPacket(const Web_TC_SystemMsg& packet) override;
  void HandleWebPacket(const Web_TC_OnlineNotify& packet) override;
};

}  // namespace game
