#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// Texts, bytes and integers, the high byte first. Bytes left over at the end are dropped.
struct ByteUtility {
  using Bytes = std::vector<uint8_t>;

  static Bytes String2ByteArray(std::string_view text) { return {text.begin(), text.end()}; }
  // What is not UTF-8 becomes U+FFFD.
  static std::string ByteArray2String(std::span<const uint8_t> bytes);

  static int32_t ConvertShort2Integer(int16_t value) { return static_cast<uint16_t>(value); }
  static Bytes ConvertShortArray2ByteArray(std::span<const int16_t> values);
  static std::vector<int16_t> ConvertByteArray2ShortArray(std::span<const uint8_t> bytes);
  static std::vector<int32_t> ConvertByteArray2IntArray(std::span<const uint8_t> bytes);
  static int32_t ToInt(uint8_t b0, uint8_t b1) { return b0 << 8 | b1; }
  static int32_t ToInt(uint8_t b0, uint8_t b1, uint8_t b2, uint8_t b3) { return ToInt(b0, b1) << 16 | ToInt(b2, b3); }

  // Of a lower-case hex digit, unchecked.
  static uint8_t ConvertHpyChar2Byte(char digit) { return digit <= '9' ? digit - '0' : digit - 'a' + 10; }
  // Throws a FrameworkException outside 0 to 15.
  static char ConvertHyp2Char(int32_t value);
};

}  // namespace game
