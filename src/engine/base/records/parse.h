// Values as a person writes them in an XML attribute. Each function returns false for a text that is not such a
// value. Another type joins in with a `ParseValue` of its own, in its own namespace.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/records/fields.h"
#include "engine/base/text.h"

namespace engine {

bool ParseValue(std::string_view text, bool& value);
bool ParseValue(std::string_view text, std::string& value);
// "1 2 3" or "1,2,3"; a single number stands for all parts.
bool ParseValue(std::string_view text, Vec2& value);
bool ParseValue(std::string_view text, Vec3& value);
bool ParseValue(std::string_view text, Vec4& value);
bool ParseValue(std::string_view text, Int2& value);
// Euler angles.
bool ParseValue(std::string_view text, Quat& value);
// "#RRGGBB", "#RRGGBBAA", or three or four numbers.
bool ParseValue(std::string_view text, Color& value);

// Whether `written` is how data may spell `declared`: case, underscores, and the "k" of "kName" do not matter.
bool IsSpellingOf(std::string_view written, std::string_view declared);

template <class T>
  requires std::is_arithmetic_v<T>
bool ParseValue(std::string_view text, T& value) {
  const std::optional<T> number = ParseNumber<T>(text);
  if (number) value = *number;
  return number.has_value();
}

template <NamedEnum E>
bool ParseValue(std::string_view text, E& value) {
  for (const auto& each : Enumerators<E>()) {
    if (!IsSpellingOf(text, each.name)) continue;
    value = each.value;
    return true;
  }
  return false;
}

template <class T>
concept Parsable = requires(std::string_view text, T& value) {
  { ParseValue(text, value) } -> std::same_as<bool>;
};

}  // namespace engine
