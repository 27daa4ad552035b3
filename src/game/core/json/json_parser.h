#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/core/json/json_value.h"

namespace game {

// Reads JSON text, as a whole tree (`Decode`) or piece by piece without building one:
//
//   parser.ReadArray([&] {
//     parser.ReadObject([&](std::string_view name) { Use(name, parser.ParseValue()); });
//   });
//
// The grammar is lenient: commas are optional and may repeat, a malformed number is 0, and what follows the first
// value is not looked at. Everything else throws a JsonException. The text must outlive the parser.
class JsonParser {
 public:
  enum class Token {
    None = -1,
    Curly_Open,
    Curly_Close,
    Squared_Open,
    Squared_Close,
    Colon,
    Comma,
    String,
    Number,
    True,
    False,
    Null,
    // Past the end of a checked reading that has failed: nothing more is read.
    End
  };

  static constexpr int kMaxDepth = 128;

  explicit JsonParser(std::string_view json) : json_(json) {}

  JsonValue Decode() { return ParseValue(); }
  // The whole value, or nothing and why, without an exception: for text from outside, whose faults are expected.
  std::optional<JsonValue> TryDecode(std::string& why_not);

  // What comes next, without consuming it.
  Token LookAhead() { return look_ahead_ != Token::None ? look_ahead_ : look_ahead_ = NextTokenCore(); }
  // The next value, of any kind. A number or a literal allocates nothing.
  JsonValue ParseValue();
  // After `LookAhead` gave String. The result is good until the next string is read.
  std::string_view ParseString() { return ParseString(value_buffer_); }

  // The callback must consume the member's value. The name is good until the next name is read.
  template <class OnMember>
  void ReadObject(OnMember&& on_member) {
    Open(Token::Curly_Open);
    while (HasMoreBefore(Token::Curly_Close)) on_member(ParseName());
  }

  // The callback must consume one element.
  template <class OnElement>
  void ReadArray(OnElement&& on_element) {
    Open(Token::Squared_Open);
    while (HasMoreBefore(Token::Squared_Close)) on_element();
  }

  // The line, from 1, on which reading stands.
  int Line() const;

 private:
  JsonValue ParseObject();
  JsonValue ParseArray();
  JsonValue ParseNumber();
  std::string_view ParseName();
  std::string_view ParseString(std::string& buffer);
  void ParseEscape(std::string& buffer);
  void ParseUnicodeEscape(std::string& buffer);
  bool ParseUnicode(char32_t& code_unit);

  void Open(Token opening);
  bool HasMoreBefore(Token closing);
  Token NextToken();
  void ConsumeToken() { look_ahead_ = Token::None; }
  Token NextTokenCore();
  bool Skip(std::string_view expected);
  // Throws, or in a checked reading notes the first fault and skips to the end.
  void FailHere(std::string_view problem);
  void Fail(std::string problem);

  std::string_view json_;
  std::string name_buffer_;
  std::string value_buffer_;
  Token look_ahead_ = Token::None;
  size_t index_ = 0;
  int depth_ = 0;
  bool checked_ = false;
  std::string failure_;
};

}  // namespace game
