// UTF-8 text, counted by code point. Nothing here looks at the locale; "case" means that of ASCII letters.
#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

std::string_view Trim(std::string_view text);
std::string ToLower(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

// Splits at any of `separators` and keeps empty pieces: "a,,b" gives three, and "" gives one.
std::vector<std::string_view> Split(std::string_view text, std::string_view separators);
std::vector<std::string_view> Split(std::string_view text, char separator);
// Splits at any of `separators` and drops empty pieces.
std::vector<std::string_view> SplitAny(std::string_view text, std::string_view separators);

// Each invalid sequence becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);
size_t CodePointCount(std::string_view text);
// Up to `count` code points from code point `first` on.
std::string_view CodePoints(std::string_view text, size_t first, size_t count = std::string_view::npos);

// The whole text, blanks around it aside, as an integer or a floating-point number; none if it is not one or too big.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
  text = Trim(text);
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace engine
