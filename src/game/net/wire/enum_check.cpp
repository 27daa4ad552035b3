/*
 * Finds enum fields that hold a number without an enumerator, in a message and in the messages
 * inside it. Of builds the check for a type once per thread by walking its descriptor, and Collect
 * calls Of again for the inner types, so the checks form a graph that follows the schema. FaultOf
 * then walks a message along that graph and stops at the first fault.
 */
#include "game/net/wire/enum_check.h"

#include <fmt/format.h>

#include <unordered_map>

#include "game/net/wire/frame.h"

namespace game {

const EnumCheck& EnumCheck::Of(const MessageType* type) {
  thread_local std::unordered_map<const MessageType*, EnumCheck> known;
  const auto [entry, is_new] = known.try_emplace(type);
  // Collect may add other types to the map and so invalidate the iterator `entry`. References to
  // elements of an unordered_map survive a rehash, which is why `check` is bound first and why the
  // `inner` pointers stay good.
  EnumCheck& check = entry->second;
  if (is_new) check.Collect(type);
  return check;
}

void EnumCheck::Check(const ProtoMessage& message) const {
  if (auto fault = FaultOf(message)) throw ProtocolError(*fault);
}

std::optional<std::string> EnumCheck::FaultOf(const ProtoMessage& message) const {
  for (const Enum& each : enums_) {
    if (auto fault = FaultOfEnum(message, each)) return fault;
  }
  for (const Nested& each : nested_) {
    if (auto fault = FaultOfNested(message, each)) return fault;
  }
  return std::nullopt;
}

// No message of the schema contains its own type, so an inner list is complete when it is looked at.
void EnumCheck::Collect(const MessageType* type) {
  // This is the reflection of the generated class, so the messages checked must be of that class
  // and not dynamic ones.
  reflection_ = google::protobuf::MessageFactory::generated_factory()->GetPrototype(type)->GetReflection();
  for (int i = 0; i < type->field_count(); ++i) {
    const auto* field = type->field(i);
    if (field->enum_type()) enums_.push_back({field, field->enum_type()});
    if (!field->message_type()) continue;
    const EnumCheck& inner = Of(field->message_type());
    // An inner type that leads to no enum is left out here, so FaultOf never descends into it.
    if (!inner.enums_.empty() || !inner.nested_.empty()) nested_.push_back({field, &inner});
  }
}

std::optional<std::string> EnumCheck::FaultOfEnum(const ProtoMessage& message, const Enum& each) const {
  const auto fault = [&](int number) -> std::optional<std::string> {
    // Zero, the value of an unset field, passes without a lookup. With enumerators 0, 1 and 2, a 7
    // is the fault.
    if (number == 0 || each.type->FindValueByNumber(number)) return std::nullopt;
    return fmt::format("{} is not a {}", number, each.type->name());
  };
  if (!each.field->is_repeated()) return fault(reflection_->GetEnumValue(message, each.field));
  const int count = reflection_->FieldSize(message, each.field);
  for (int i = 0; i < count; ++i) {
    if (auto found = fault(reflection_->GetRepeatedEnumValue(message, each.field, i))) return found;
  }
  return std::nullopt;
}

std::optional<std::string> EnumCheck::FaultOfNested(const ProtoMessage& message, const Nested& each) const {
  if (!each.field->is_repeated()) {
    if (!reflection_->HasField(message, each.field)) return std::nullopt;
    return each.inner->FaultOf(reflection_->GetMessage(message, each.field));
  }
  const int count = reflection_->FieldSize(message, each.field);
  for (int i = 0; i < count; ++i) {
    if (auto fault = each.inner->FaultOf(reflection_->GetRepeatedMessage(message, each.field, i))) return fault;
  }
  return std::nullopt;
}

}  // namespace game
