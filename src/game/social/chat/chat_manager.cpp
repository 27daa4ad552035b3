/*
 * Takes chat messages from the network to the chat window and to disk. Packet handlers pass the
 * JSON text to `AnalyzeChatConent`, which parses it and, for another player's words, may wait for
 * a translation before queueing it. `Tick` then releases queued messages at a limited pace into
 * capped channel lists or into conversations keyed by partner, and refreshes the window. Private
 * conversations are loaded when the store is created with a known player, and written back, with
 * the private messages still queued, when it is destroyed or the chat quits.
 */
#include "game/social/chat/chat_manager.h"

#include <charconv>
#include <ctime>

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/platform/preferences.h"
#include "engine/scene/time.h"
#include "game/core/app/u_appliaction.h"
#include "game/core/json/json_tool.h"
#include "game/core/res/utility.h"
#include "game/data/consts.h"
#include "game/data/player_data_manager.h"
#include "game/social/chat/chat_data_manager.h"
#include "game/social/chat/windows/ui_chat.h"
#include "game/social/chatlib/chat_system.h"
#include "game/social/chatlib/translate_http.h"
#include "game/ui/uui_manager.h"
#include "game/ui/uui_tip_drawer.h"

namespace game {
namespace {

// 100-nanosecond units since 0001-01-01.
int64_t UtcTicks() { return 621'355'968'000'000'000 + engine::Time::WallMilliseconds() * 10'000; }

// The oldest entry, at the front, goes before the new one is added, so the list never grows past
// `cap`. With a cap of 3, adding d to a, b, c leaves b, c, d. `cap` must be at least 1, since a
// cap of 0 would erase from an empty list.
template <class List>
void AppendCapped(List& list, Shared<SData_Chat> chat, size_t cap) {
  if (list.size() >= cap) list.erase(list.begin());
  list.push_back(std::move(chat));
}

void RefreshWindow(ChatType type, int64_t id) {
  if (const Ref<UIChat> chat = UUIManager::S().GetUIWindow<UIChat>()) chat->UpdateChatMsg(type, id);
}

}  // namespace

void ChatManager::OnCreated() {
  // Without a player id no file is read and the path stays unset, which makes
  // `SaveChatLocalMessage` return without writing.
  if (const int64_t player = PlayerDataManager::S().PlayerID(); player > 0) InitPrivateChatDataFromLocal(player);
}

void ChatManager::OnDestroyed() { SaveChatLocalMessage(); }

void ChatManager::AnalyzeChatConent(const std::string& text, bool from_service) {
  try {
    auto chat = MakeShared<SData_Chat>(SData_Chat::FromJson(text));
    chat->DecodeChatMsg(from_service);
    // `File` compares this number to find the stalest conversation, so a message that arrives
    // without one gets the current time in ticks.
    if (chat->dataGuid <= 0) chat->dataGuid = UtcTicks();
    // What another player wrote is translated, when a service is set; the service's own messages are not.
    if (!from_service && chat->sourceId != PlayerDataManager::S().PlayerID())
      return ParseReturnChatMessageWithTranslate(std::move(chat));
    ParseReturnChatMessage(std::move(chat));
  } catch (const std::exception& error) {
    // The text is a player's, and stays out of the log.
    engine::LogError("Failed to parse message content: {}", error.what());
  }
}

void ChatManager::ParseReturnChatMessage(Shared<SData_Chat> chat) {
  // Private messages have a queue of their own, so a flood in the public channels cannot push them
  // out. A full queue loses its oldest message.
  auto& queue = chat->chatType == ChatType::Private ? unHandledPriorityList : unHandledList;
  if (queue.size() >= kMostUnhandled) queue.pop_front();
  queue.push_back(std::move(chat));
}

void ChatManager::ParseReturnChatMessageWithTranslate(Shared<SData_Chat> chat) {
  // If one of the three settings is missing, the message is queued untranslated at once.
  if (TranslateAppID.empty() || TranslateAppKey.empty() || TextTranslateProcessor::URL.empty())
    return S().ParseReturnChatMessage(std::move(chat));
  TranslateEngine& engine = TranslateEngine::Instance();
  engine.SetTranslateServiceKey(TranslateAppID, TranslateAppKey);
  engine.InitTranslator(TranslatorType::WebService);
  // The text is copied before the message is moved into the map, as `chat` is empty afterwards.
  // The message is stored before the request starts, so that even an immediate answer finds it.
  // Until that answer comes, the message is in neither queue.
  const std::string content = chat->chatContent;
  TranslateMaps.insert_or_assign(mTranslateNo, std::move(chat));
  engine.Translate(content, LanguageType::LT_SimplifiedChinese, LanguageType::LT_English, &OnTranslateResponse,
                   mTranslateNo);
  // The number returns to 0 before it can overflow: after 2147483646 comes 0. If a message still
  // waits under a reused number, `insert_or_assign` replaces it.
  mTranslateNo = mTranslateNo + 1 >= std::numeric_limits<int32_t>::max() ? 0 : mTranslateNo + 1;
}

void ChatManager::OnTranslateResponse(const TranslateResponse& response) {
  const auto found = TranslateMaps.find(response.mSerialNumber);
  // An answer whose number is no longer waiting is ignored, so a repeated answer cannot queue a
  // message twice.
  if (found == TranslateMaps.end()) return;
  Shared<SData_Chat> chat = std::move(found->second);
  TranslateMaps.erase(found);
  // A failed or empty translation still lets the message through in its own words. A good one is
  // added below them: "a" answered by "b" becomes "a", a line break, then "PS: b".
  if (response.mIsError) {
    LogModule::ErrorLog("TranslateRequestCallback error " + response.mContent);
  } else if (!response.mContent.empty()) {
    chat->chatContent += "\nPS: " + response.mContent;
  }
  S().ParseReturnChatMessage(std::move(chat));
}

void ChatManager::Tick(float) {
  if (unHandledPriorityList.empty() && unHandledList.empty()) return;
  const double now = engine::Time::Real();
  // The real clock is in seconds and the interval in milliseconds. Messages that come faster wait
  // in their queues for a later call.
  if ((now - chatIntervalTimer) * 1000 < CHATTIMEINTERVAL) return;
  chatIntervalTimer = now;
  // One message at most leaves each queue per interval, the private one first, so a long public
  // queue does not hold private messages back.
  for (auto* queue : {&unHandledPriorityList, &unHandledList}) {
    if (queue->empty()) continue;
    const Shared<SData_Chat> chat = queue->front();
    queue->pop_front();
    UpdateChannelChaterList(chat, chat->chatType);
  }
}

void ChatManager::UpdateChannelChaterList(const Shared<SData_Chat>& chat, ChatType type) {
  if (!chat) return;
  // The combined list leaves private messages out. A type without a case below is kept in this
  // list alone.
  if (type != ChatType::Private) AppendCapped(allChatList, chat, WORLD_MAX_CHAT_SIZE);
  switch (type) {
    case ChatType::System:
      AppendCapped(systemChatList, chat, SYSTEM_MAX_CHAT_SIZE);
      break;
    case ChatType::World:
      AppendCapped(worldChatList, chat, WORLD_MAX_CHAT_SIZE);
      break;
    case ChatType::Alliance:
      AppendCapped(guildChatList, chat, GUILD_MAX_CHAT_SIZE);
      break;
    case ChatType::CITY:
      AppendCapped(cityChatList, chat, CITY_MAX_CHAT_SIZE);
      break;
    case ChatType::Private: {
      const int64_t partner = PartnerOf(*chat);
      RecordPrivateChatList(partner, chat);
      // The window is told which conversation changed; the public channels pass 0 instead.
      return RefreshWindow(ChatType::Private, partner);
    }
    default:
      break;
  }
  RefreshWindow(chat->chatType, 0);
}

void ChatManager::RecordPrivateChatList(int64_t partner, const Shared<SData_Chat>& chat) {
  File(privateChatDic, partner, chat);
}

int64_t ChatManager::PartnerOf(const SData_Chat& chat) {
  // Both directions of a talk share one key. For player 7, a message from 7 to 9 and one from 9 to
  // 7 are both filed under 9.
  return chat.sourceId == PlayerDataManager::S().PlayerID() ? chat.destGuid : chat.sourceId;
}

// Works on the map it is given, so live filing and saving follow the same rules. The messages are
// shared, however, so the time stamp is written to the one object even when the map is a copy.
void ChatManager::File(std::map<int64_t, ChatList>& conversations, int64_t partner, const Shared<SData_Chat>& chat) {
  if (partner <= 0) return;
  const auto found = conversations.find(partner);
  SetChatTimeStamp(found != conversations.end() && !found->second.empty() ? found->second.back() : nullptr, *chat);
  // Room is made only for a new partner; a message in a known conversation removes no other
  // conversation. An empty conversation counts as 0 and goes before those with positive numbers.
  if (found == conversations.end() && conversations.size() >= kMostConversations) {
    // The conversation whose newest message is the oldest makes room.
    const auto oldest = std::ranges::min_element(
        conversations, {}, [](const auto& entry) { return entry.second.empty() ? 0 : entry.second.back()->dataGuid; });
    conversations.erase(oldest);
  }
  AppendCapped(conversations[partner], chat, PRIVATE_MAX_CHAT_SIZE);
}

void ChatManager::SetChatTimeStamp(const Shared<SData_Chat>&, SData_Chat& chat) {
  // The stamp is the local time of filing, not a time taken from the message.
  chat.timeStamp = StampToDateTime(std::to_string(engine::Time::WallMilliseconds() / 1000));
}

std::string ChatManager::StampToDateTime(const std::string& seconds) {
  int64_t count = 0;
  // Text that is not a number leaves the count at 0, which gives the start of 1970.
  std::from_chars(seconds.data(), seconds.data() + seconds.size(), count);
  const std::time_t time = static_cast<std::time_t>(count);
  std::tm local{};
  localtime_r(&time, &local);
  // `tm_year` counts from 1900 and `tm_mon` from 0. In a UTC zone "86400" gives 70 and 0 here,
  // printed as "1970-01-02 00:00".
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                     local.tm_hour, local.tm_min);
}

