/*
 * Measures a canvas crowded with copies of one template in three conditions: nothing changing, one
 * element moving, and every mesh stale. Each benchmark builds its own CrowdedCanvas, whose
 * constructor already runs frames, so the timed loop starts on a page that has been shown. The
 * first benchmark times whole frames and reports what the loop added to global tallies; the other
 * two call CanvasSystem::Prepare directly and run no frames in the loop.
 */
#include <benchmark/benchmark.h>

#include "bench/support/allocations.h"
#include "engine/base/global.h"
#include "engine/canvas/drawing/canvas_system.h"
#include "engine/canvas/ui.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/render/graphics.h"
#include "engine/scene/templates/template.h"

namespace bench {
namespace {

using namespace engine;

// An engine that shows copies of a template, side by side on one canvas.
class CrowdedCanvas {
 public:
  CrowdedCanvas(std::string_view path, int count, int columns, Vec2 step) {
    root.Add<Canvas>();
    for (int i = 0; i < count; ++i) {
      // The added half aims at the middle of a cell. With 4 columns and a step of 280 by 48, copy
      // 5 gets cell (1.5, 1.5) and so the screen point (420, 72).
      const Vec2 cell = Vec2(i % columns, i / columns) + 0.5f;
      Instantiate(path, root)->Get<UiRect>()->MoveToScreenPoint(cell * step);
    }
    Input::Post(MouseMoveEvent{step / 2.f});
    for (int frame = 0; frame < 3; ++frame) engine.RunFrame();
  }

  Engine engine{{.folders = {.extra_content = {SourceFolder() / "bench/content"}},
                 .headless = true,
                 .clock = std::make_shared<ManualClock>()}};
  // Declared after the engine, because members are initialised in that order and the node is
  // created in a running engine.
  Node& root = *Node::Create("Page");
};

// Whole frames, drawn, with the mouse resting on a control.
void UnchangedWindowOf200Controls(benchmark::State& state) {
  CrowdedCanvas page("FourControls", 50, 4, {280, 48});
  // The tallies are global and already hold the constructor's work, so their values here are
  // subtracted after the loop.
  const int64_t layouts = Global<LayoutQueue>().Work();
  const int64_t meshes = Global<CanvasSystem>().meshes_built;
  int64_t allocations = 0;
  for (auto _ : state) {
    const int64_t before = AllocationCount();
    page.engine.RunFrame();
    allocations += AllocationCount() - before;
  }
  state.counters["allocations"] = static_cast<double>(allocations);
  state.counters["layouts"] = static_cast<double>(Global<LayoutQueue>().Work() - layouts);
  state.counters["meshes"] = static_cast<double>(Global<CanvasSystem>().meshes_built - meshes);
  state.counters["draw_calls"] = Global<Graphics>().stats.draw_calls;
}
BENCHMARK(UnchangedWindowOf200Controls)->Unit(benchmark::kMillisecond)->UseRealTime();

// These two measure the canvas's work up to the meshes that go to the driver.
void MoveOneTipOf300(benchmark::State& state) {
  CrowdedCanvas page("HeadTip", 300, 15, {72, 32});
  UiRect& tip = *page.root.Child(150)->Get<UiRect>();
  for (auto _ : state) {
    // Negating the position swaps the tip between two mirrored places, so a position other than
    // zero changes in each iteration and never drifts away.
    tip.SetAnchoredPosition(-tip.AnchoredPosition());
    Global<CanvasSystem>().Prepare();
  }
}
BENCHMARK(MoveOneTipOf300)->Unit(benchmark::kMicrosecond);

void RebuildAll300Tips(benchmark::State& state) {
  CrowdedCanvas page("HeadTip", 300, 15, {72, 32});
  // Collected once before the loop, so that the walk through the tree is not timed.
  const std::vector<Ref<Graphic>> graphics = page.root.GetAllInTree<Graphic>();
  for (auto _ : state) {
    for (const Ref<Graphic>& graphic : graphics) graphic->MarkMeshStale();
    Global<CanvasSystem>().Prepare();
  }
}
BENCHMARK(RebuildAll300Tips)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace bench
