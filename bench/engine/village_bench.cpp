/*
 * Measures captured frames of the Village scene by handing one frame, as a callback, to
 * DrawAgainstBare. The benchmark uses manual time and the callback reports none, so the timing is
 * left to that helper.
 */
#include <benchmark/benchmark.h>

#include "bench/support/frames.h"
#include "engine/engine.h"
#include "engine/scene/scenes.h"
#include "support/engine/stroller.h"

namespace bench {
namespace {

using namespace engine;
using test::Stroller;

REGISTER_COMPONENT(Stroller);

// The village of the tests' content, drawn as in play.
void DrawVillage(benchmark::State& state) {
  Folders folders;
  folders.extra_content.push_back(SourceFolder() / "tests/content");
  Engine engine({.folders = folders, .headless = true, .clock = std::make_shared<ManualClock>()});
  Scenes::LoadNow("Village");
  // Captures one frame beforehand, so that the first draw after loading is not among those
  // measured.
  engine.RunFrameAndCapture();
  DrawAgainstBare(state, [&] {
    engine.WaitForNextFrame();
    benchmark::DoNotOptimize(engine.RunFrameAndCapture());
  });
}
BENCHMARK(DrawVillage)->UseManualTime()->MinTime(2)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
