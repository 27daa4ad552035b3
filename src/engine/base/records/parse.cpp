/*
 * Reads values from text and compares names loosely. Vectors go through ParseParts, which hands
 * each part to the ParseValue of its number type; rotations and colors build on the vector forms.
 * Results are collected in locals first, so a text that fails leaves the caller's value as it was.
 */
#include "engine/base/records/parse.h"

namespace engine {
namespace {

template <class Vector>
bool ParseParts(std::string_view text, Vector& value) {
  const std::vector<std::string_view> parts = SplitAny(text, " ,\t\r\n");
  // Blank text has no parts and fails here.
  if (parts.size() != 1 && std::ssize(parts) != Vector::length()) return false;
  Vector parsed;
  for (int i = 0; i < Vector::length(); ++i) {
    if (!ParseValue(parts[parts.size() == 1 ? 0 : i], parsed[i])) return false;
  }
  value = parsed;
  return true;
}

bool ParseHexColor(std::string_view digits, Color& value) {
  uint32_t number = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number, 16);
  // from_chars stops at the first character that is not a hex digit, so the end must be checked
  // too.
  if (error != std::errc() || end != digits.data() + digits.size()) return false;
  if (digits.size() != 6 && digits.size() != 8) return false;
  // With eight digits the low byte is alpha: "FF000080" gives the color FF0000 and alpha 128 /
  // 255.
  value = digits.size() == 6 ? Color::Hex(number) : Color::Hex(number >> 8, (number & 0xFF) / 255.f);
  return true;
}

bool HasSameLetters(std::string_view a, std::string_view b) {
  while (true) {
    while (a.starts_with('_')) a.remove_prefix(1);
    while (b.starts_with('_')) b.remove_prefix(1);
    // Underscores are already skipped, so both must run out together: "max_speed_" matches
    // "MaxSpeed".
    if (a.empty() || b.empty()) return a.empty() && b.empty();
    if (!EqualsIgnoringCase(a.substr(0, 1), b.substr(0, 1))) return false;
    a.remove_prefix(1);
    b.remove_prefix(1);
  }
}

}  // namespace

bool ParseValue(std::string_view text, bool& value) {
  const bool is_true = EqualsIgnoringCase(Trim(text), "true");
  if (!is_true && !EqualsIgnoringCase(Trim(text), "false")) return false;
  value = is_true;
  return true;
}

bool ParseValue(std::string_view text, std::string& value) {
  value = text;
  return true;
}

bool ParseValue(std::string_view text, Vec2& value) { return ParseParts(text, value); }
bool ParseValue(std::string_view text, Vec3& value) { return ParseParts(text, value); }
bool ParseValue(std::string_view text, Vec4& value) { return ParseParts(text, value); }
bool ParseValue(std::string_view text, Int2& value) { return ParseParts(text, value); }

bool ParseValue(std::string_view text, Quat& value) {
  Vec3 angles;
  if (!ParseParts(text, angles)) return false;
  value = FromEuler(angles);
  return true;
}

bool ParseValue(std::string_view text, Color& value) {
  if (text.starts_with('#')) return ParseHexColor(text.substr(1), value);
  Vec4 parts;
  // Three parts are tried first so that a single number fills only r, g and b: "0.5" is an opaque
  // grey, where Vec4 would spread it to alpha as well.
  if (Vec3 rgb; ParseParts(text, rgb)) {
    parts = Vec4(rgb, 1);
  } else if (!ParseParts(text, parts)) {
    return false;
  }
  value = {parts.r, parts.g, parts.b, parts.a};
  return true;
}

bool IsSpellingOf(std::string_view written, std::string_view declared) {
  // The capital after the "k" marks a prefix: "name" matches "kName", but "ey" does not match
  // "key".
  const bool has_prefix = declared.size() > 1 && declared[0] == 'k' && declared[1] >= 'A' && declared[1] <= 'Z';
  return HasSameLetters(written, declared) || (has_prefix && HasSameLetters(written, declared.substr(1)));
}

}  // namespace engine
