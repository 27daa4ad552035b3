/*
 * Measures navigation on a ground with 100 obstacles: building the mesh, a frame after one
 * obstacle has moved, and frames in which 200 agents walk. The last benchmark drives the Detour
 * crowd directly on the same kind of ground, as a comparison for the engine's agents. Each
 * benchmark constructs its own CastleGround, which owns the engine, the random source and the last
 * house placed.
 */
#include <benchmark/benchmark.h>

#include "engine/base/global.h"
#include "engine/base/random.h"
#include "engine/engine.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_world.h"
#include "engine/physics/collider.h"
#include "engine/scene/node.h"

namespace bench {
namespace {

using namespace engine;

// Shared by both walking benchmarks, as is the number of frames, so that their times can be
// compared.
constexpr int kWalkers = 200;
// Few enough that most are still on their way at the end.
constexpr int kWalkedFrames = 120;

// A castle's ground of 150 by 150, with 100 houses on it.
struct CastleGround {
  CastleGround() {
    const Ref<Node> ground = Node::Create("ground");
    ground->Add<BoxCollider>()->size = {150, 0.1, 150};
    ground->Add<NavSurface>();
    for (int i = 0; i < 100; ++i) {
      // The member is overwritten each time, so it ends up as house 99, the one that
      // CarveForAMovedHouse moves.
      house = Node::Create("house");
      // Ten in a row, 9 apart, from -45 to 36. House 37 stands at x = 7 * 9 - 45 = 18 and z = 3 *
      // 9 - 45 = -18.
      house->SetPosition({i % 10 * 9 - 45, 0, i / 10 * 9 - 45});
      house->Add<NavObstacle>()->size = Vec3(4);
    }
  }

  void RunFrame() {
    engine.WaitForNextFrame();
    engine.RunFrameUndrawn();
  }

  // A random point may fall within a house, so the nearest walkable one within 5 is taken. The
  // result is dereferenced unchecked: the mesh must reach within 5 of every point in this range.
  Vec3 AnyPlace() { return *Navigation::NearestPoint({random.Range(-45.f, 45.f), 0, random.Range(-45.f, 45.f)}, 5); }

  // Must stay the first member: the constructor's nodes need a running engine, and the reference
  // to the house is destroyed before it.
  Engine engine{{.clock = std::make_shared<ManualClock>()}};
  Random random;
  Ref<Node> house;
};

// Rebuild() only drops the mesh; the next one to ask for it builds it.
void BuildNavigationMesh(benchmark::State& state) {
  CastleGround castle;
  for (auto _ : state) {
    Navigation::Rebuild();
    benchmark::DoNotOptimize(Global<NavWorld>().CurrentMesh());
  }
}
BENCHMARK(BuildNavigationMesh)->Unit(benchmark::kMillisecond);

void CarveForAMovedHouse(benchmark::State& state) {
  CastleGround castle;
  for (auto _ : state) {
    // The time covers the choice of the new place as well as the frame that follows the move.
    castle.house->SetPosition(castle.AnyPlace());
    castle.RunFrame();
  }
}
BENCHMARK(CarveForAMovedHouse)->Unit(benchmark::kMillisecond);

// A whole frame of the engine, in which agents move and turn their nodes.
void WalkAgents(benchmark::State& state) {
  CastleGround castle;
  for (int i = 0; i < kWalkers; ++i) {
    const Ref<NavAgent> agent = Node::Create("walker")->Add<NavAgent>();
    // Places and destinations are set before the loop, which then times only frames.
    agent->Warp(castle.AnyPlace());
    agent->SetDestination(castle.AnyPlace());
  }
  for (auto _ : state) castle.RunFrame();
}
BENCHMARK(WalkAgents)->Iterations(kWalkedFrames)->Unit(benchmark::kMicrosecond);

// The yardstick: the same walks with the same settings, by the library alone.
void WalkBareCrowd(benchmark::State& state) {
  CastleGround castle;
  TiledMesh& mesh = *Global<NavWorld>().CurrentMesh();
  dtCrowd crowd;
  // Room for exactly the walkers added below, with 1 as the largest radius an agent may have.
  crowd.init(kWalkers, 1, &mesh.Polygons());
  // Slot 0 is copied, changed in four fields and written back, so the other fields keep the
  // library's defaults. The walkers use this slot because their avoidance type is left at zero.
  dtObstacleAvoidanceParams avoidance = *crowd.getObstacleAvoidanceParams(0);
  avoidance.velBias = 0.5f;
  avoidance.adaptiveDivs = 5;
  avoidance.adaptiveRings = avoidance.adaptiveDepth = 2;
  crowd.setObstacleAvoidanceParams(0, &avoidance);
  const dtCrowdAgentParams walker{.radius = 0.4f,
                                  .height = 1.8f,
                                  .maxAcceleration = 20,
                                  .maxSpeed = 3.5f,
                                  .collisionQueryRange = 2.4f,
                                  .pathOptimizationRange = 15,
                                  .updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS |
                                                 DT_CROWD_OPTIMIZE_TOPO | DT_CROWD_OBSTACLE_AVOIDANCE};
  for (int i = 0; i < kWalkers; ++i) {
    const Vec3 start = castle.AnyPlace();
    // The crowd wants the polygon of a target as well as its position, so the place is looked up
    // on the mesh once more.
    const MeshPoint end = *mesh.Nearest(castle.AnyPlace(), 1);
    crowd.requestMoveTarget(crowd.addAgent(glm::value_ptr(start), &walker), end.polygon, glm::value_ptr(end.position));
  }
  // A fixed step of 1/30 s makes the 120 iterations four seconds of walking, at most 14 units at
  // the top speed of 3.5.
  for (auto _ : state) crowd.update(1 / 30.f, nullptr);
}
BENCHMARK(WalkBareCrowd)->Iterations(kWalkedFrames)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace bench
