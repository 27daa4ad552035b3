/*
 * Formats numbers by a standard specifier, such as "N2", or by a picture, such as "#,##0.0#".
 * FormatInteger and FormatReal first turn the value into DecimalDigits, and FormatDigits then
 * picks General, Fixed or ByPicture. Rounding works on the decimal digits, and UnsignedFixed lays
 * them out. Integers handle X and D before that, so those two letters throw for real numbers.
 */
#include "game/core/text/number_format.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/base/text.h"

namespace game {
namespace {

constexpr int kFloatDigits = 7;
constexpr int kDoubleDigits = 15;
// The largest unsigned 64-bit value has 20 digits, so plain G never needs an exponent for an
// integer.
constexpr int kIntegerDigits = 20;
constexpr int kDefaultDecimals = 2;
constexpr int kPercentShift = 2;
// 0.0001 is still written out, while 0.00001 becomes 1E-05.
constexpr int kLeastFixedExponent = -4;
// One letter and at most two digits.
constexpr size_t kLongestStandardSpecifier = 3;

// A number as decimal digits, so that rounding sees what a person would.
struct DecimalDigits {
  bool negative = false;
  std::string digits;  // without zeros at either end; empty for 0
  int point = 0;       // how many of them stand before the point

  // Places outside the stored digits read as 0, so callers can pad on both sides without bounds
  // checks.
  char At(int index) const { return index >= 0 && index < std::ssize(digits) ? digits[index] : '0'; }
  // Zero has no digits and so gets no minus sign.
  std::string Sign() const { return negative && !digits.empty() ? "-" : ""; }

  void TrimZeros() {
    digits.erase(digits.find_last_not_of('0') + 1);
    // Zero must not keep a shifted point, or the percent shift would print it as "00.00 %".
    if (digits.empty()) point = 0;
  }

