#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace engine {

struct LetterStyle {
  std::optional<Color> color;  // none for the text's own
  float size = 0;              // 0 for the text's own
  bool bold = false;
  bool italic = false;
};

struct StyledLetter {
  char32_t code = 0;
  LetterStyle style;
};

// What lies beyond this many letters of a text is neither measured nor drawn.
inline constexpr size_t kMaxLetters = 16'000;

// The letters of a text. With `markup`, the tags <b>, <i>, <size=N> and <color=#RRGGBB[AA]> or <color=name> style
// what follows them, to their closing tag or the end. Any other tag is ordinary text.
std::vector<StyledLetter> ReadLetters(std::string_view text, bool markup);

}  // namespace engine
