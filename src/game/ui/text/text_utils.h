// Texts with colour tags: taken apart into plain text and coloured segments, built back, and recoloured in place.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/ui/ext/nodes.h"

namespace game {

class TextUtils {
 public:
  // A coloured part of a plain text, by code point: from `startIndex` up to `endIndex`.
  struct SegmentColor {
    int startIndex = 0;
    int endIndex = 0;
    // Six or eight hexadecimal digits, as written in the tag.
    std::string colorStr;
    friend bool operator==(const SegmentColor&, const SegmentColor&) = default;
  };

  // The length of a tag that these write, "<color=#RRGGBBAA>".
  static constexpr int kOpeningTagLength = 17;
  static constexpr int kClosingTagLength = 8;

  // Six digits are opaque. What is not a colour is opaque white.
  static Color HexStrToColor(std::string_view colorStr);
  // None, and an empty plain text, for an empty text. What lies outside pairs of tags is copied as it stands.
  static std::optional<std::vector<SegmentColor>> FilterColorInfo(std::string_view str, std::string& resultStr);
  // The segments must be in order and must not overlap.
  static std::string FormatColoredStr(std::string_view uncoloredStr, const std::vector<SegmentColor>& colorList);
  // Writes `c` over every opening tag of a text that `FormatColoredStr` made; any other text comes back unchanged.
  static std::string SetColoredColor(std::string_view formatedColoredStr, Color c,
                                     const std::vector<SegmentColor>& colorList);

  // The width of one character under the text's settings, in canvas units.
  static float GetCharLen(const Text& text, std::string_view ch);
  // Cuts at the character that takes a line to the width or beyond; that character starts the next line.
  static std::vector<std::string> SplitStrLines(std::string_view str, float maxWidth,
                                                const std::function<float(std::string_view)>& funGetCharLen);
};

// Puts the text of a key on the text control of its node when it starts.
class LocalizeText : public Component {
 public:
  void OnStart() override;

  std::string UIKey;
  FIELDS(UIKey)
};

}  // namespace game
