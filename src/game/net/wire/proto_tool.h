#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/net/wire/frame.h"
#include "game/net/wire/schema.h"

namespace game {

class EnumCheck;

// Where messages become bytes and bytes become messages. Every failure, also an enumerator that the schema does not
// know, is thrown as a ProtocolError.
class ProtoTool {
 public:
  static Message Create(MessageClass message_class, int32_t seq_index, ContentType type, const ProtoMessage& message);
  static std::unique_ptr<ProtoMessage> GetMessage(const Message& frame);

  // None if the frame holds a message of another type.
  template <class T>
  static std::optional<T> GetContentFromMessage(const Message& frame) {
    const std::unique_ptr<ProtoMessage> message = GetMessage(frame);
    auto* content = dynamic_cast<T*>(message.get());
    return content ? std::optional<T>(std::move(*content)) : std::nullopt;
  }

  static std::string Serialize(const ProtoMessage& record);

  template <class T>
  static T Deserialize(std::string_view bytes) {
    T record;
    Fill(record, bytes);
    return record;
  }

  // A list is written as if it were field 1 of a record.
  template <class T>
  static std::string Serialize(const std::vector<T>& records) {
    std::string bytes;
    for (const T& record : records) bytes += ListElement(record);
    return bytes;
  }

  template <class T>
  static std::vector<T> DeserializeList(std::string_view bytes) {
    std::vector<T> records;
    for (const std::string& element : SplitList(bytes)) records.push_back(Deserialize<T>(element));
    return records;
  }

 private:
  static void Fill(ProtoMessage& record, std::string_view bytes);
  static std::string ListElement(const ProtoMessage& record);
  static std::vector<std::string> SplitList(std::string_view bytes);
};

// Decodes frames of one id into one message, over and over. Much quicker than `ProtoTool::GetMessage`, which looks the
// type up and makes a message each time. It belongs to the thread that made it.
class FrameDecoder {
 public:
  explicit FrameDecoder(const ProtoMessage& prototype);

  // Good until the next call.
  const ProtoMessage& Decode(const Message& frame);
  // The same for a frame that may be malformed: none, with why, where Decode would throw.
  const ProtoMessage* TryDecode(const Message& frame, std::string& why_not);

 private:
  std::unique_ptr<ProtoMessage> message_;
  const EnumCheck& enums_;
};

// The field that holds a reply's result under the given name, or none if the reply has no such `ErrorCode`. An absent
// one is made, and says `Error`.
proto::ErrorCode* MutableErrorCode(ProtoMessage& reply, const std::string& field_name = "code");

}  // namespace game
