/*
 * Drives TODManager through its singleton, which takes the lengths of the day's stages from a
 * constants table and the present moment from the server's clock. The fixture builds a stage with
 * one light and can swap the lengths before InitTOD reads them. From then on the tests either step
 * time forward or force a stage, and look at the stage, the shown clock and the lamps.
 */
#include "engine/base/files.h"
#include "engine/render/lighting.h"
#include "game/config/tables/rows/constant_rows.h"
#include "game/core/time/timer_manager.h"
#include "game/env/time_of_day/tod_manager.h"
#include "support/engine/stage.h"
#include "support/game/test_tables.h"

namespace test {
namespace {

using namespace game;

class TimeOfDay : public StageTest {
 protected:
  TimeOfDay() { Build(R"(<Light rotation="50 150 0"/>)"); }

  // The game's constants, but for the lengths of the stages of the day.
  void SetStageLengths(std::string_view lengths) {
    std::string constants = *ReadFile(SourceFolder() / "content/Configs/ConstantValue.json");
    // The key ends with the opening quote of the value, so `start` is the value's first character
    // and the search from there finds its closing quote. The spacing must match the JSON file
    // exactly.
    const std::string key = R"("GAME_DAY_TIME": ")";
    const size_t start = constants.find(key) + key.size();
    constants.replace(start, constants.find('"', start) - start, lengths);
    tables.SetFile(TableStore::GetFileName<row::ConstantValue>(), constants);
  }

  TestTables tables;
};

TEST_F(TimeOfDay, NothingIsAskedOfTheDayBeforeItStarts) {
  TODManager& day = TODManager::S();
  // Before InitTOD, setters must be harmless and getters must give their empty answers.
  day.SetTODDaySub(proto::DST_NIGHT);
  day.WeatherBegin(WeatherSystem::RAIN);
  EXPECT_EQ(day.TimeOfDay(), "");
  EXPECT_EQ(day.GetWeatherType(), WeatherSystem::MAX);
  EXPECT_FALSE(day.GetNowRoleLight());
}

TEST_F(TimeOfDay, OddLengthsOfTheStagesStillGoRound) {
  // All zero, then thirteen entries, then three, where the other tests give eight.
  for (const std::string_view lengths : {"0|0|0|0|0|0|0|0", "60|60|60|60|60|60|60|60|60|60|60|60|60", "60|60|60"}) {
    SetStageLengths(lengths);
    TODManager& day = TODManager::S();
    day.InitTOD();
    ASSERT_TRUE(day.GetNowRoleLight()) << lengths;
    // Values outside the enum go in first, so the switches below must still land on a stage below
    // DST_MAX.
    for (const int value : {-1, int{proto::DST_MAX}, 17}) day.SetTODDaySub(static_cast<proto::DaySubType>(value));
    for (int i = 0; i < 5; ++i) {
      day.SwitchTODDaySub();
      StepSeconds(1.5);
      EXPECT_LT(day.GetDSType(), proto::DST_MAX) << lengths;
      EXPECT_EQ(day.TimeOfDay().size(), 5) << lengths;
    }
    // A fresh manager is needed for each set of lengths; `day` must not be used after this.
    TODManager::Reset();
    Step();
  }
}

TEST_F(TimeOfDay, AStartAtNightLightsTheLamps) {
  // Entries come in pairs, a hold and then a blend. Three parts of 1 + 1 s put the start of the
  // night at 6 s.
  SetStageLengths("1|1|1|1|1|1|100000|100000");
  TODManager& day = TODManager::S();
  const Ref<Node> lamp = Build("<Node/>");
  day.RegisterLight(*lamp);
  // Switched off after registering, so only InitTOD can have lit it.
  lamp->SetActive(false);
  // Ten seconds into the night, by the server's clock.
  TimerManager::S().SetServerTime((6 + 10) * 1000);
  day.InitTOD();
  ASSERT_EQ(day.GetDSType(), proto::DST_NIGHT);
  EXPECT_TRUE(lamp->IsActive());
  day.SetTODDaySub(proto::DST_MORNING);
  EXPECT_FALSE(lamp->IsActive());
}

// The shown clock runs 05:00 to 08:00 through the morning's hold of 100 s, and waits at 08:00 through its blend.
TEST_F(TimeOfDay, TheClockCrossesEachPartOfTheDayInItsHold) {
  SetStageLengths("100|50|100|50|100|50|100|50");
  TODManager& day = TODManager::S();
  TimerManager::S().SetServerTime(0);
  day.InitTOD();
  ASSERT_EQ(day.GetDSType(), proto::DST_MORNING);
  double now = 0;
  // Times count from the start, so the loop steps by differences. Half of the 100 s hold is half
  // of three hours, 06:30; at 200.5 s the next part, begun at 150 s, is 50.5 s into its own hold.
  for (const auto& [at, clock] : {std::pair(0.5, "05:00"),
                                  {50.5, "06:30"},
                                  {99.5, "07:58"},
                                  {101, "08:00"},
                                  {149, "08:00"},
                                  {151, "08:00"},
                                  {200.5, "12:30"}}) {
    StepSeconds(at - now);
    now = at;
    EXPECT_EQ(day.TimeOfDay(), clock) << at << " s into the morning";
  }
}

}  // namespace
}  // namespace test
