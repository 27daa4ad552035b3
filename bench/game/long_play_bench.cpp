// Eight hours of play in the starter castle, with fifty trips to the beach and back along the way, must end within 5%
// of the memory that was in use after the first ten minutes.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <fstream>

#include "bench/support/allocations.h"
#include "game/castle/gates/out_land_gate.h"
#include "game/core/app/u_appliaction.h"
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

void LongPlay(benchmark::State& state) {
  constexpr double kHour = 3600, kSettling = 10 * 60, kOnTheBeach = 60;
  constexpr int kTrips = 50;
  const double hours = static_cast<double>(state.range(0));
  for (auto _ : state) {
    test::JourneyHarness game;
    int64_t errors = 0;
    game.player.EnterCastle("ada");
    const double start = game.clock->Seconds();
    PlayUntil(game, start + kSettling, errors);
    const double heap_settled = HeapMegabytes(), resident_settled = ResidentMegabytes();

    const double leg = (hours * kHour - kSettling) / kTrips;
    double heap_peak = heap_settled;
    for (int trip = 1; trip <= kTrips; ++trip) {
      GoToTheBeachAndBack(game, kOnTheBeach);
      PlayUntil(game, start + kSettling + trip * leg, errors);
      heap_peak = std::max(heap_peak, HeapMegabytes());
    }
    const double heap_end = HeapMegabytes(), resident_end = ResidentMegabytes();

    state.counters["game_hours"] = (game.clock->Seconds() - start) / kHour;
    state.counters["trips"] = kTrips;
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
