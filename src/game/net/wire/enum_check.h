#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/net/wire/schema.h"

namespace game {

// Refuses the enum values that protobuf itself lets pass. Every message on the wire is checked, so this knows which
// fields of one type are enums or lead to some, and does not even look at the others.
class EnumCheck {
 public:
  // Lasts as long as the calling thread.
  static const EnumCheck& Of(const MessageType* type);

  // Throws a ProtocolError if an enum field, at any depth, holds a number that is not one of its enumerators.
  void Check(const ProtoMessage& message) const;
  // What Check would throw, if anything.
  std::optional<std::string> FaultOf(const ProtoMessage& message) const;

 private:
  struct Enum {
    const google::protobuf::FieldDescriptor* field;
    const google::protobuf::EnumDescriptor* type;
  };
  struct Nested {
    const google::protobuf::FieldDescriptor* field;
    const EnumCheck* inner;
  };

  void Collect(const MessageType* type);
  std::optional<std::string> FaultOfEnum(const ProtoMessage& message, const Enum& each) const;
  std::optional<std::string> FaultOfNested(const ProtoMessage& message, const Nested& each) const;

  const google::protobuf::Reflection* reflection_ = nullptr;
  std::vector<Enum> enums_;
  std::vector<Nested> nested_;
};

}  // namespace game