const ChatList& ChatManager::GetChatListByChannel2(ChatType type, int64_t id) const {
  const ChatList* list = nullptr;
  switch (type) {
    case ChatType::System:
      list = &systemChatList;
      break;
    case ChatType::World:
      list = &worldChatList;
      break;
    case ChatType::Alliance:
      list = &guildChatList;
      break;
    case ChatType::All:
      list = &allChatList;
      break;
    case ChatType::CITY:
      list = &cityChatList;
      break;
    case ChatType::Private:
      if (const auto found = privateChatDic.find(id); id > 0 && found != privateChatDic.end()) list = &found->second;
      break;
    default:
      break;
  }
  // An empty or unknown channel gives the shared default list, so the caller always has a list to
  // read. The result is a reference into the store: a private one dies when `File` removes its
  // conversation or the store is loaded again.
  return list && !list->empty() ? *list : defaultChatList;
}

int32_t ChatManager::GetUnreadPrivateMsgCount(int64_t id) const {
  const auto unread = [](const ChatList& list) {
    return static_cast<int32_t>(std::ranges::count(list, false, [](const auto& chat) { return chat->hasRead; }));
  };
  // A positive id counts one conversation; otherwise the counts are added up, so 2 unread from one
  // partner and 3 from another give 5.
  if (id > 0) return unread(GetChatListByChannel2(ChatType::Private, id));
  int32_t count = 0;
  for (const auto& [partner, list] : privateChatDic) count += unread(list);
  return count;
}

