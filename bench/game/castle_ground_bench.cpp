#include <benchmark/benchmark.h>

#include "bench/support/frames.h"
#include "engine/engine.h"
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
  DrawAgainstBare(state, [&] {
    engine.WaitForNextFrame();
    benchmark::DoNotOptimize(engine.RunFrameAndCapture());
  });
}
BENCHMARK(DrawCastleGround)->Args({33, 27})->Args({46, 20})->UseManualTime()->MinTime(2)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
