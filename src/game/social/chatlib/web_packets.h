// The chat protocol: one JSON object to a text frame, named by its "type". Requests are `Web_CT_`, what the service
// sends is `Web_TC_`; members are named as the fields, in their order.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/records/fields.h"
#include "game/core/json/json_value.h"

namespace game {

using ChatText = std::optional<std::string>;

struct OfflineMessage {
  ChatText chat_info, msg_id;
  FIELDS(chat_info, msg_id)
};

struct Group_Info {
  ChatText owner_accid, group_name;
  std::vector<std::string> usr_list;
  ChatText miss_msg_num;
  int64_t latest_msgid = 0;
  FIELDS(owner_accid, group_name, usr_list, miss_msg_num, latest_msgid)
};

// A request. Each writes itself as the JSON text that goes out.
struct Web_CT_Msg {
  virtual ~Web_CT_Msg() = default;
  virtual std::string ToJson() const = 0;
  virtual std::string_view TypeName() const = 0;
};

template <class Record>
struct Web_CT_Record : Web_CT_Msg {
  std::string ToJson() const override;
  std::string_view TypeName() const override;
};

struct Web_CT_Login : Web_CT_Record<Web_CT_Login> {
  std::string type = "login";
  ChatText usr_name, accid, token, proj_name;
  std::string version = "0.1.8";
  FIELDS(type, usr_name, accid, token, proj_name, version)
};

struct Web_CT_Say_PlayerList : Web_CT_Record<Web_CT_Say_PlayerList> {
  std::string type = "say_playerlist";
  std::vector<std::string> player_list;
  std::string chat_info = "hhhhhhhhhh";
  std::string srv_cmdid = "12";
  FIELDS(type, player_list, chat_info, srv_cmdid)
};

struct Web_CT_GetPlayerOfflineMsg : Web_CT_Record<Web_CT_GetPlayerOfflineMsg> {
  std::string type = "get_player_offline_msglist";
  FIELDS(type)
};

struct Web_CT_Server_GetRoomRecentMsgList : Web_CT_Record<Web_CT_Server_GetRoomRecentMsgList> {
  std::string type = "get_room_recent_msglist";
  ChatText group_id;
  int32_t cnt = 0;
  FIELDS(type, group_id, cnt)
};

struct Web_CT_Server_GetRoomMsgList : Web_CT_Record<Web_CT_Server_GetRoomMsgList> {
  std::string type = "get_room_msglist";
  ChatText group_id, start_msgid, end_msgid;
  FIELDS(type, group_id, start_msgid, end_msgid)
};

struct Web_CT_ServerGetRoomMemCnt : Web_CT_Record<Web_CT_ServerGetRoomMemCnt> {
  std::string type = "server_get_room_memcnt";
  ChatText group_id;
  FIELDS(type, group_id)
};

class Web_MessageHandler;

// A message from the service. Those that the game handles pass themselves to the handler's overload of their kind.
struct Web_TC_Msg {
  virtual ~Web_TC_Msg() = default;
  virtual void HandleBy(Web_MessageHandler&) const {}

