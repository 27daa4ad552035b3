/*
 * Measures drawn frames of two scenes: 500 still models of ten kinds, and a crowd of animated
 * figures that walk. Both set up the view with LookAtSquare, spread their models with
 * PlaceInSquare and leave the timed loop to RunDrawnFrames. The engine has to be constructed
 * first, since the helpers create nodes and change global graphics settings.
 */
#include <benchmark/benchmark.h>

#include "engine/animation/animator.h"
#include "engine/assets/assets.h"
#include "engine/base/global.h"
#include "engine/engine.h"
#include "engine/render/camera/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/lighting.h"
#include "engine/render/renderers/renderer.h"
#include "engine/scene/templates/template.h"
#include "engine/scene/time.h"

namespace bench {
namespace {

using namespace engine;

// Looks down on a square of that side round the origin, in the sun.
void LookAtSquare(float side) {
  const Ref<Node> eye = Node::Create("Eye");
  // For a side of 200 the eye hangs 220 above the origin and 120 behind it.
  eye->SetPosition({0, 1.1f * side, -0.6f * side});
  eye->LookAt(Vec3(0));
  eye->Add<Camera>();
  Node::Create("Sun")->Add<Light>()->GetNode().SetEuler({50, -40, 0});
  // Grows with the square so that shadows reach all of it: for a side of 200 it is 600, while the
  // farthest corner lies about 330 from the eye.
  Global<Graphics>().quality.shadow_distance = 3 * side;
}

// Fills a square grid row by row, starting from the corner at minus half the side. For 500 places
// there are 23 in a row, the root of 500 rounded up; index 24 is then column 1 of row 1, and with
// a side of 200 both its x and z are about -91.3.
Vec3 PlaceInSquare(int index, int count, float side) {
  const int in_row = CeilToInt(std::sqrt(count));
  return (Vec3(index % in_row, 0, index / in_row) / static_cast<float>(in_row) - Vec3(0.5f, 0, 0.5f)) * side;
}

void RunDrawnFrames(benchmark::State& state, Engine& engine) {
  // One frame is run before the loop, so that the work of the very first draw is not timed.
  engine.RunFrame();
  for (auto _ : state) {
    engine.WaitForNextFrame();
    engine.RunFrame();
  }
  state.counters["draw_calls"] = Global<Graphics>().stats.draw_calls;
  state.counters["triangles"] = Global<Graphics>().stats.triangles;
}

// At most 60 draw calls, shadows included.
void HousesOfTenKinds(benchmark::State& state) {
  constexpr std::array kKinds = {"House", "Cottage",  "Inn",       "Keep",  "Windmill",
                                 "Well",  "RedStall", "BlueStall", "Field", "LampPost"};
  constexpr int kHouses = 500;
  constexpr float kSide = 200;
  Engine engine({.headless = true, .clock = std::make_shared<ManualClock>()});
  LookAtSquare(kSide);
  for (int i = 0; i < kHouses; ++i) {
    // The kinds take turns, which gives 50 models of each among the 500.
    Instantiate(fmt::format("Models/Village/{}", kKinds[i % kKinds.size()]))
        ->SetPosition(PlaceInSquare(i, kHouses, kSide));
  }
  RunDrawnFrames(state, engine);
}
BENCHMARK(HousesOfTenKinds)->Unit(benchmark::kMillisecond)->UseRealTime();

// Turns a little and steps forward in each update, so a figure walks in a circle and stays near
// the place it was given. Both steps scale with the frame's time, so the speed does not depend on
// the frame rate.
class Pacing : public Component {
  void OnUpdate() override {
    GetNode().SetRotation(GetNode().Rotation() * AngleAxis(90 * Time::Delta(), kUp));
    GetNode().SetPosition(GetNode().Position() + GetNode().Forward() * Time::Delta());
  }
};

// Moving, animating, culling, skinning and batching. Rasterisation is set aside by drawing one triangle of each
// figure into tiny targets. Ten times the figures may cost 13 times as much.
void WalkingFigures(benchmark::State& state) {
  constexpr float kSide = 100;
  Engine engine({.size = {64, 36}, .headless = true, .clock = std::make_shared<ManualClock>()});
  LookAtSquare(kSide);
  Global<Graphics>().quality.shadow_map_size = 64;
  const Shared<Template> model = Assets::Load<Template>("Models/Village/Villager");
  // The meshes are cut down on the template, before the first figure is made from it.
  for (const Ref<MeshRenderer>& renderer : model->Root().GetAllInTree<MeshRenderer>()) {
    renderer->mesh->Edit().sub_meshes = {{0, 3}};
  }
  const int count = static_cast<int>(state.range());
  for (int i = 0; i < count; ++i) {
    const Ref<Node> figure = model->Instantiate(PlaceInSquare(i, count, kSide), {});
    figure->Add<Pacing>();
    // The second argument differs for each figure, from 0 to just under 1: figure 50 of 200 gets
    // 0.25. The crowd is thus not given one common start.
    figure->Get<Animator>()->Play("Walk", static_cast<float>(i) / count);
  }
  RunDrawnFrames(state, engine);
}
BENCHMARK(WalkingFigures)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
