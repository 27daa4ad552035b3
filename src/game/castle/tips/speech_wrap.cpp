#include "game/castle/tips/speech_wrap.h"

#include <algorithm>
#include <optional>

#include "engine/base/text.h"
#include "engine/canvas/text/text_layout.h"

namespace game {
namespace {

// Of the emoji tag that the text starts with; 0 without one.
size_t LengthOfEmojiTag(std::string_view text) {
  if (!text.starts_with('[')) return 0;
  const size_t hash = text.find('#');
  const size_t close = hash == text.npos ? hash : text.find(']', hash + 2);
  if (close == text.npos) return 0;
  const std::string_view digits = text.substr(1, hash - 1);
  const std::optional<int> number = engine::ParseNumber<int>(digits);
  const bool is_index = number && *number >= 0;
  return is_index || digits.empty() || digits == "-" ? close + 1 : 0;
}

size_t LengthOfFirstLetter(std::string_view text) {
  size_t length = 1;
  while (length < text.size() && (text[length] & 0xC0) == 0x80) ++length;
  return length;
}

char32_t FirstLetter(std::string_view text) { return engine::DecodeUtf8(text.substr(0, LengthOfFirstLetter(text)))[0]; }

// A letter, with the marks that open before it, as in "“好", which never end a line, and with the letters that word
// joiners tie it to, as in "房\u2060子": they are placed as one.
size_t LengthOfPiece(std::string_view text) {
  size_t last = 0, length = LengthOfFirstLetter(text);
  while (length < text.size() && !LengthOfEmojiTag(text.substr(length))) {
    const char32_t letter = FirstLetter(text.substr(last)), next = FirstLetter(text.substr(length));
    if (!engine::NeverEndsLine(letter) && next != engine::kWordJoiner) break;
    last = length;
    length += LengthOfFirstLetter(text.substr(length));
  }
  return length;
}

// Halvings of the width in the search for the narrowest one, to well under a letter's width.
constexpr int kBalancingSteps = 10;

}  // namespace

std::string SpeechWrap::Apply(std::string_view text) const {
  std::string wrapped = Wrap(text, line_width);
  const auto breaks = std::ranges::count(wrapped, '\n');
  if (!balances || breaks == 0) return wrapped;
  float narrower = 0, fits = line_width;
  for (int step = 0; step < kBalancingSteps; ++step) {
    const float width = (narrower + fits) / 2;
    (std::ranges::count(Wrap(text, width), '\n') > breaks ? narrower : fits) = width;
  }
  return Wrap(text, fits);
}

std::string SpeechWrap::Wrap(std::string_view text, float most) const {
  std::string wrapped;
  float used = 0;
  while (!text.empty()) {
    const size_t tag = LengthOfEmojiTag(text);
    const std::string_view piece = text.substr(0, tag ? tag : LengthOfPiece(text));
    const float width = tag ? emoji_width : measure(piece);
    used += width;
    text.remove_prefix(piece.size());
    // Marks that close a phrase stay at the end of its line, even a little past it, rather than begin a line alone.
    const bool may_break = tag || ((!keeps_words || piece == " ") && !engine::NeverBeginsLine(FirstLetter(piece)));
    if (used > most && may_break) {
      wrapped += '\n';
      used = tag ? width : 0;
      // A blank that breaks a line of words is the break.
      if (piece == " ") continue;
    }
    wrapped += piece;
  }
  return wrapped;
}

}  // namespace game
