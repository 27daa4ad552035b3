/*
 * Does decimal arithmetic on whole numbers: a value is its digits divided by a power of ten, so
 * 1.25 is 125 with 2 places. Parse and the arithmetic operators build an Exact in 512-bit
 * integers, where nothing is lost yet, and Rounded brings it back to 96 bits and 28 places.
 * Subtraction goes through addition, and comparison works on the wide digits without rounding.
 */
#include "game/config/formula/decimal.h"

#include <boost/multiprecision/cpp_int.hpp>
#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace game {
namespace {

// Holds any digits with twice the most places.
using WideInteger = boost::multiprecision::int512_t;

constexpr int kMaxPlaces = 28;
constexpr int kDigitBits = 96;

WideInteger PowerOfTen(int exponent) { return pow(WideInteger(10), exponent); }

// The sign is kept apart from the 96 bits, so the largest magnitude is 2^96 - 1.
bool FitsDigits(const WideInteger& digits) { return (abs(digits) >> kDigitBits) == 0; }

[[noreturn]] void ThrowDecimalOverflow() { throw std::overflow_error("Value is too large for a decimal"); }

// For a positive divisor.
WideInteger DivideHalfToEven(const WideInteger& dividend, const WideInteger& divisor) {
  WideInteger quotient, remainder;
  divide_qr(WideInteger(abs(dividend)), divisor, quotient, remainder);
  remainder *= 2;
  // Twice the remainder against the divisor tells which side of half it is on. 25 / 10 leaves 5,
  // exactly half, and stays at the even 2; 35 / 10 goes up from 3 to 4.
  if (remainder > divisor || (remainder == divisor && bit_test(quotient, 0))) ++quotient;
  return quotient * dividend.sign();
}

}  // namespace

// A result before rounding: digits / divisor, with that many places.
struct Decimal::Exact {
  // Rescales the digits to `places`, which must not be below the value's own places: 1.5 at 3
  // places is 1500.
  static WideInteger DigitsOf(const Decimal& value, int places) {
    return WideInteger(value.digits_) * PowerOfTen(places - value.places_);
  }

  // Keeps as many places as fit.
  Decimal Rounded() const {
    // Each try rounds the exact digits afresh, so a value is never rounded twice. If even the
    // whole part alone does not fit, it overflows.
    for (int kept = std::min(places, kMaxPlaces); kept >= 0; --kept) {
      const WideInteger rounded = DivideHalfToEven(digits, divisor * PowerOfTen(places - kept));
      if (FitsDigits(rounded)) return {rounded.convert_to<__int128>(), kept};
    }
    ThrowDecimalOverflow();
  }

  WideInteger digits;
  int places = 0;
  WideInteger divisor = 1;
};

Decimal Decimal::Parse(std::string_view text) {
  const size_t point = std::min(text.find('.'), text.size());
  const std::string_view whole = text.substr(0, point);
  const std::string_view fraction = text.substr(std::min(point + 1, text.size()));
  const auto is_digits = [](std::string_view part) { return part.find_first_not_of("0123456789") == part.npos; };
  // A sign or a second point fails the digit test. "5." and ".5" pass, but "." and an empty text
  // do not.
  if (!is_digits(whole) || !is_digits(fraction) || (whole.empty() && fraction.empty())) {
    throw std::invalid_argument(fmt::format("Not a decimal number: {}", text));
  }

  Exact exact;
  for (const char digit : whole) {
    exact.digits = exact.digits * 10 + (digit - '0');
    // Checked at each digit, so a long text cannot outgrow the wide integer.
    if (!FitsDigits(exact.digits)) ThrowDecimalOverflow();
  }
  const auto append_place = [&](int digit) {
    exact.digits = exact.digits * 10 + digit;
    ++exact.places;
  };
  // Past the place that decides the rounding, it only matters whether anything follows.
  constexpr size_t kPlacesRead = kMaxPlaces + 1;
  for (const char digit : fraction.substr(0, kPlacesRead)) append_place(digit - '0');
  // A single 1 stands for whatever nonzero digits follow, so that a tail just above half is not
  // taken for an exact half.
  if (fraction.find_first_not_of('0', kPlacesRead) != fraction.npos) append_place(1);
  return exact.Rounded();
}

std::string Decimal::ToString() const {
  // Padding to one digit more than the places leaves a zero before the point: 5 with 2 places
  // becomes "005", then "0.05".
  std::string text = fmt::format("{:0{}}", digits_ < 0 ? -digits_ : digits_, places_ + 1);
  if (places_ > 0) text.insert(text.size() - places_, ".");
  return digits_ < 0 ? "-" + text : text;
}

Decimal Decimal::operator+(const Decimal& other) const {
  const int places = std::max(places_, other.places_);
  return Exact{Exact::DigitsOf(*this, places) + Exact::DigitsOf(other, places), places}.Rounded();
}

Decimal Decimal::operator-(const Decimal& other) const { return *this + Decimal(-other.digits_, other.places_); }

Decimal Decimal::operator*(const Decimal& other) const {
  return Exact{WideInteger(digits_) * WideInteger(other.digits_), places_ + other.places_}.Rounded();
}

Decimal Decimal::operator/(const Decimal& other) const {
  if (other.digits_ == 0) throw std::domain_error("Division by zero");
  const WideInteger divisor(other.digits_);
  // The scaling gives the quotient 28 places, and the divisor's sign moves here because
  // DivideHalfToEven needs a positive divisor.
  const WideInteger dividend = Exact::DigitsOf(*this, kMaxPlaces + other.places_) * divisor.sign();
  Decimal quotient = Exact{dividend, kMaxPlaces, abs(divisor)}.Rounded();

  // Drops the zeros that the scaling added, but not below the difference in places: 1 / 4 is
  // "0.25", and 3.00 / 1.5 is "2.0".
  const int least_places = std::max(0, places_ - other.places_);
  while (quotient.places_ > least_places && quotient.digits_ % 10 == 0) {
    quotient = {quotient.digits_ / 10, quotient.places_ - 1};
  }
  return quotient;
}

std::weak_ordering Decimal::operator<=>(const Decimal& other) const {
  const int places = std::max(places_, other.places_);
  // At equal places the digits compare directly, so 1.5 equals 1.50 although they print
  // differently.
  return Exact::DigitsOf(*this, places).compare(Exact::DigitsOf(other, places)) <=> 0;
}

}  // namespace game
