#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/math.h"
#include "game/social/chat/chat_types.h"

namespace game {

// A tag of a chat message: "[", an optional "-", digits, "#", the shortest run of at least one of anything, "]"; a
// display tag has the "-" and at least one digit.
struct ChatTag {
  std::string whole, kind, payload;
  size_t begin = 0, end = 0;
};

// The first tag that begins at or after `from`. Read by hand, as a pattern matcher would recurse once for each
// character of a peer's long message and run out of stack.
std::optional<ChatTag> NextChatTag(std::string_view text, size_t from, bool display_only = false);

// One chat message, as it travels in JSON and is kept.
struct SData_Chat {
  int64_t dataGuid = 0;
  ChatType chatType = ChatType::None;
  std::string chatContent;
  int64_t sourceId = 0;
  std::string sourceName;
  std::string destName = "1234";
  int64_t destGuid = 0;
  int32_t headID = 0;
  int32_t level = 0;
  std::string leagueName;
  std::string locationExtraDataStr;
  std::string timeStamp;
  // 0 male, 1 female.
  int32_t srcSex = 0;
  std::string title;
  int32_t bubbleId = 0;
  bool hasRead = false;

  // The sixteen members in order. Throws a JsonException for a text that is not such an object.
  std::string ToJson() const;
  static SData_Chat FromJson(std::string_view text);

  // Turns the received link tags of `chatContent` into display tags, and registers their links. A system tag is
  // honoured only where `trusted`, from the service itself; a peer's stays as written. Throws on a broken tag.
  void DecodeChatMsg(bool trusted);
  std::string ResolveMsg(const std::string& text, bool trusted) const;
  static std::string ResolveSysChatMsg(const std::string& payload);
  static engine::Color GetChatTypeColor(ChatType type);
};

}  // namespace game
