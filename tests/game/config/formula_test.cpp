/*
 * Feeds texts to Formula and compares the value or the error message as a plain string, so results
 * and failures can stand in the same tables. The case tables go through ExpectOutcomes, which
 * calls OutcomeOf for each text; the last test looks instead at the token lists a formula keeps
 * and at what Calculate prints. Messages are compared in full, so rewording one breaks the cases
 * here.
 */
#include "game/config/formula/formula.h"

#include <gmock/gmock.h>

namespace game {
namespace {

struct FormulaCase {
  std::string text, outcome;
};

// The value as text, or the error's message.
std::string OutcomeOf(const std::string& text) {
  // Building and calculating share one try, so an outcome does not tell which of the two threw.
  try {
    return Formula(text).Calculate().ToString();
  } catch (const std::exception& error) {
    return error.what();
  }
}

void ExpectOutcomes(const std::vector<FormulaCase>& cases) {
  for (const auto& [text, outcome] : cases) EXPECT_EQ(OutcomeOf(text), outcome) << '"' << text << '"';
}

TEST(Formula, GroupsByPrecedenceAndAssociativeness) {
  // "1<2=1" is 0 because it groups as 1<(2=1). The logic operators share one level and group from
  // the right: 0&&(0||1) is 0, and 1||(0&&0) is 1. Subtraction and division group from the left.
  ExpectOutcomes({{"1+2*3", "7"},
                  {"(1+2)*3", "9"},
                  {"10-4-3", "3"},
                  {"8/4/2", "1"},
                  {"1<2=1", "0"},
                  {"2>1&&3>2", "1"},
                  {"0&&0||1", "0"},
                  {"1||0&&0", "1"},
                  {"2*(3-(4-6))", "10"}});
}

TEST(Formula, ComparisonsAndLogicGiveOneOrZero) {
  // Logic takes only numbers above zero as true, so -1 counts as false in the last two cases.
  ExpectOutcomes({{"3>2", "1"},
                  {"2>2", "0"},
                  {"2>=3", "0"},
                  {"3>=3", "1"},
                  {"3<=3", "1"},
                  {"4<=3", "0"},
                  {"2==2.00", "1"},
                  {"2=3", "0"},
                  {"1&0", "0"},
                  {"0|5", "1"},
                  {"0-1&&1", "0"},
                  {"0-1||0", "0"}});
}

TEST(Formula, DecimalsAreExact) {
  // Results keep their trailing zeros and at most 28 decimal places, and a half goes to the even
  // neighbour. So the largest value plus 0.4 rounds back to itself, while plus 0.5 rounds up and
  // no longer fits.
  ExpectOutcomes({
      {"0.1+0.2=0.3", "1"},
      {"1.5*2", "3.0"},
      {".5+1.", "1.5"},
      {"0.05-1", "-0.95"},
      {"1/8", "0.125"},
      {"3.00/(0-2)", "-1.50"},
      {"2/3", "0.6666666666666666666666666667"},
      {"100/3", "33.333333333333333333333333333"},
      {"0.00000000000000000000000000025", "0.0000000000000000000000000002"},
      {"0.0000000000000000000000000002500001", "0.0000000000000000000000000003"},
      {"79228162514264337593543950335+0.4", "79228162514264337593543950335"},
      {"79228162514264337593543950335+0.5", "Value is too large for a decimal"},
      {"79228162514264337593543950336", "Value is too large for a decimal"},
  });
}

TEST(Formula, BlanksAreDroppedUnlessTheTextBeginsWithOne) {
  // Dropping blanks joins what they separated: "1 2" becomes 12 and "> =" becomes ">=".
  ExpectOutcomes({{"2 + 3", "5"},
                  {"1 2", "12"},
                  {"2 > = 2", "1"},
                  {" 2 + 3 ", "5"},
                  {" 1  2", "Invalid character in Formula:  "}});
}

TEST(Formula, MalformedTextsAreErrors) {
  ExpectOutcomes({
      {"", "Unexpected number of Tokens in Formula.Calculate"},
      {"(1)(2)", "Unexpected number of Tokens in Formula.Calculate"},
      {"(1+2", "Unexpected Token type in Formula.Calculate"},
      {"7%2", "Unhandled operator in Formula.Calculate()"},
      {"2!1", "Unhandled operator in Formula.Calculate()"},
      {"!1", "Stack empty in Formula"},
      {"-1", "Stack empty in Formula"},
      {"2a", "Invalid character in Formula: a"},
      {"2×3", "Invalid character in Formula: ×"},
      {"1.2.3", "Not a decimal number: 1.2.3"},
      {".", "Not a decimal number: ."},
      {"5/0", "Division by zero"},
  });
  // OutcomeOf catches every std::exception, so the exact type is checked here.
  EXPECT_THROW(Formula("1+2)"), FormulaError);
}

TEST(Formula, KeepsItsTokensAndTracesEveryCalculation) {
  const Formula formula("(1 + 2) == 3");
  const auto written = [](const std::vector<Token>& tokens) {
    std::string text;
    for (const Token& token : tokens) text += std::visit([](const auto& each) { return each.ToString(); }, token);
    return text;
  };
  EXPECT_EQ(formula.RawFormula(), "(1+2)==3");
  EXPECT_EQ(written(formula.InfixTokens()), "(1+2)=3");
  EXPECT_EQ(written(formula.PostfixTokens()), "12+3=");

  // The first call runs before the capture, so the full trace afterwards shows that a second call
  // calculates again and does not reuse a stored result.
  EXPECT_EQ(formula.Calculate(), 1);
  testing::internal::CaptureStdout();
  EXPECT_EQ(formula.Calculate(), 1);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "EVAL: 1 + 2 = 3\nEVAL: 3 = 3 = 1\n");
}

}  // namespace
}  // namespace game
