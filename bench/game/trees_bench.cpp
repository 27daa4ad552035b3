/*
 * Measures what it costs to step the behaviour trees of many characters, and how much each step
 * allocates. SixtyNodes writes one tree as XML, and StepTrees gives it to every character. The
 * length of the wait in its last branch decides whether a step runs through the whole tree or only
 * goes on with the waiting leaf.
 */
#include <benchmark/benchmark.h>

#include "bench/support/allocations.h"
#include "bench/support/ratios.h"
#include "engine/engine.h"
#include "game/ai/data/tree_xml.h"
#include "support/game/fake_castle.h"
#include "support/game/test_tables.h"

namespace bench {
namespace {

// 60 nodes: 19 branches that are tried and fail, then one that waits.
std::string SixtyNodes(int wait_milliseconds) {
  // The count is 1 selector, 19 branches of 3 nodes and a last one of 2: 1 + 57 + 2 = 60.
  std::string xml = "<Selector>";
  for (int i = 0; i < 19; ++i) xml += "<Sequence><SetIntKey value='1'/><HPCompare Value='10'/></Sequence>";
  return xml + fmt::format("<ReturnSuccess><WaitForSeconds time='{}'/></ReturnSuccess></Selector>", wait_milliseconds);
}

// An iteration is one step of every character's tree.
void StepTrees(benchmark::State& state, int wait_milliseconds) {
  const auto clock = std::make_shared<engine::ManualClock>();
  engine::Engine engine({.clock = clock});
  test::TestTables tables;
  test::FakeCastle castle(*clock);
  const auto tree = game::ai::ReadTreeXml(SixtyNodes(wait_milliseconds));
  for (int i = 0; i < state.range(); ++i) castle.Per().ChangeAiTree(*castle.AddRisker(), tree, "bench");
  // A first step before counting begins, so that starting the trees is neither timed nor counted.
  castle.Step(game::sim::Character::NEED_TICK_COUNT);

  const int64_t before = AllocationCount();
  for (auto _ : state) castle.Step(game::sim::Character::NEED_TICK_COUNT);
  const int64_t allocations = AllocationCount() - before;
  state.counters["allocations"] =
      benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}
BENCHMARK_CAPTURE(StepTrees, through_all_nodes, -1)
    ->Arg(200)
    ->Arg(2'000)
    ->Unit(benchmark::kMicrosecond)
    ->Apply(AsRatio);
// Two billion milliseconds is about 23 days on the game's clock, and still fits in an int.
BENCHMARK_CAPTURE(StepTrees, running_leaf_goes_on, 2'000'000'000)
    ->Arg(200)
    ->Arg(2'000)
    ->Unit(benchmark::kMicrosecond)
    ->Apply(AsRatio);

}  // namespace
}  // namespace bench
