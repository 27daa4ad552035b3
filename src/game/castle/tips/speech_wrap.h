#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace game {

// How a speech bubble breaks its lines.
struct SpeechWrap {
  // An emoji tag, such as "[3#smile]", is never broken. One whose number is negative or too large is plain text.
  std::string Apply(std::string_view text) const;

  std::function<float(std::string_view letter)> measure;
  float line_width = 0;
  float emoji_width = 0;
  // Lines then break only at blanks.
  bool keeps_words = false;
  // Lines are then as narrow as they can be in as few lines, so that the last is not left with a word or two.
  bool balances = false;

 private:
  std::string Wrap(std::string_view text, float most) const;
};

}  // namespace game
