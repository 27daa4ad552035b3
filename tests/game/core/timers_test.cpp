/*
 * Runs timers frame by frame and reads the order of their callbacks from a string of letters. The
 * fixture ticks the timer manager once a frame, and each timer adds its letter when it fires. The
 * last test covers the server clock, which counts on from the time given at login.
 */
#include "engine/scene/frame.h"
#include "engine/scene/scenes.h"
#include "game/core/time/simple_time_manager.h"
#include "game/core/time/timer_manager.h"
#include "support/engine/engine_harness.h"

namespace game::timers_test {

using testing::ElementsAre;
using testing::HasSubstr;

class Timers : public test::EngineTest {
 protected:
  Timers() {
    // The connection belongs to the owner, as do the timers made through Create.
    OnPhase(Phase::kInput).Connect(owner, [] { SimpleTimeManager::S().Tick(); });
  }

  // Writes its letter to `fired`, and then does `also`.
  uint32_t Create(char letter, uint32_t delay, uint32_t repeat, std::function<void()> also = [] {}) {
    const auto callback = [this, also](uint32_t, const std::any& data) {
      // The letter travels as std::any and must be cast back to exactly char, or the cast throws.
      fired += std::any_cast<char>(data);
      also();
    };
    return SimpleTimeManager::S().CreateTimer(owner, delay, repeat, callback, letter);
  }

  Object owner;
  std::string fired;
};

TEST_F(Timers, DropTheFractionOfEachFrame) {
  const uint32_t id = Create('a', 100, 1);
  Step(3);  // 100 ms, counted as 99
  EXPECT_EQ(fired, "");
  // Each frame counts 33 of its 33.3 ms, so the fourth brings 132 and passes 100.
  Step();
  EXPECT_EQ(fired, "a");
  EXPECT_FALSE(SimpleTimeManager::S().GetTimer(id));
}

TEST_F(Timers, FireOnceATickAsOftenAsAsked) {
  // A repeat of 0 means without end. A delay shorter than the frame still fires once a tick, so
  // "b" uses up its two in the first two frames.
  Create('a', 0, 0);
  Create('b', 10, 2);
  Step(4);
  EXPECT_EQ(fired, "ababaa");
}

TEST_F(Timers, ACallbackThatThrowsStarvesNobody) {
  // The throwing call counts as its one run, so there is a single error, and "b" still fires.
  Create('a', 1, 1, [] { throw std::runtime_error("boom"); });
  Create('b', 1, 1);
  Step(4);
  EXPECT_EQ(fired, "ab");
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("boom")));
}

TEST_F(Timers, CallbacksMayKillAndCreateTimers) {
  // Timer 2 is killed before its turn in the same tick and never writes its letter.
  Create('a', 1, 0, [] { SimpleTimeManager::S().KillTimer(2); });
  EXPECT_EQ(Create('b', 1, 0), 2u);
  Create('c', 1, 0, [this] {
    // This also ends "d", which has yet to run. "e" is created afterwards and so survives.
    SimpleTimeManager::S().KillAllTimer();
    Create('e', 1, 1);
  });
  Create('d', 1, 0);
  Step(3);
  EXPECT_EQ(fired, "ace");
}

TEST_F(Timers, EndWithTheirOwnerAndRefuseNonsense) {
  auto& timers = SimpleTimeManager::S();
  // The temporary owner dies at the end of this statement, before the first tick.
  timers.CreateTimer(Object(), 1, 0, [](uint32_t, const std::any&) { ADD_FAILURE(); });
  Step();
  EXPECT_THROW(Create('a', SimpleTimeManager::MAX_DELAY + 1, 1), std::out_of_range);
  EXPECT_THROW(timers.CreateTimer(owner, 1, 1, nullptr), std::invalid_argument);
  // The timer above took id 1, and the two refused ones used up none.
  EXPECT_EQ(Create('a', SimpleTimeManager::MAX_DELAY, 1), 2u);
  uint32_t last = UINT32_MAX;
  EXPECT_THROW(TimerId::GetNext(last), std::overflow_error);
  // The failed call has set the counter back, so ids start again from 1.
  EXPECT_EQ(TimerId::GetNext(last), 1u);
}

TEST_F(Timers, TheServerClockRunsOnFromLogin) {
  constexpr int64_t kLogin = 1'768'472'400'123;
  // Before login there is no server time, so nothing is timed out.
  EXPECT_FALSE(TimerManager::S().IsTimeOut(0));
  StepSeconds(2);
  TimerManager::S().SetServerTime(kLogin);
  // A time equal to now has passed, and one millisecond later has not.
  EXPECT_TRUE(TimerManager::S().IsTimeOut(kLogin));
  EXPECT_FALSE(TimerManager::S().IsTimeOut(kLogin + 1));
  EXPECT_FALSE(TimerManager::S().IsTimeOut(INT64_MAX));

  WriteAsset("Scenes/Next.xml", "<Scene/>");
  Scenes::Load("Next");
  // The clock must survive the change of scene. It counts from the moment the time was set, so the
  // two seconds before that are not included.
  StepSeconds(1);
  EXPECT_EQ(TimerManager::S().ServerTick().TotalMilliseconds(), kLogin + 1000);
  // Time left until the given moment: 60 - 1 = 59. TimeDiff below measures the other way, time
  // since: 5 + 1 = 6.
  EXPECT_EQ(TimerManager::S().DiffTime(kLogin + 60'000).TotalSeconds(), 59);
  EXPECT_EQ(TimerManager::S().TimeDiff(kLogin - 5000).TotalSeconds(), 6);
}

}  // namespace game::timers_test
