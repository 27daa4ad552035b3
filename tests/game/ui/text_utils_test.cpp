/*
 * Checks the text helpers that need no engine: taking colour tags out of a text, putting them
 * back, changing their colour in place, reading hex colours and splitting lines. A segment holds a
 * start, an end that is not included, and a colour; its positions count characters of the plain
 * text, not bytes and not tags.
 */
#include "game/ui/text/text_utils.h"

#include <gmock/gmock.h>

namespace test {
namespace {

using game::TextUtils;
using Segment = TextUtils::SegmentColor;
using testing::ElementsAre;

TEST(TextUtils, TakeColouredTextsApartAndBuildThemBack) {
  struct Case {
    std::string text, plain;
    std::vector<Segment> segments;
  };
  const std::vector<Case> cases = {
      {"a<color=#ff0000>bc</color>d", "abcd", {{1, 3, "ff0000"}}},
      {"x", "x", {}},
      {"<color=#00ff0080>word</color>", "word", {{0, 4, "00ff0080"}}},
      {"城<color=#0000ff>堡</color>s and <color=\"#ff0000\">gates</color>",
       "城堡s and gates",
       {{1, 2, "0000ff"}, {8, 13, "ff0000"}}},
      {"lone <color=#ff0000>tag", "lone <color=#ff0000>tag", {}},
  };
  // In the mixed case "gates" begins after eight characters, so its segment is 8 to 13 though each
  // Chinese character takes three bytes. Quotes round a colour are dropped, and a tag that is
  // never closed stays in the text as it is.
  for (const Case& c : cases) {
    std::string plain;
    const auto segments = TextUtils::FilterColorInfo(c.text, plain);
    ASSERT_TRUE(segments) << c.text;
    EXPECT_EQ(plain, c.plain);
    EXPECT_EQ(*segments, c.segments) << c.text;
  }
  // Filled beforehand to show that an empty text clears the output as well as giving no segments.
  std::string plain = "left over";
  EXPECT_FALSE(TextUtils::FilterColorInfo("", plain));
  EXPECT_EQ(plain, "");

  // Building writes the colour in capitals and adds a full alpha, so a six-digit colour comes back
  // with eight digits.
  EXPECT_EQ(TextUtils::FormatColoredStr("abcd", {{1, 3, "ff0000"}}), "a<color=#FF0000FF>bc</color>d");
  EXPECT_EQ(TextUtils::FormatColoredStr("城堡s", {{1, 2, "0000ff"}}), "城<color=#0000FFFF>堡</color>s");
}

TEST(TextUtils, RecolourInPlaceOnlyWhatTheyBuilt) {
  const std::vector<Segment> segments = {{1, 3, "ff0000"}, {4, 5, "00ff00"}};
  const std::string built = TextUtils::FormatColoredStr("abcdef", segments);
  EXPECT_EQ(TextUtils::SetColoredColor(built, game::Color(0, 0, 1, 1), segments),
            "a<color=#0000FFFF>bc</color>d<color=#0000FFFF>e</color>f");
  // The segments fit this text, but it has no tags at their places, so nothing may be overwritten.
  EXPECT_EQ(TextUtils::SetColoredColor("abcdef", game::Color(0, 0, 1, 1), segments), "abcdef");
  // A tag that the end of the text cuts short is left alone, not written past the end.
  const std::string cut = built.substr(0, 30);
  // The first 30 characters end with the "<" of the second tag. The whole text comes back
  // unchanged, so the first tag keeps its red too.
  EXPECT_EQ(TextUtils::SetColoredColor(cut, game::Color(0, 0, 1, 1), segments), cut);

  const game::Color half = TextUtils::HexStrToColor("80FF0040");
  EXPECT_NEAR(half.r, 128 / 255.f, 1e-6);
  EXPECT_NEAR(half.a, 64 / 255.f, 1e-6);
  // Six digits mean full alpha, and an empty string gives white.
  EXPECT_EQ(TextUtils::HexStrToColor("80FF00").a, 1);
  EXPECT_EQ(TextUtils::HexStrToColor(""), game::Color(1, 1, 1, 1));
}

TEST(TextUtils, SplitLinesWhereTheWidthRunsOut) {
  const auto one = [](std::string_view) { return 1.f; };
  // A line breaks as soon as the running width reaches the limit, and the letter that opens the
  // new line isn't counted. So "c" brings the sum to 3 and starts a line, and "f" does so again
  // after "d" and "e".
  EXPECT_THAT(TextUtils::SplitStrLines("abcdef", 3, one), ElementsAre("ab", "cde", "f"));
  // A width of 0 means no limit.
  EXPECT_THAT(TextUtils::SplitStrLines("abcdef", 0, one), ElementsAre("abcdef"));
  EXPECT_THAT(TextUtils::SplitStrLines("城堡门", 2, one), ElementsAre("城", "堡门"));
  // The first letter already reaches the limit, which leaves an empty line before it.
  EXPECT_THAT(TextUtils::SplitStrLines("ab", 1, one), ElementsAre("", "a", "b"));
}

}  // namespace
}  // namespace test
