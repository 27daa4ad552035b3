#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "game/core/prelude.h"
#include "game/sim/units.h"

namespace game::ai {

BOOST_DEFINE_ENUM_CLASS(ValueType, Fixed, Range)

// A whole number of a node that is fixed, or drawn anew from [min, max) at every read.
struct FieldValue {
  int32_t min = 0;
  int32_t max = 0;
  ValueType type = ValueType::Fixed;
  FIELDS(min, max, type)

  FieldValue() = default;
  FieldValue(int32_t value) : min(value), max(value) {}
  static FieldValue Between(int32_t min, int32_t max);

  // Throws for a range whose `min` is above its `max`.
  int32_t Value() const;
  // Of a value in centimetres.
  float InMetres() const { return sim::FromCentimetres(Value()); }
  // Of a value in milliseconds.
  float InSeconds() const { return sim::FromMilliseconds(Value()); }

  std::string ToString() const;
  friend bool operator==(const FieldValue&, const FieldValue&) = default;
  // "500", or the range "500..2000".
  friend bool ParseValue(std::string_view text, FieldValue& value);
};

}  // namespace game::ai
