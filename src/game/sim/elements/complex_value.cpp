/*
 * Computes the final value afresh on each read from a base, an addition and a rate, so no stored
 * result can go stale.
 */
#include "game/sim/elements/complex_value.h"

#include "game/core/text/text_utility.h"
#include "game/sim/units.h"

namespace game::sim {
namespace {

// Adding in 64 bits avoids signed overflow, and the cast wraps: 2147483647 + 1 gives -2147483648.
int32_t WrappingSum(int32_t a, int32_t b) { return static_cast<int32_t>(int64_t{a} + b); }

}  // namespace

int32_t ComplexValue::FinalValue() const {
  return ToInt(static_cast<float>(WrappingSum(base_value_, append_value_)) * Factor());
}

void ComplexValue::Add(AddType part, int32_t change) {
  switch (part) {
    case AddType::Base:
      return SetBaseValue(WrappingSum(base_value_, change));
    case AddType::Append:
      return SetAppendValue(WrappingSum(append_value_, change));
    case AddType::Rate:
      return SetRate(WrappingSum(rate_, change));
  }
}

std::string ComplexValue::ToString() const {
  return TextUtility::Format("({0}+{1})*{2}={3}", base_value_, append_value_, Factor(), FinalValue());
}

float ComplexValue::Factor() const { return FromRate(rate_) + 1; }

void ComplexValue::Set(int32_t& part, int32_t value, const Signal<ValueChanageEventArgs&>& changing) {
  ValueChanageEventArgs args{part, value, value};
  changing.Emit(args);
  // Listeners may have replaced FinalValue, so that is stored, not the value asked for. Until here
  // the part still holds its old value.
  part = args.FinalValue;
  OnValueChange.Emit();
}

}  // namespace game::sim
