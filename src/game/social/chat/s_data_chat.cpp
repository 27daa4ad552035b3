/*
 * Carries a chat message to and from JSON and turns the tags in its text into links. DecodeChatMsg
 * rewrites chatContent through ResolveMsg, which walks the text with NextChatTag, reads the kind
 * of each tag with KindOf, decodes item and risker payloads and registers them with ChatModel,
 * whose link supplies the replacement text. A system tag, when the caller allows it, goes to
 * ResolveSysChatMsg instead, and the configured sentence becomes the whole message. ToJson and
 * FromJson share their member names, so the two must change together.
 */
#include "game/social/chat/s_data_chat.h"

#include <charconv>
#include <optional>

#include "game/config/rows.h"
#include "game/config/rules/config_mgr_help.h"
#include "game/config/tables/rows/item_rows.h"
#include "game/config/tables/rows/system_rows.h"
#include "game/core/json/json_tool.h"
#include "game/social/chat/chat_href.h"
#include "game/social/chat/chat_model.h"

namespace game {
namespace {

// Breaks a tag that a peer typed, so that it shows as written and is never taken for a link.
constexpr std::string_view kWordJoiner = "\u2060";

std::string Text(const JsonValue& message, std::string_view name) {
  const JsonValue& member = message.Item(name);
  return member.IsNull() ? std::string() : member.AsString();
}

int64_t Number(const JsonValue& message, std::string_view name) {
  const JsonValue& member = message.Item(name);
  return member.IsNull() ? 0 : member.AsLong();
}

// The kind code of a tag's first group, or none for a group that is not a link's.
std::optional<int32_t> KindOf(const std::string& group) {
  // A group without a leading dash, such as an empty one or "12", is no link's; "-12" gives 12. A
  // dash with no digits, or with a number too large for 32 bits, throws, and the exception passes
  // out through DecodeChatMsg.
  if (group.empty() || group.front() != '-') return std::nullopt;
  int32_t kind = 0;
  const auto [end, error] = std::from_chars(group.data() + 1, group.data() + group.size(), kind);
  if (group.size() == 1 || error != std::errc() || end != group.data() + group.size()) {
    throw JsonException("a link tag of the chat is broken: " + group);
  }
  return std::abs(kind);
}

std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
  // The search resumes behind the inserted text, so a replacement that contains the sought text is
  // not expanded again. The sought text must not be empty, or the loop would not end.
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

}  // namespace

std::string SData_Chat::ToJson() const {
  JsonValue message(JsonType::Object);
  message.SetItem("dataGuid", dataGuid);
  message.SetItem("chatType", static_cast<int32_t>(chatType));
  message.SetItem("chatContent", chatContent);
  message.SetItem("sourceId", sourceId);
  message.SetItem("sourceName", sourceName);
  message.SetItem("destName", destName);
  message.SetItem("destGuid", destGuid);
  message.SetItem("headID", headID);
  message.SetItem("level", level);
  message.SetItem("leagueName", leagueName);
  message.SetItem("locationExtraDataStr", locationExtraDataStr);
  message.SetItem("timeStamp", timeStamp);
  message.SetItem("srcSex", srcSex);
  message.SetItem("title", title);
  message.SetItem("bubbleId", bubbleId);
  message.SetItem("hasRead", hasRead);
  return JsonWriter::Write(message);
}

SData_Chat SData_Chat::FromJson(std::string_view text) {
  const JsonValue message = JsonReader::Read(text);
  if (message.Type() != JsonType::Object) throw JsonException("a chat message is not a JSON object");
  SData_Chat chat;
  chat.dataGuid = Number(message, "dataGuid");
  chat.chatType = static_cast<ChatType>(Number(message, "chatType"));
  chat.chatContent = Text(message, "chatContent");
  chat.sourceId = Number(message, "sourceId");
  chat.sourceName = Text(message, "sourceName");
  // An absent destName leaves the member's initial value, while a null one gives an empty text.
  if (message.IsMember("destName")) chat.destName = Text(message, "destName");
  chat.destGuid = Number(message, "destGuid");
  chat.headID = static_cast<int32_t>(Number(message, "headID"));
  chat.level = static_cast<int32_t>(Number(message, "level"));
  chat.leagueName = Text(message, "leagueName");
  chat.locationExtraDataStr = Text(message, "locationExtraDataStr");
  chat.timeStamp = Text(message, "timeStamp");
  chat.srcSex = static_cast<int32_t>(Number(message, "srcSex"));
  chat.title = Text(message, "title");
  chat.bubbleId = static_cast<int32_t>(Number(message, "bubbleId"));
  // Only a JSON true counts as read; a number, a text or null gives false.
  chat.hasRead = message.Item("hasRead").IsBoolean() && message.Item("hasRead").AsBoolean();
  return chat;
}

// chatContent is assigned after ResolveMsg returns, so an exception leaves the text as it was.
void SData_Chat::DecodeChatMsg(bool trusted) { chatContent = ResolveMsg(chatContent, trusted); }

// In "hi [-3#abc]" the tag begins at 3 and ends at 11, with kind "-3" and payload "abc". With
// display_only a tag needs both the dash and digits; without it, "[#abc]" matches too.
std::optional<ChatTag> NextChatTag(std::string_view text, size_t from, bool display_only) {
  for (size_t open = text.find('[', from); open != std::string_view::npos; open = text.find('[', open + 1)) {
    size_t hash = open + 1;
    const bool dash = hash < text.size() && text[hash] == '-';
    hash += dash;
    const size_t digits = hash;
    while (hash < text.size() && text[hash] >= '0' && text[hash] <= '9') ++hash;
    if (hash >= text.size() || text[hash] != '#' || (display_only && (!dash || hash == digits))) continue;
    // Searching from two past the hash makes the payload at least one character long, so "[-3#]"
    // alone is no tag.
    const size_t close = text.find(']', hash + 2);
    if (close == std::string_view::npos) return std::nullopt;  // nor can any later tag close
    return ChatTag{.whole = std::string(text.substr(open, close + 1 - open)),
                   .kind = std::string(text.substr(open + 1, hash - open - 1)),
                   .payload = std::string(text.substr(hash + 1, close - hash - 1)),
                   .begin = open,
                   .end = close + 1};
  }
  return std::nullopt;
}

std::string SData_Chat::ResolveMsg(const std::string& text, bool trusted) const {
  std::string result = text;
  // Tags are sought in the original text while the changes go into result, so the offsets stay
  // valid and an inserted link is not itself scanned for tags.
  for (std::optional<ChatTag> tag = NextChatTag(text, 0); tag; tag = NextChatTag(text, tag->end)) {
    const std::optional<int32_t> kind = KindOf(tag->kind);
    if (!kind) continue;
    const std::string& whole = tag->whole;
    const std::string& payload = tag->payload;
    std::string replacement;
    // Returning here drops the text around the tag and the replacements made so far. The message
    // becomes empty if the payload cannot be decoded or its configuration row does not exist.
    if (*kind == proto::MTT_System && trusted) return ResolveSysChatMsg(payload);
    if (*kind == proto::MTT_Equip) {
      auto item = MakeShared<proto::Item>();
      if (DecodeRecord(payload, *item)) replacement = ChatModel::S().TryToAdd(item)->GetHrefFacade();
    } else if (*kind == proto::MTT_Risker) {
      auto risker = MakeShared<proto::RiskerInfo>();
      if (DecodeRecord(payload, *risker)) replacement = ChatModel::S().TryToAdd(risker)->GetHrefFacade();
    }
    // Reached by a payload that fails to decode, a kind not handled above and a system tag without
    // the trusted flag. With the joiner right behind the bracket, NextChatTag finds no dash, digit
    // or hash there and passes over it.
    if (replacement.empty()) replacement = whole.substr(0, 1) + std::string(kWordJoiner) + whole.substr(1);
    result = ReplaceAll(std::move(result), whole, replacement);
  }
  return result;
}

std::string SData_Chat::ResolveSysChatMsg(const std::string& payload) {
  proto::ChatSysHerfInfo info;
  if (!DecodeRecord(payload, info)) return {};
  const Ptr<const row::SystemChat> config = FindRow<row::SystemChat>(info.config_id());
  if (!config) return {};
  std::vector<Shared<BaseChatHref>> links;
  // A piece holds its record's own encoding, not the text form of a tag.
  for (const proto::ChatContent& content : info.chat_content()) {
    if (content.content().empty()) continue;
    if (content.type() == proto::MTT_Risker) {
      auto risker = MakeShared<proto::RiskerInfo>();
      // A piece that does not parse adds no link, and the rest of the message is still built.
      if (risker->ParseFromString(content.content())) links.push_back(ChatModel::S().TryToAdd(risker));
    } else if (content.type() == proto::MTT_Equip) {
      auto item = MakeShared<proto::Item>();
      if (item->ParseFromString(content.content())) links.push_back(ChatModel::S().TryToAdd(item));
    }
  }
  std::vector<std::string> arguments;
  Ptr<const row::SystemChat> row;
  for (const ChatSystemData& parameter : ConfigMgrHelp::GetChatSystemData(info.config_id(), row)) {
    // The meaning of this value depends on the type: an index into the server's texts, the kind of
    // link wanted, or the id of a game feature's row.
    const int32_t value = parameter.paramVal;
    switch (static_cast<ChatSysParamType>(parameter.type)) {
      case ChatSysParamType::ServerData:
        if (value >= 0 && value < info.content_params_size()) arguments.push_back(info.content_params(value));
        break;
      case ChatSysParamType::NonSysHref: {
        const auto link = std::ranges::find(links, value, [](const auto& each) { return int32_t(each->HerfType); });
        if (link != links.end()) {
          arguments.push_back((*link)->GetHrefFacade());
          // A used link is taken out, so with two riskers the first parameter that asks for one
          // gets the first and the next gets the second.
          links.erase(link);
        }
        break;
      }
      case ChatSysParamType::SysHref:
        if (const auto module = FindRow<row::SystemModuleInfo>(value)) {
          arguments.push_back(ChatModel::S().TryToAdd(module)->GetHrefFacade());
        }
        break;
      default:
        break;
    }
  }
  std::string result = config->Content;
  // The doubled braces print as single ones, so i = 0 looks for "{0}": "{0} got {1}" with the
  // arguments A and B becomes "A got B".
  for (size_t i = 0; i < arguments.size(); ++i) result = ReplaceAll(result, fmt::format("{{{}}}", i), arguments[i]);
  return result;
}

engine::Color SData_Chat::GetChatTypeColor(ChatType type) {
  switch (type) {
    case ChatType::System:
      return engine::Color::Hex(0xf9970c);
    case ChatType::World:
      return engine::Color::Hex(0x4490f0);
    case ChatType::Alliance:
      return engine::Color::Hex(0x43d937);
    case ChatType::Private:
      return engine::Color::Hex(0x9e55d8);
    // None, All and CITY end here, as does a number read from JSON that names no channel; they get
    // a default-constructed colour.
    default:
      return {};
  }
}

}  // namespace game
