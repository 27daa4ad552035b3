#include "game/risker/condition_data.h"

#include <gmock/gmock.h>

#include "game/config/tables/rows/story_rows.h"
#include "game/core/app/u_appliaction.h"
#include "game/data/store_fixture.h"
#include "support/engine/log_watch.h"

namespace test {
namespace {

using namespace game;

class ConditionTexts : public StoreTest {
 protected:
  ConditionTexts() {
    tables->Set<row::Condition>(R"([
        {"ID": 1, "ConditionTypes": [1], "ParamA": [10]},
        {"ID": 2, "ConditionTypes": [12, 1], "ParamA": [6], "ParamB": [2]},
        {"ID": 3, "ConditionTypes": [22], "ParamA": [2]},
        {"ID": 4, "ConditionTypes": [11], "ParamA": [9]},
        {"ID": 5, "ConditionTypes": [6], "ParamA": [101], "ParamB": [30]},
        {"ID": 6, "ConditionTypes": [39], "ParamA": [8]},
        {"ID": 7, "ConditionTypes": [8], "ParamA": [424242]},
        {"ID": 8, "ConditionTypes": [3], "ParamA": [1]}])");
    UAppliaction::S().TryToAddKey("Of_Two", "{0} of {1}");
    UAppliaction::S().TryToAddKey("Of_One", "[{0}]");
  }

  static std::string Line(int32_t condition, std::string desc, int64_t risker = 0) {
    return ConditionData{.conditionId = condition, .desc = std::move(desc), .riskerId = risker}.GetConditionDesc();
  }
};

// Each kind fills the line's format with the player's progress; the first kind of the row decides.
TEST_F(ConditionTexts, FillTheFormatWithTheProgressOfTheFirstKind) {
  Build(1, kWorkshop);
  Build(2, kWorkshop);
  Build(3, kHouse);
  Hire(11, "career: 2 properties < type: RPT_Level value: 3 >");
  Hire(12, "career: 8");
  struct Case {
    int32_t condition;
    std::string desc;
    int64_t risker;
    std::string line;
  };
  const Case cases[] = {
      {1, "Of_Two", 0, "1 of 10"},  // the player's level against the one asked for
      {2, "Of_Two", 0, "2 of 2"},   // buildings of that level row
      {3, "Of_One", 11, "[3]"},     // the adventurer's own level
      {3, "Of_One", 99, "[0]"},     // and 0 for one the player has not
      {4, "Of_Two", 0, "2 of 9"},   // adventurers
      {5, "Of_Two", 0, "0 of 30"},  // items owned
      {6, "Of_One", 0, "[" + UAppliaction::S().Item("Profession_Farmer_Name") + "]"},  // a job by its name
  };
  for (const Case& each : cases) EXPECT_EQ(Line(each.condition, each.desc, each.risker), each.line) << each.condition;
}

TEST_F(ConditionTexts, AKindWithoutALineOrAMissingQuestIsLoggedAndLeftEmpty) {
  EXPECT_EQ(Line(8, "Of_One"), "");
  EXPECT_THAT(log.TakeErrors(),
              testing::ElementsAre(testing::HasSubstr("conditionType CT_Time, exception no handled")));
  EXPECT_EQ(Line(7, "Of_One"), "[]");
  EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("Quest Id 424242 dont exist!")));
}

}  // namespace
}  // namespace test
