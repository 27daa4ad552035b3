/*
 * Turns frames into bytes and cuts them out of a byte stream again. ToBytes and
 * MessageStream::Read have to agree on one layout, a head of 14 bytes followed by the content. The
 * stream keeps what has not been read, so a frame may arrive in several pieces.
 */
#include "game/net/wire/frame.h"

#include <boost/endian/conversion.hpp>
#include <fmt/format.h>

namespace game {
namespace {

// The class takes byte 0 and the type byte 1; the flag, the sequence index and the size take 4
// bytes each, so the content starts at 10 + 4 = 14.
constexpr size_t kTypeOffset = 1;
constexpr size_t kFlagOffset = 2;
constexpr size_t kSeqIndexOffset = 6;
constexpr size_t kSizeOffset = 10;

template <class T>
void AppendLittleEndian(std::string& bytes, T value) {
  // The width on the wire is that of T, so the type of the argument is part of the format.
  boost::endian::native_to_little_inplace(value);
  bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
}

template <class T>
T LittleEndianAt(std::string_view bytes, size_t offset) {
  return boost::endian::endian_load<T, sizeof(T), boost::endian::order::little>(
      reinterpret_cast<const unsigned char*>(bytes.data() + offset));
}

}  // namespace

std::string NameOf(MessageClass message_class) {
  const std::string_view name = engine::EnumName(message_class);
  return name.empty() ? std::to_string(static_cast<int>(message_class)) : std::string(name);
}

std::string Message::ToBytes() const {
  std::string bytes = {static_cast<char>(Class), static_cast<char>(Type)};
  AppendLittleEndian(bytes, Flag);
  AppendLittleEndian(bytes, SeqIndex);
  AppendLittleEndian(bytes, Size());
  return bytes += Content;
}

Message MakePing(int64_t ticks) {
  Message ping{.Class = MessageClass::Ping};
  AppendLittleEndian(ping.Content, ticks);
  return ping;
}

std::optional<int64_t> TicksOfPing(const Message& ping) {
  if (ping.Content.size() < sizeof(int64_t)) return std::nullopt;
  return LittleEndianAt<int64_t>(ping.Content, 0);
}

void MessageStream::Write(std::string_view bytes) {
  // Drops the bytes already read, so the buffer holds no more than the unread rest and the new
  // bytes.
  buffer_.erase(0, std::exchange(position_, 0));
  buffer_ += bytes;
}

std::optional<Message> MessageStream::Read() {
  Message frame;
  return Read(frame) ? std::optional(std::move(frame)) : std::nullopt;
}

bool MessageStream::Read(Message& frame) {
  const std::string_view bytes = std::string_view(buffer_).substr(position_);
  if (bytes.size() < Message::HEAD_LENGTH) return false;
  const auto size = LittleEndianAt<int32_t>(bytes, kSizeOffset);
  // Checked before waiting for the content, so that an impossible size fails at once. A negative
  // size must not reach the unsigned sum below. The position stays put, so another Read throws
  // again.
  if (size < 0 || size > Message::kMaxSize) throw ProtocolError(fmt::format("a frame cannot hold {} bytes", size));
  // With a size of 5 this waits for 19 bytes; at 18 nothing is consumed.
  if (bytes.size() < Message::HEAD_LENGTH + size) return false;

  last_frame_ = bytes.substr(0, Message::HEAD_LENGTH + size);
  position_ += last_frame_.size();
  frame.Class = static_cast<MessageClass>(bytes[0]);
  frame.Type = static_cast<ContentType>(bytes[kTypeOffset]);
  frame.Flag = LittleEndianAt<int32_t>(bytes, kFlagOffset);
  frame.SeqIndex = LittleEndianAt<int32_t>(bytes, kSeqIndexOffset);
  // Clearing and appending, rather than assigning a new string, lets the frame keep its memory.
  frame.Content.clear();
  frame.Content += last_frame_.substr(Message::HEAD_LENGTH);
  return true;
}

}  // namespace game
