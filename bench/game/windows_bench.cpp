// Opening and closing a window again and again should leave nothing behind.
#include <benchmark/benchmark.h>

#include "bench/support/allocations.h"
#include "engine/engine.h"
#include "engine/scene/scenes.h"
#include "game/ui/window.h"

namespace bench {
namespace {

using namespace game;

struct BenchRow : UITableItem {
  Control<Text> label{this, "Label"};
};

// Has the template of the tests' window of this name.
class ProbeA : public UUIAutoGenWindow {
  // Ok closes the window through its own handler, but the benchmark calls HideWindow itself. The
  // ten rows make each opening build list items too.
  void InitModel() override {
    OnClick(ok_, [this] { HideWindow(); });
    rows_.SetCount(10);
    for (BenchRow& row : rows_) row.label->SetText("A row");
  }

  Control<Button> ok_{this, "Ok"};
  UITableManager<BenchRow> rows_{this, "Rows"};
};
REGISTER_WINDOW(ProbeA);

int64_t CountNodes() {
  int64_t count = 0;
  // The comma counts the node and then yields false, so no node ends the search and the whole tree
  // is counted.
  for (const Ref<Node>& top : Scenes::TopNodes()) top->AnyInTree(Search::kAll, [&](Node&) { return ++count, false; });
  return count;
}

void OpenAndCloseAWindow(benchmark::State& state) {
  Folders folders;
  folders.extra_content.push_back(SourceFolder() / "tests/content");
  Engine engine({.folders = folders, .headless = true, .clock = std::make_shared<ManualClock>()});
  const auto open_and_close = [&] {
    UUIWindow& window = UUIManager::S().TryToCreateWindow<ProbeA>()->ShowAsDialog(true);
    engine.RunFrameUndrawn();
    window.HideWindow();
    engine.RunFrameUndrawn();
  };
  // One round goes before the baselines, so that what the first opening sets up for good does not
  // count as left behind.
  open_and_close();
  const int64_t nodes = CountNodes();
  const int64_t bytes = LiveBytes();
  for (auto _ : state) open_and_close();
  // Read before the first counter is stored, as storing counters allocates.
  const int64_t more_bytes = LiveBytes() - bytes;
  state.counters["more_bytes"] = more_bytes;
  state.counters["more_nodes"] = CountNodes() - nodes;
}
// The count is fixed, so the counters are totals: one node left behind each round would show as
// 1000.
BENCHMARK(OpenAndCloseAWindow)->Iterations(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace bench
