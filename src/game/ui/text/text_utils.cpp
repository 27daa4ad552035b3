/*
 * Converts between texts with colour tags and plain texts with a list of segments. FilterColorInfo
 * takes a tagged text apart, FormatColoredStr builds one from the parts, and SetColoredColor
 * recolours that result when given the same list. Segments count code points while strings are cut
 * by bytes, so ByteAt and CodePointIndex translate between the two. Splitting into lines and
 * LocalizeText stand apart from this.
 */
#include "game/ui/text/text_utils.h"

#include <regex>

#include "engine/base/text.h"
#include "engine/scene/component_type.h"
#include "game/core/app/u_appliaction.h"
#include "game/ui/ext/colors.h"

namespace game {
namespace {

// Of a code point index, in bytes.
size_t ByteAt(std::string_view text, int index) {
  // A negative index counts as 0. In "é中" index 1 is byte 2, because é takes two bytes.
  return CodePoints(text, 0, static_cast<size_t>(std::max(index, 0))).size();
}

int CodePointIndex(std::string_view text, size_t byte) {
  return static_cast<int>(CodePointCount(text.substr(0, std::min(byte, text.size()))));
}

std::string_view Slice(std::string_view text, int from, int to) {
  const size_t begin = ByteAt(text, from);
  // The inner min gives an empty slice when the end lies before the start, where the unsigned
  // subtraction would otherwise wrap round.
  return text.substr(begin, ByteAt(text, to) - std::min(ByteAt(text, to), begin));
}

bool IsHexColour(std::string_view digits) {
  // The cast matters: isxdigit is undefined for negative values, which bytes beyond ASCII can have
  // as plain char.
  return (digits.size() == 6 || digits.size() == 8) &&
         std::ranges::all_of(digits, [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
}

std::string OpeningTag(Color color) { return "<color=#" + ColorToHexStr(color) + ">"; }

}  // namespace

REGISTER_COMPONENT(LocalizeText);

Color TextUtils::HexStrToColor(std::string_view colorStr) {
  return IsHexColour(colorStr) ? HexToColor(colorStr) : colors::kWhite;
}

std::optional<std::vector<TextUtils::SegmentColor>> TextUtils::FilterColorInfo(std::string_view str,
                                                                               std::string& resultStr) {
  resultStr.clear();
  if (str.empty()) return std::nullopt;
  // Group 1 is the opening tag, 2 the coloured text and 3 the closing tag. The match also takes in
  // the plain text before the tag, so the positions of the groups are used, not that of the match.
  static const std::regex kPair(R"re([\s\S]*?(<color="?#\w*?"?>)([\s\S]*?)(</color>))re");
  static const std::regex kDigits(R"re(<color="?#(\w*?)"?>)re");
  std::vector<SegmentColor> segments;
  size_t next = 0;
  const auto begin = std::cregex_iterator(str.data(), str.data() + str.size(), kPair);
  for (auto match = begin; match != std::cregex_iterator(); ++match) {
    const size_t open = static_cast<size_t>(match->position(1));
    const size_t close = static_cast<size_t>(match->position(3)), close_length = static_cast<size_t>(match->length(3));
    resultStr.append(str.substr(next, open - next));
    resultStr.append(match->str(2));
    std::cmatch digits;
    // Needs a name of its own, as the results in digits point into this string.
    const std::string tag = match->str(1);
    const std::string colour = std::regex_match(tag.c_str(), digits, kDigits) ? digits.str(1) : std::string();
    // Indices count code points of the plain text, which ends here with this segment.
    const int end = CodePointIndex(resultStr, resultStr.size());
    const int start = end - static_cast<int>(CodePointCount(match->str(2)));
    // "Hi ", then "you" inside a pair of tags coloured FF0000, then "!" gives the plain text "Hi
    // you!" and one segment from 3 to 6.
    segments.push_back({start, end, colour});
    next = close + close_length;
  }
  if (next < str.size()) resultStr.append(str.substr(next));
  return segments;
}

std::string TextUtils::FormatColoredStr(std::string_view uncoloredStr, const std::vector<SegmentColor>& colorList) {
  std::string result;
  int index = 0;
  for (const SegmentColor& segment : colorList) {
    result.append(Slice(uncoloredStr, index, segment.startIndex));
    // A segment whose digits are not a valid colour is written out as opaque white.
    result.append(OpeningTag(HexStrToColor(segment.colorStr)));
    result.append(Slice(uncoloredStr, segment.startIndex, segment.endIndex));
    result.append("</color>");
    index = segment.endIndex;
  }
  const size_t rest = ByteAt(uncoloredStr, index);
  if (rest < uncoloredStr.size()) result.append(uncoloredStr.substr(rest));
  return result;
}

std::string TextUtils::SetColoredColor(std::string_view formatedColoredStr, Color c,
                                       const std::vector<SegmentColor>& colorList) {
  std::string copy(formatedColoredStr);
  const std::string tag = OpeningTag(c);
  int offset = 0;
  for (const SegmentColor& segment : colorList) {
    // Each pair of tags already passed moves the later text by 17 + 8 = 25 places. A second
    // segment that starts at 10 in the plain text has its tag at 35.
    const size_t at = ByteAt(copy, segment.startIndex + offset);
    // A tag that is not where it would be, or is cut short by the end, means another kind of text.
    if (at + tag.size() > copy.size() || copy[at] != '<') return std::string(formatedColoredStr);
    // The place where this segment's closing tag should begin; the opening tag has to end before
    // it.
    const size_t limit = std::min(copy.size(), ByteAt(copy, segment.endIndex + offset + kOpeningTagLength));
    const size_t closing = copy.find('>', at);
    if (closing == std::string::npos || closing >= limit) return std::string(formatedColoredStr);
    // Writes over exactly the length of one tag, so the offsets of later segments still hold.
    copy.replace(at, tag.size(), tag);
    offset += kOpeningTagLength + kClosingTagLength;
  }
  return copy;
}

float TextUtils::GetCharLen(const Text& text, std::string_view ch) { return text.Measure(ch).x; }

std::vector<std::string> TextUtils::SplitStrLines(std::string_view str, float maxWidth,
                                                  const std::function<float(std::string_view)>& funGetCharLen) {
  // Without a width limit or a measuring function the whole text is one line. With both, an empty
  // text gives no lines at all.
  if (maxWidth <= 0 || !funGetCharLen) return {std::string(str)};
  std::vector<std::string> lines;
  size_t line_start = 0;
  float sum = 0;
  for (size_t at = 0; at < str.size();) {
    const std::string_view ch = CodePoints(str.substr(at), 0, 1);
    sum += funGetCharLen(ch);
    if (sum >= maxWidth) {
      lines.emplace_back(str.substr(line_start, at - line_start));
      line_start = at;
      sum = 0;
    }
    at += ch.size();
  }
  if (line_start < str.size()) lines.emplace_back(str.substr(line_start));
  return lines;
}

void LocalizeText::OnStart() {
  // Without a key the text stays as it was set on the node.
  if (UIKey.empty()) return;
  if (const Ref<Text> text = GetNode().Get<Text>()) text->SetText(UAppliaction::S().Item(UIKey));
}

}  // namespace game