  // Keeps `count` leading digits and rounds halves away from zero. A negative count leaves 0.
  void RoundToDigits(int count) {
    const bool rounds_up = At(count) >= '5';
    // The clamp keeps a large count from lengthening the digits and a negative one from wrapping
    // around.
    digits.resize(std::clamp<ptrdiff_t>(count, 0, std::ssize(digits)));
    if (!rounds_up) return TrimZeros();
    // Nines that carry over become zeros, which are not stored: 12.96 to three digits goes "129",
    // "12", "13".
    digits.erase(digits.find_last_not_of('9') + 1);
    if (digits.empty()) {
      // All kept digits were nines, or none were kept, so the carry opens a new place: 9.96 to two
      // digits becomes "1" with point 2, which is 10.
      digits = "0";
      ++point;
    }
    ++digits.back();
  }
};

struct NumberLayout {
  int min_whole = 1;
  int min_decimals = 0;
  int max_decimals = 0;
  bool grouped = false;
};

struct StandardSpecifier {
  char letter = 'G';  // in upper case
  bool lower_case = false;
  std::optional<int> precision;
};

// Gives nothing for text that is not a letter with up to two digits; FormatDigits then treats it
// as a picture. Empty text means G.
std::optional<StandardSpecifier> AsStandard(std::string_view text) {
  if (text.empty()) return StandardSpecifier();
  const bool lower_case = text[0] >= 'a' && text[0] <= 'z';
  const char letter = lower_case ? static_cast<char>(text[0] - 'a' + 'A') : text[0];
  const bool only_digits_follow = text.find_first_not_of("0123456789", 1) == std::string_view::npos;
  if (letter < 'A' || letter > 'Z' || !only_digits_follow || text.size() > kLongestStandardSpecifier) return {};
  return StandardSpecifier{letter, lower_case, engine::ParseNumber<int>(text.substr(1))};
}

// Rounds `number` in place, so that the caller can ask for its sign afterwards.
std::string UnsignedFixed(DecimalDigits& number, const NumberLayout& layout) {
  number.RoundToDigits(number.point + layout.max_decimals);
  std::string text;
  // `left` counts the whole places still to write. If it exceeds the point, At supplies leading
  // zeros.
  for (int left = std::max(number.point, layout.min_whole); left > 0; --left) {
    text += number.At(number.point - left);
    // A comma follows when a multiple of three places remains: 1234567 gives "1,234,567".
    if (layout.grouped && left > 1 && left % 3 == 1) text += ',';
  }
  // Trailing zeros were trimmed, so decimals beyond the minimum appear only where digits remain.
  const int decimals = std::max(layout.min_decimals, static_cast<int>(number.digits.size()) - number.point);
  if (decimals > 0) text += '.';
  for (int i = 0; i < decimals; ++i) text += number.At(number.point + i);
  return text;
}

std::string Fixed(DecimalDigits number, const NumberLayout& layout) {
  // Must run before Sign: -0.004 with two decimals rounds to zero and prints "0.00", not "-0.00".
  const std::string text = UnsignedFixed(number, layout);
  return number.Sign() + text;
}

std::string General(DecimalDigits number, int precision) {
  number.RoundToDigits(precision);
  // Taken after rounding, since a carry can move the point.
  const int exponent = number.point - 1;
  // Wide enough that Fixed drops no digit: the smallest number written out, with exponent -4,
  // needs three decimals more than the precision.
  const NumberLayout all_digits{.max_decimals = precision - kLeastFixedExponent};
  if (exponent >= kLeastFixedExponent && exponent < precision) return Fixed(number, all_digits);
  // Leaves one digit before the point: 12345678 at seven digits gives "1.234568E+07".
  number.point = 1;
  return fmt::format("{}E{:+03}", Fixed(number, all_digits), exponent);
}

// The text before the first and after the last place of the picture is copied.
std::string ByPicture(DecimalDigits number, std::string_view picture) {
  const size_t first = picture.find_first_of("0#.");
  // Without a place for digits the picture is returned as it is, and the number does not appear.
  if (first == std::string_view::npos) return std::string(picture);
  const size_t end = picture.find_last_of("0#.") + 1;
  const std::string_view places = picture.substr(first, end - first);
  const std::string_view whole = places.substr(0, places.find('.'));
  // With no "." in the picture, the min keeps the start within bounds and the fraction is empty.
  const std::string_view fraction = places.substr(std::min(whole.size() + 1, places.size()));
  // Starts at the first 0, from where places are always filled: "#,##0" asks for one whole digit,
  // "0,000" for four.
  const std::string_view padded = whole.substr(std::min(whole.find('0'), whole.size()));

  // Moving the point multiplies by 100 without floating-point error: 0.256 under "0%" gives "26%".
  if (picture.find('%') != std::string_view::npos) number.point += kPercentShift;
  // "0#" as fraction means one to two decimals. With no 0 in it, rfind gives npos, and adding 1
  // wraps to 0.
  const std::string text =
      UnsignedFixed(number, {.min_whole = static_cast<int>(padded.size() - std::ranges::count(padded, ',')),
                             .min_decimals = static_cast<int>(fraction.rfind('0') + 1),
                             .max_decimals = static_cast<int>(fraction.size()),
                             .grouped = whole.find(',') != std::string_view::npos});
  // The sign comes before the copied text: -5 under "Lv 0" gives "-Lv 5".
  return fmt::format("{}{}{}{}", number.Sign(), picture.substr(0, first), text, picture.substr(end));
}

std::string FormatDigits(DecimalDigits number, std::string_view specifier, int significant_digits) {
  const std::optional<StandardSpecifier> standard = AsStandard(specifier);
  if (!standard) return ByPicture(std::move(number), specifier);
  const int decimals = standard->precision.value_or(kDefaultDecimals);
  switch (standard->letter) {
    case 'G':
      // An empty optional compares less than 0, so both "G" and "G0" use the type's own digits.
      return General(std::move(number), standard->precision > 0 ? *standard->precision : significant_digits);
    case 'F':
      return Fixed(std::move(number), {1, decimals, decimals, false});
    case 'N':
      return Fixed(std::move(number), {1, decimals, decimals, true});
    case 'P':
      number.point += kPercentShift;
      return Fixed(std::move(number), {1, decimals, decimals, true}) + " %";
    default:
      throw FormatException(fmt::format("\"{}\" is no format for this number", specifier));
  }
}

template <class Integer>
std::string FormatInteger(Integer value, std::string_view specifier) {
  if (specifier.empty()) return std::to_string(value);
  // A picture falls back to G here, which skips the X and D branches; the unchanged specifier is
  // passed on below.
  const StandardSpecifier standard = AsStandard(specifier).value_or(StandardSpecifier());
  // At least 1, so that zero under "D0" still prints a digit.
  const int width = std::max(standard.precision.value_or(1), 1);
  if (standard.letter == 'X') {
    // Hex shows the two's complement at the type's width: -1 as int32_t gives FFFFFFFF.
    const auto bits = static_cast<std::make_unsigned_t<Integer>>(value);
    return standard.lower_case ? fmt::format("{:0{}x}", bits, width) : fmt::format("{:0{}X}", bits, width);
  }

  DecimalDigits number{.negative = std::cmp_less(value, 0), .digits = std::to_string(value)};
  // Removing the minus from the text avoids negating the smallest value, which would overflow.
  if (number.negative) number.digits.erase(0, 1);
  number.point = static_cast<int>(number.digits.size());
  number.TrimZeros();
  if (standard.letter == 'D') return Fixed(std::move(number), {.min_whole = width});
  return FormatDigits(std::move(number), specifier, kIntegerDigits);
}

std::string FormatReal(double value, std::string_view specifier, int significant_digits) {
  // These have no digits to lay out, so the specifier is ignored.
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  // Rounding to the type's digits first hides binary noise: 2.675 is stored slightly lower, yet
  // reads as 2675 here and gives 2.68 under "F2".
  const std::string scientific = fmt::format("{:.{}e}", std::abs(value), significant_digits - 1);
  const size_t mark = scientific.find('e');
  // 1234.5 as a float prints as "1.234500e+03"; without the dot the digits are "1234500", and
  // exponent 3 puts the point after four of them.
  DecimalDigits number{.negative = value < 0,
                       .digits = scientific.substr(0, mark).erase(1, 1),
                       .point = std::stoi(scientific.substr(mark + 1)) + 1};
  number.TrimZeros();
  return FormatDigits(std::move(number), specifier, significant_digits);
}

}  // namespace

std::string FormatNumber(int32_t value, std::string_view specifier) { return FormatInteger(value, specifier); }
std::string FormatNumber(int64_t value, std::string_view specifier) { return FormatInteger(value, specifier); }
std::string FormatNumber(uint64_t value, std::string_view specifier) { return FormatInteger(value, specifier); }
// The value widens to double but keeps float's digit count, so 0.1f prints as 0.1.
std::string FormatNumber(float value, std::string_view specifier) { return FormatReal(value, specifier, kFloatDigits); }
std::string FormatNumber(double value, std::string_view specifier) {
  return FormatReal(value, specifier, kDoubleDigits);
}

}  // namespace game