bool ChatManager::IsShowChannelMsg(ChatType type) {
  switch (type) {
    case ChatType::World:
      // The default of 1 shows a channel until the preference holds another value. Types without a
      // case here, such as `CITY`, give false.
      return engine::Preferences::GetInt(Consts::PrefsChatWorld, 1) == 1;
    case ChatType::Alliance:
      return engine::Preferences::GetInt(Consts::PrefsChatLeague, 1) == 1;
    case ChatType::Private:
      return engine::Preferences::GetInt(Consts::PrefsChatPrivate, 1) == 1;
    case ChatType::System:
      return engine::Preferences::GetInt(Consts::PrefsChatSystem, 1) == 1;
    default:
      return false;
  }
}

void ChatManager::InitPrivateChatDataFromLocal(int64_t player_id) {
  // The player's id is part of the path, so accounts on one device do not mix their conversations.
  // A file that is absent or cannot be read starts an empty store, and what was in memory is
  // replaced.
  PRIVATECHATXMLPATH = Utility::GetPersistentPath(fmt::format("{}/{}", player_id, kFileName));
  privateChatDic = ChatSerializeManager::DeserializeObject(PRIVATECHATXMLPATH).value_or(std::map<int64_t, ChatList>());
}

void ChatManager::SaveChatLocalMessage() const {
  // When there is nothing to write, a file already on disk is left as it is.
  if (PRIVATECHATXMLPATH.empty() || (privateChatDic.empty() && unHandledPriorityList.empty())) return;
  // What has arrived and waits to be shown is written as it will be filed, so that a store that goes with its scene,
  // or a game that closes, loses none of it.
  std::map<int64_t, ChatList> conversations = privateChatDic;
  // Filing into the copy leaves the queue and the live store alone, so `Tick` can still show these
  // messages if the game goes on.
  for (const Shared<SData_Chat>& chat : unHandledPriorityList) File(conversations, PartnerOf(*chat), chat);
  ChatSerializeManager::SerializeObject(conversations, PRIVATECHATXMLPATH);
}

bool ChatSerializeManager::SerializeObject(const std::map<int64_t, ChatList>& conversations, const std::string& path) {
  JsonValue file(JsonType::Object);
  file.SetItem("version", kVersion);
  JsonValue& list = file.Item("conversations");
  list = JsonValue(JsonType::Array);
  for (const auto& [partner, chats] : conversations) {
    JsonValue conversation(JsonType::Object);
    conversation.SetItem("partner", partner);
    JsonValue messages(JsonType::Array);
    // A message's JSON text is parsed again so that it nests as an object in the file rather than
    // as a quoted string.
    for (const auto& chat : chats) messages.Append(JsonReader::Read(chat->ToJson()));
    conversation.SetItem("messages", std::move(messages));
    list.Append(std::move(conversation));
  }
  return engine::SaveFile(path, JsonWriter::Write(file));
}

