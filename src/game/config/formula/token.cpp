/*
 * Holds the symbol, precedence and grouping of the operators in one table, and answers the lookups
 * of Operator from it. A symbol is searched for and its position becomes the OperatorTypes value;
 * that value later serves as the index back into the table.
 */
#include "game/config/formula/token.h"

#include <array>
#include <stdexcept>

namespace game {
namespace {

using enum Associativenesses;

struct OperatorRule {
  std::string_view symbol;
  // Arithmetic stands above comparisons and those above logic, so "12>=5&&3<4" compares first and
  // then joins the two results.
  int precedence;
  Associativenesses associativeness;
};

// In the order of OperatorTypes.
constexpr std::array<OperatorRule, 13> kOperatorRules = {{
    {"+", 2, Left},
    {"-", 2, Left},
    {"*", 3, Left},
    {"/", 3, Left},
    {"=", 1, Right},
    {"<", 1, Right},
    {">", 1, Right},
    {"!", 4, Right},
    {"%", 3, Left},
    {"&", 0, Right},
    {"|", 0, Right},
    {">=", 1, Right},
    {"<=", 1, Right},
}};

const OperatorRule& RuleOf(OperatorTypes type, const char* complaint) {
  const auto index = static_cast<size_t>(type);
  // The cast makes a negative value huge, so one test covers both ends.
  if (index >= kOperatorRules.size()) throw std::out_of_range(complaint);
  return kOperatorRules[index];
}

}  // namespace

// The whole symbol must match; doubled forms such as "&&" are not found here.
std::optional<OperatorTypes> Operator::GetOperatorType(std::string_view symbol) {
  for (size_t index = 0; index < kOperatorRules.size(); ++index) {
    if (kOperatorRules[index].symbol == symbol) return static_cast<OperatorTypes>(index);
  }
  return std::nullopt;
}

int Operator::Precedence() const { return RuleOf(OperatorType, "Invalid Operator Type for Precedence get").precedence; }

Associativenesses Operator::Associativeness() const {
  return RuleOf(OperatorType, "Invalid Operator Type for Associativeness get").associativeness;
}

// Gives the table's symbol, so an operator written "==" prints as "=".
std::string Operator::ToString() const { return std::string(RuleOf(OperatorType, "Invalid Operator Type").symbol); }

std::optional<ParenthesisTypes> Parenthesis::GetParenthesisType(std::string_view symbol) {
  if (symbol == "(") return ParenthesisTypes::Open;
  if (symbol == ")") return ParenthesisTypes::Close;
  return std::nullopt;
}

}  // namespace game
