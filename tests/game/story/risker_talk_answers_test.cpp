/*
 * Checks how UIRiskerTalkTip::AnswersOf turns one event row, whose lists run side by side with one
 * place per answer, into the answers to show. An answer's index keeps its place in those lists,
 * even when an empty text before it drops out.
 */
#include <gmock/gmock.h>

#include "game/config/tables/rows/recruit_rows.h"
#include "game/story/windows/dialog/ui_risker_talk_tip.h"

namespace test {
namespace {

using game::TalkValue;
using game::UIRiskerTalkTip;
using testing::ElementsAre;

// Three answer texts of which the middle one is empty; the last answer pays with two items.
game::row::RiskerEvent Event() {
  game::row::RiskerEvent event;
  event.OptionDesc = {"Give", "", "Trade"};
  event.EventLogicIDA = {4, 5, 100};
  event.EventLogicIDB = {0, 6, 7};
  // Shorter than OptionDesc: place 0 gives 8, while place 2 lies past the end and adds no id.
  event.EventLogicIDC = {8};
  event.OptionRecent = {0, 0, 3};
  event.OptionItemOneId = {101, 0, 102};
  event.OptionItemOneCount = {5, 0, 2};
  event.OptionItemTwoId = {0, 0, 103};
  event.OptionItemTwoCount = {0, 0, 1};
  event.OptionAnswer = {"Thanks", "", "Deal"};
  return event;
}

TEST(RiskerTalkAnswers, AnEmptyAnswerTextIsSkippedAndTheOthersKeepTheirPlaceInTheLists) {
  const std::vector<TalkValue> answers = UIRiskerTalkTip::AnswersOf(Event());
  ASSERT_EQ(answers.size(), 2);
  EXPECT_EQ(answers[0].index, 0);
  // Read across the lists A, B and C at place 0: 4, 0 and 8, of which the 0 drops out.
  EXPECT_THAT(answers[0].logicID, ElementsAre(4, 8)) << "ids below 1 are left out";
  EXPECT_EQ(answers[0].optionOneItemId, 101);
  EXPECT_EQ(answers[0].optionOneItemCount, 5);
  EXPECT_EQ(answers[0].answerOperate, "Thanks");
  EXPECT_EQ(answers[1].index, 2);
  EXPECT_THAT(answers[1].logicID, ElementsAre(100, 7)) << "a short list reads as empty there";
  EXPECT_EQ(answers[1].OptionRecent, 3);
  EXPECT_EQ(answers[1].optionTwoItemId, 103);
  EXPECT_EQ(answers[1].optionTwoItemCont, 1);
  EXPECT_EQ(answers[1].answerOperate, "Deal");
}

}  // namespace
}  // namespace test
