#include "engine/canvas/text/text_layout.h"

#include "engine/base/global.h"

namespace engine {
namespace {

// In font sizes.
constexpr float kLineHeight = 1.25f;
constexpr float kAscent = 0.97f;

constexpr float kLargestFontSize = 300;
// A text that is given exactly its own width must not wrap for a rounding error.
constexpr float kWidthTolerance = 0.05f;

// The word joiner, U+2060, which a text puts between the letters of a word that no line may break, as in "房\u2060子",
// is in both.
constexpr std::u32string_view kNeverFirst = U"，。、；：？！）》」』】”’…·％～,.;:?!)]%~\u2060";
constexpr std::u32string_view kNeverLast = U"（《「『【“‘([\u2060";
// A paragraph of Chinese ends on a line of at least this many letters besides its closing marks.
constexpr size_t kFewestOnLastLine = 2;

bool StandsAlone(const Letter& letter) {
  constexpr char32_t kFirstIdeographic = 0x2E80;
  return letter.code >= kFirstIdeographic || letter.glyph.face == FontFace::kEmoji;
}

bool CanBreakBetween(const Letter& before, const Letter& after) {
  if (IsBlank(after.code) || after.glyph.advance == 0) return false;
  if (IsBlank(before.code)) return true;
  if (NeverBeginsLine(after.code) || NeverEndsLine(before.code)) return false;
  return before.code == '-' || StandsAlone(before) || StandsAlone(after);
}

struct LineEnd {
  size_t end;
  bool splits_word = false;
};

// A Chinese mark that closes a phrase, such as "。" or "，", may hang past the end of a line that its letters fill,
// rather than take the last of them down to the next line with it. Its ink stays near its left edge.
bool Hangs(const Letter& letter) { return NeverBeginsLine(letter.code) && StandsAlone(letter); }

LineEnd FindLineEnd(std::span<const Letter> letters, size_t first, float font_size, float width) {
  size_t last_break = first;
  float x = 0;
  for (size_t i = first; i < letters.size(); ++i) {
    if (letters[i].code == '\n') return {i + 1};
    if (i > first && CanBreakBetween(letters[i - 1], letters[i])) last_break = i;
    const float advance = letters[i].Advance(font_size);
    x += advance;
    if (x > width + kWidthTolerance && i > first && advance > 0 && !IsBlank(letters[i].code)) {
      if (Hangs(letters[i]) && x - advance <= width + kWidthTolerance) continue;
      return last_break > first ? LineEnd{last_break} : LineEnd{i, true};
    }
  }
  return {letters.size()};
}

// Where a break between Chinese letters would leave a lone letter, with its closing marks, on the paragraph's last
// line, that line takes letters from the one before until it has company. Words broken at a space stay as they are.
size_t WithoutLoneTail(std::span<const Letter> letters, size_t first, size_t end) {
  if (end <= first || end >= letters.size() || letters[end - 1].code == '\n') return end;
  if (!StandsAlone(letters[end - 1]) && !StandsAlone(letters[end])) return end;
  const auto has_company = [&](size_t from) {
    size_t counted = 0;
    for (size_t i = from; i < letters.size() && letters[i].code != '\n'; ++i) {
      const char32_t code = letters[i].code;
      if (!IsBlank(code) && !NeverBeginsLine(code) && ++counted >= kFewestOnLastLine) return true;
    }
    return false;
  };
  if (has_company(end)) return end;
  for (size_t i = end - 1; i > first; --i) {
    if (!CanBreakBetween(letters[i - 1], letters[i])) continue;
    if (has_company(i)) return i;
  }
  return end;
}

// A mark that hangs past the width takes no part in the line's width, so that the line fits and aligns by its
// letters.
TextLine MeasureLine(std::span<const Letter> letters, size_t first, size_t end, float font_size, float top,
                     float width) {
  TextLine line{.first = first, .end = end, .top = top};
  float tallest = first == end ? Letter().Size(font_size) : 0;
  float x = 0;
  for (const Letter& letter : letters.subspan(first, end - first)) {
    tallest = std::max(tallest, letter.Size(font_size));
    const float before = x;
    x += letter.Advance(font_size);
    if (IsBlank(letter.code)) continue;
    line.width = Hangs(letter) && x > width + kWidthTolerance ? before : x;
  }
  line.baseline = top + tallest * kAscent;
  line.bottom = top + tallest * kLineHeight;
  return line;
}

}  // namespace

float Letter::Size(float text_size) const {
  const float size = style.size > 0 ? style.size : text_size;
  return size > 0 ? std::min(size, kLargestFontSize) : 0;
}

bool NeverBeginsLine(char32_t code) { return kNeverFirst.find(code) != kNeverFirst.npos; }

bool NeverEndsLine(char32_t code) { return kNeverLast.find(code) != kNeverLast.npos; }

bool IsBlank(char32_t code) { return code <= ' ' || code == U'\u3000'; }

std::vector<Letter> ShapeText(std::string_view text, bool markup) {
  const std::vector<StyledLetter> styled = ReadLetters(text, markup);
  std::u32string codes;
  for (const StyledLetter& letter : styled) codes += letter.code;
  const std::vector<ShapedGlyph> glyphs = Global<Fonts>().Shape(codes);

  std::vector<Letter> letters;
  letters.reserve(styled.size());
  for (size_t i = 0; i < styled.size(); ++i) letters.push_back({styled[i], glyphs[i]});
  return letters;
}

TextLines BreakLines(std::span<const Letter> letters, float font_size, float line_spacing, float width) {
  TextLines result;
  size_t first = 0;
  float top = 0;
  for (bool more = true; more;) {
    auto [end, splits_word] = FindLineEnd(letters, first, font_size, width);
    if (!splits_word) end = WithoutLoneTail(letters, first, end);
    const TextLine& line = result.lines.emplace_back(MeasureLine(letters, first, end, font_size, top, width));
    result.size = {std::max(result.size.x, line.width), line.bottom};
    result.splits_word |= splits_word;
    top += (line.bottom - line.top) * line_spacing;
    more = end < letters.size() || (end > first && letters[end - 1].code == '\n');
    first = end;
  }
  return result;
}

}  // namespace engine
