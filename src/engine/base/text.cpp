/*
 * Trims, splits, compares and replaces text, and converts between UTF-8 and code points. Trimming
 * and splitting return views into the caller's text, which must outlive them; the functions that
 * change characters return new strings. Code points are counted by their first bytes, without
 * decoding.
 */
#include "engine/base/text.h"

#include <utf8cpp/utf8.h>

#include <algorithm>

namespace engine {
namespace {

constexpr std::string_view kBlanks = " \t\r\n";
constexpr char32_t kReplacement = 0xFFFD;

// Only ASCII letters change, so the bytes of longer UTF-8 sequences pass through intact.
char LowerCase(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Continuation bytes have the form 10xxxxxx.
bool StartsCodePoint(char byte) { return (byte & 0xC0) != 0x80; }

// Where the code point with the given index starts, or the text's size.
size_t OffsetOf(std::string_view text, size_t index) {
  for (size_t offset = 0; offset < text.size(); ++offset) {
    // The index counts down only at first bytes: in "aéb", index 2 is reached at offset 3.
    if (StartsCodePoint(text[offset]) && index-- == 0) return offset;
  }
  return text.size();
}

}  // namespace

std::string_view Trim(std::string_view text) {
  const size_t first = text.find_first_not_of(kBlanks);
  // Without this, substr would throw for a text that is empty or all blanks.
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::string ToLower(std::string_view text) {
  std::string lower(text);
  std::ranges::transform(lower, lower.begin(), LowerCase);
  return lower;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, {}, LowerCase, LowerCase);
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  // An empty `from` would be found at 0 forever. Replaced text is not searched again: "aaa" with
  // "aa" turned into "a" gives "aa".
  for (size_t at; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
    result.append(text.substr(0, at)).append(to);
    text.remove_prefix(at + from.size());
  }
  return result.append(text);
}

std::vector<std::string_view> Split(std::string_view text, std::string_view separators) {
  std::vector<std::string_view> pieces;
  // Empty pieces are kept: "a,,b" gives three, and an empty text gives one.
  for (size_t at; (at = text.find_first_of(separators)) != std::string_view::npos; text.remove_prefix(at + 1)) {
    pieces.push_back(text.substr(0, at));
  }
  pieces.push_back(text);
  return pieces;
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
  return Split(text, std::string_view(&separator, 1));
}

std::vector<std::string_view> SplitAny(std::string_view text, std::string_view separators) {
  std::vector<std::string_view> pieces;
  for (size_t first = 0; (first = text.find_first_not_of(separators, first)) != std::string_view::npos;) {
    // For the last piece find_first_of returns npos, and substr cuts the oversized count to what
    // is left.
    pieces.push_back(text.substr(first, text.find_first_of(separators, first) - first));
    first += pieces.back().size();
  }
  return pieces;
}

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string decoded;
  for (auto at = text.begin(); at != text.end();) {
    const auto invalid = utf8::find_invalid(at, text.end());
    utf8::unchecked::utf8to32(at, invalid, std::back_inserter(decoded));
    if (invalid == text.end()) break;
    decoded.push_back(kReplacement);
    // Skips the continuation bytes that follow, so a broken sequence yields one replacement rather
    // than one for each byte.
    at = std::find_if(invalid + 1, text.end(), StartsCodePoint);
  }
  return decoded;
}

std::string EncodeUtf8(std::u32string_view text) {
  std::string encoded;
  for (const char32_t code : text) {
    // Surrogates and numbers above 0x10FFFF have no valid UTF-8 form.
    const bool is_valid = code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
    utf8::unchecked::append(is_valid ? code : kReplacement, std::back_inserter(encoded));
  }
  return encoded;
}

size_t CodePointCount(std::string_view text) { return std::ranges::count_if(text, StartsCodePoint); }

std::string_view CodePoints(std::string_view text, size_t first, size_t count) {
  text.remove_prefix(OffsetOf(text, first));
  // Counts from the new start; a `count` past the end takes the rest.
  return text.substr(0, OffsetOf(text, count));
}

}  // namespace engine
