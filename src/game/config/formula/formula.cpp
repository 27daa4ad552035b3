/*
 * Turns a text into a number in three stages. The constructor cuts the text into tokens and
 * reorders them to postfix, where operators follow their operands and no parentheses are needed;
 * Calculate then runs the postfix list over a stack of values. "1+2*3" becomes 1 2 3 * + and gives
 * 7. Bad characters and stray closing parentheses are found while building, but missing operands
 * and unclosed parentheses only when calculating.
 */
#include "game/config/formula/formula.h"

#include <fmt/format.h>

#include <algorithm>
#include <iostream>

#include "engine/base/text.h"

namespace game {
namespace {

constexpr std::string_view kNumberCharacters = "0123456789.";

template <class T>
T PopTop(std::vector<T>& stack) {
  // This is how a missing operand or an unmatched closing parenthesis comes to light.
  if (stack.empty()) throw FormulaError("Stack empty in Formula");
  T top = stack.back();
  stack.pop_back();
  return top;
}

[[noreturn]] void ThrowInvalidCharacter(std::string_view rest) {
  throw FormulaError(fmt::format("Invalid character in Formula: {}", engine::CodePoints(rest, 0, 1)));
}

// A text that begins with a blank keeps its blanks, and they may then not split a number.
std::string WithoutBlanks(std::string_view text) {
  return text.starts_with(' ') ? std::string(text) : engine::ReplaceAll(text, " ", "");
}

// A count past the end, including the npos of a failed search, takes all that is left.
std::string_view TakeFront(std::string_view& rest, size_t count) {
  const std::string_view front = rest.substr(0, count);
  rest.remove_prefix(front.size());
  return front;
}

bool StartsWithNumber(std::string_view text) { return text.find_first_of(kNumberCharacters) == 0; }

void SkipBlanks(std::string_view& rest) { TakeFront(rest, rest.find_first_not_of(' ')); }

Numeric TakeNumeric(std::string_view& rest) {
  const std::string_view number = TakeFront(rest, rest.find_first_not_of(kNumberCharacters));
  SkipBlanks(rest);
  // A number can only follow here if blanks were skipped, so the blank is reported: " 12 5"
  // throws, while "12 5" lost its blank earlier and reads as 125.
  if (StartsWithNumber(rest)) ThrowInvalidCharacter(" ");
  return {Decimal::Parse(number)};
}

// The operator at the front of `rest`: its symbol, which "=", "&" and "|" may double.
std::optional<Operator> TakeOperator(std::string_view& rest) {
  const std::string_view pair = rest.substr(0, 2);
  const bool is_doubled = pair == "==" || pair == "&&" || pair == "||";
  // The two-character symbols are tried first, or ">=" would be read as ">" and "=". "==" is not
  // in the table, so it is looked up as "=", yet both characters are removed below.
  const std::string_view symbol = Operator::GetOperatorType(pair) ? pair : rest.substr(0, 1);
  const auto type = Operator::GetOperatorType(symbol);
  if (!type) return std::nullopt;
  rest.remove_prefix(is_doubled ? pair.size() : symbol.size());
  return Operator{*type};
}

Token TakeToken(std::string_view& rest) {
  if (StartsWithNumber(rest)) return TakeNumeric(rest);
  if (const auto taken = TakeOperator(rest)) return *taken;
  const auto type = Parenthesis::GetParenthesisType(rest.substr(0, 1));
  if (!type) ThrowInvalidCharacter(rest);
  rest.remove_prefix(1);
  return Parenthesis{*type};
}

std::vector<Token> Tokenise(std::string_view rest) {
  std::vector<Token> tokens;
  // Blanks are skipped before each test for the end, so TakeToken always has a character to read,
  // and it removes at least one or throws.
  for (SkipBlanks(rest); !rest.empty(); SkipBlanks(rest)) tokens.push_back(TakeToken(rest));
  return tokens;
}

// Tells whether the waiting operator must be applied before the next one. At equal precedence a
// left-grouping operator lets it go first, so 8-3-2 is (8-3)-2. A right-grouping one does not:
// 5>3>2 is 5>(3>2), which compares 5 with 1 and gives 1.
bool GoesBefore(const Operator& waiting, const Operator& next) {
  return next.Associativeness() == Associativenesses::Left ? next.Precedence() <= waiting.Precedence()
                                                           : next.Precedence() < waiting.Precedence();
}

// The shunting-yard algorithm. An unclosed parenthesis stays in the result.
std::vector<Token> ToPostfix(const std::vector<Token>& infix) {
  std::vector<Token> output, waiting;
  // Null also when an opening parenthesis is on top, which keeps the loops below from moving
  // operators out of their group.
  const auto top_operator = [&] { return waiting.empty() ? nullptr : std::get_if<Operator>(&waiting.back()); };
  for (const Token& token : infix) {
    if (std::holds_alternative<Numeric>(token)) {
      output.push_back(token);
    } else if (const auto* next = std::get_if<Operator>(&token)) {
      while (top_operator() && GoesBefore(*top_operator(), *next)) output.push_back(PopTop(waiting));
      waiting.push_back(token);
    } else if (std::get<Parenthesis>(token).ParenthesisType == ParenthesisTypes::Open) {
      waiting.push_back(token);
    } else {
      while (top_operator()) output.push_back(PopTop(waiting));
      // Removes the matching opening parenthesis. If there was none, the stack is empty by now and
      // PopTop throws.
      PopTop(waiting);
    }
  }
  // The last operator to wait is applied first, hence the reverse order.
  output.insert(output.end(), waiting.rbegin(), waiting.rend());
  return output;
}

Decimal Apply(OperatorTypes type, const Decimal& left, const Decimal& right) {
  using enum OperatorTypes;
  switch (type) {
    case Plus:
      return left + right;
    case Minus:
      return left - right;
    case Multiply:
      return left * right;
    case Divide:
      return left / right;
    // Comparisons and logic yield a bool, which converts to the decimal 1 or 0.
    case Equals:
      return left == right;
    case Less:
      return left < right;
    case More:
      return left > right;
    case MoreAndEquals:
      return left >= right;
    case LessAndEquals:
      return left <= right;
    case And:
      // Both sides are already calculated, so nothing is short-circuited: "0&&1/0" still throws
      // for the division.
      return left > 0 && right > 0;
    case Or:
      return left > 0 || right > 0;
    // These two can be read as tokens but have no calculation, so applying them ends in the throw
    // below.
    case Exclamation:
    case Modulus:
      break;
  }
  throw FormulaError("Unhandled operator in Formula.Calculate()");
}

void ApplyToTop(const Operator& operation, std::vector<Decimal>& values) {
  // The right operand was pushed last, so it comes off first; swapping the two lines would turn
  // 8-3 into 3-8.
  const Decimal right = PopTop(values);
  const Decimal left = PopTop(values);
  values.push_back(Apply(operation.OperatorType, left, right));
  std::cout << fmt::format("EVAL: {} {} {} = {}\n", left.ToString(), operation.ToString(), right.ToString(),
                           values.back().ToString());
}

}  // namespace

Formula::Formula(std::string_view text)
    : raw_formula_(WithoutBlanks(text)),
      infix_tokens_(Tokenise(raw_formula_)),
      postfix_tokens_(ToPostfix(infix_tokens_)) {}

Decimal Formula::Calculate() const {
  std::vector<Decimal> values;
  for (const Token& token : postfix_tokens_) {
    if (const auto* number = std::get_if<Numeric>(&token)) {
      values.push_back(number->Value);
    } else if (const auto* operation = std::get_if<Operator>(&token)) {
      ApplyToTop(*operation, values);
    } else {
      // An opening parenthesis that was never closed ends up here.
      throw FormulaError("Unexpected Token type in Formula.Calculate");
    }
  }
  // An empty text leaves no value, and "2(3)" leaves two, as no operator joins them.
  if (values.size() != 1) throw FormulaError("Unexpected number of Tokens in Formula.Calculate");
  return values.back();
}

}  // namespace game
