// Filling the store takes time in step with the city: ten times the size should cost at most twelve times as much.
#include <benchmark/benchmark.h>

#include "bench/support/ratios.h"
#include "engine/base/files.h"
#include "engine/engine.h"
#include "game/core/app/u_appliaction.h"
#include "game/data/player_data_manager.h"
#include "support/game/test_tables.h"
#include "support/server/starter_ids.h"

namespace bench {
namespace {

// Builds the server's answer for a city of the given size. Ids run on from buildings to riskers
// without overlap: with 300 and 200, the buildings take 1 to 300 and the riskers 301 to 500.
proto::S2C_QueryCityInfo CityOf(int64_t buildings, int64_t riskers) {
  proto::S2C_QueryCityInfo city;
  for (int64_t id = 1; id <= buildings; ++id) {
    proto::BuildingInfo& house = *city.add_building_infos();
    house.set_id(id);
    house.set_config_id(test::kHouse);
    house.set_building_level_id(test::LevelId(test::kHouse, 1));
    house.set_level(1);
  }
  for (int64_t id = buildings + 1; id <= buildings + riskers; ++id) {
    proto::RiskerInfo& risker = *city.add_risker_info();
    risker.set_risker_id(id);
    risker.set_name("Hazel");
    risker.set_career(test::kVillager);
    risker.set_quality(proto::QT_C);
    // Four properties to each risker, so the larger city of 2000 riskers brings 8000 of them.
    for (const auto type : {proto::RPT_Level, proto::Hp, proto::BuildingProduction, proto::FarmeProduction}) {
      proto::RiskerPropertyValue& property = *risker.add_properties();
      property.set_type(type);
      property.set_value(1);
    }
    // Each risker has one rest entry, tied to it by the same id.
    city.add_risker_rest_info()->set_risker_id(id);
  }
  return city;
}

void FillPlayerStore(benchmark::State& state) {
  engine::Engine engine({.headless = true, .clock = std::make_shared<engine::ManualClock>()});
  game::UAppliaction::S();
  const test::TestTables tables;
  const proto::S2C_QueryCityInfo city = CityOf(state.range(0), state.range(1));
  game::PlayerDataManager& store = game::PlayerDataManager::S();
  // Applied once untimed, so that every timed pass meets a store that already holds this city, and
  // the first fill does not weigh on the average.
  store.ApplyCityInfo(city, 0);
  for (auto _ : state) store.ApplyCityInfo(city, 0);
}
// 500 entities against 5000, with buildings and riskers in the same proportion, so that the size
// is all that changes.
BENCHMARK(FillPlayerStore)->Args({300, 200})->Args({3000, 2000})->Unit(benchmark::kMillisecond)->Apply(AsRatio);

}  // namespace
}  // namespace bench
