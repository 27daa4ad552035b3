// Numbers as display texts, with "." as the point and "," between thousands whatever the locale.
//
// A specifier is a letter with an optional precision: N (grouped), F (fixed), P (percent), G (general, also the empty
// specifier), and for integers D and X (zero-padded). Anything else is a picture such as "0.0", "0000" or "#,##0.#%".
// A float shows at most 7 significant digits and a double 15; halves round away from zero.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace game {

// A format text or a specifier that cannot be filled.
class FormatException : public std::invalid_argument {
 public:
  using std::invalid_argument::invalid_argument;
};

std::string FormatNumber(int32_t value, std::string_view specifier = {});
std::string FormatNumber(int64_t value, std::string_view specifier = {});
std::string FormatNumber(uint64_t value, std::string_view specifier = {});
std::string FormatNumber(float value, std::string_view specifier = {});
std::string FormatNumber(double value, std::string_view specifier = {});

}  // namespace game