  // The record read from the text, or none if the text is empty or does not fit the record.
  template <class T>
  static std::shared_ptr<T> ReceivePacket(std::string_view text);
};

template <class Record>
struct Web_TC_Handled : Web_TC_Msg {
  void HandleBy(Web_MessageHandler& handler) const override;
};

struct Web_TC_Login : Web_TC_Handled<Web_TC_Login> {
  ChatText type, client_id;
  // Group key to `Group_Info`.
  JsonValue group_info2client;
  FIELDS(type, client_id, group_info2client)
};

struct Web_TC_Say : Web_TC_Handled<Web_TC_Say> {
  std::string type = "say";
  std::string chat_info = "hhhhhhhhhh";
  ChatText msg_id, time;
  FIELDS(type, chat_info, msg_id, time)
};

struct Web_TC_Notify2 : Web_TC_Handled<Web_TC_Notify2> {
  std::string type = "notify2";
  ChatText errcmd, errcode;
  JsonValue errmsg;
  ChatText time;
  FIELDS(type, errcmd, errcode, errmsg, time)
};

struct Web_TC_GetPlayerOfflineMsg : Web_TC_Handled<Web_TC_GetPlayerOfflineMsg> {
  std::vector<OfflineMessage> msg_list;
  FIELDS(msg_list)
};

struct Web_TC_Server_GetRoomMsgList : Web_TC_Msg {};

struct Web_TC_Server_GetRoomRecentMsgList : Web_TC_Handled<Web_TC_Server_GetRoomRecentMsgList> {
  std::vector<OfflineMessage> msg_list;
  FIELDS(msg_list)
};

// These declare no members: their texts are read, and all members skipped.
struct Web_TC_Client_ServerNotify : Web_TC_Handled<Web_TC_Client_ServerNotify> {};
struct Web_TC_GetServerNotify : Web_TC_Msg {};

struct Web_TC_SystemMsg : Web_TC_Handled<Web_TC_SystemMsg> {
  ChatText notify;
  FIELDS(notify)
};

struct Web_TC_GetServerSysMsg : Web_TC_Msg {};
struct Web_TC_OnlineNotify : Web_TC_Handled<Web_TC_OnlineNotify> {};

struct Web_TC_ServerConnect : Web_TC_Msg {
  ChatText type;
  FIELDS(type)
};

struct Web_TC_ServerPlayerLogin : Web_TC_Msg {
  ChatText type, accid, token;
  FIELDS(type, accid, token)
};

struct Web_TC_ServerPlayerLogout : Web_TC_Msg {
  ChatText type;
  FIELDS(type)
};

struct Web_TC_ServerJoinWorldChat : Web_TC_Msg {
  ChatText player_id;
  FIELDS(player_id)
};

struct Web_TC_ServerJoinRoom : Web_TC_Msg {
  std::string type = "server_join_room";
  ChatText time, srv_cmdid;
  FIELDS(type, time, srv_cmdid)
};

struct Web_TC_ServerLeaveRoom : Web_TC_Msg {
  std::string type = "server_leave_room";
  std::string srv_cmdid = "12";
  ChatText time;
  FIELDS(type, srv_cmdid, time)
};

struct Web_TC_ServerGetRoomMemCnt : Web_TC_Handled<Web_TC_ServerGetRoomMemCnt> {
  std::string type = "server_get_room_memcnt";
  ChatText group_id, mem_cnt, srv_cmdid, time;
  FIELDS(type, group_id, mem_cnt, srv_cmdid, time)
};

struct Web_TC_Server_Notify : Web_TC_Msg {
  std::string type = "server_notify";
  ChatText srv_cmdid, time;
  FIELDS(type, srv_cmdid, time)
};

struct Web_TC_Server_SysMsg : Web_TC_Msg {};

// The receiver of the typed messages; each overload does nothing here.
class Web_MessageHandler {
 public:
  virtual ~Web_MessageHandler() = default;
  virtual void HandleWebPacket(const Web_TC_Login&) {}
  virtual void HandleWebPacket(const Web_TC_Say&) {}
  virtual void HandleWebPacket(const Web_TC_Notify2&) {}
  virtual void HandleWebPacket(const Web_TC_ServerGetRoomMemCnt&) {}
  virtual void HandleWebPacket(const Web_TC_GetPlayerOfflineMsg&) {}
  virtual void HandleWebPacket(const Web_TC_Server_GetRoomRecentMsgList&) {}
  virtual void HandleWebPacket(const Web_TC_Client_ServerNotify&) {}
  virtual void HandleWebPacket(const Web_TC_SystemMsg&) {}
  virtual void HandleWebPacket(const Web_TC_OnlineNotify&) {}
};

using ParseMsgFunc = std::function<std::shared_ptr<Web_TC_Msg>(std::string_view text)>;

// From a received text's "type" to the record that reads it.
class Web_PacketManager {
 public:
  virtual ~Web_PacketManager() = default;
  virtual void RegisterAllParseHandler() { parse_handler_table.clear(); }

  template <class T>
  void RegisterHandle(std::string type) {
    parse_handler_table[std::move(type)] = [](std::string_view text) -> std::shared_ptr<Web_TC_Msg> {
      return Web_TC_Msg::ReceivePacket<T>(text);
    };
  }
  // None for a kind that is not bound; throws for a text that does not fit its record.
  std::shared_ptr<Web_TC_Msg> Parse(const std::string& type, std::string_view text) const;
  bool Binds(const std::string& type) const { return parse_handler_table.contains(type); }

  std::map<std::string, ParseMsgFunc> parse_handler_table;
};

// What the client is told.
class Web_PacketManager_Client : public Web_PacketManager {
 public:
  void RegisterAllParseHandler() override;
};

// What the service tells its own peers; of these the game handles only the member count.
class Web_PacketManager_Server : public Web_PacketManager {
 public:
  void RegisterAllParseHandler() override;
};

}  // namespace game
