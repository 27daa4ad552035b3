/*
 * Makes, draws and prints whole numbers that are fixed or a range, and parses them from the same
 * text form that it prints.
 */
#include "game/ai/data/field_value.h"

#include "engine/base/text.h"
#include "game/core/random/randomer.h"

namespace game::ai {

FieldValue FieldValue::Between(int32_t min, int32_t max) {
  FieldValue range(min);
  range.max = max;
  range.type = ValueType::Range;
  return range;
}

int32_t FieldValue::Value() const { return type == ValueType::Range ? Randomer::RandomMinAndMax(min, max) : min; }

std::string FieldValue::ToString() const {
  return type == ValueType::Range ? fmt::format("{}..{}", min, max) : fmt::to_string(min);
}

bool ParseValue(std::string_view text, FieldValue& value) {
  constexpr std::string_view kUpTo = "..";
  // Without the separator `gap` is npos, and substr then takes the whole text as the one number.
  const size_t gap = text.find(kUpTo);
  const auto min = ParseNumber<int32_t>(text.substr(0, gap));
  if (!min) return false;
  if (gap == std::string_view::npos) {
    value = *min;
    return true;
  }
  const auto max = ParseNumber<int32_t>(text.substr(gap + kUpTo.size()));
  // `value` is untouched on failure: "5..5" passes, "9..2" does not.
  if (!max || *max < *min) return false;
  value = FieldValue::Between(*min, *max);
  return true;
}

}  // namespace game::ai
