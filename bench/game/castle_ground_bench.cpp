#include <benchmark/benchmark.h>

#include "engine/engine.h"
#include "engine/render/graphics.h"
#include "engine/scene/scenes.h"
#include "game/castle/camera/castle_camera_controllor.h"

namespace bench {
namespace {

using namespace game;

// The castle's scene with no city in it, from the given distance and pitch.
void DrawCastleGround(benchmark::State& state) {
  Engine engine({.headless = true, .clock = std::make_shared<ManualClock>()});
  Scenes::LoadNow("castle_combine0326");
  engine.RunFrameAndCapture();
  CastleCameraControllor::CurrentControllor()->SetDistance(state.range(0)).SetRoationX(state.range(1));
  for (auto _ : state) {
    engine.WaitForNextFrame();
    benchmark::DoNotOptimize(engine.RunFrameAndCapture());
  }
  state.counters["frames"] = benchmark::Counter(state.iterations(), benchmark::Counter::kIsRate);
  state.counters["draw_calls"] = Global<Graphics>().stats.draw_calls;
  state.counters["triangles"] = Global<Graphics>().stats.triangles;
}
BENCHMARK(DrawCastleGround)->Args({33, 27})->Args({46, 20})->UseRealTime()->MinTime(2)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
