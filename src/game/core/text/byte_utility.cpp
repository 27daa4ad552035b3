/*
 * Converts between byte arrays and texts or integers, with ToInt joining the bytes on the way
 * back. Integer arrays are handled by shifts, so the result does not depend on the machine's byte
 * order.
 */
#include "game/core/text/byte_utility.h"

#include "engine/base/text.h"
#include "game/core/framework_exception.h"

namespace game {

std::string ByteUtility::ByteArray2String(std::span<const uint8_t> bytes) {
  return engine::EncodeUtf8(engine::DecodeUtf8(std::string(bytes.begin(), bytes.end())));
}

ByteUtility::Bytes ByteUtility::ConvertShortArray2ByteArray(std::span<const int16_t> values) {
  Bytes bytes;
  for (const int16_t value : values) {
    // The high byte goes first: -2 is stored as 0xFF, 0xFE.
    bytes.push_back(static_cast<uint8_t>(value >> 8));
    bytes.push_back(static_cast<uint8_t>(value));
  }
  return bytes;
}

std::vector<int16_t> ByteUtility::ConvertByteArray2ShortArray(std::span<const uint8_t> bytes) {
  std::vector<int16_t> values;
  for (; bytes.size() >= sizeof(int16_t); bytes = bytes.subspan(sizeof(int16_t))) {
    // ToInt gives 65534 for 0xFF, 0xFE; the narrowing cast restores the sign, making it -2.
    values.push_back(static_cast<int16_t>(ToInt(bytes[0], bytes[1])));
  }
  return values;
}

std::vector<int32_t> ByteUtility::ConvertByteArray2IntArray(std::span<const uint8_t> bytes) {
  std::vector<int32_t> values;
  // Six bytes give one integer, and the last two are ignored.
  for (; bytes.size() >= sizeof(int32_t); bytes = bytes.subspan(sizeof(int32_t))) {
    values.push_back(ToInt(bytes[0], bytes[1], bytes[2], bytes[3]));
  }
  return values;
}

char ByteUtility::ConvertHyp2Char(int32_t value) {
  static constexpr std::string_view kDigits = "0123456789abcdef";
  if (value < 0 || value >= std::ssize(kDigits)) throw FrameworkException("Param value is invalid");
  return kDigits[value];
}

}  // namespace game
