#include <benchmark/benchmark.h>

#include "engine/base/global.h"
#include "engine/engine.h"
#include "engine/render/graphics.h"
#include "engine/scene/scenes.h"
#include "support/engine/stroller.h"

namespace bench {
namespace {

using namespace engine;
using test::Stroller;

REGISTER_COMPONENT(Stroller);

// Reading the picture back makes the driver finish it inside the measured time.
void DrawVillage(benchmark::State& state) {
  Folders folders;
  folders.extra_content.push_back(SourceFolder() / "tests/content");
  Engine engine({.folders = folders, .headless = true, .clock = std::make_shared<ManualClock>()});
  Scenes::LoadNow("Village");
  engine.RunFrameAndCapture();
  for (auto _ : state) {
    engine.WaitForNextFrame();
    benchmark::DoNotOptimize(engine.RunFrameAndCapture());
  }
  state.counters["frames"] = benchmark::Counter(state.iterations(), benchmark::Counter::kIsRate);
  state.counters["draw_calls"] = Global<Graphics>().stats.draw_calls;
  state.counters["triangles"] = Global<Graphics>().stats.triangles;
}
BENCHMARK(DrawVillage)->MeasureProcessCPUTime()->UseRealTime()->MinTime(2)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
