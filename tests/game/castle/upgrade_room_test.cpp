#include "game/castle/windows/ui_building_up_grade_new.h"
#include "game/config/tables/rows/building_rows.h"
#include "game/data/store_fixture.h"

namespace test {
namespace {

using namespace game;

struct RoomCase {
  std::string_view what;
  int32_t city_level;
  // Of the second house level, by city levels 1 to 3; -1 for no limit.
  std::array<int32_t, 3> allowed;
  // The other houses: their levels, and whether one of the first level is on its way up.
  int second_level_houses;
  bool one_going_up;
  std::optional<int32_t> need;
};

class UpgradeRoom : public StoreTest, public testing::WithParamInterface<RoomCase> {};

// A house of the first level asks to go up to the second.
TEST_P(UpgradeRoom, TheCityLevelAndTheHousesOfTheNextLevelDecide) {
  const RoomCase& room = GetParam();
  tables->Set<row::BuildingNum>(fmt::format(R"([{{"ID": 1, "Type": [{}]}}, {{"ID": 2, "Level": 1, "Type": [{}]}},
                                               {{"ID": 3, "Level": 2, "Type": [{}]}},
                                               {{"ID": 4, "Level": 3, "Type": [{}]}}])",
                                            LevelId(kHouse, 2), room.allowed[0], room.allowed[1], room.allowed[2]));
  Store().SetRoleInfo(Make<proto::Role>("properties < type: Level value: {} >", room.city_level));
  const auto house = Build(1, kHouse);
  for (int i = 0; i < room.second_level_houses; ++i) Build(10 + i, kHouse, 2);
  if (room.one_going_up) Build(20, kHouse, 1, "status: UP");
  EXPECT_EQ(UIBuildingUpGradeNew::LevelNeededFor(*house->LevelConfig(), *house->NextLevelConfig()), room.need)
      << room.what;
}

INSTANTIATE_TEST_SUITE_P(Limits, UpgradeRoom,
                         testing::Values(RoomCase{"no limit", 1, {-1, 2, 3}, 5, true, std::nullopt},
                                         RoomCase{"below the limit", 2, {2, 2, 3}, 1, false, std::nullopt},
                                         RoomCase{"at the limit", 2, {2, 2, 3}, 2, false, 3},
                                         RoomCase{"one on its way makes the limit", 2, {2, 2, 3}, 1, true, 3},
                                         RoomCase{"no city level allows more", 3, {2, 2, 2}, 2, false, -1},
                                         RoomCase{"the city is too small for the level", 1, {0, 1, 1}, 0, false, 2}));

}  // namespace
}  // namespace test
