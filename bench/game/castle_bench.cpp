// A castle of 300 buildings must be ready within the loading bar's 3.3 s, of which the gate itself waits 1.2 s. Its
// life, with 200 adventurers going about their day, must take at most an eighth of a frame's 1/30 s apart from drawing,
// and with 2,000 at most 15 times that. The starter castle, as a new player gets it, must hold 30 frames a second at
// the phone's size in at most 300 draw calls and 350 MB; the castle of 300 buildings is drawn to the same limits.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <fstream>

#include "bench/support/frames.h"
#include "bench/support/ratios.h"
#include "engine/engine.h"
#include "engine/navigation/navigation.h"
#include "engine/scene/scenes.h"
#include "game/castle/buildings/castle_building_view.h"
#include "game/castle/camera/castle_camera_controllor.h"
#include "game/castle/gates/castle_gate_simulater.h"
#include "game/castle/views/castle_perception_view.h"
#include "game/castle/views/castle_state_view.h"
#include "game/castle/views/characters/castle_risker_view.h"
#include "game/config/rows.h"
#include "game/config/tables/rows/recruit_rows.h"
#include "game/config/tables/rows/risker_rows.h"
#include "game/core/app/u_appliaction.h"
#include "game/data/player_data_manager.h"
#include "game/env/quality/quality_setting_manager.h"
#include "server/rules/buildings/buildings.h"
#include "server/rules/riskers/riskers.h"
#include "support/game/journey.h"
#include "support/server/starter_ids.h"

namespace bench {
namespace {

// The process's peak resident memory is counted again from what it holds now, so that a benchmark's peak is its own.
// What the benchmarks before it freed goes back to the system first, or the heap would keep it resident in this one.
void ResetPeakMemory() {
  malloc_trim(0);
  std::ofstream("/proc/self/clear_refs") << "5";
}

// The peak resident memory since the last reset, in MB.
double PeakMegabytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmHWM:")) return std::stod(line.substr(line.find_first_of("0123456789"))) / 1024;
  }
  throw std::runtime_error("the peak resident memory cannot be read");
}

// The buildings that stand in the castle, which should be all that its city asked for.
size_t PlacedBuildings() {
  return game::CastlePerceptionView::S().Find<game::CastleBuildingView>([](const auto&) { return true; }).size();
}

void CountDrawing(benchmark::State& state) {
  CountFrames(state);
  state.counters["peak_MB"] = PeakMegabytes();
  state.counters["buildings"] = PlacedBuildings();
}

// A street of houses, and behind it rows of what takes one cell.
proto::S2C_QueryCityInfo CrowdedCity(int buildings) {
  constexpr int kHouses = 40, kHousesInRow = 8, kCellsInRow = 24;
  constexpr game::CellPoint kCorner(6, 15);
  constexpr std::array kSmallKinds = {test::kDirtRoad, test::kLindenTree, test::kFlowerBed, test::kLantern};
  proto::S2C_QueryCityInfo city;
  for (int i = 0; i < buildings; ++i) {
    const bool is_house = i < kHouses;
    proto::BuildingInfo& building = *city.add_building_infos();
    building.set_id(i + 1);
    building.set_level(1);
    building.set_config_id(is_house ? test::kHouse : kSmallKinds[i % kSmallKinds.size()]);
    building.set_building_level_id(test::LevelId(building.config_id(), 1));
    proto::PVector2& cell = *building.mutable_position()->mutable_pos();
    cell.set_zone_id(1);
    cell.set_x(kCorner.X + (is_house ? i % kHousesInRow * 3 : i % kCellsInRow));
    cell.set_y(kCorner.Y + (is_house ? i / kHousesInRow * 3 : kCorner.Y + i / kCellsInRow));
  }
  return city;
}

// Loads the castle's scene and fills it with the city, as the gate does.
struct FilledCastle {
  explicit FilledCastle(const proto::S2C_QueryCityInfo& city) {
    game::sim::GState::Start(simulater.State, view.Now());
    game::PlayerDataManager::S().ApplyCityInfo(city, 0);
    fill = engine::StartCoroutine(simulater, simulater.BeginSimulaterFromCityInfo(city));
  }

  static bool LoadScene() {
    engine::Scenes::LoadNow(game::QualitySettingManager::GetInstance().tSceneName);
    game::CastlePerceptionView::S().Init();
    return true;
  }

  bool loaded = LoadScene();
  game::CastleStateView view;
  game::CastleGateSimulater simulater{view, nullptr};
  engine::CoroutineHandle fill;
};

