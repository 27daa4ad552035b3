#pragma once

#include <benchmark/benchmark.h>

#include "engine/base/global.h"
#include "engine/engine.h"
#include "engine/render/graphics.h"

namespace bench {

// A frame for each iteration, paced as in play. Reading the picture back makes the driver finish it inside the
// measured time.
inline void DrawFrames(benchmark::State& state, engine::Engine& engine) {
  for (auto _ : state) {
    engine.WaitForNextFrame();
    benchmark::DoNotOptimize(engine.RunFrameAndCapture());
  }
}

// Frames a second, and what the last frame cost the driver: its draw calls, triangles and the values given to shaders.
inline void CountFrames(benchmark::State& state) {
  state.counters["frames"] = benchmark::Counter(state.iterations(), benchmark::Counter::kIsRate);
  state.counters["draw_calls"] = engine::Global<engine::Graphics>().stats.draw_calls;
  state.counters["triangles"] = engine::Global<engine::Graphics>().stats.triangles;
  state.counters["uniforms_sent"] = engine::Global<engine::Graphics>().stats.uniforms_sent;
}

}  // namespace bench
