/*
 * Translates between enumerator names and numbers over a plain member list, so the templates in
 * the header need little code per enumeration. Schema enumerations get their list from the
 * protobuf descriptor.
 */
#include "game/core/text/enum_extend.h"

#include <fmt/format.h>
#include <google/protobuf/descriptor.h>

#include <algorithm>
#include <stdexcept>

#include "engine/base/text.h"

namespace game {

// The names are views into the descriptor, which must outlive the list.
std::vector<EnumMember> MembersOfSchemaEnum(const google::protobuf::EnumDescriptor& descriptor) {
  std::vector<EnumMember> members;
  for (int i = 0; i < descriptor.value_count(); ++i) {
    members.push_back({descriptor.value(i)->name(), descriptor.value(i)->number()});
  }
  return members;
}

std::string EnumExtend::NameOf(std::span<const EnumMember> members, int64_t value) {
  // When several members share a value, the first listed gives the name.
  const auto member = std::ranges::find(members, value, &EnumMember::value);
  return member == members.end() ? std::to_string(value) : std::string(member->name);
}

int64_t EnumExtend::Parse(std::span<const EnumMember> members, std::string_view text, bool ignore_case) {
  // Numbers are tried first, and need no matching member.
  if (const auto number = engine::ParseNumber<int32_t>(text)) return *number;
  int64_t flags = 0;
  for (const std::string_view piece : engine::Split(text, ',')) {
    const auto member = std::ranges::find_if(members, [&, name = engine::Trim(piece)](const EnumMember& each) {
      return ignore_case ? engine::EqualsIgnoringCase(each.name, name) : each.name == name;
    });
    if (member == members.end()) throw std::invalid_argument(fmt::format("no enumerator is named \"{}\"", piece));
    // Values are joined by bitwise or: members worth 1 and 2 give 3. A single name is simply one
    // piece.
    flags |= member->value;
  }
  return flags;
}

}  // namespace game
