/*
 * Checks the JSON reader, writer, value type and record mapper through text that goes in and text
 * that comes out. The first tests send text through the reader and straight into the writer, which
 * pins down what is forgiven, how numbers and characters are spelled, and the exact error
 * messages. Later ones convert single values and map a described struct both ways. Reading and
 * writing have separate depth limits, so a text can be read and still fail to be written.
 */
#include <gmock/gmock.h>

#include "engine/base/checked.h"
#include "game/core/json/json_tool.h"

namespace game::json_test {

using testing::ElementsAre;
using testing::StrEq;
using testing::ThrowsMessage;

std::string Rewritten(std::string_view text) { return JsonWriter::Write(JsonReader::Read(text)); }

TEST(Json, ReadsLenientlyAndWritesCompactly) {
  // An object read as {} has no content to give it a kind: alone it is written as null, and as a
  // member it is left out, while an explicit null member stays. Malformed numbers and integers
  // beyond 64 bits become 0.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"{}", "null"},
      {"[] trailing", "[]"},
      {"[,1,,2 3,]", "[1,2,3]"},
      {"\xEF\xBB\xBF {\"b\":true \"a\":null,,\"c\":{}}", R"({"b":true,"a":null})"},
      {"[2147483648,9223372036854775808,-,1-2,1.2.3,1e,+4]", "[2147483648,0,0,0,0,0,4]"},
      {"[1.0,.5,1e15,1e14,0.0001,0.00001,0.3333333333333333333]",
       "[1,0.5,1E+15,100000000000000,0.0001,1E-05,0.333333333333333]"},
      {R"(["a\qb","\u00e9\/\b\t\"","\ud83d\ude00","\ud83dx"])",
       R"(["ab","\u00E9/\u0008\t\"","\uD83D\uDE00","\uFFFDx"])"},
      {R"("x\u41")", R"("x41")"},
      {R"({"a\"\\\n":{"\u0041":"\n"}})", R"({"a\"\\\n":{"A":"\n"}})"},
  };
  for (const auto& [text, written] : cases) EXPECT_EQ(Rewritten(text), written) << text;
}

TEST(Json, SaysWhatIsWrongWithAText) {
  // Indexes count characters, not bytes: the second é is at 5, though the first takes two bytes.
  // The eleven nested arrays read well and fail in the writer, whose limit is 10.
  const std::pair<std::string, const char*> cases[] = {
      {" ", "Reached end of string unexpectedly"},
      {"[tru]", "Could not find token at index 1"},
      {"[\"é\",é]", "Could not find token at index 5"},
      {"[:]", "Unrecognized token at index2"},
      {R"({"a",1})", "Expected colon at index 5"},
      {"\"a\\", "Unexpectedly reached end of string"},
      {"42", "Unexpected end of string whilst parsing number"},
      {std::string(100'000, '['), "Parser encountered maximum depth of 128"},
      {"[[[[[[[[[[[]]]]]]]]]]]", "Serializer encountered maximum depth of 10"},
  };
  for (const auto& each : cases)
    EXPECT_THAT([&] { Rewritten(each.first); }, ThrowsMessage<JsonException>(StrEq(each.second)));
  EXPECT_NO_THROW(Rewritten("[[[[[[[[[[]]]]]]]]]]"));
  EXPECT_THROW(Rewritten(R"({"a":1,"a":2})"), std::invalid_argument);
}

TEST(Json, ValuesConvertAndTakeTheirKindFromUse) {
  const JsonValue values = JsonReader::Read(R"([4294967298, -2.9, " 7 ", " tRUE", true, 1e30])");
  // A whole number keeps its low 32 bits, so 4294967298, which is 2^32 + 2, gives 2. A number read
  // as floating point, such as 1e30, stops at INT32_MAX instead.
  EXPECT_EQ(values.GetAt(0).AsInt(), 2);
  EXPECT_EQ(values.GetAt(1).AsLong(), -2);
  EXPECT_EQ(values.GetAt(2).AsDouble(), 7);
  EXPECT_TRUE(values.GetAt(3).AsBoolean());
  EXPECT_EQ(values.GetAt(4).AsString(), "True");
  EXPECT_EQ(values.GetAt(5).AsInt(), INT32_MAX);
  EXPECT_THAT([&] { values.GetAt(4).AsInt(); },
              ThrowsMessage<std::logic_error>(StrEq("JsonValue cannot convert to a int")));
  EXPECT_THAT([&] { values.Item("x"); }, ThrowsMessage<std::logic_error>(StrEq("JsonValue not a object")));
  EXPECT_THROW(values.GetAt(3).AsInt(), std::invalid_argument);
  EXPECT_THROW(values.GetAt(6), std::out_of_range);

  JsonValue fresh;
  // Asking a fresh value for a member turns it into an object, which is why it is then written as
  // {} and not null.
  EXPECT_TRUE(fresh.Item("x").IsNull());
  EXPECT_EQ(JsonWriter::Write(fresh), "{}");
  EXPECT_EQ(JsonSerializer(false, false).ConvertToJSON(JsonReader::Read(R"({"a":0,"b":null,"c":[null,0]})")),
            R"({"c":[0]})");
}

enum class Side { Left = 1, Right = 2 };
BOOST_DESCRIBE_ENUM(Side, Left, Right)

struct Room {
  float ratio = 0.1f;
  Side side = Side::Left;
  uint8_t floor = 3;
  DateTime built;
  std::vector<int> doors;
  engine::Shared<Room> next;
  int scratch = 9;
  // The order here is the order in the written text. Scratch is listed but marked as ignored, so
  // it is neither written nor read.
  FIELDS(ratio, side, floor, built, doors, next, scratch)
  static constexpr std::array kJsonMarks = {JsonName("floor", "lv"), JsonIgnore("scratch")};
};

TEST(Json, MapsRecordsByTheirFields) {
  EXPECT_EQ(JsonTool::Serialize(Room()),
            R"({"ratio":0.100000001490116,"side":1,"lv":3,"built":"0001-01-01 00:00:00","doors":[],"next":null})");

  // A null sets the field to zero, not to its initializer, while an absent key leaves the
  // initializer alone. Joined enum names combine as bits, 1 | 2 = 3, and an impossible date
  // becomes the default one.
  const auto room = JsonTool::Deserialize<Room>(R"({"side":"Left, Right", "lv":null, "built":"2024-02-29 23:59:58",
      "doors":[1,"2",null], "next":{"side":2, "built":"2023-02-29"}, "scratch":1, "unknown":[]})");
  EXPECT_EQ(room.ratio, 0.1f);
  EXPECT_EQ(room.side, Side{3});
  EXPECT_EQ(room.floor, 0);
  EXPECT_EQ(room.built.ToString(), "2024-02-29 23:59:58");
  EXPECT_THAT(room.doors, ElementsAre(1, 2, 0));
  EXPECT_EQ(room.scratch, 9);
  EXPECT_EQ(room.next->side, Side::Right);
  EXPECT_EQ(room.next->built, DateTime());

  for (const char* text : {R"({"lv":256})", R"({"side":"left"})", R"({"next":[1]})"}) {
    EXPECT_THROW(JsonTool::Deserialize<Room>(text), std::logic_error) << text;
  }
  EXPECT_THROW(JsonTool::Serialize(int16_t{1}), JsonException);
}

}  // namespace game::json_test