// From cold: the scene, every model and the navigation mesh are loaded within the time.
void LoadAndFillCastle(benchmark::State& state) {
  const proto::S2C_QueryCityInfo city = CrowdedCity(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    engine::Engine engine({.headless = true, .clock = std::make_shared<engine::ManualClock>()});
    game::UAppliaction::S();
    state.ResumeTiming();

    FilledCastle castle(city);
    while (!castle.fill.IsDone()) engine.RunFrame();
    state.counters["elements"] = castle.simulater.State.ElementCount();
    state.counters["buildings"] = PlacedBuildings();
  }
}
BENCHMARK(LoadAndFillCastle)->Arg(300)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// The filled castle drawn at the phone's size, from the first view and from as far as the player may zoom out.
void DrawFullCastle(benchmark::State& state) {
  ResetPeakMemory();
  engine::Engine engine({.headless = true, .clock = std::make_shared<engine::ManualClock>()});
  game::UAppliaction::S();
  FilledCastle castle(CrowdedCity(state.range(0)));
  while (!castle.fill.IsDone()) engine.RunFrame();
  game::CastleCameraControllor::CurrentControllor()
      ->SetLookAt({26, -1.4f, 152})
      .SetDistance(state.range(1))
      .SetRoationX(27)
      .SetRoationY(43);
  for (int i = 0; i < 30; ++i) engine.RunFrameAndCapture();
  DrawFrames(state, engine);
  CountDrawing(state);
}
BENCHMARK(DrawFullCastle)->Args({300, 33})->Args({300, 50})->UseRealTime()->MinTime(3)->Unit(benchmark::kMillisecond);

// Everybody is put somewhere about the town, rather than all at the gate.
void SpreadPeople() {
  constexpr float kTownX = 27, kTownZ = 140, kHalfWidth = 22, kReach = 4;
  int n = 0;
  for (const auto& person :
       game::CastlePerceptionView::S().Find<game::CastleRiskerView>([](const auto&) { return true; })) {
    const float x = kTownX + std::fmod(n * 7.3f, 2 * kHalfWidth) - kHalfWidth;
    const float z = kTownZ + std::fmod(n * 3.7f, 2 * kHalfWidth) - kHalfWidth;
    if (const auto point = engine::Navigation::NearestPoint({x, -1.3f, z}, kReach)) person->WarpPos(*point, false);
    ++n;
  }
}

// The real castle, entered as a player enters it: the starter city filled up to 300 buildings with the crowded
// street above, and as many adventurers as asked for, each one like one of the eight founders.
void SeedCrowd(test::PlayerSeed& seed, int people) {
  constexpr int kBuildings = 300, kFounders = 8;
  const proto::S2C_QueryCityInfo street = CrowdedCity(kBuildings);
  seed.With([&](server::Context& context) {
    const int have = context.player.buildings_size();
    for (int i = 0; i + have < kBuildings; ++i) {
      const proto::BuildingInfo& planned = street.building_infos(i);
      const proto::PVector2& cell = planned.position().pos();
      server::AddBuilding(context, planned.config_id(), 1, server::PositionAt(cell.x(), cell.y()));
    }
    server::RefreshCityTotals(context);
    for (int i = context.player.riskers_size(); i < people; ++i) server::AddRisker(context, i % kFounders + 1);
  });
}

// A frame of the full castle, apart from drawing, while everybody walks, talks, eats and works; the local server
// answers beside it, as it does in the game. Each repetition enters the same castle, lets it settle for five game
// seconds and lives the same ten after them, so that both cases measure one stretch of the castle's day.
void LiveCastle(benchmark::State& state) {
  test::JourneyHarness game;
  test::PlayerSeed seed = game.server.Seed("ada");
  SeedCrowd(seed, state.range(0));
  game.player.EnterCastle("ada");
  SpreadPeople();
  constexpr double kSettlingSeconds = 5;
  game.StepSeconds(kSettlingSeconds);
  for (auto _ : state) game.Step();
  const auto everybody = [](const auto&) { return true; };
  state.counters["people"] = game::CastlePerceptionView::S().Find<game::CastleRiskerView>(everybody).size();
  state.counters["buildings"] = PlacedBuildings();
  std::ignore = game.log.TakeErrors();
  std::ignore = game.TakeMissingKeys();
}
BENCHMARK(LiveCastle)
    ->Arg(200)
    ->Arg(2000)
    ->Unit(benchmark::kMillisecond)
    ->Apply([](benchmark::internal::Benchmark* benchmark) {
      constexpr int kTenGameSeconds = 300;
      AsRatioOfLongSetUps(benchmark, kTenGameSeconds);
    });

// The castle that a new player gets, built from the starter content by the local server and entered as the player
// enters it, drawn at the phone's size as in play: every frame also lives, with everybody in the castle going about
// their day and the server answering beside it. From the first view, or from as far as the camera lets the player zoom
// out.
void DrawStarterCastle(benchmark::State& state, bool zoomed_out) {
  ResetPeakMemory();
  test::JourneyHarness game;
  game.player.EnterCastle("ada");
  if (zoomed_out) {
    const engine::Ref<game::CastleCameraControllor> camera = game::CastleCameraControllor::CurrentControllor();
    camera->SetDistance(camera->MaxDistance());
  }
  constexpr double kSettlingSeconds = 5;
  game.StepSeconds(kSettlingSeconds);
  for (auto _ : state) benchmark::DoNotOptimize(game.Capture());
  CountDrawing(state);
  std::ignore = game.log.TakeErrors();
  std::ignore = game.TakeMissingKeys();
}
BENCHMARK_CAPTURE(DrawStarterCastle, first_view, false)->UseRealTime()->MinTime(3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DrawStarterCastle, zoomed_out, true)->UseRealTime()->MinTime(3)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
