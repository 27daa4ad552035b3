// A castle of 300 buildings must be ready within the loading bar's 3.3 s, of which the gate itself waits 1.2 s. Its
// life, with 200 adventurers going about their day, must take at most an eighth of a frame's 1/30 s apart from drawing,
// and with 2,000 at most 15 times that; an adventurer must cost at most 0.1 MB before it is ever drawn. The starter
// castle, as a new player gets it, must hold 60 frames a second at the phone's size in at most 300 draw calls and
// 350 MB, and take at most 1.4 times as long as the bare program that draws the same; the castle of 300 buildings is
// drawn to the same limits. With its people about the town, 200 of them must hold 30 frames a second and 2,000 hold 15.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <fstream>

#include "bench/support/allocations.h"
#include "bench/support/frames.h"
#include "bench/support/ratios.h"
#include "engine/engine.h"
#include "engine/navigation/navigation.h"
#include "engine/render/renderers/picture_renderer.h"
#include "engine/scene/scenes.h"
#include "game/castle/buildings/castle_building_view.h"
#include "game/castle/camera/castle_camera_controllor.h"
#include "game/castle/gates/castle_gate_simulater.h"
#include "game/castle/views/castle_perception_view.h"
#include "game/castle/views/castle_state_view.h"
#include "game/castle/views/characters/castle_risker_view.h"
#include "game/config/rows.h"
#include "game/config/tables/rows/building_rows.h"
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
    cell.set_y(kCorner.Y + (is_house ? i / kHousesInRow * 3 : kHouses / kHousesInRow * 3 + i / kCellsInRow));
  }
  return city;
}

// Draws frames until the pictures of the far figures are taken, which take some frames for each new look, so that
// the frames measured are those of the castle as it is drawn from then on.
void TakePictures(test::JourneyHarness& game) {
  constexpr int kMostFrames = 300;
  int frames = 0;
  do {
    game.Capture();
  } while (engine::FigurePictures::CountBeingTaken() > 0 && ++frames < kMostFrames);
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
  DrawAgainstBare(state, [&] {
    engine.WaitForNextFrame();
    benchmark::DoNotOptimize(engine.RunFrameAndCapture());
  });
  CountDrawing(state);
}
BENCHMARK(DrawFullCastle)->Args({300, 33})->Args({300, 50})->UseManualTime()->MinTime(3)->Unit(benchmark::kMillisecond);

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

// Every block of the castle's ground is opened, so that a thousand buildings find room; 300 find it in the first.
void OpenEveryBlock(server::Context& context) {
  constexpr int kBlocks = 5;
  for (int block = 1; block <= kBlocks; ++block) {
    const auto opened = std::ranges::find(context.player.blocks(), block, &proto::BlockInfo::config_id);
    proto::BlockInfo& info =
        opened != context.player.blocks().end()
            ? *context.player.mutable_blocks(static_cast<int>(opened - context.player.blocks().begin()))
            : *context.player.add_blocks();
    if (!info.id()) info.set_id(context.NewId());
    info.set_config_id(block);
    info.set_block_status(proto::BS_UNLOCKED);
  }
}

// Whether a building of that kind could stand there, as the server would let a player build it.
bool HasRoom(const server::Context& context, int32_t kind, const proto::Position& position) {
  try {
    server::RequireRoom(context, *context.tables.GetConfigByID<game::row::BuildingData>(kind), position);
    return true;
  } catch (const server::Refusal&) {
    return false;
  }
}

// The real castle, entered as a player enters it: the starter city filled up to the number of buildings asked for,
// with the crowded street above wherever the starter buildings leave room, and as many adventurers as asked for, each
// one like one of the eight founders.
void SeedCrowd(test::PlayerSeed& seed, int people, int buildings = 300) {
  constexpr int kFounders = 8, kLastX = 41, kLastY = 63, kFitInTheFirstBlock = 300;
  const proto::S2C_QueryCityInfo street = CrowdedCity(buildings);
  seed.With([&](server::Context& context) {
    if (buildings > kFitInTheFirstBlock) OpenEveryBlock(context);
    // Each planned building goes to its cell of the street, or else to the first free cell after it, row by row, and
    // round to the first row.
    constexpr int kRow = kLastX + 1, kCells = (kLastY + 1) * kRow;
    for (int i = 0; context.player.buildings_size() < buildings && i < street.building_infos_size(); ++i) {
      const proto::BuildingInfo& planned = street.building_infos(i);
      const int start = planned.position().pos().y() * kRow + planned.position().pos().x();
      for (int tried = 0; tried < kCells; ++tried) {
        const int at = (start + tried) % kCells;
        const proto::Position position = server::PositionAt(at % kRow, at / kRow);
        if (!HasRoom(context, planned.config_id(), position)) continue;
        server::AddBuilding(context, planned.config_id(), 1, position);
        break;
      }
    }
    server::RefreshCityTotals(context);
    for (int i = context.player.riskers_size(); i < people; ++i) server::AddRisker(context, i % kFounders + 1);
  });
}

// Enters the castle of that many adventurers and buildings, with everybody put about the town, and lets it settle
// for five game seconds.
struct CrowdedCastle {
  CrowdedCastle(int people, int buildings) {
    test::PlayerSeed seed = game.server.Seed("ada");
    SeedCrowd(seed, people, buildings);
    game.player.EnterCastle("ada");
    SpreadPeople();
    constexpr double kSettlingSeconds = 5;
    game.StepSeconds(kSettlingSeconds);
  }

