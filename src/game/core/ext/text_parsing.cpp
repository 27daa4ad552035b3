/*
 * Reads numbers, lists and vectors from short texts. The number readers share ParseOrLog, which
 * logs a failure and returns nothing, so that each caller picks its own substitute: lists skip the
 * piece, while vectors and single numbers put 0.
 */
#include "game/core/ext/text_parsing.h"

#include "engine/base/text.h"
#include "game/core/log/debuger.h"

namespace game {
namespace {

constexpr std::string_view kBadIntPiece = "Error Str to int:{0}";
constexpr std::string_view kBadFloatPiece = "Error Str to float:{0}";

template <class Number>
std::optional<Number> ParseOrLog(std::string_view text, std::string_view error_format) {
  const std::optional<Number> number = ParseNumber<Number>(text);
  if (!number) Debuger::LogErrorFormat(error_format, text);
  return number;
}

template <class Number>
std::vector<Number> ParsePieces(std::string_view text, std::string_view separators, std::string_view error_format) {
  std::vector<Number> numbers;
  for (const std::string_view piece : Split(text, separators)) {
    // A skipped piece moves the later ones forward: "1|x|3" gives {1, 3}, so positions in the list
    // need not match those in the text.
    if (const auto number = ParseOrLog<Number>(piece, error_format)) numbers.push_back(*number);
  }
  return numbers;
}

template <class Vector>
Vector ParseCommaSeparated(std::string_view text) {
  Vector vector(0);
  // Must outlive the pieces, which are views into it.
  const std::string compact = ReplaceAll(text, " ", "");
  std::vector<std::string_view> pieces = Split(compact, ',');
  // Allows one trailing comma, so "1,2,3," still fits a Vec3. The call to back() relies on Split
  // giving at least one piece, even for an empty text.
  if (pieces.back().empty()) pieces.pop_back();
  if (std::ssize(pieces) > Vector::length())
    throw std::out_of_range(fmt::format("too many components in \"{}\"", text));
  for (int i = 0; i < std::ssize(pieces); ++i) {
    // An empty piece leaves its component at 0 without a log: ",5" gives (0, 5, 0) as a Vec3.
    if (!pieces[i].empty()) vector[i] = ParseOrLog<float>(pieces[i], kBadFloatPiece).value_or(0);
  }
  return vector;
}

}  // namespace

std::vector<int32_t> ToSplitInt(std::string_view text) {
  // Splitting an empty text would give one empty piece, which would be logged as a bad number.
  return text.empty() ? std::vector<int32_t>() : ToSplitInt(text, "|");
}

std::vector<int32_t> ToSplitInt(std::string_view text, std::string_view separators) {
  return ParsePieces<int32_t>(text, separators, kBadIntPiece);
}

std::vector<float> ToSplitFloat(std::string_view text, std::string_view separators) {
  return ParsePieces<float>(text, separators, kBadFloatPiece);
}

Vec3 ToVector3(std::string_view text, std::string_view separators) {
  Vec3 vector(0);
  const std::vector<std::string_view> pieces = Split(text, separators);
  // Stricter on the count than the comma form, yet it does not throw: "1|2" logs a warning and
  // gives the zero vector. A bad piece costs only its own component, so "1|x|3" gives (1, 0, 3).
  if (std::ssize(pieces) != Vec3::length()) {
    Debuger::LogWaringFormat("Warning: strs length is out of 3! str : {0}", text);
    return vector;
  }
  for (int i = 0; i < Vec3::length(); ++i) vector[i] = ParseOrLog<float>(pieces[i], kBadFloatPiece).value_or(0);
  return vector;
}

Vec3 GetVector3ByString(std::string_view text) { return ParseCommaSeparated<Vec3>(text); }

Vec2 GetVector2ByString(std::string_view text) { return ParseCommaSeparated<Vec2>(text); }

int32_t GetIntFromStr(std::string_view text) {
  return ParseOrLog<int32_t>(text, "IntParse Error for str:{0} return 0").value_or(0);
}

uint32_t GetUIntFromStr(std::string_view text) {
  // Parsed as signed so that "-5" is recognised and logged as negative; the largest result is
  // therefore 2,147,483,647.
  const int32_t number = GetIntFromStr(text);
  if (number >= 0) return number;
  Debuger::LogErrorFormat("Uint Must bigger or equal than zero!!{0} return 0", text);
  return 0;
}

float GetFloatFromStr(std::string_view text) {
  return ParseOrLog<float>(text, "FloatParse Error for str:{0} return 0").value_or(0);
}

int HexValue(int character) {
  if (character >= 'A' && character <= 'F') return character - 'A' + 10;
  if (character >= 'a' && character <= 'f') return character - 'a' + 10;
  // Other characters are not rejected: '7' gives 7, but 'G' gives 23.
  return character - '0';
}

}  // namespace game
