#include <benchmark/benchmark.h>

#include "bench/support/allocations.h"
#include "support/game/fake_castle.h"
#include "support/game/test_tables.h"

namespace bench {
namespace {

// One tick of so many idle characters, and a building for every tenth. It should grow in step with their number, and
// allocate nothing.
void TickSimulation(benchmark::State& state) {
  const test::TestTables tables;
  engine::ManualClock clock;
  test::FakeCastle castle(clock);
  for (int i = 0; i < state.range(0); ++i) {
    castle.AddRisker();
    if (i % 10 == 0) castle.AddBuilding();
  }

  int64_t allocations = 0;
  for (auto _ : state) {
    const int64_t before = AllocationCount();
    game::sim::GState::Tick(*castle.state, castle.Now());
    allocations += AllocationCount() - before;
  }
  state.counters["allocations"] = static_cast<double>(allocations);
}
BENCHMARK(TickSimulation)->Arg(200)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace bench
