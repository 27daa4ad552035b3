// The pieces that a formula is cut into.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "game/config/formula/decimal.h"

namespace game {

// The values are indexes into kOperatorRules, so a new operator needs its row at the same position
// there.
enum class OperatorTypes {
  Plus,
  Minus,
  Multiply,
  Divide,
  Equals,
  Less,
  More,
  Exclamation,
  Modulus,
  And,
  Or,
  MoreAndEquals,
  LessAndEquals
};
// Which of two operators of equal precedence is applied first: Left makes 8-3-2 equal 3, where
// Right would make it 7.
enum class Associativenesses { Left, Right };
enum class ParenthesisTypes { Open, Close };

struct Numeric {
  std::string ToString() const { return Value.ToString(); }

  Decimal Value;
};

struct Operator {
  static std::optional<OperatorTypes> GetOperatorType(std::string_view symbol);

  // Higher binds tighter.
  int Precedence() const;
  Associativenesses Associativeness() const;
  std::string ToString() const;

  OperatorTypes OperatorType;
};

struct Parenthesis {
  // Takes exactly one parenthesis; for other text, the empty one included, there is no type.
  static std::optional<ParenthesisTypes> GetParenthesisType(std::string_view symbol);

  std::string ToString() const { return ParenthesisType == ParenthesisTypes::Open ? "(" : ")"; }

  ParenthesisTypes ParenthesisType;
};

using Token = std::variant<Numeric, Operator, Parenthesis>;

}  // namespace game
