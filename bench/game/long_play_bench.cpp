// Eight hours of play in the starter castle, with fifty trips to the beach and back, twenty visits to a neighbour's
// city and twenty cutscenes along the way, must end within 5% of the memory that was in use after the first ten
// minutes.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <fstream>

#include "bench/support/allocations.h"
#include "game/castle/gates/out_land_gate.h"
#include "game/core/app/u_appliaction.h"
#include "game/social/roam/cruise_mgr.h"
#include "game/story/cutscene_mgr.h"
#include "game/ui/uui_manager.h"
#include "support/game/journey.h"

namespace bench {
namespace {

constexpr int32_t kDreamBeach = 1;
constexpr double kMegabyte = 1024.0 * 1024.0;

double ResidentMegabytes() {
  std::ifstream statm("/proc/self/statm");
  double pages = 0, resident = 0;
  statm >> pages >> resident;
  return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / kMegabyte;
}

double HeapMegabytes() { return static_cast<double>(LiveBytes()) / kMegabyte; }

// Plays on until the game's clock reads `until` seconds, to the nearest frame, keeping the harness's own records of
// requests and errors from growing with the hours, so that what grows is the game's. It counts frames: after a trip
// the clock seldom meets `until` on a frame, and would stop short of it by less than one, where a step runs none.
void PlayUntil(test::JourneyHarness& game, double until, int64_t& errors) {
  constexpr int kChunk = static_cast<int>(60 / test::EngineHarness::kFrameTime + 0.5);  // a minute
  const int frames = engine::RoundToInt((until - game.clock->Seconds()) / test::EngineHarness::kFrameTime);
  for (int left = frames; left > 0; left -= kChunk) {
    game.Step(std::min(left, kChunk));
    game.server.ForgetRequests();
    errors += static_cast<int64_t>(game.log.TakeErrors().size());
  }
}

void GoToTheBeachAndBack(test::JourneyHarness& game, double seconds_there) {
  game::UAppliaction::S().GoToMap(kDreamBeach);
  game.player.WaitUntil("the beach", [] {
    const engine::Ref<game::OutLandGate> beach = game::UAppliaction::Get<game::OutLandGate>();
    return beach && beach->InitCompleted() && !game::UUIManager::S().GetUIWindowByName("UUILoading");
  });
  game.StepSeconds(seconds_there);
  game.player.Tap("UICastle/BtnExitOutLand");
  game.player.WaitForCastle();
}

// Into the neighbour's city, as the friends list's button leads, a while there, and home by the main screen's button.
void VisitAndComeHome(test::JourneyHarness& game, int64_t neighbour, double seconds_there) {
  game::CruiseMgr::S().BeginVist(neighbour);
  game.player.WaitUntil("the neighbour's city", [&] { return game::CruiseMgr::S().IntervieweeID() == neighbour; });
  game.player.WaitForCastle();
  game.StepSeconds(seconds_there);
  game.player.Tap("UICastle/BtnGoHome");
  game.player.WaitUntil("home", [] { return !game::CruiseMgr::S().InVisiting(); });
  game.player.WaitForCastle();
}

// The guard's welcome at the gate, played to its end: its dialog holds it until the player has tapped through.
void WatchACutscene(test::JourneyHarness& game) {
  bool ended = false;
  game::CutsceneMgr::S().PlayCutscene("GateWelcome", [&] { ended = true; });
  constexpr double kLongerThanItLasts = 30;
  game.player.WaitUntil(
      "the cutscene's end",
      [&] {
        if (game.player.IsShown("UUIDailog/TapAnywhere")) game.player.Tap("UUIDailog/TapAnywhere");
        return ended;
      },
      kLongerThanItLasts);
  game.player.WaitForCastle();
}

void LongPlay(benchmark::State& state) {
  constexpr double kHour = 3600, kSettling = 10 * 60, kOnTheBeach = 60, kVisiting = 60;
  constexpr int kTrips = 50, kVisits = 20, kCutscenes = 20;
  const double hours = static_cast<double>(state.range(0));
  for (auto _ : state) {
    test::JourneyHarness game;
    int64_t errors = 0;
    const int64_t neighbour = game.server.Seed("bo").Id();
    game.player.EnterCastle("ada");
    const double start = game.clock->Seconds();
    PlayUntil(game, start + kSettling, errors);
    const double heap_settled = HeapMegabytes(), resident_settled = ResidentMegabytes();

    const double leg = (hours * kHour - kSettling) / kTrips;
    double heap_peak = heap_settled;
    int visits = 0, cutscenes = 0;
    for (int trip = 1; trip <= kTrips; ++trip) {
      GoToTheBeachAndBack(game, kOnTheBeach);
      // Spread evenly over the legs: a visit on two of every five, a cutscene on two others.
      if (trip * kVisits / kTrips > visits) {
        VisitAndComeHome(game, neighbour, kVisiting);
        ++visits;
      }
      if ((trip * kCutscenes + kTrips / 2) / kTrips > cutscenes) {
        WatchACutscene(game);
        ++cutscenes;
      }
      PlayUntil(game, start + kSettling + trip * leg, errors);
      heap_peak = std::max(heap_peak, HeapMegabytes());
    }
    const double heap_end = HeapMegabytes(), resident_end = ResidentMegabytes();

    state.counters["game_hours"] = (game.clock->Seconds() - start) / kHour;
    state.counters["trips"] = kTrips;
    state.counters["visits"] = visits;
    state.counters["cutscenes"] = cutscenes;
    state.counters["heap_MB_at_10_min"] = heap_settled;
    state.counters["heap_MB_end"] = heap_end;
    state.counters["heap_MB_peak"] = heap_peak;
    state.counters["heap_growth_pct"] = 100 * (heap_end / heap_settled - 1);
    state.counters["rss_MB_at_10_min"] = resident_settled;
    state.counters["rss_MB_end"] = resident_end;
    state.counters["rss_growth_pct"] = 100 * (resident_end / resident_settled - 1);
    state.counters["errors"] = static_cast<double>(errors);
    std::ignore = game.TakeMissingKeys();
  }
}
BENCHMARK(LongPlay)->Arg(8)->Iterations(1)->Unit(benchmark::kSecond)->MeasureProcessCPUTime()->UseRealTime();

}  // namespace
}  // namespace bench
