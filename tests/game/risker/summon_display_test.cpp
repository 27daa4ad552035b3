#include <gmock/gmock.h>

#include "game/config/tables/rows/recruit_rows.h"
#include "game/data/store_fixture.h"
#include "game/risker/windows/recruit/ui_summon_display.h"

namespace test {
namespace {

using namespace game;

// The preview of a sample's power reads the generated row, the first career row of its profession at level 1, its
// grade's growth, the profession's shares and the first weights of the profession.
class SamplePower : public StoreTest {
 protected:
  SamplePower() {
    tables->Set<row::PeopleBaseGenerate>(R"([
        {"ID": 1, "StrBase": 10, "AgiBase": 4, "MenBase": 5, "StaBase": 20, "LukBase": 3, "CookBase": 4,
         "ProfessionID": 3, "Quality": 2},
        {"ID": 2, "StrBase": 10, "ProfessionID": 7, "Quality": 2}])");
    tables->Set<row::PeopleCareer>(R"([
        {"ID": 1, "Career": 3, "CareerLevel": 2, "StrGrowPoint": 50},
        {"ID": 2, "Career": 3, "CareerLevel": 1, "StrGrowPoint": 2}])");
    tables->Set<row::PeopleQuality>(R"([
        {"ID": 2, "StrQualityGrowthPlus": 150000, "AgiQualityGrowthPlus": 100000, "MenQualityGrowthPlus": 100000,
         "StaQualityGrowthPlus": 50000, "LukQualityGrowthPlus": 100000, "CookQualityGrowthPlus": 100000}])");
    tables->Set<row::PeopleProfessionBattle>(R"([
        {"ID": 3, "PhysicalAttackStrength": 200000, "PhysicalAttackAgility": 50000, "PhysicalDefenseVolition": 100000,
         "HealthPointCorporeity": 1000000, "CritLuck": 50000, "CookCapacityCorporeity": [50000, 900000]}])");
    tables->Set<row::FightPower>(R"([
        {"ID": 1, "ProfessionID": 1, "PhysicalAttackFightingPower": 900000},
        {"ID": 2, "ProfessionID": 3, "PhysicalAttackFightingPower": 100000, "PhysicalDefenseFightingPower": 200000,
         "HealthPointFightingPower": 10000, "CritFightingPower": 100000, "CookCapacityFightingPower": 100000},
        {"ID": 3, "ProfessionID": 3, "PhysicalAttackFightingPower": 900000}])");
  }
};

TEST_F(SamplePower, SumsTheWeightedBattleValuesAndDropsTheFraction) {
  // Strength (10 + 2) x 1.5 = 18 and agility 4 attack for 18 x 2 + 4 x 0.5 = 38, weighed 1; mind 5 defends for 5,
  // weighed 2; stamina 20 x 0.5 = 10 gives 100 health, weighed 0.1; luck 3 crits for 1.5; cooking 4 by the first
  // share only gives 2. 38 + 10 + 10 + 1.5 + 2 = 61.5.
  EXPECT_EQ(UISummonDetail::CalcPower(1), 61);
}

TEST_F(SamplePower, IsNothingWithoutTheRowsItNeeds) {
  EXPECT_EQ(UISummonDetail::CalcPower(2), 0) << "profession 7 has no career, shares or weights";
  EXPECT_EQ(UISummonDetail::CalcPower(99), 0);
}

TEST_F(SamplePower, TheStarterSamplesAreSixPresetsThatStartWithSomePower) {
  tables.emplace();
  const std::vector<int32_t> ids = UISummonDisplay::SampleIds();
  ASSERT_EQ(ids.size(), 6u);
  for (const int32_t id : ids) {
    const auto people = FindRow<row::DefaultPeople>(id);
    ASSERT_TRUE(people) << id;
    EXPECT_GT(UISummonDetail::CalcPower(people->PeopleBaseGenerateId), 0) << id;
  }
}

}  // namespace
}  // namespace test
