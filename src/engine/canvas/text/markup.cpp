/*
 * Splits a text into letters and gives each one the style of the tags open at that point. Tags
 * that are understood vanish from the result; everything else, a broken tag included, stays as
 * letters. The style is copied into each letter, so later steps need not know about tags.
 */
#include "engine/canvas/text/markup.h"

#include "engine/base/records/parse.h"
#include "engine/base/text.h"

namespace engine {
namespace {

// The closing bracket has to be among this many code points after the opening one, which keeps the
// search short for a stray bracket. The longest hex colour tag needs 16.
constexpr size_t kLongestTag = 24;

constexpr std::pair<std::string_view, uint32_t> kNamedColors[] = {
    {"aqua", 0x00FFFF}, {"black", 0x000000},  {"blue", 0x0000FF},   {"brown", 0xA52A2A},   {"cyan", 0x00FFFF},
    {"gold", 0xE0B04A}, {"gray", 0x808080},   {"green", 0x5FC848},  {"grey", 0x808080},    {"lightblue", 0xADD8E6},
    {"lime", 0x00FF00}, {"navy", 0x000080},   {"orange", 0xFFA500}, {"magenta", 0xFF00FF}, {"purple", 0x800080},
    {"red", 0xFF0000},  {"silver", 0xC0C0C0}, {"teal", 0x008080},   {"white", 0xFFFFFF},   {"yellow", 0xFFFF00}};

std::optional<Color> ReadColor(std::string_view text) {
  for (const auto& [name, rgb] : kNamedColors) {
    if (EqualsIgnoringCase(text, name)) return Color::Hex(rgb);
  }
  Color color;
  if (text.starts_with('#') && ParseValue(text, color)) return color;
  return std::nullopt;
}

// The tags that are open at a place in a text. Each kind nests by itself, so tags may cross.
class OpenTags {
 public:
  // Takes what stands between the angle brackets; false if that is no tag.
  bool Apply(std::string_view tag) {
    if (tag.starts_with('/')) return Close(tag.substr(1));
    // The value loses its quotes below, so size="20" reads like size=20.
    const size_t equals = tag.find('=');
    if (equals != std::string_view::npos)
      return Open(tag.substr(0, equals), ReplaceAll(tag.substr(equals + 1), "\"", ""));
    if (tag == "b") ++bold_;
    if (tag == "i") ++italic_;
    return tag == "b" || tag == "i";
  }

  // The innermost colour and size win: within size 20, a nested size 30 gives 30, and 20 again
  // once it is closed.
  LetterStyle Style() const {
    return {colors_.empty() ? std::nullopt : std::optional(colors_.back()), sizes_.empty() ? 0 : sizes_.back(),
            bold_ > 0, italic_ > 0};
  }

 private:
  bool Open(std::string_view name, std::string_view value) {
    if (const auto color = ReadColor(value); color && name == "color") {
      colors_.push_back(*color);
      return true;
    }
    // A size must be above 0, because 0 in LetterStyle means the text's own. A refused value
    // leaves the whole tag visible as text.
    if (const auto size = ParseNumber<float>(value); size && *size > 0 && name == "size") {
      sizes_.push_back(*size);
      return true;
    }
    return false;
  }

  bool Close(std::string_view name) {
    if (name == "b") {
      // A closing tag with nothing open is still swallowed. Stopping at 0 lets a later opening tag
      // work as usual.
      bold_ = std::max(bold_ - 1, 0);
    } else if (name == "i") {
      italic_ = std::max(italic_ - 1, 0);
    } else if (name == "color") {
      if (!colors_.empty()) colors_.pop_back();
    } else if (name == "size") {
      if (!sizes_.empty()) sizes_.pop_back();
    } else {
      return false;
    }
    return true;
  }

  std::vector<Color> colors_;
  std::vector<float> sizes_;
  int bold_ = 0;
  int italic_ = 0;
};

}  // namespace

std::vector<StyledLetter> ReadLetters(std::string_view text, bool markup) {
  const std::u32string codes = DecodeUtf8(text);
  std::vector<StyledLetter> letters;
  letters.reserve(std::min(codes.size(), kMaxLetters));
  OpenTags tags;
  // The limit counts letters kept, not the code points spent on tags.
  for (size_t i = 0; i < codes.size() && letters.size() < kMaxLetters; ++i) {
    if (markup && codes[i] == '<') {
      const std::u32string_view rest = std::u32string_view(codes).substr(i + 1, kLongestTag);
      const size_t length = rest.find('>');
      if (length != rest.npos && tags.Apply(ToLower(EncodeUtf8(rest.substr(0, length))))) {
        // Stops on the closing bracket, and the loop's own step passes it: a b tag at 0 has length
        // 1, so i becomes 2 and then 3.
        i += length + 1;
        continue;
      }
    }
    letters.push_back({codes[i], tags.Style()});
  }
  return letters;
}

}  // namespace engine
