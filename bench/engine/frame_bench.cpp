/*
 * Measures an undrawn frame in which ten nodes move, turn and run a coroutine among 1,000 or
 * 100,000 idle ones. The allocations reported are the total of all timed frames, not an average
 * for one.
 */
#include <benchmark/benchmark.h>

#include "bench/support/allocations.h"
#include "engine/engine.h"
#include "engine/scene/coroutine.h"
#include "engine/scene/node.h"
#include "engine/scene/time.h"

namespace bench {
namespace {

using namespace engine;

class Idle : public Component {};

class Bobbing : public Component {
  void OnStart() override { StartCoroutine(*this, Turn()); }
  void OnUpdate() override { GetNode().SetPosition({0, std::sin(Time::Now()), 0}); }

  // Never ends by itself: it turns the node, then sleeps for 0.1 s, while OnUpdate moves the node
  // without waiting for it.
  Coroutine Turn() {
    while (true) {
      GetNode().SetEuler({0, Time::Now(), 0});
      co_await Seconds(0.1f);
    }
  }
};

// Ten busy nodes among many that do nothing.
void FrameWithIdleNodes(benchmark::State& state) {
  Engine engine({.clock = std::make_shared<ManualClock>()});
  for (int i = 0; i < state.range(); ++i) Node::Create("idle")->Add<Idle>();
  for (int i = 0; i < 10; ++i) Node::Create("busy")->Add<Bobbing>();
  // An untimed frame comes before the count, so that the work of starting the components stays out
  // of it.
  engine.RunFrameUndrawn();

  const int64_t before = AllocationCount();
  for (auto _ : state) {
    engine.WaitForNextFrame();
    engine.RunFrameUndrawn();
  }
  const int64_t allocations = AllocationCount() - before;
  state.counters["allocations"] = static_cast<double>(allocations);
}
BENCHMARK(FrameWithIdleNodes)->Arg(1'000)->Arg(100'000);

}  // namespace
}  // namespace bench
