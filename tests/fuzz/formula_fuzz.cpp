// Any text gives a value or one of the stated errors, and a value obeys the laws of arithmetic.
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <optional>

#include "game/config/formula/formula.h"

namespace {

std::optional<game::Decimal> TryToCalculate(std::string_view text) {
  try {
    return game::Formula(text).Calculate();
  } catch (const game::FormulaError&) {
  } catch (const std::invalid_argument&) {
  } catch (const std::domain_error&) {
  } catch (const std::overflow_error&) {
  }
  return std::nullopt;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::cout.setstate(std::ios::badbit);  // silences the trace
  const auto value = TryToCalculate({reinterpret_cast<const char*>(data), size});
  if (!value) return 0;

  const std::string text = value->ToString();
  const bool reads_back = TryToCalculate(text.starts_with('-') ? "0" + text : text) == value;
  if (!reads_back || *value - *value != 0 || *value * 1 != *value || *value / 1 != *value) std::abort();
  return 0;
}
