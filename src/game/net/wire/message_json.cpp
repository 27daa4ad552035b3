/*
 * Converts protobuf messages to JSON and back by reflection, so no message type needs code of its
 * own. Writing goes through TreeWriter, which builds a JsonValue tree, either in full for a peer
 * or with secrets masked for a log. Reading parses the text into a tree, lets IsWholeRecord and
 * Fits judge it, and only then lets ReadRecord and ReadValue fill the message. Those two pairs
 * walk the schema in the same way and have to be changed together: what Fits accepts, ReadValue
 * must be able to take.
 */
#include "game/net/wire/message_json.h"

#include <algorithm>
#include <array>

#include "engine/base/records/parse.h"
#include "game/core/json/json_tool.h"
#include "game/net/wire/frame.h"

namespace game {
namespace {

using Field = google::protobuf::FieldDescriptor;

// Whatever lets its holder log in. `data` is what a platform's login gave, and `oid` serves as a token.
constexpr auto kSecretFields =
    std::to_array<std::string_view>({"token", "access_token", "login_token", "player_login_token", "session",
                                     "password", "device_id", "oid", "open_id", "data"});

// Stands for the index of the element, in a field that is not a list.
constexpr int kSingular = -1;

// Record, Member and Value call one another down through the inner messages, so the choice to mask
// holds at every depth.
class TreeWriter {
 public:
  explicit TreeWriter(bool mask_secrets) : mask_secrets_(mask_secrets) {}

  JsonValue Record(const ProtoMessage& message) const {
    JsonValue record;
    const MessageType* type = message.GetDescriptor();
    for (int i = 0; i < type->field_count(); ++i) {
      // Each field of the type gets a member, even one that is unset or at its default.
      record.SetItem(type->field(i)->json_name(), Member(message, type->field(i)));
    }
    return record;
  }

 private:
  JsonValue Member(const ProtoMessage& message, const Field* field) const {
    // Compared with the name in the schema, not with the JSON name: the entry is `device_id`,
    // though the member is written as `deviceId` by default. It comes before the test for
    // presence, so a log does not even show whether a secret was set.
    if (mask_secrets_ && std::ranges::count(kSecretFields, field->name())) return "***";
    const auto& reflection = *message.GetReflection();
    // Only fields that track presence can be null. An unset plain number is written as 0, and an
    // empty list as an empty array.
    if (field->has_presence() && !reflection.HasField(message, field)) return JsonValue(JsonType::Null);
    if (!field->is_repeated()) return Value(message, field, kSingular);
    JsonValue list(JsonType::Array);
    for (int i = 0; i < reflection.FieldSize(message, field); ++i) list.Append(Value(message, field, i));
    return list;
  }

