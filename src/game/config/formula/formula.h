#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "game/config/formula/token.h"

namespace game {

class FormulaError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Infix arithmetic and logic over decimals, such as "12>=5&&3<4". Comparisons and logic give 1 or 0, and only values
// above 0 are true. "&" and "|" bind equally and group from the right. There is no leading minus sign.
//
// Building and calculating throw FormulaError for a malformed text, and let the errors of Decimal through.
class Formula {
 public:
  explicit Formula(std::string_view text);

  // Traces each operation on the standard output.
  Decimal Calculate() const;

  const std::string& RawFormula() const { return raw_formula_; }
  const std::vector<Token>& InfixTokens() const { return infix_tokens_; }
  const std::vector<Token>& PostfixTokens() const { return postfix_tokens_; }

 private:
  std::string raw_formula_;
  std::vector<Token> infix_tokens_;
  std::vector<Token> postfix_tokens_;
};

}  // namespace game
