#include <gmock/gmock.h>

#include "game/data/store_fixture.h"
#include "game/risker/adventurer_bag_filter.h"

namespace test {
namespace {

using namespace game;
using F = EAdventureBagFilter;
using Tab = RiskerListTabType;

// Starter professions: 1 squire (a fighter without a trade), 2 villager, 3 knight, 4 archer, 8 farmer, 9 artisan.
class RosterFilter : public StoreTest {
 protected:
  RosterFilter() {
    Hire(1,
         "risker_job: LifeRisker career: 2 big_state: RBST_Working "
         "properties { type: BuildingProduction value: 5 } properties { type: FarmeProduction value: 9 }");
    Hire(2,
         "risker_job: LifeRisker career: 2 "
         "properties { type: BuildingProduction value: 7 } properties { type: FarmeProduction value: 7 }");
    Hire(3, "risker_job: LifeRisker career: 8");
    Hire(4, "risker_job: LifeRisker career: 9 big_state: RBST_Working");
    Hire(5, "risker_job: FightRisker career: 1");
    Hire(6, "risker_job: FightRisker career: 3 big_state: RBST_Working");
    Hire(7, "risker_job: FightRisker career: 4");
    Hire(8, "risker_job: LifeRisker career: 2 properties { type: FarmeProduction value: 0 }");
  }

  std::vector<int64_t> Listed(const AdventurerBagFilterSubSystem& filter) {
    std::vector<int64_t> ids;
    for (const auto& [id, risker] : Store().PlayerRiskersInfo()) {
      if (filter.IsFilterData(*risker)) ids.push_back(id);
    }
    return ids;
  }
};

// Each button takes away the adventurers it names: a villager goes by what it is best at, so a farming villager
// leaves with the farmers; the first of two equal abilities decides, and a villager good at nothing is under none.
TEST_F(RosterFilter, EachButtonTakesAwayWhatItsLabelSays) {
  const struct {
    Tab tab;
    std::vector<F> off;
    std::vector<int64_t> listed;
  } cases[] = {
      {Tab::All, {}, {1, 2, 3, 4, 5, 6, 7, 8}},
      {Tab::Lab, {}, {1, 2, 3, 4, 8}},
      {Tab::Fight, {}, {5, 6, 7}},
      {Tab::Lab, {F::EL_Farmer}, {2, 4}},
      {Tab::Lab, {F::EL_Builder}, {1, 3, 4}},
      {Tab::Lab, {F::EL_Producer}, {1, 2, 3}},
      {Tab::Lab, {F::EL_Free}, {1, 4}},
      {Tab::Lab, {F::EL_Work, F::EL_Builder}, {3}},
      {Tab::Fight, {F::EF_NoJob}, {6, 7}},
      {Tab::Fight, {F::EF_Work}, {5, 7}},
      {Tab::Fight, {F::EF_Archer, F::EF_Free}, {6}},
      {Tab::Fight, {F::EF_Fighter, F::EF_Archer, F::EF_NoJob}, {}},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(testing::PrintToString(each.off));
    AdventurerBagFilterSubSystem filter;
    filter.Init();
    filter.tabTyp = each.tab;
    for (const F off : each.off) filter.SetFilterBtnCheck(static_cast<int32_t>(off));
    EXPECT_EQ(filter.IsCheck(F::All), each.off.empty());
    EXPECT_THAT(Listed(filter), testing::ElementsAreArray(each.listed));
  }
}

// "All" is on exactly when every button of the tab is; it turns the tab's buttons together, and the flags outlast
// one roster until the next is built.
TEST_F(RosterFilter, TheAllButtonFollowsTheButtonsOfItsTab) {
  AdventurerBagFilterSubSystem filter;
  filter.Init();
  int heard = 0;
  filter.AdventuererFilterTypeChangeEvent = [&] { ++heard; };
  filter.tabTyp = Tab::Fight;
  filter.SetFilterBtnCheck(static_cast<int32_t>(F::EF_Wizard));
  EXPECT_FALSE(filter.IsCheck(F::All));
  filter.SetFilterBtnCheck(static_cast<int32_t>(F::EL_Cook));
  EXPECT_FALSE(filter.IsCheck(F::All)) << "a life button does not mend the fight tab";
  filter.SetFilterBtnCheck(static_cast<int32_t>(F::EF_Wizard));
  EXPECT_TRUE(filter.IsCheck(F::All)) << "every fight button is on again";

  filter.SetFilterBtnCheck(static_cast<int32_t>(F::All));
  for (const F each : {F::EF_Free, F::EF_Work, F::EF_NoJob, F::EF_Priest}) EXPECT_FALSE(filter.IsCheck(each));
  EXPECT_FALSE(filter.IsCheck(F::EL_Cook)) << "turned off on the fight tab before";
  EXPECT_TRUE(filter.IsCheck(F::EL_Builder)) << "the life buttons stay";
  filter.SetFilterBtnCheck(99);
  EXPECT_EQ(heard, 5) << "told every time, even of a button that does not exist";

  AdventurerBagFilterSubSystem later;
  EXPECT_FALSE(later.IsCheck(F::EF_Free)) << "the flags are shared";
  later.Init();
  EXPECT_TRUE(filter.IsCheck(F::EF_Free)) << "a new roster starts with all on";
}

// An adventurer whose profession has no row is under no button, and is told of.
TEST_F(RosterFilter, AnUnknownProfessionIsUnderNoButtonAndLogged) {
  Hire(9, "risker_job: LifeRisker career: 77");
  AdventurerBagFilterSubSystem filter;
  filter.Init();
  filter.tabTyp = Tab::Lab;
  EXPECT_THAT(Listed(filter), testing::Contains(9)) << "with all on, the tab decides";
  filter.SetFilterBtnCheck(static_cast<int32_t>(F::EL_Cook));
  EXPECT_THAT(Listed(filter), testing::Not(testing::Contains(9)));
  EXPECT_THAT(log.TakeErrors(),
              testing::AllOf(testing::Not(testing::IsEmpty()), testing::Each(testing::HasSubstr("77"))));
}

}  // namespace
}  // namespace test
