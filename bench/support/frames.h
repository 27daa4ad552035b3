#pragma once

#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <vector>

#include "bench/support/bare_frame.h"
#include "engine/base/global.h"
#include "engine/engine.h"
#include "engine/platform/screen.h"
#include "engine/render/camera/camera.h"
#include "engine/render/graphics.h"

namespace bench {

// What the frame just drawn asked of the driver, for the bare program to draw the same: in the forms of the passes that
// the quality draws on this renderer, as the frame does.
inline BareFrame::Asks AsksOfLastFrame() {
  const engine::Graphics& graphics = engine::Global<engine::Graphics>();
  bool antialias = false;
  engine::Global<engine::Graphics>().cameras.ForEachRunning(
      [&](const engine::Camera& camera) { antialias = antialias || (!camera.target && camera.IsAntialiased()); });
  return {.size = engine::Screen::Size(),
          .triangles = graphics.stats.triangles - graphics.stats.shadow_triangles,
          .shadow_triangles = graphics.stats.shadow_triangles,
          .shadow_map_size = graphics.DrawnQuality().shadow_map_size,
          .antialias = antialias,
          .quick_antialias = graphics.DrawnQuality().quick_antialias};
}

// Whether a bare program made for `before` would draw much less or more than `now` asks, or in other passes.
inline bool IsOtherWork(const BareFrame::Asks& now, const BareFrame::Asks& before) {
  constexpr double kTenth = 0.1;
  const auto differs = [&](int a, int b) { return std::abs(a - b) > kTenth * std::max(a, b); };
  return now.size != before.size || now.shadow_map_size != before.shadow_map_size ||
         now.antialias != before.antialias || now.quick_antialias != before.quick_antialias ||
         differs(now.triangles, before.triangles) || differs(now.shadow_triangles, before.shadow_triangles);
}

// The main thread's CPU time so far, in seconds.
inline double ThreadSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Frames of the game, each followed by one of the bare program that draws what it drew, so that the machine's load
// falls on both alike. The benchmark's time is the game's frames alone (use manual time); the counters say the game's
// frames a second and main thread CPU ms a frame, the bare program's frames a second and main thread CPU ms, and how
// many times as long as the bare one a game frame takes. What the game's CPU ms exceed the bare program's by is the
// work of the game, the scene and the calls into the driver beyond the driver's own for those triangles. What the
// frames asked of the driver, in draw calls, triangles and uniforms, is that of the middle frame of them, each counted
// on its own: a frame in which the pictures of a look that no figure had before are taken draws far more than the
// others, and the last frame measured is that one in some runs and not in others.
template <class DrawOne>
void DrawAgainstBare(benchmark::State& state, DrawOne draw_one) {
  using Clock = std::chrono::steady_clock;
  draw_one();
  BareFrame::Asks asks = AsksOfLastFrame();
  auto bare = std::make_unique<BareFrame>(asks);
  bare->Draw();
  double game_seconds = 0, bare_seconds = 0, game_cpu_seconds = 0, bare_cpu_seconds = 0;
  int bare_remade = 0;
  std::vector<engine::DrawStats> drawn;
  drawn.reserve(state.max_iterations);
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    const double cpu_start = ThreadSeconds();
    draw_one();
    const double cpu_end = ThreadSeconds();
    const Clock::time_point end = Clock::now();
    drawn.push_back(engine::Global<engine::Graphics>().stats);
    // A frame that asks for other passes, or a tenth more or less to draw, as a cutscene's do from shot to shot, gets
    // a bare program of its own, made outside the time of either.
    if (const BareFrame::Asks now = AsksOfLastFrame(); IsOtherWork(now, asks)) {
      asks = now;
      bare.reset();  // the old one's buffers go before the new one's come, so that no peak holds both
      bare = std::make_unique<BareFrame>(asks);
      // Its first drawing also compiles its shaders for the driver, which belongs to making it.
      bare->Draw();
      ++bare_remade;
    }
    const Clock::time_point middle = Clock::now();
    const double bare_cpu_start = ThreadSeconds();
    bare->Draw();
    bare_cpu_seconds += ThreadSeconds() - bare_cpu_start;
    const std::chrono::duration<double> game = end - start, yardstick = Clock::now() - middle;
    state.SetIterationTime(game.count());
    game_seconds += game.count();
    bare_seconds += yardstick.count();
    game_cpu_seconds += cpu_end - cpu_start;
  }
  const auto frames = static_cast<double>(state.iterations());
  state.counters["frames"] = frames / game_seconds;
  state.counters["bare_frames"] = frames / bare_seconds;
  state.counters["against_bare"] = game_seconds / bare_seconds;
  state.counters["cpu_ms"] = game_cpu_seconds * 1000 / frames;
  state.counters["bare_cpu_ms"] = bare_cpu_seconds * 1000 / frames;
  state.counters["bare_remade"] = bare_remade;
  const auto middle = [&](int engine::DrawStats::* count) {
    std::vector<int> counts;
    for (const engine::DrawStats& frame : drawn) counts.push_back(frame.*count);
    if (counts.empty()) return 0;
    std::ranges::nth_element(counts, counts.begin() + counts.size() / 2);
    return counts[counts.size() / 2];
  };
  state.counters["draw_calls"] = middle(&engine::DrawStats::draw_calls);
  state.counters["triangles"] = middle(&engine::DrawStats::triangles);
  state.counters["shadow_triangles"] = middle(&engine::DrawStats::shadow_triangles);
  state.counters["uniforms_sent"] = middle(&engine::DrawStats::uniforms_sent);
}

}  // namespace bench
