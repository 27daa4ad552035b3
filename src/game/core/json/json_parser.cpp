/*
 * Turns JSON text into a JsonValue tree in one pass, or hands its pieces to callbacks as they are
 * read. ParseValue picks a reader by the next token and descends by recursion, while a byte index
 * and one token of look-ahead carry the position between the methods. Looking at a token already
 * moves the index, past the opening quote of a string or the first character of a number, so the
 * rest has to be read before the next look. Fail either throws or, under TryDecode, moves to the
 * end of the text, so that the open loops finish by themselves.
 */
#include "game/core/json/json_parser.h"

#include <algorithm>

#include "engine/base/text.h"

namespace game {
namespace {

constexpr const char* kUnfinishedString = "Unexpectedly reached end of string";
constexpr const char* kUnrecognizedToken = "Unrecognized token at index";
constexpr size_t kUnicodeDigits = 4;
constexpr char32_t kHighSurrogates = 0xD800;
constexpr char32_t kLowSurrogates = 0xDC00;
constexpr char32_t kSurrogateCount = 0x400;
constexpr char32_t kFirstSupplementary = 0x10000;

bool IsJsonBlank(char c) { return c == ' ' || c == '\n' || c == '\t' || c == '\r'; }
bool IsBeyondAscii(char c) { return static_cast<unsigned char>(c) >= 0x80; }
bool IsSignOrDigit(char c) { return (c >= '0' && c <= '9') || c == '-' || c == '+'; }
bool MarksFraction(char c) { return c == '.' || c == 'e' || c == 'E'; }
bool IsSurrogateOf(char32_t first, char32_t unit) { return unit >= first && unit < first + kSurrogateCount; }

// What is no hex digit counts 0.
char32_t ParseSingleChar(char32_t c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return 0;
}

// The kind follows from the text: 2147483647 becomes an Int, 2147483648 a Long, and 1e3 a Double
// because of its exponent.
JsonValue ToJsonNumber(std::string_view text, bool has_fraction) {
  if (has_fraction) {
    const std::optional<double> real = engine::ParseNumber<double>(text);
    return real ? JsonValue(*real) : JsonValue(0);
  }
  const int64_t whole = engine::ParseNumber<int64_t>(text).value_or(0);
  return std::in_range<int32_t>(whole) ? JsonValue(static_cast<int32_t>(whole)) : JsonValue(whole);
}

}  // namespace

JsonValue JsonParser::ParseValue() {
  switch (LookAhead()) {
    case Token::Curly_Open:
      return ParseObject();
    case Token::Squared_Open:
      return ParseArray();
    case Token::String:
      // Copied, since the view may point into value_buffer_, which the next string overwrites.
      return std::string(ParseString());
    case Token::Number:
      return ParseNumber();
    case Token::True:
    case Token::False:
      return NextToken() == Token::True;
    case Token::Null:
      ConsumeToken();
      return JsonValue(JsonType::Null);
    default:
      FailHere(kUnrecognizedToken);
      return JsonValue(JsonType::Null);
  }
}

std::optional<JsonValue> JsonParser::TryDecode(std::string& why_not) {
  // While this is set, Fail notes a problem without throwing, so ParseValue returns even for
  // malformed text, and its result is dropped if failure_ was filled.
  checked_ = true;
  failure_.clear();
  JsonValue value = ParseValue();
  checked_ = false;
  if (failure_.empty()) return value;
  why_not = std::move(failure_);
  return std::nullopt;
}

// Look-ahead passes over blanks, so after LookAhead this is the line of the token seen, not of the
// one before it.
int JsonParser::Line() const { return 1 + static_cast<int>(std::ranges::count(json_.substr(0, index_), '\n')); }

JsonValue JsonParser::ParseObject() {
  // Stays None until SetItem makes it an Object, so {} comes back as None.
  JsonValue object;
  ReadObject([&](std::string_view name) {
    // Copied before the value is read, because a nested object reads its own names into the same
    // name_buffer_.
    std::string own_name(name);
    JsonValue value = ParseValue();
    // SetItem throws std::invalid_argument for a repeated name, which would escape from TryDecode,
    // so a checked reading notes it here first.
    if (checked_ && std::as_const(object).IsMember(own_name)) return Fail("Repeated member \"" + own_name + '"');
    object.SetItem(std::move(own_name), std::move(value));
  });
  return object;
}

JsonValue JsonParser::ParseArray() {
  JsonValue array(JsonType::Array);
  ReadArray([&] { array.Append(ParseValue()); });
  return array;
}

JsonValue JsonParser::ParseNumber() {
  ConsumeToken();
  // NextTokenCore has already stepped over the first character. The number ends at the first
  // character that cannot belong to one, so something has to follow it: 12] gives 12, while a text
  // that ends in 12 fails.
  const size_t start = index_ - 1;
  bool has_fraction = json_[start] == '.';
  for (; index_ < json_.size(); ++index_) {
    if (IsSignOrDigit(json_[index_])) continue;
    if (!MarksFraction(json_[index_])) return ToJsonNumber(json_.substr(start, index_ - start), has_fraction);
    has_fraction = true;
  }
  Fail("Unexpected end of string whilst parsing number");
  return JsonValue(0);
}

std::string_view JsonParser::ParseName() {
  const std::string_view name = ParseString(name_buffer_);
  if (NextToken() != Token::Colon) FailHere("Expected colon at index ");
  return name;
}

// Without escapes the result is a view into the text itself. Otherwise the runs between the
// escapes are joined in the buffer: for a\nb these are a, the line break and b.
std::string_view JsonParser::ParseString(std::string& buffer) {
  ConsumeToken();
  buffer.clear();
  while (true) {
    const auto rest = json_.substr(index_);
    const auto stop = std::ranges::find_if(rest, [](char c) { return c == '"' || c == '\\'; });
    if (stop == rest.end()) {
      Fail(kUnfinishedString);
      return {};
    }
    const std::string_view run(rest.begin(), stop);
    index_ += run.size() + 1;
    if (*stop == '"') return buffer.empty() ? run : std::string_view(buffer.append(run));
    buffer.append(run);
    ParseEscape(buffer);
  }
}

void JsonParser::ParseEscape(std::string& buffer) {
  static constexpr std::string_view kEscapes = "\"\\/bfnrt";
  static constexpr std::string_view kMeanings = "\"\\/\b\f\n\r\t";

  if (index_ == json_.size()) return Fail(kUnfinishedString);
  const char escape = json_[index_];
  // Steps over a whole code point, so that an unknown escape is dropped without splitting a
  // multi-byte character.
  index_ += engine::CodePoints(json_.substr(index_), 0, 1).size();
  if (escape == 'u') {
    ParseUnicodeEscape(buffer);
  } else if (const size_t known = kEscapes.find(escape); known != std::string_view::npos) {
    buffer += kMeanings[known];
  }
}

// Half a surrogate pair has no UTF-8 form, and becomes U+FFFD.
void JsonParser::ParseUnicodeEscape(std::string& buffer) {
  char32_t code = 0;
  if (!ParseUnicode(code)) return;
  if (IsSurrogateOf(kHighSurrogates, code)) {
    const size_t after_high = index_;
    if (char32_t low = 0; Skip("\\u") && ParseUnicode(low) && IsSurrogateOf(kLowSurrogates, low)) {
      // In hex, the pair D83D DE00 gives 10000 + 3D * 400 + 200 = 1F600.
      code = kFirstSupplementary + (code - kHighSurrogates) * kSurrogateCount + (low - kLowSurrogates);
    } else {
      // What followed is no low half, so it is read again on its own.
      index_ = after_high;
    }
  }
  buffer += engine::EncodeUtf8({&code, 1});
}

bool JsonParser::ParseUnicode(char32_t& code_unit) {
  const std::string_view digits = engine::CodePoints(json_.substr(index_), 0, kUnicodeDigits);
  if (engine::CodePointCount(digits) < kUnicodeDigits) return false;
  index_ += digits.size();
  for (const char32_t digit : engine::DecodeUtf8(digits)) code_unit = code_unit * 16 + ParseSingleChar(digit);
  return true;
}

void JsonParser::Open(Token opening) {
  if (NextToken() != opening) return FailHere(kUnrecognizedToken);
  // 128 open containers pass and the next one fails, which bounds the recursion.
  if (++depth_ > kMaxDepth) Fail("Parser encountered maximum depth of " + std::to_string(kMaxDepth));
}

bool JsonParser::HasMoreBefore(Token closing) {
  while (LookAhead() == Token::Comma) ConsumeToken();
  // End comes only from a failed checked reading. It is left unconsumed, so that the enclosing
  // loops see it and stop too.
  if (look_ahead_ == Token::End) return false;
  if (look_ahead_ != closing) return true;
  ConsumeToken();
  --depth_;
  return false;
}

JsonParser::Token JsonParser::NextToken() {
  const Token token = LookAhead();
  ConsumeToken();
  return token;
}

JsonParser::Token JsonParser::NextTokenCore() {
  // At the very start, bytes from 0x80 up are skipped like blanks, which covers the UTF-8 byte
  // order mark EF BB BF.
  const bool may_have_byte_order_mark = index_ == 0;
  while (index_ < json_.size() &&
         (IsJsonBlank(json_[index_]) || (may_have_byte_order_mark && IsBeyondAscii(json_[index_])))) {
    ++index_;
  }
  if (index_ == json_.size()) {
    Fail("Reached end of string unexpectedly");
    return Token::End;
  }

  const char first = json_[index_++];
  switch (first) {
    case '{':
      return Token::Curly_Open;
    case '}':
      return Token::Curly_Close;
    case '[':
      return Token::Squared_Open;
    case ']':
      return Token::Squared_Close;
    case ':':
      return Token::Colon;
    case ',':
      return Token::Comma;
    case '"':
      return Token::String;
  }
  if (IsSignOrDigit(first) || first == '.') return Token::Number;

  // Puts the first character back, so that Skip can match the whole word and a failure names the
  // right index.
  --index_;
  if (Skip("true")) return Token::True;
  if (Skip("false")) return Token::False;
  if (Skip("null")) return Token::Null;
  FailHere("Could not find token at index ");
  return Token::End;
}

bool JsonParser::Skip(std::string_view expected) {
  if (!json_.substr(index_).starts_with(expected)) return false;
  index_ += expected.size();
  return true;
}

void JsonParser::FailHere(std::string_view problem) {
  Fail(std::string(problem) + std::to_string(engine::CodePointCount(json_.substr(0, index_))));
}

void JsonParser::Fail(std::string problem) {
  if (!checked_) throw JsonException(problem);
  // Later problems may be mere effects of the first one, so its message is kept.
  if (failure_.empty()) failure_ = std::move(problem);
  index_ = json_.size();
  look_ahead_ = Token::End;
}

}  // namespace game
