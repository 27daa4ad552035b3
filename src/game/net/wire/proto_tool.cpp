/*
 * Turns messages into frames or stored bytes and back. The writing paths meet in `Encode`, which
 * checks enumerators before writing. `GetMessage`, `Fill` and `Decode` meet in `DecodeInto`, which
 * checks them after reading, while `TryDecode` takes the same steps but returns a reason instead
 * of throwing. Records from the saved schema file are also completed, on a copy when written and
 * in place when read. Lists are joined and split on protobuf's own field framing.
 */
#include "game/net/wire/proto_tool.h"

#include <fmt/format.h>
#include <google/protobuf/unknown_field_set.h>

#include "game/net/wire/enum_check.h"
#include "game/net/wire/message_handle_types.h"
#include "game/net/wire/message_json.h"

namespace game {
namespace {

using google::protobuf::UnknownField;
using google::protobuf::UnknownFieldSet;

constexpr int kListField = 1;

// Generated messages of one .proto file share one file descriptor, so comparing addresses covers
// each type declared beside `MixStorageInfo`, nested ones too.
bool IsSavedRecord(const ProtoMessage& record) {
  static const auto* const kSavedFile = proto::MixStorageInfo::descriptor()->file();
  return record.GetDescriptor()->file() == kSavedFile;
}

// A saved record keeps no fields that it does not define, and has some that are always there.
void CompleteSavedRecord(ProtoMessage& record) {
  // Reaches into submessages as well, not just the top level.
  record.DiscardUnknownFields();
  // The mutable accessors are called for their side effect; a position already there keeps its
  // value.
  if (auto* risker = dynamic_cast<proto::RiskerPresitedData*>(&record)) risker->mutable_pos();
  if (auto* placement = dynamic_cast<proto::MixStorageInfo*>(&record)) {
    placement->mutable_pos();
    placement->mutable_res_path();
    // Only an absent rotation becomes the identity, w = 1 with the rest zero. A stored one must
    // not be touched.
    if (!placement->has_quat()) placement->mutable_quat()->set_w(1);
  }
}

void DecodeBinary(std::string_view bytes, ProtoMessage& message) {
  if (!message.ParseFromArray(bytes.data(), static_cast<int>(bytes.size()))) {
    throw ProtocolError("malformed " + message.GetDescriptor()->name());
  }
}

[[noreturn]] void ThrowUnknown(ContentType type) {
  throw ProtocolError(fmt::format("unknown content type {}", static_cast<int>(type)));
}

std::string Encode(ContentType type, const ProtoMessage& message) {
  // Checked before a byte is written, so a bad enumerator throws here and not at the reader.
  EnumCheck::Of(message.GetDescriptor()).Check(message);
  if (type == ContentType::Protobuf) return message.SerializeAsString();
  if (type == ContentType::Json) return MessageToJson(message);
  ThrowUnknown(type);
}

void DecodeInto(ProtoMessage& message, ContentType type, std::string_view bytes, const EnumCheck& enums) {
  if (type == ContentType::Protobuf) {
    DecodeBinary(bytes, message);
  } else if (type == ContentType::Json) {
    // `ParseFromArray` clears its target by itself. Here it is done by hand, because
    // `FrameDecoder` passes in a message that still holds the previous frame.
    message.Clear();
    MessageFromJson(bytes, message);
  } else {
    ThrowUnknown(type);
  }
  enums.Check(message);
}

}  // namespace

Message ProtoTool::Create(MessageClass message_class, int32_t seq_index, ContentType type,
                          const ProtoMessage& message) {
  const int32_t id = MessageHandleTypes::GetIndex(message.GetDescriptor());
  Message frame{message_class, type, id, seq_index, Encode(type, message)};
  // The limit is on the encoded content alone, and content of exactly `kMaxSize` bytes still
  // passes.
  if (frame.Content.size() > Message::kMaxSize) throw ProtocolError(message.GetDescriptor()->name() + " is too large");
  return frame;
}

std::unique_ptr<ProtoMessage> ProtoTool::GetMessage(const Message& frame) {
  const ProtoMessage* prototype = MessageHandleTypes::GetTypeByIndex(frame.Flag);
  if (!prototype) throw ProtocolError(fmt::format("no message has the id {}", frame.Flag));
  std::unique_ptr<ProtoMessage> message(prototype->New());
  DecodeInto(*message, frame.Type, frame.Content, EnumCheck::Of(message->GetDescriptor()));
  return message;
}

std::string ProtoTool::Serialize(const ProtoMessage& record) {
  if (!IsSavedRecord(record)) return Encode(ContentType::Protobuf, record);
  // The record is const and belongs to the caller, so the defaults go into a copy. Other records
  // need none and are encoded directly.
  const std::unique_ptr<ProtoMessage> complete(record.New());
  complete->CopyFrom(record);
  CompleteSavedRecord(*complete);
  return Encode(ContentType::Protobuf, *complete);
}

void ProtoTool::Fill(ProtoMessage& record, std::string_view bytes) {
  DecodeInto(record, ContentType::Protobuf, bytes, EnumCheck::Of(record.GetDescriptor()));
  // Done after decoding, which would wipe anything filled in earlier. A placement stored without a
  // rotation thus comes back with the identity.
  if (IsSavedRecord(record)) CompleteSavedRecord(record);
}

std::string ProtoTool::ListElement(const ProtoMessage& record) {
  UnknownFieldSet list;
  // Each element carries its own tag and length, which is why elements can simply be appended to
  // one another. A record of 3 bytes becomes 0A 03 and those bytes, 5 in all; an empty one becomes
  // 0A 00 and still counts as an element.
  list.AddLengthDelimited(kListField, Serialize(record));
  std::string bytes;
  list.SerializeToString(&bytes);
  return bytes;
}

std::vector<std::string> ProtoTool::SplitList(std::string_view bytes) {
  UnknownFieldSet list;
  if (!list.ParseFromArray(bytes.data(), static_cast<int>(bytes.size()))) throw ProtocolError("malformed list");
  std::vector<std::string> elements;
  for (int i = 0; i < list.field_count(); ++i) {
    const UnknownField& field = list.field(i);
    // Fields with other numbers are skipped, but field 1 in another wire type fails the whole
    // list. Empty input gives an empty list.
    if (field.number() != kListField) continue;
    if (field.type() != UnknownField::TYPE_LENGTH_DELIMITED) throw ProtocolError("malformed list");
    elements.push_back(field.length_delimited());
  }
  return elements;
}

FrameDecoder::FrameDecoder(const ProtoMessage& prototype)
    : message_(prototype.New()), enums_(EnumCheck::Of(prototype.GetDescriptor())) {}

const ProtoMessage& FrameDecoder::Decode(const Message& frame) {
  DecodeInto(*message_, frame.Type, frame.Content, enums_);
  return *message_;
}

// Binary and text are both told whole without an exception.
const ProtoMessage* FrameDecoder::TryDecode(const Message& frame, std::string& why_not) {
  if (frame.Type == ContentType::Json) {
    message_->Clear();
    if (!TryMessageFromJson(frame.Content, *message_, why_not)) return nullptr;
  } else if (frame.Type != ContentType::Protobuf) {
    why_not = fmt::format("unknown content type {}", static_cast<int>(frame.Type));
    return nullptr;
  } else if (!message_->ParseFromArray(frame.Content.data(), static_cast<int>(frame.Content.size()))) {
    why_not = "malformed " + message_->GetDescriptor()->name();
    return nullptr;
  }
  // By now the message is already overwritten, so a failed call also ends the life of the result
  // before it.
  if (auto fault = enums_.FaultOf(*message_)) {
    why_not = std::move(*fault);
    return nullptr;
  }
  return message_.get();
}

proto::ErrorCode* MutableErrorCode(ProtoMessage& reply, const std::string& field_name) {
  const auto* field = reply.GetDescriptor()->FindFieldByName(field_name);
  // `message_type()` is null for a field that is not a message, so a number or string called
  // "code" is turned away here too.
  if (!field || field->message_type() != proto::ErrorCode::descriptor()) return nullptr;
  return static_cast<proto::ErrorCode*>(reply.GetReflection()->MutableMessage(&reply, field));
}

}  // namespace game
