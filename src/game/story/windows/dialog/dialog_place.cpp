/*
 * Reads a position from table text by splitting it at the first bar and parsing both sides.
 */
#include "game/story/windows/dialog/dialog_place.h"

#include <charconv>

namespace game {

std::optional<Vec2> ParseDialogPlace(std::string_view text) {
  const size_t bar = text.find('|');
  if (bar == std::string_view::npos) return std::nullopt;
  const auto number = [](std::string_view part) -> std::optional<float> {
    float value = 0;
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
    // The whole part has to be a number: "12px" gives none, and so does "1|2|3", whose second part
    // is "2|3".
    return error == std::errc() && end == part.data() + part.size() ? std::optional(value) : std::nullopt;
  };
  const auto x = number(text.substr(0, bar)), y = number(text.substr(bar + 1));
  return x && y ? std::optional(Vec2(*x, *y)) : std::nullopt;
}

}  // namespace game
