#pragma once

#include <string>

#include "game/core/prelude.h"
#include "game/sim/sim_enums.h"

namespace game::sim {

struct ValueChanageEventArgs {
  const int32_t OldValue;
  const int32_t NewValue;
  // What will be stored; a listener may change it.
  int32_t FinalValue;
};

// A property of a character: (base + append) * (1 + rate / 100000).
class ComplexValue {
 public:
  ComplexValue(int32_t base_value = 0, int32_t append_value = 0, int32_t rate = 0)
      : base_value_(base_value), append_value_(append_value), rate_(rate) {}

  int32_t BaseValue() const { return base_value_; }
  int32_t AppendValue() const { return append_value_; }
  int32_t Rate() const { return rate_; }
  int32_t FinalValue() const;
  explicit operator int32_t() const { return FinalValue(); }

  void SetBaseValue(int32_t value) { Set(base_value_, value, OnBaseValueChange); }
  void SetAppendValue(int32_t value) { Set(append_value_, value, OnAppendValueChange); }
  void SetRate(int32_t value) { Set(rate_, value, OnRateChange); }
  // Sums wrap round, so that the opposite change always undoes one.
  void Add(AddType part, int32_t change);

  std::string ToString() const;
  friend bool operator==(const ComplexValue& a, const ComplexValue& b) { return a.FinalValue() == b.FinalValue(); }

  // Before the part is stored.
  Signal<ValueChanageEventArgs&> OnBaseValueChange, OnAppendValueChange, OnRateChange;
  // After any part was stored.
  Signal<> OnValueChange;

 private:
  float Factor() const;
  void Set(int32_t& part, int32_t value, const Signal<ValueChanageEventArgs&>& changing);

  int32_t base_value_, append_value_, rate_;
};

}  // namespace game::sim
