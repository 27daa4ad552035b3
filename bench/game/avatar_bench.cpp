/*
 * Makes and destroys avatars over and over to show whether nodes or heap bytes pile up. After a
 * warm-up it notes both amounts, runs 1,000 timed rounds and reports the differences.
 */
#include <benchmark/benchmark.h>

#include "bench/support/allocations.h"
#include "engine/engine.h"
#include "engine/scene/scenes.h"
#include "game/avatar/figure/avatar_manager.h"
#include "support/game/test_tables.h"

namespace bench {
namespace {

using namespace game;

int CountAllNodes() {
  int count = 0;
  // The visitor returns false for each node, so the search never stops early and the whole tree is
  // counted.
  for (const Ref<Node>& top : Scenes::TopNodes()) top->AnyInTree(Search::kAll, [&](Node&) { return ++count, false; });
  return count;
}

// By turns the nine assembled looks, for the world and for a window.
void MakeAndDestroyAvatar(Engine& engine, int number) {
  constexpr int kLooksCount = 9;
  // Nine is odd, so look and kind of model drift apart: look 1 is made for the world at number 0
  // and for the window at 9. After 18 numbers each look has been made both ways, which the 20
  // warm-up rounds cover.
  const int looks = 1 + number % kLooksCount;
  float height = 0;
  const Ref<Node> model = number % 2 ? AvatarManager::S().GUIModelByLooksGroup(looks, {}, "UI")
                                     : AvatarManager::S().GModelByLooksGroup(looks, {}, height, "Avatar");
  engine.RunFrameUndrawn();
  model->Destroy();
  engine.RunFrameUndrawn();
}

void AvatarsLeaveNothingBehind(benchmark::State& state) {
  constexpr int kWarmUp = 20;
  Engine engine({.headless = true, .clock = std::make_shared<ManualClock>()});
  const test::TestTables tables;
  int number = 0;
  while (number < kWarmUp) MakeAndDestroyAvatar(engine, number++);
  const int nodes = CountAllNodes();
  const int64_t bytes = LiveBytes();
  for (auto _ : state) MakeAndDestroyAvatar(engine, number++);
  // Read before the counters are filled in, since storing them allocates memory too.
  const int64_t more_bytes = LiveBytes() - bytes;
  state.counters["nodes"] = nodes;
  state.counters["more_nodes"] = CountAllNodes() - nodes;
  state.counters["bytes"] = bytes;
  state.counters["more_bytes"] = more_bytes;
}
BENCHMARK(AvatarsLeaveNothingBehind)->Iterations(1000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
