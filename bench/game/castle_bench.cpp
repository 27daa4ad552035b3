// A castle of 300 buildings must be ready within the loading bar's 3.3 s, of which the gate itself waits 1.2 s.
#include <benchmark/benchmark.h>

#include "engine/engine.h"
#include "engine/scene/scenes.h"
#include "game/castle/gates/castle_gate_simulater.h"
#include "game/castle/views/castle_perception_view.h"
#include "game/castle/views/castle_state_view.h"
#include "game/core/app/u_appliaction.h"
#include "game/data/player_data_manager.h"
#include "game/env/quality/quality_setting_manager.h"
#include "support/server/starter_ids.h"

namespace bench {
namespace {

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

// From cold: the scene, every model and the navigation mesh are loaded within the time.
void LoadAndFillCastle(benchmark::State& state) {
  const proto::S2C_QueryCityInfo city = CrowdedCity(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    engine::Engine engine({.headless = true, .clock = std::make_shared<engine::ManualClock>()});
    game::UAppliaction::S();
    state.ResumeTiming();

    engine::Scenes::LoadNow(game::QualitySettingManager::GetInstance().tSceneName);
    game::CastlePerceptionView::S().Init();
    game::CastleStateView view;
    game::CastleGateSimulater simulater(view, nullptr);
    game::sim::GState::Start(simulater.State, view.Now());
    game::PlayerDataManager::S().ApplyCityInfo(city, 0);
    const auto fill = engine::StartCoroutine(simulater, simulater.BeginSimulaterFromCityInfo(city));
    while (!fill.IsDone()) engine.RunFrame();
    state.counters["elements"] = simulater.State.ElementCount();
  }
}
BENCHMARK(LoadAndFillCastle)->Arg(300)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace
}  // namespace bench