  JsonValue Value(const ProtoMessage& message, const Field* field, int index) const {
    const auto& reflection = *message.GetReflection();
// Reflection has a separate getter for each kind, and another for list elements. The macro picks
// between the two by the index.
#define GET(Kind) \
  (index == kSingular ? reflection.Get##Kind(message, field) : reflection.GetRepeated##Kind(message, field, index))
    switch (field->type()) {
      case Field::TYPE_INT32:
        return GET(Int32);
      case Field::TYPE_INT64:
        return GET(Int64);
      case Field::TYPE_BOOL:
        return GET(Bool);
      case Field::TYPE_FLOAT:
        return GET(Float);
      case Field::TYPE_DOUBLE:
        return GET(Double);
      case Field::TYPE_ENUM:
        return GET(EnumValue);
      case Field::TYPE_STRING:
        return GET(String);
      case Field::TYPE_BYTES:
        return Bytes(GET(String));
      default:
        // Messages end up here. A scalar kind that the schema starts to use needs a case of its
        // own in this switch, in ReadValue and in Fits, or it would be taken for a message.
        return Record(GET(Message));
    }
#undef GET
  }

  static JsonValue Bytes(const std::string& bytes) {
    // Copied to uint8_t first, so that a byte such as 0xFF counts as 255 and not as a negative
    // char.
    return JsonReader::Read(std::vector<uint8_t>(bytes.begin(), bytes.end()));
  }

  bool mask_secrets_;
};

// Declared ahead because ReadValue and ReadRecord call each other for inner messages.
void ReadRecord(const JsonValue& record, ProtoMessage& message);

// By name or by number.
int EnumNumber(const JsonValue& value, const Field* field) {
  // A string that names no enumerator, such as "3", falls through to the conversion to a number. A
  // number that no enumerator has is not refused here; EnumCheck looks for those.
  const auto* named = value.IsString() ? field->enum_type()->FindValueByName(value.AsString()) : nullptr;
  return named ? named->number() : JsonWriter::Write<int32_t>(value);
}

std::string BytesOf(const JsonValue& value) {
  const auto bytes = JsonWriter::Write<std::vector<uint8_t>>(value);
  return {bytes.begin(), bytes.end()};
}

// Sets a singular field, or adds to a list.
void ReadValue(const JsonValue& value, const Field* field, ProtoMessage& message) {
  const auto& reflection = *message.GetReflection();
#define PUT(Kind, what) \
  (field->is_repeated() ? reflection.Add##Kind(&message, field, what) : reflection.Set##Kind(&message, field, what))
  switch (field->type()) {
    case Field::TYPE_INT32:
      return PUT(Int32, JsonWriter::Write<int32_t>(value));
    case Field::TYPE_INT64:
      return PUT(Int64, JsonWriter::Write<int64_t>(value));
    case Field::TYPE_BOOL:
      return PUT(Bool, JsonWriter::Write<bool>(value));
    case Field::TYPE_FLOAT:
      return PUT(Float, JsonWriter::Write<float>(value));
    case Field::TYPE_DOUBLE:
      return PUT(Double, JsonWriter::Write<double>(value));
    case Field::TYPE_ENUM:
      return PUT(EnumValue, EnumNumber(value, field));
    case Field::TYPE_STRING:
      return PUT(String, engine::EncodeUtf8(engine::DecodeUtf8(value.AsString())));  // protobuf takes only valid text
    case Field::TYPE_BYTES:
      return PUT(String, BytesOf(value));
    default:
      // A null element of a list still adds a message, which ReadRecord leaves empty, so the
      // elements after it keep their positions.
      return ReadRecord(value, field->is_repeated() ? *reflection.AddMessage(&message, field)
                                                    : *reflection.MutableMessage(&message, field));
  }
#undef PUT
}

// Nothing is cleared first: a field whose member is null keeps its value, and list elements are
// added behind those already there. The loop follows the schema, so members that it does not know
// are ignored.
void ReadRecord(const JsonValue& record, ProtoMessage& message) {
  if (record.IsNull()) return;
  const MessageType* type = message.GetDescriptor();
  for (int i = 0; i < type->field_count(); ++i) {
    const Field* field = type->field(i);
    const JsonValue& member = record.Item(field->json_name());
    if (field->is_repeated()) {
      for (const JsonValue& element : member.Elements()) ReadValue(element, field, message);
    } else if (!member.IsNull()) {
      ReadValue(member, field, message);
    }
  }
}

// Whether the value reads as a number of the kind, as the tree's conversions take it: a missing value is 0.
template <class Number>
bool ReadsAsNumber(const JsonValue& value) {
  // Values that are numbers already pass at once; only a string has to be parsed, so "12" reads as
  // a number and "abc" does not.
  if (value.IsNull() || value.IsInt() || value.IsLong() || value.IsDouble()) return true;
  Number number{};
  return value.IsString() && engine::ParseValue(value.AsString(), number);
}

bool IsWholeRecord(const JsonValue& record, const MessageType& type);

// Whether `ReadValue` takes the value for the field without a fault.
bool Fits(const JsonValue& value, const Field* field) {
  switch (field->type()) {
    case Field::TYPE_INT32:
      return ReadsAsNumber<int32_t>(value);
    case Field::TYPE_INT64:
      return ReadsAsNumber<int64_t>(value);
    case Field::TYPE_BOOL: {
      bool truth = false;
      return value.IsNull() || value.IsBoolean() || (value.IsString() && engine::ParseValue(value.AsString(), truth));
    }
    case Field::TYPE_FLOAT:
    case Field::TYPE_DOUBLE:
      return ReadsAsNumber<double>(value);
    case Field::TYPE_ENUM:
      // The same two ways as in EnumNumber: first the name of an enumerator, then a number.
      return (value.IsString() && field->enum_type()->FindValueByName(value.AsString())) ||
             ReadsAsNumber<int32_t>(value);
    case Field::TYPE_STRING:
      return true;
    case Field::TYPE_BYTES:
      return std::ranges::all_of(value.Elements(), [](const JsonValue& byte) {
        // The range is tested only once the element is known to read as a number. 255 passes, 256
        // and -1 do not, and null passes as 0.
        return ReadsAsNumber<int32_t>(byte) && (byte.IsNull() || std::in_range<uint8_t>(byte.AsInt()));
      });
    default:
      // The test of the kind comes first, because message_type() is meant only for message fields.
      // A scalar kind without a case above is refused here and never reaches ReadValue.
      return field->cpp_type() == Field::CPPTYPE_MESSAGE && IsWholeRecord(value, *field->message_type());
  }
}

// Whether `ReadRecord` reads the whole tree into such a message without a fault.
bool IsWholeRecord(const JsonValue& record, const MessageType& type) {
  // Null stands for an absent message, just as ReadRecord returns at once for it. An array or a
  // plain value in its place is refused.
  if (record.IsNull()) return true;
  if (record.Type() != JsonType::Object) return false;
  for (int i = 0; i < type.field_count(); ++i) {
    const Field* field = type.field(i);
    const JsonValue& member = record.Item(field->json_name());
    // One element that does not fit makes the whole record unfit, however deep it lies, since Fits
    // comes back here for inner messages.
    if (field->is_repeated()
            ? !std::ranges::all_of(member.Elements(), [&](const JsonValue& element) { return Fits(element, field); })
            : !Fits(member, field)) {
      return false;
    }
  }
  return true;
}

}  // namespace

std::string MessageToJson(const ProtoMessage& message) {
  try {
    return JsonWriter::Write(TreeWriter(false).Record(message));
  } catch (const JsonException& error) {
    // Callers thus have a single kind of exception to expect from both directions of the
    // conversion.
    throw ProtocolError(error.what());
  }
}

std::string MessageToLogText(const ProtoMessage& message) {
  try {
    return JsonWriter::Write(TreeWriter(true).Record(message));
  } catch (const JsonException& error) {
    return error.what();  // a message that is too deep to be logged must still be handled
  }
}

void MessageFromJson(std::string_view text, ProtoMessage& message) {
  if (std::string why_not; !TryMessageFromJson(text, message, why_not)) throw ProtocolError(why_not);
}

// The tree is checked whole before a field is set, so that what comes from a peer is refused without an exception.
bool TryMessageFromJson(std::string_view text, ProtoMessage& message, std::string& why_not) {
  const std::optional<JsonValue> record = JsonParser(text).TryDecode(why_not);
  // A refused text leaves the message as it was, because ReadRecord runs only after the whole tree
  // has passed.
  if (record && IsWholeRecord(*record, *message.GetDescriptor())) {
    ReadRecord(*record, message);
    return true;
  }
  // At this point `why_not` holds the parser's reason only if there is no tree. Text that does not
  // parse gives "malformed", the type's name and that reason; a tree of the wrong shape gives just
  // the first two.
  why_not = "malformed " + message.GetDescriptor()->name() + (record ? std::string() : ": " + why_not);
  return false;
}

}  // namespace game
