#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace game {

// An exact decimal fraction: a sign, 96 bits of digits, and up to 28 places. A result with more digits than that is
// rounded half to even; one whose whole part does not fit throws std::overflow_error.
class Decimal {
 public:
  Decimal(int64_t whole = 0) : digits_(whole) {}

  // Digits with at most one point. Throws std::invalid_argument for anything else.
  static Decimal Parse(std::string_view text);
  // Keeps the places that the value came with: 1.5 * 2 is "3.0".
  std::string ToString() const;

  Decimal operator+(const Decimal& other) const;
  Decimal operator-(const Decimal& other) const;
  Decimal operator*(const Decimal& other) const;
  // Throws std::domain_error for a zero divisor.
  Decimal operator/(const Decimal& other) const;

  std::weak_ordering operator<=>(const Decimal& other) const;
  bool operator==(const Decimal& other) const { return (*this <=> other) == 0; }

 private:
  struct Exact;

  Decimal(__int128 digits, int places) : digits_(digits), places_(places) {}

  __int128 digits_;
  int places_ = 0;
};

}  // namespace game
