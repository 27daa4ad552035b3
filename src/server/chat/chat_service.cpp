#include "server/chat/chat_service.h"

#include <openssl/crypto.h>
#include <openssl/rand.h>

#include <charconv>

#include "engine/base/log.h"
#include "game/core/json/json_tool.h"

namespace server {
namespace {

using game::JsonType;
using game::JsonValue;

constexpr size_t kTokenBytes = 24;

std::optional<int64_t> ParseId(std::string_view text) {
  int64_t id = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
  if (error != std::errc() || end != text.data() + text.size() || id <= 0) return std::nullopt;
  return id;
}

std::string TextOf(const JsonValue& request, std::string_view name) {
  const JsonValue& member = request.Item(name);
  return member.IsString() ? member.AsString() : std::string();
}

JsonValue Packet(std::string_view type) {
  JsonValue packet(JsonType::Object);
  packet.SetItem("type", std::string(type));
  return packet;
}

}  // namespace

ChatService::ChatService(std::function<int64_t()> now, std::function<bool(int64_t)> is_player)
    : now_(std::move(now)), is_player_(std::move(is_player)) {}

std::string ChatService::IssueToken(int64_t player_id) {
  std::array<unsigned char, kTokenBytes> bytes{};
  if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1) throw std::runtime_error("no random bytes");
  std::string token;
  for (const unsigned char byte : bytes) token += fmt::format("{:02x}", byte);
  tokens_[player_id] = token;
  return token;
}

void ChatService::Join(std::shared_ptr<Peer> peer) {
  if (peers_.size() >= kMostPeers) return peer->Close();
  peers_.push_back(std::move(peer));
}

void ChatService::Leave(Peer& peer) {
  std::erase_if(peers_, [&](const auto& each) { return each.get() == &peer; });
}

size_t ChatService::WaitingFor(int64_t player_id) const {
  const auto found = waiting_.find(player_id);
  return found == waiting_.end() ? 0 : found->second.size();
}

void ChatService::Receive(Peer& peer, std::string_view text) {
  JsonValue request;
  try {
    request = game::JsonReader::Read(text);
  } catch (const game::JsonException&) {
    return Refuse(peer, "", "1", "not JSON");
  }
  if (request.Type() != JsonType::Object || !request.Item("type").IsString()) {
    return Refuse(peer, "", "1", "no type");
  }
  const std::string type = request.Item("type").AsString();
  if (type == "login") return LogIn(peer, request);
  if (peer.account == 0) return Refuse(peer, type, "2", "not logged in");
  if (type == "say_playerlist") return Say(peer, request);
  if (type == "get_player_offline_msglist") return SendOffline(peer);
  if (type == "get_room_recent_msglist") return SendRecent(peer, request);
  if (type == "get_room_msglist") return SendRoomList(peer, request);
  if (type == "server_get_room_memcnt") return SendMemberCount(peer, request);
  Refuse(peer, type, "3", "unknown type");
}

void ChatService::LogIn(Peer& peer, const JsonValue& request) {
  const std::optional<int64_t> account = ParseId(TextOf(request, "accid"));
  const std::string token = TextOf(request, "token");
  const auto issued = account ? tokens_.find(*account) : tokens_.end();
  const bool valid = issued != tokens_.end() && issued->second.size() == token.size() &&
                     CRYPTO_memcmp(issued->second.data(), token.data(), token.size()) == 0;
  if (!valid) {
    Refuse(peer, "login", "4", "wrong token");
    return peer.Close();
  }
  peer.account = *account;
  JsonValue answer = Packet("login");
  answer.SetItem("client_id", std::to_string(*account));
  JsonValue& groups = answer.Item("group_info2client");
  for (const auto& [group, name] : {std::pair{kWorldGroup, "world"}, std::pair{kSharedLeague, "league"}}) {
    JsonValue info(JsonType::Object);
    info.SetItem("owner_accid", "0");
    info.SetItem("group_name", name);
    info.SetItem("usr_list", JsonValue(JsonType::Array));
    info.SetItem("miss_msg_num", "0");
    const auto& room = rooms_[group];
    info.SetItem("latest_msgid", room.empty() ? int64_t{0} : room.back().msg_id);
    groups.SetItem(std::to_string(group), std::move(info));
  }
  peer.SendText(game::JsonWriter::Write(answer));
}

void ChatService::Say(Peer& peer, const JsonValue& request) {
  const std::string chat_info = TextOf(request, "chat_info");
  if (chat_info.size() > kLargestMessage) return Refuse(peer, "say_playerlist", "5", "message too long");
  const JsonValue& list = request.Item("player_list");
  if (list.Count() == 0 || static_cast<size_t>(list.Count()) > kMostReceivers) {
    return Refuse(peer, "say_playerlist", "6", "wrong receivers");
  }
  std::vector<int64_t> receivers;
  for (const JsonValue& each : list.Elements()) {
    const std::optional<int64_t> id = each.IsString() ? ParseId(each.AsString()) : std::nullopt;
    if (!id || !is_player_(*id)) return Refuse(peer, "say_playerlist", "6", "wrong receivers");
    if (std::ranges::find(receivers, *id) == receivers.end()) receivers.push_back(*id);
  }
  std::string stamped = Stamped(chat_info, peer.account, kPrivate);
  if (stamped.empty()) return Refuse(peer, "say_playerlist", "7", "not a message");
  const Stored message = Store(std::move(stamped));
  for (const int64_t receiver : receivers) {
    if (receiver != peer.account) Deliver(receiver, message);
  }
  peer.SendText(SayText(message));
}

