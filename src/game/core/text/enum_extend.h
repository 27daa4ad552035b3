// Enumerations by name: ours, listed with BOOST_DESCRIBE_ENUM, and those of the message schema.
#pragma once

#include <google/protobuf/generated_enum_reflection.h>

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/records/fields.h"

namespace game {

struct EnumMember {
  std::string_view name;
  int64_t value;
};

std::vector<EnumMember> MembersOfSchemaEnum(const google::protobuf::EnumDescriptor& descriptor);

// Empty for an enumeration whose names are not known.
template <class E>
std::span<const EnumMember> EnumMembers() {
  static const std::vector<EnumMember> kMembers = [] {
    std::vector<EnumMember> members;
    if constexpr (engine::NamedEnum<E>) {
      for (const auto& each : engine::Enumerators<E>())
        members.push_back({each.name, static_cast<int64_t>(each.value)});
    } else if constexpr (google::protobuf::is_proto_enum<E>::value) {
      members = MembersOfSchemaEnum(*google::protobuf::GetEnumDescriptor<E>());
    }
    return members;
  }();
  return kMembers;
}

struct EnumExtend {
  // Every number converts, whether or not a member has it.
  template <class E>
  static E ToEnum(int value, bool /*ignore_case*/ = true) {
    return static_cast<E>(value);
  }

  // From a name, a number, or names joined by "," as flags. Anything else throws a std::invalid_argument.
  template <class E>
  static E ToEnum(std::string_view text, bool ignore_case = true) {
    return static_cast<E>(Parse(EnumMembers<E>(), text, ignore_case));
  }

  // The member's name, or the number of a value that has none.
  template <class E>
  static std::string ToString(E value) {
    return NameOf(EnumMembers<E>(), static_cast<int64_t>(value));
  }

  static std::string NameOf(std::span<const EnumMember> members, int64_t value);

 private:
  static int64_t Parse(std::span<const EnumMember> members, std::string_view text, bool ignore_case);
};

}  // namespace game
