#include "game/net/wire/enum_check.h"

#include <fmt/format.h>

#include <unordered_map>
#include <vector>

#include "game/net/wire/frame.h"

namespace game {
namespace {

using google::protobuf::FieldDescriptor;
using google::protobuf::Reflection;

// The fields of one type of message that are enums or lead to some. Every message on the wire is checked, so the
// others are not even looked at.
class EnumFields {
 public:
  static const EnumFields& Of(const MessageType* type) {
    thread_local std::unordered_map<const MessageType*, EnumFields> known;
    const auto [entry, is_new] = known.try_emplace(type);
    EnumFields& fields = entry->second;
    if (is_new) fields.Collect(type);
    return fields;
  }

  void Check(const ProtoMessage& message) const {
    for (const Enum& each : enums_) CheckEnum(message, each);
    for (const Nested& each : nested_) CheckNested(message, each);
  }

 private:
  struct Enum {
    const FieldDescriptor* field;
    const google::protobuf::EnumDescriptor* type;
  };
  struct Nested {
    const FieldDescriptor* field;
    const EnumFields* inner;
  };

  // No message of the schema contains its own type, so an inner list is complete when it is looked at.
  void Collect(const MessageType* type) {
    reflection_ = google::protobuf::MessageFactory::generated_factory()->GetPrototype(type)->GetReflection();
    for (int i = 0; i < type->field_count(); ++i) {
      const FieldDescriptor* field = type->field(i);
      if (field->enum_type()) enums_.push_back({field, field->enum_type()});
      if (!field->message_type()) continue;
      const EnumFields& inner = Of(field->message_type());
      if (!inner.enums_.empty() || !inner.nested_.empty()) nested_.push_back({field, &inner});
    }
  }

  void CheckEnum(const ProtoMessage& message, const Enum& each) const {
    const auto check = [&](int number) {
      if (number == 0 || each.type->FindValueByNumber(number)) return;
      throw ProtocolError(fmt::format("{} is not a {}", number, each.type->name()));
    };
    if (!each.field->is_repeated()) return check(reflection_->GetEnumValue(message, each.field));
    const int count = reflection_->FieldSize(message, each.field);
    for (int i = 0; i < count; ++i) check(reflection_->GetRepeatedEnumValue(message, each.field, i));
  }

  void CheckNested(const ProtoMessage& message, const Nested& each) const {
    if (each.field->is_repeated()) {
      const int count = reflection_->FieldSize(message, each.field);
      for (int i = 0; i < count; ++i) each.inner->Check(reflection_->GetRepeatedMessage(message, each.field, i));
    } else if (reflection_->HasField(message, each.field)) {
      each.inner->Check(reflection_->GetMessage(message, each.field));
    }
  }

  const Reflection* reflection_ = nullptr;
  std::vector<Enum> enums_;
  std::vector<Nested> nested_;
};

}  // namespace

void CheckEnumerators(const ProtoMessage& message) { EnumFields::Of(message.GetDescriptor()).Check(message); }

}  // namespace game