  void Count(benchmark::State& state) {
    const auto everybody = [](const auto&) { return true; };
    state.counters["people"] = game::CastlePerceptionView::S().Find<game::CastleRiskerView>(everybody).size();
    state.counters["buildings"] = PlacedBuildings();
    state.counters["peak_MB"] = PeakMegabytes();
    std::ignore = game.log.TakeErrors();
    std::ignore = game.TakeMissingKeys();
  }

  bool peak_reset = (ResetPeakMemory(), true);
  test::JourneyHarness game;
};

// A frame of the full castle, apart from drawing, while everybody walks, talks, eats and works; the local server
// answers beside it, as it does in the game. Each repetition enters the same castle, lets it settle for five game
// seconds and lives the same ten after them, so that both cases measure one stretch of the castle's day. The peak
// memory, with no frame ever drawn, is what the castle holds before the driver has any of it.
void LiveCastle(benchmark::State& state) {
  CrowdedCastle castle(state.range(0), state.range(1));
  for (auto _ : state) castle.game.Step();
  castle.Count(state);
}
BENCHMARK(LiveCastle)
    ->Args({200, 300})
    ->Args({2000, 300})
    ->Unit(benchmark::kMillisecond)
    ->Apply([](benchmark::internal::Benchmark* benchmark) {
      constexpr int kTenGameSeconds = 300;
      AsRatioOfLongSetUps(benchmark, kTenGameSeconds);
    });

// What an adventurer costs before it is ever drawn: a castle of 200 and one of 2,000, each in a process of its own
// (a family of its own, for tools/bench), since the heap keeps for the next case what one case gave back. The peak
// resident memory and the heap, both after the castle has lived a second.
void CrowdMemory(benchmark::State& state, int people) {
  const int64_t heap_before = LiveBytes();
  CrowdedCastle castle(people, 300);
  for (auto _ : state) castle.game.Step();
  castle.Count(state);
  constexpr double kMegabyte = 1 << 20;
  state.counters["heap_MB"] = static_cast<double>(LiveBytes() - heap_before) / kMegabyte;
}
const bool kCrowdMemoryRegistered = [] {
  constexpr int kOneSecond = 30;
  for (const int people : {200, 2000}) {
    benchmark::RegisterBenchmark(fmt::format("CrowdMemoryOf{}", people).c_str(),
                                 [people](benchmark::State& state) { CrowdMemory(state, people); })
        ->Iterations(kOneSecond)
        ->Unit(benchmark::kMillisecond);
  }
  return true;
}();

// The same castles drawn at the phone's size, looking over the town from as far as the crowded castle is seen from,
// each frame against the bare program that draws what it drew.
void DrawCrowd(benchmark::State& state, int people, int buildings) {
  CrowdedCastle castle(people, buildings);
  game::CastleCameraControllor::CurrentControllor()
      ->SetLookAt({26, -1.4f, 145})
      .SetDistance(50)
      .SetRoationX(27)
      .SetRoationY(43);
  castle.game.Step();
  TakePictures(castle.game);
  DrawAgainstBare(state, [&] { benchmark::DoNotOptimize(castle.game.Capture()); });
  castle.Count(state);
  state.counters["pictures"] = engine::FigurePictures::Count();
}

// Each crowd in a process of its own, a family of its own for tools/bench, so that its peak memory is its own: the
// heap keeps resident what the cases before it gave back. Named PEOPLExBUILDINGS; the larger ones live three game
// seconds undrawn.
const bool kCrowdsRegistered = [] {
  constexpr int kThreeGameSeconds = 90;
  for (const auto [people, buildings] : {std::pair(200, 1000), {2000, 1000}, {10000, 300}, {10000, 1000}}) {
    benchmark::RegisterBenchmark(fmt::format("LiveCrowd{}x{}", people, buildings).c_str(),
                                 [=](benchmark::State& state) {
                                   CrowdedCastle castle(people, buildings);
                                   for (auto _ : state) castle.game.Step();
                                   castle.Count(state);
                                 })
        ->Iterations(kThreeGameSeconds)
        ->Unit(benchmark::kMillisecond);
  }
  for (const auto [people, buildings] : {std::pair(200, 300), {2000, 300}, {200, 1000}, {2000, 1000}, {10000, 1000}}) {
    benchmark::RegisterBenchmark(fmt::format("DrawCrowd{}x{}", people, buildings).c_str(),
                                 [=](benchmark::State& state) { DrawCrowd(state, people, buildings); })
        ->UseManualTime()
        ->MinTime(2)
        ->Unit(benchmark::kMillisecond);
  }
  return true;
}();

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
  TakePictures(game);
  DrawAgainstBare(state, [&] { benchmark::DoNotOptimize(game.Capture()); });
  state.counters["pictures"] = engine::FigurePictures::Count();
  CountDrawing(state);
  std::ignore = game.log.TakeErrors();
  std::ignore = game.TakeMissingKeys();
}
BENCHMARK_CAPTURE(DrawStarterCastle, first_view, false)->UseManualTime()->MinTime(3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DrawStarterCastle, zoomed_out, true)->UseManualTime()->MinTime(3)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
