/*
 * Turns chat requests into JSON text and received texts into typed records. Registration fills a
 * table from type name to reader; `Parse` looks up the name its caller gives it and runs
 * `ReceivePacket` for the bound record, whose `HandleBy` then picks the handler's overload for
 * that record. `RegisterAllParseHandler` must run before `Parse`, which finds nothing in an empty
 * table.
 */
#include "game/social/chatlib/web_packets.h"

#include "game/core/json/json_tool.h"

namespace game {

template <class Record>
std::string Web_CT_Record<Record>::ToJson() const {
  return JsonTool::Serialize(static_cast<const Record&>(*this));
}

template <class Record>
std::string_view Web_CT_Record<Record>::TypeName() const {
  return static_cast<const Record&>(*this).type;
}

// Inside the cast the static type is `Record`, so overload resolution picks the handler method for
// that exact kind; through a plain `Web_TC_Msg` it could not.
template <class Record>
void Web_TC_Handled<Record>::HandleBy(Web_MessageHandler& handler) const {
  handler.HandleWebPacket(static_cast<const Record&>(*this));
}

template <class T>
std::shared_ptr<T> Web_TC_Msg::ReceivePacket(std::string_view text) {
  if (text.empty()) return nullptr;
  const JsonValue tree = JsonReader::Read(text);
  // An array or a bare number gives none, even for a record without fields. For such a record "{}"
  // still gives a default one, so its handler can run.
  if (tree.Type() != JsonType::Object) return nullptr;
  if constexpr (engine::HasFields<T>) {
    return std::make_shared<T>(JsonWriter::Write<T>(tree));
  } else {
    return std::make_shared<T>();
  }
}

std::shared_ptr<Web_TC_Msg> Web_PacketManager::Parse(const std::string& type, std::string_view text) const {
  const auto found = parse_handler_table.find(type);
  return found == parse_handler_table.end() ? nullptr : found->second(text);
}

void Web_PacketManager_Client::RegisterAllParseHandler() {
  // The base call clears the table, so it must stay ahead of the bindings; a second registration
  // rebuilds the same table.
  Web_PacketManager::RegisterAllParseHandler();
  RegisterHandle<Web_TC_Login>("login");
  RegisterHandle<Web_TC_Say>("say");
  RegisterHandle<Web_TC_Notify2>("notify2");
  RegisterHandle<Web_TC_GetPlayerOfflineMsg>("get_player_offline_msglist");
  RegisterHandle<Web_TC_Server_GetRoomMsgList>("get_room_msglist");
  RegisterHandle<Web_TC_Server_GetRoomRecentMsgList>("get_room_recent_msglist");
  RegisterHandle<Web_TC_Client_ServerNotify>("server_notify");
  RegisterHandle<Web_TC_GetServerNotify>("get_notify");
  RegisterHandle<Web_TC_SystemMsg>("sysmsg");
  RegisterHandle<Web_TC_GetServerSysMsg>("get_sysmsg_list");
  RegisterHandle<Web_TC_OnlineNotify>("online_notify");
}

void Web_PacketManager_Server::RegisterAllParseHandler() {
  Web_PacketManager::RegisterAllParseHandler();
  RegisterHandle<Web_TC_ServerConnect>("server_connect");
  RegisterHandle<Web_TC_ServerPlayerLogin>("server_player_login");
  RegisterHandle<Web_TC_ServerPlayerLogout>("server_player_logout");
  RegisterHandle<Web_TC_ServerJoinWorldChat>("server_join_worldchat");
  RegisterHandle<Web_TC_ServerJoinRoom>("server_join_room");
  RegisterHandle<Web_TC_ServerLeaveRoom>("server_leave_room");
  RegisterHandle<Web_TC_ServerGetRoomMemCnt>("server_get_room_memcnt");
  // The client's table binds this same name to `Web_TC_Client_ServerNotify`, so the choice of
  // manager decides the record.
  RegisterHandle<Web_TC_Server_Notify>("server_notify");
  RegisterHandle<Web_TC_Server_SysMsg>("server_sysmsg");
}

// The template bodies are in this file, so other files link against these instantiations. A new
// `Web_CT_Record` or `Web_TC_Handled` needs its own entry.
template struct Web_CT_Record<Web_CT_Login>;
template struct Web_CT_Record<Web_CT_Say_PlayerList>;
template struct Web_CT_Record<Web_CT_GetPlayerOfflineMsg>;
template struct Web_CT_Record<Web_CT_Server_GetRoomRecentMsgList>;
template struct Web_CT_Record<Web_CT_Server_GetRoomMsgList>;
template struct Web_CT_Record<Web_CT_ServerGetRoomMemCnt>;
template struct Web_TC_Handled<Web_TC_Login>;
template struct Web_TC_Handled<Web_TC_Say>;
template struct Web_TC_Handled<Web_TC_Notify2>;
template struct Web_TC_Handled<Web_TC_GetPlayerOfflineMsg>;
template struct Web_TC_Handled<Web_TC_Server_GetRoomRecentMsgList>;
template struct Web_TC_Handled<Web_TC_Client_ServerNotify>;
template struct Web_TC_Handled<Web_TC_SystemMsg>;
template struct Web_TC_Handled<Web_TC_OnlineNotify>;
template struct Web_TC_Handled<Web_TC_ServerGetRoomMemCnt>;

}  // namespace game