std::optional<std::map<int64_t, ChatList>> ChatSerializeManager::DeserializeObject(const std::string& path) {
  const std::optional<std::string> text = engine::ReadFile(path);
  // A missing file is normal for a new player and is not logged, unlike one that fails to parse.
  if (!text) return std::nullopt;
  try {
    const JsonValue file = JsonReader::Read(*text);
    // The version must match exactly. Reading is all or nothing: an exception here or further down
    // discards the conversations read so far.
    if (file.Type() != JsonType::Object || !file.Item("version").IsInt() || file.Item("version").AsInt() != kVersion) {
      throw JsonException("not a file of conversations");
    }
    std::map<int64_t, ChatList> conversations;
    for (const JsonValue& conversation : file.Item("conversations").Elements()) {
      const JsonValue& partner = conversation.Item("partner");
      // The reader may hold a number as an int or a long, depending on its type, so both are
      // accepted. The id must be positive, as in `File`.
      if (!(partner.IsInt() || partner.IsLong()) || partner.AsLong() <= 0) throw JsonException("a partner is wrong");
      ChatList& chats = conversations[partner.AsLong()];
      for (const JsonValue& message : conversation.Item("messages").Elements()) {
        // Reading keeps to the cap that `File` uses; what lies beyond it in the file is skipped.
        if (chats.size() >= ChatManager::PRIVATE_MAX_CHAT_SIZE) break;
        chats.push_back(MakeShared<SData_Chat>(SData_Chat::FromJson(JsonWriter::Write(message))));
      }
      // Tested after the messages are read, so the last conversation admitted is complete.
      if (conversations.size() >= ChatManager::kMostConversations) break;
    }
    return conversations;
  } catch (const std::exception& error) {
    engine::LogError("the chat's conversations in {} cannot be read: {}", path, error.what());
    return std::nullopt;
  }
}

void ChatMessageHandler_Client::HandleWebPacket(const Web_TC_Login& packet) {
  ChatDataManager::S().OnClientLoginResult(packet);
}

void ChatMessageHandler_Client::HandleWebPacket(const Web_TC_Say& packet) {
  ChatManager::S().AnalyzeChatConent(packet.chat_info);
}

void ChatMessageHandler_Client::HandleWebPacket(const Web_TC_Notify2& packet) {
  std::string message;
  packet.errmsg.ForEachMember(
      [&](const std::string& name, const JsonValue& value) { message += name + "  " + value.AsString() + "|"; });
  engine::LogWarning("Error: errorcmd {0}  errorcode {1} errormsg {2}", packet.errcmd.value_or(""),
                     packet.errcode.value_or(""), message);
}

void ChatMessageHandler_Client::HandleWebPacket(const Web_TC_ServerGetRoomMemCnt& packet) {
  UUITipDrawer::S().ShowNotify(
      UAppliaction::S().FormatWord("UI_Chat_MemberCount", packet.group_id.value_or(""), packet.mem_cnt.value_or("")));
}

void ChatMessageHandler_Client::HandleWebPacket(const Web_TC_GetPlayerOfflineMsg& packet) {
  for (const OfflineMessage& message : packet.msg_list)
    ChatManager::S().AnalyzeChatConent(message.chat_info.value_or(""));
}

void ChatMessageHandler_Client::HandleWebPacket(const Web_TC_Server_GetRoomRecentMsgList& packet) {
  if (packet.msg_list.empty()) return;
  const std::string latest = packet.msg_list.front().msg_id.value_or("");
  int64_t id = 0;
  const auto [end, error] = std::from_chars(latest.data(), latest.data() + latest.size(), id);
  // The whole id must be a number: "12x" stops the parse before its end and is refused.
  if (latest.empty() || error != std::errc() || end != latest.data() + latest.size()) return;
  Web_CT_Server_GetRoomMsgList request;
  request.group_id = "1000";
  // Continues what `GetOfflineMsg` began by asking for the stretch that ends at the newest
  // message. An id of 500 requests 490 to 500.
  request.start_msgid = std::to_string(id - 10);
  request.end_msgid = std::to_string(id);
  ChatDataManager::S().Send(request);
}

void ChatMessageHandler_Client::HandleWebPacket(const Web_TC_Client_ServerNotify&) {}

void ChatMessageHandler_Client::HandleWebPacket(const Web_TC_SystemMsg& packet) {
  // The flag marks the text as the service's own, which keeps it from being translated.
  ChatManager::S().AnalyzeChatConent(packet.notify.value_or(""), /*from_service=*/true);
}

void ChatMessageHandler_Client::HandleWebPacket(const Web_TC_OnlineNotify&) {}

}  // namespace game
