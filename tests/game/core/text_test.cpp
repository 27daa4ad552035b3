/*
 * Checks how values become text and text becomes values. Formatting is driven by tables of format,
 * value and expected text, which fix rounding, padding and signs. Parsing of table cells is
 * lenient: bad pieces are logged and dropped or read as zero, while malformed formats and surplus
 * components throw.
 */
#include "game/core/ext/collections.h"
#include "game/core/ext/conversions.h"
#include "game/core/ext/display_text.h"
#include "game/core/ext/text_parsing.h"
#include "game/core/framework_exception.h"
#include "game/core/math/rects.h"
#include "game/core/text/byte_utility.h"
#include "game/core/text/text_utility.h"
#include "support/engine/engine_harness.h"

namespace game::text_test {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(TextFormat, FillsPlaceholders) {
  struct Case {
    std::string_view format;
    FormatArg value;
    std::string_view text;
  };
  // Doubled braces stand for single ones, and inserted text is not expanded again. Widths count
  // characters, not bytes, so two Chinese characters in a width of 4 get two spaces. Halves round
  // away from zero, so 2500.5 gives 2501, and a result that rounds to zero loses its minus sign.
  // Floats show seven significant digits. Midnight is 12 in the twelve-hour form.
  const Case cases[] = {
      {"{{{0}}}/{0}", "UI", "{UI}/UI"},
      {"{0}", "{1}", "{1}"},
      {"[{0,4}][{0,-4}]", "城堡", "[  城堡][城堡  ]"},
      {"{0, 2:X2} {0:x}", 10, "0A a"},
      {"{0:X} {0:D3} {0:0000}", -1, "FFFFFFFF -001 -0001"},
      {"{0:N0}", INT64_MIN, "-9,223,372,036,854,775,808"},
      {"{0:N1} {0:F0} {0:0.0} {0}", 999.95f, "1,000.0 1000 1000.0 999.95"},
      {"{0:0.0} {0:0} {0:.000} {0:0.##}", -0.04, "0.0 0 -.040 -0.04"},
      {"{0:0} {0:#,##0.00}", 2500.5, "2501 2,500.50"},
      {"{0:0%} {0:P1} {0:0.0}", 0.256f, "26% 25.6 % 0.3"},
      {"{0:0%} {0:N0} {0:F2} {0}", 0.f, "0% 0 0.00 0"},
      {"{0:F1}", 0.05, "0.1"},
      {"{0:F1}", 0.005, "0.0"},
      {"{0}", 12345678.f, "1.234568E+07"},
      {"{0}", true, "True"},
      {"{0}", proto::OK, "OK"},
      {"{0}", CellRect(1, 2, 3, 4), "(1,2)w=3,h=4"},
      {"{0:yy/M/d H:m:s} {0:hh}", DateTime::FromEpochMilliseconds(1'704'155'405'000), "24/1/2 0:30:5 12"},
  };
  for (const Case& each : cases) EXPECT_EQ(TextUtility::Format(each.format, each.value), each.text) << each.format;
  // Among these are an index without an argument, braces left open or empty, a width far too large
  // and an unknown specifier.
  for (const char* format : {"{1}", "{0", "}", "{}", "{a}", "{0,999999999}", "{0:Q}"}) {
    EXPECT_THROW(TextUtility::Format(format, 1), FormatException) << format;
  }
  EXPECT_EQ(TextUtility::GetFullName<CellRect>("Pool"), "game.CellRect.Pool");
}

TEST(TextFormat, BytesAreBigEndian) {
  const std::vector<int16_t> values = {1, -2};
  const auto bytes = ByteUtility::ConvertShortArray2ByteArray(values);
  EXPECT_THAT(bytes, ElementsAre(0, 1, 0xFF, 0xFE));
  EXPECT_EQ(ByteUtility::ConvertByteArray2ShortArray(bytes), values);
  // The fifth byte does not fill another integer and is dropped.
  EXPECT_THAT(ByteUtility::ConvertByteArray2IntArray(ByteUtility::Bytes{0xFF, 0xFF, 0xFF, 0xFE, 7}), ElementsAre(-2));
  EXPECT_EQ(ByteUtility::ConvertHpyChar2Byte(ByteUtility::ConvertHyp2Char(11)), 11);
  // One hex digit holds 0 to 15.
  EXPECT_THROW(ByteUtility::ConvertHyp2Char(16), FrameworkException);
}

TEST(TextFormat, ShortensLargeNumbers) {
  // Numbers below a million are written in full. 10,000,099 is 10,000.099 thousand, shown as
  // 10,000.1k, and one more switches to millions.
  const std::pair<int64_t, const char*> cases[] = {
      {-5, "-5"}, {999'999, "999,999"}, {1'000'000, "1,000.0k"}, {10'000'099, "10,000.1k"}, {10'000'100, "10.0m"}};
  for (const auto& [value, text] : cases) EXPECT_EQ(ToNumberStr(value), text);
  // The first number is what is needed and the second what is there. The colour appears only when
  // there is too little.
  EXPECT_EQ(ToNeedNumString(5, 3), "<color=#ff3d6b>3</color>/5");
  EXPECT_EQ(ToNeedNumString(5, 5), "5/5");
  // A brace that is no placeholder returns the text unchanged, where Format would throw.
  EXPECT_EQ(FormatWord("a {brace", "x"), "a {brace");
}

TEST(TextFormat, DurationsShowTheUnitsThatAreNotZero) {
  const UnitCount day{"UI_Building_Market_Time_Days", 1}, minutes{"UI_Building_Market_Time_Minutes", 5};
  // 86,703.9 seconds are 1 day, 0 hours, 5 minutes and 3.9 seconds. The hours are left out and the
  // fraction is cut.
  EXPECT_THAT(SplitDuration(86'703.9f, true),
              ElementsAre(day, minutes, UnitCount{"UI_Building_Market_Time_Seconds", 3}));
  EXPECT_THAT(SplitDuration(86'703.9f, false), ElementsAre(day, minutes));
  EXPECT_EQ(ToSecondTimeString(0.5f), "0s");
  EXPECT_EQ(ToSecondTimeString(-90), "");
  EXPECT_EQ(ToMinuteTimeString(30), "");
  // 90,000 seconds are 25 hours, and only the largest unit is kept.
  EXPECT_EQ(ChatAge(90'000), (UnitCount{"UI_Chat_Time_Days", 1}));
  // Less than a minute and times in the future both count as 0 minutes.
  for (const double age : {45, -7200}) EXPECT_EQ(ChatAge(age), (UnitCount{"UI_Chat_Time_Mins", 0}));
}

TEST(ValueConversions, KeepComponentsAndCutTowardZero) {
  EXPECT_EQ(ToVector3(ToPVector3({0.999f, -2.5f, 7})), Vec3(0, -2, 7));
  const Quat turn = FromEuler({10, 20, 30});
  EXPECT_EQ(ToQuaternion(ToUQuaternion(turn)), turn);
  // 2 * 33 = 66, and 66 xor 3 is 65. In the next line the shift by 5 pushes the only set bit out
  // of 32 bits, so just the added 1 << 30 remains.
  EXPECT_EQ(CombineHashCodes(2, 3), 65);
  EXPECT_EQ(CombineHashCodes(1 << 30, 0), 1 << 30);
  EXPECT_EQ(EnumExtend::ToEnum<proto::ErrorMessage>("ok"), proto::OK);
  EXPECT_THROW(EnumExtend::ToEnum<proto::ErrorMessage>("ok", false), std::invalid_argument);

  const std::map<int, int> squares = {{1, 1}, {2, 4}, {3, 9}};
  // Find tests the whole pair but returns its value, here 4 for key 2. FindAll below tests the
  // value.
  EXPECT_EQ(CollectionsGenericExtends::Find(squares, [](const auto& pair) { return pair.first > 1; }), 4);
  std::vector<int> found = {7};
  // The 7 already in the list must be gone afterwards, since the results replace the old content.
  CollectionsGenericExtends::FindAll(squares, [](int value) { return value != 4; }, found);
  EXPECT_THAT(found, ElementsAre(1, 9));
}

using CellTexts = test::EngineTest;

TEST_F(CellTexts, PiecesThatDoNotParseAreLoggedAndLeftOut) {
  EXPECT_THAT(ToSplitInt(""), IsEmpty());
  // The "x" and the empty piece are logged and the rest closes up, while the space before 3 is
  // accepted.
  EXPECT_THAT(ToSplitInt("1|x|| 3"), ElementsAre(1, 3));
  EXPECT_THAT(ToSplitFloat("0.5;2,3", ";,"), ElementsAre(0.5f, 2, 3));
  // Too few parts give a zero vector without an error. In the next line a bad part becomes 0 and
  // the others keep their places.
  EXPECT_EQ(ToVector3("1|2"), Vec3(0));
  EXPECT_EQ(ToVector3("1|a|3"), Vec3(1, 0, 3));
  EXPECT_EQ(GetUIntFromStr("-4"), 0u);
  EXPECT_EQ(GetUIntFromStr("four"), 0u);
  EXPECT_THAT(log.TakeErrors(),
              ElementsAre("Error Str to int:x", "Error Str to int:", "Error Str to float:a",
                          "Uint Must bigger or equal than zero!!-4 return 0", "IntParse Error for str:four return 0"));
}

TEST_F(CellTexts, VectorsAreSeparatedByCommas) {
  // Missing or empty parts count as 0, and spaces around a number are allowed.
  const std::pair<const char*, Vec3> cases[] = {{"-0.5,2.25, -3", {-0.5f, 2.25f, -3}},
                                                {"", {0, 0, 0}},
                                                {"12", {12, 0, 0}},
                                                {"1,2,", {1, 2, 0}},
                                                {"-1.", {-1, 0, 0}},
                                                {",,3 ", {0, 0, 3}}};
  for (const auto& [text, vector] : cases) EXPECT_EQ(GetVector3ByString(text), vector) << text;
  // Surplus parts are refused, unlike missing ones.
  EXPECT_THROW(GetVector2ByString("1,2,3"), std::out_of_range);
}

}  // namespace game::text_test