bool ChatService::PostToLeague(int64_t sender, std::string_view chat_info) {
  if (chat_info.size() > kLargestMessage) return false;
  std::string stamped = Stamped(chat_info, sender, kAlliance);
  if (stamped.empty()) return false;
  const Stored message = Store(std::move(stamped));
  auto& room = rooms_[kSharedLeague];
  room.push_back(message);
  if (room.size() > kMostRecent) room.pop_front();
  const std::string text = SayText(message);
  for (const auto& peer : std::vector(peers_)) {
    if (peer->account != 0) peer->SendText(text);
  }
  return true;
}

std::string ChatService::Stamped(std::string_view chat_info, int64_t sender, int chat_type) const {
  try {
    JsonValue message = game::JsonReader::Read(chat_info);
    if (message.Type() != JsonType::Object) return {};
    message.Item("sourceId") = sender;
    message.Item("chatType") = chat_type;
    return game::JsonWriter::Write(message);
  } catch (const game::JsonException&) {
    return {};
  }
}

ChatService::Stored ChatService::Store(std::string chat_info) {
  return {.chat_info = std::move(chat_info), .msg_id = next_msg_id_++, .time = now_()};
}

void ChatService::Deliver(int64_t player_id, const Stored& message) {
  bool delivered = false;
  for (const auto& peer : std::vector(peers_)) {
    if (peer->account != player_id) continue;
    peer->SendText(SayText(message));
    delivered = true;
  }
  if (delivered) return;
  auto& waiting = waiting_[player_id];
  waiting.push_back(message);
  if (waiting.size() > kMostWaiting) waiting.pop_front();
}

std::string ChatService::SayText(const Stored& message) const {
  JsonValue say = Packet("say");
  say.SetItem("chat_info", message.chat_info);
  say.SetItem("msg_id", std::to_string(message.msg_id));
  say.SetItem("time", std::to_string(message.time));
  return game::JsonWriter::Write(say);
}

void ChatService::SendOffline(Peer& peer) {
  JsonValue answer = Packet("get_player_offline_msglist");
  JsonValue& list = answer.Item("msg_list");
  list = JsonValue(JsonType::Array);
  if (const auto found = waiting_.find(peer.account); found != waiting_.end()) {
    for (const Stored& message : found->second) {
      JsonValue each(JsonType::Object);
      each.SetItem("chat_info", message.chat_info);
      each.SetItem("msg_id", std::to_string(message.msg_id));
      list.Append(std::move(each));
    }
    waiting_.erase(found);
  }
  peer.SendText(game::JsonWriter::Write(answer));
}

void ChatService::SendRecent(Peer& peer, const JsonValue& request) {
  const std::optional<int64_t> group = ParseId(TextOf(request, "group_id"));
  const JsonValue& count_member = request.Item("cnt");
  const int64_t count = count_member.IsInt() || count_member.IsLong() ? count_member.AsLong() : 0;
  JsonValue answer = Packet("get_room_recent_msglist");
  JsonValue& list = answer.Item("msg_list");
  list = JsonValue(JsonType::Array);
  // Asking after a room that holds nothing makes none.
  const auto found = group ? rooms_.find(*group) : rooms_.end();
  if (found != rooms_.end() && count > 0) {
    const auto& room = found->second;
    const size_t wanted = std::min(room.size(), static_cast<size_t>(std::min<int64_t>(count, kMostRecent)));
    for (auto each = room.end() - static_cast<std::ptrdiff_t>(wanted); each != room.end(); ++each) {
      JsonValue entry(JsonType::Object);
      entry.SetItem("chat_info", each->chat_info);
      entry.SetItem("msg_id", std::to_string(each->msg_id));
      list.Append(std::move(entry));
    }
  }
  peer.SendText(game::JsonWriter::Write(answer));
}

// The client reads this answer for its kind alone.
void ChatService::SendRoomList(Peer& peer, const JsonValue& request) {
  JsonValue answer = Packet("get_room_msglist");
  answer.SetItem("group_id", TextOf(request, "group_id"));
  peer.SendText(game::JsonWriter::Write(answer));
}

void ChatService::SendMemberCount(Peer& peer, const JsonValue& request) {
  const std::string group = TextOf(request, "group_id");
  const std::optional<int64_t> id = ParseId(group);
  int64_t members = 0;
  if (id == kWorldGroup || id == kSharedLeague) {
    members = std::ranges::count_if(peers_, [](const auto& each) { return each->account != 0; });
  }
  JsonValue answer = Packet("server_get_room_memcnt");
  answer.SetItem("group_id", group);
  answer.SetItem("mem_cnt", std::to_string(members));
  answer.SetItem("srv_cmdid", "12");
  answer.SetItem("time", std::to_string(now_()));
  peer.SendText(game::JsonWriter::Write(answer));
}

void ChatService::Refuse(Peer& peer, std::string_view command, std::string_view code, std::string_view reason) {
  JsonValue answer = Packet("notify2");
  answer.SetItem("errcmd", std::string(command));
  answer.SetItem("errcode", std::string(code));
  JsonValue message(JsonType::Object);
  message.SetItem("reason", std::string(reason));
  answer.SetItem("errmsg", std::move(message));
  answer.SetItem("time", std::to_string(now_()));
  peer.SendText(game::JsonWriter::Write(answer));
}

}  // namespace server
