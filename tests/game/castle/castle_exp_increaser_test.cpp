/*
 * Plays castle experience gains on a bar, frame by frame, and checks their timing and order. The
 * fixture's Gain calls Record, changes the stored city and then calls IncreaseExp, which queues
 * the move from the recorded state to the new one. Stepping the clock then plays the queue, at a
 * thirtieth of a second a frame.
 */
#include "game/castle/production/castle_exp_increaser.h"

#include "engine/canvas/ui.h"
#include "game/castle/windows/city/ui_city_level_up.h"
#include "game/data/store_fixture.h"
#include "game/ui/uui_manager.h"

namespace test {
namespace {

using namespace game;

// The starter city's levels begin at 0, 60, 160, 360, 700 and 1200 experience.
class ExpIncreaser : public StoreTest {
 protected:
  ExpIncreaser() {
    // 12 of the 60 experience in level 1 starts the bar at 0.2.
    SetCity(1, 12);
    increaser = CastleExpIncreaser::GetHandler();
    increaser->sliderExp = UiRect::Create("Bar")->GetNode().Add<Slider>();
    increaser->lbLevel = UiRect::Create("Level")->GetNode().Add<Text>();
    // The dash shows whether the label was ever written to.
    increaser->lbLevel->SetText("-");
  }

  static void SetCity(int32_t level, int64_t exp) {
    Store().SetRoleInfo(
        Make<proto::Role>("properties < type: Level value: {} > properties < type: EXP value: {} >", level, exp));
  }

  void Gain(int32_t level, int64_t exp) {
    increaser->Record();
    SetCity(level, exp);
    increaser->IncreaseExp();
  }

  float Bar() const { return increaser->sliderExp->Value(); }

  Ref<CastleExpIncreaser> increaser;
};

TEST_F(ExpIncreaser, AGainWithinALevelFillsAtSixTenthsOfTheBarASecondAndLeavesTheLevelAlone) {
  Gain(1, 48);
  Step();
  EXPECT_TRUE(increaser->IsIncreasing);
  EXPECT_NEAR(Bar(), 0.2f + 0.6f / 30, 1e-4) << "one frame's step";
  StepSeconds(0.5);
  EXPECT_NEAR(Bar(), 0.2f + 0.6f * (0.5f + 1.f / 30), 1e-3);
  StepSeconds(0.5);
  EXPECT_FLOAT_EQ(Bar(), 0.8f);
  Step(2);
  EXPECT_FALSE(increaser->IsIncreasing) << "0.2 to 0.8 takes a second";
  EXPECT_EQ(increaser->lbLevel->GetText(), "-");
}

TEST_F(ExpIncreaser, AGainThatEndsLowerInTheSameLevelSetsTheBarAtOnce) {
  SetCity(1, 48);
  Gain(1, 12);
  Step();
  EXPECT_FLOAT_EQ(Bar(), 0.2f);
  EXPECT_FALSE(increaser->IsIncreasing);
}

TEST_F(ExpIncreaser, TwoGainsPlayOneAfterTheOtherTheSecondInTheFrameAfterTheFirstEnds) {
  Gain(1, 30);  // 0.2 to 0.5: half a second
  Gain(1, 42);  // 0.5 to 0.7
  EXPECT_EQ(increaser->Queued(), 2u);
  Step();
  EXPECT_EQ(increaser->Queued(), 1u);
  ASSERT_TRUE(StepUntil([&] { return !increaser->IsIncreasing; }, 1));
  EXPECT_FLOAT_EQ(Bar(), 0.5f);
  EXPECT_EQ(increaser->Queued(), 1u) << "the second waits for the end of the first";
  Step();
  EXPECT_TRUE(increaser->IsIncreasing);
  EXPECT_EQ(increaser->Queued(), 0u);
  StepSeconds(0.5);
  EXPECT_FLOAT_EQ(Bar(), 0.7f);
}

TEST_F(ExpIncreaser, AGainOverTwoLevelsShowsTheCeremonyAndFillsTheBarOnlyAfterIt) {
  SetCity(3, 200);
  // 200 is 40 / 200 into level 3, so 0.2, and 950 is 250 / 500 into level 5, so 0.5.
  Gain(5, 950);  // 700 to 1200 is the fifth level: half full
  StepSeconds(1);
  const Ref<UICityLevelUp> ceremony = UUIManager::S().GetUIWindow<UICityLevelUp>();
  ASSERT_TRUE(ceremony && ceremony->IsVisable());
  EXPECT_FLOAT_EQ(Bar(), 0) << "the bar waits";
  EXPECT_TRUE(increaser->IsIncreasing);
  ceremony->HideWindow();
  Step(2);
  // Two frames from an empty bar would give about 0.04, so more than 0.2 shows the fill starting
  // from the recorded place.
  EXPECT_GT(Bar(), 0.2f);
  StepSeconds(3);
  EXPECT_EQ(increaser->lbLevel->GetText(), "5") << "straight to the new level";
  EXPECT_FLOAT_EQ(Bar(), 0.5f);
  EXPECT_FALSE(increaser->IsIncreasing);
}

TEST_F(ExpIncreaser, WithoutABarOrALevelTextTheGainPlaysAllTheSameAndAnUnrecordedOneIsIgnored) {
  const Ref<Text> level = increaser->lbLevel;
  // With no slider set the gain still takes its second. The label keeps its dash because the level
  // is the same, and an IncreaseExp with no Record before it queues nothing.
  increaser->sliderExp = nullptr;
  Gain(1, 48);
  StepSeconds(1.2);
  EXPECT_FALSE(increaser->IsIncreasing);
  increaser->IncreaseExp();
  EXPECT_EQ(increaser->Queued(), 0u);
  EXPECT_EQ(CastleExpIncreaser::GetHandler(), increaser) << "one a scene";
  EXPECT_EQ(level->GetText(), "-");
}

}  // namespace
}  // namespace test
