// The frames that cross the game-server connection.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/base/records/fields.h"

namespace game {

// Bytes that are not a frame or a message, or a message that cannot be turned into bytes.
class ProtocolError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum class MessageClass : uint8_t { Close = 1, Normal, Ping, Request, Response, Action, Notify, Task };
BOOST_DESCRIBE_ENUM(MessageClass, Close, Normal, Ping, Request, Response, Action, Notify, Task)

// The class's name, or its number if it has none.
std::string NameOf(MessageClass message_class);

enum class ContentType : uint8_t { Protobuf, Json };

// One frame. On the wire its fields stand in this order, little-endian, with the size before the content.
struct Message {
  static constexpr size_t HEAD_LENGTH = 14;
  static constexpr int32_t kMaxSize = 64 << 20;
  static constexpr int32_t kNoSeqIndex = -1;

  int32_t Size() const { return static_cast<int32_t>(Content.size()); }
  std::string ToBytes() const;
  friend bool operator==(const Message&, const Message&) = default;

  MessageClass Class = MessageClass::Normal;
  ContentType Type = ContentType::Protobuf;
  // The id of the message in the content, or the reason in a Close frame.
  int32_t Flag = 0;
  int32_t SeqIndex = kNoSeqIndex;
  std::string Content;
};

// A ping carries the sender's clock, and comes back unchanged.
Message MakePing(int64_t ticks);
// None if the content is too short to hold them.
std::optional<int64_t> TicksOfPing(const Message& ping);

// Cuts frames out of a stream of bytes.
class MessageStream {
 public:
  void Write(std::string_view bytes);
  // The next frame, if all of it is there. Throws a ProtocolError at a size that no frame can have.
  std::optional<Message> Read();
  // The same into a frame whose memory is used again; false leaves it as it was.
  bool Read(Message& frame);
  // The bytes that the last frame was read from. Good until the next `Write`.
  std::string_view BytesOfLastFrame() const { return last_frame_; }
  // The bytes written and not yet read as frames.
  size_t Unread() const { return buffer_.size() - position_; }

 private:
  std::string buffer_;
  size_t position_ = 0;
  std::string_view last_frame_;
};

}  // namespace game
