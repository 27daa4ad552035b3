// Shaping and line breaking. Lengths are in canvas units and do not depend on the screen.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/canvas/text/fonts.h"
#include "engine/canvas/text/markup.h"

namespace engine {

struct Letter : StyledLetter {
  ShapedGlyph glyph;

  // Its font size in a text of the given one.
  float Size(float text_size) const;
  float Advance(float text_size) const { return glyph.advance * Size(text_size); }
};

// A space, a line break or another blank, which lines may end in.
bool IsBlank(char32_t code);

// Marks stay with what they close or open: a closing one, such as "。" or ")", never begins a line, and an opening
// one, such as "“" or "(", never ends one.
bool NeverBeginsLine(char32_t code);
bool NeverEndsLine(char32_t code);

// One letter for each code point outside the tags. Letters that merge into one glyph give it to the first.
std::vector<Letter> ShapeText(std::string_view text, bool markup);

struct TextLine {
  size_t first = 0, end = 0;                // its letters, with the blanks and the line break that close it
  float width = 0;                          // without those
  float top = 0, baseline = 0, bottom = 0;  // downwards from the top of the text
};

struct TextLines {
  std::vector<TextLine> lines;  // at least one
  Vec2 size;
  bool splits_word = false;
};

// Breaks between words and between Chinese characters, and inside a word only if it is wider than `width`. One
// Chinese mark that closes a phrase may hang past `width`, outside the lines' widths.
TextLines BreakLines(std::span<const Letter> letters, float font_size, float line_spacing, float width);

}  // namespace engine
