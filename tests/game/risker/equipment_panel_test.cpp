/*
 * Checks how the equipment panel orders and filters a bag, which refusal it names for a piece, and
 * how the tip card compares property lines. The fixture builds table rows and pieces in memory,
 * and each bag or limit test hires an adventurer whose job, race and level decide what can be
 * worn. The panel and tip functions are called statically, so no window is opened.
 */
#include <gmock/gmock.h>

#include "game/data/store_fixture.h"
#include "game/risker/windows/sheet/adventurer_equip_panel.h"
#include "game/risker/windows/sheet/uui_equip_tip.h"

namespace test {
namespace {

using namespace game;
using EquipTogType = AdventurerEquipPanel::EquipTogType;

class EquipmentPanel : public StoreTest {
 protected:
  // A weapon that anybody may wear.
  static row::Equip Open(int32_t id, int32_t quality = 1) {
    row::Equip row;
    row.ID = id;
    row.Type = 2;
    // In these three limits -1 stands for no limit, whereas 0 is a real value that can refuse.
    row.JobLimit = row.SexLimit = row.RaceLimit = -1;
    row.LevelLimit = 1;
    row.ProfessionID = "-1";
    row.Quality = quality;
    return row;
  }
  static Shared<EquipData> Piece(const row::Equip& row, int32_t attack = 0) {
    auto piece = MakeShared<EquipData>();
    // The piece stores the address of the row, not a copy, so the row must be a named object that
    // outlives it.
    piece->Config = &row;
    piece->EquipInfo = MakeShared<proto::EquipmentInfo>();
    piece->EquipInfo->set_equipment_id(row.ID);
    piece->EquipInfo->set_config_id(row.ID);
    // With an attack of 0 the piece has no property line at all, rather than a line worth 0.
    if (attack != 0) {
      proto::RiskerPropertyValue& property = *piece->EquipInfo->add_properties();
      property.set_type(proto::Attack);
      property.set_value(attack);
    }
    return piece;
  }
  static std::vector<int32_t> Ids(const std::vector<Shared<EquipData>>& pieces) {
    std::vector<int32_t> ids;
    for (const auto& piece : pieces) ids.push_back(piece->Config->ID);
    return ids;
  }
};

// A squire's bag: what it can wear comes first, then what adds most to its power, then the finer piece.
TEST_F(EquipmentPanel, TheBagShowsTheWearableThenThePowerfulThenTheFine) {
  const auto squire = Hire(1, "career: 1 risker_job: FightRisker properties {type: RPT_Level value: 1}");
  const row::Equip plain = Open(1), fine = Open(2, 3), strong = Open(3);
  row::Equip workers = Open(4), helmet = Open(5);
  workers.JobLimit = proto::LifeRisker;
  helmet.Type = 1;
  ASSERT_GT(squire->GetEquipPropertyPower(*Piece(strong, 12)), 0) << "attack counts for a squire's power";
  // The workers' piece has the highest attack, 50, but a squire cannot wear it, so it must still
  // end last. The bag starts in a different order from the one expected, so returning it unsorted
  // would fail.
  const std::vector bag = {Piece(plain), Piece(workers, 50), Piece(fine), Piece(helmet), Piece(strong, 12)};

  // Strong leads by its 12 attack, then fine by quality 3. Plain and helmet are equal in all three
  // respects and come out in bag order, 1 before 5.
  EXPECT_THAT(Ids(AdventurerEquipPanel::GetShowEquipList(bag, EquipTogType::eNone, *squire)),
              testing::ElementsAre(3, 2, 1, 5, 4));
  EXPECT_THAT(Ids(AdventurerEquipPanel::GetShowEquipList(bag, EquipTogType::eWeapon, *squire)),
              testing::ElementsAre(3, 2, 1, 4));
  EXPECT_THAT(Ids(AdventurerEquipPanel::GetShowEquipList(bag, EquipTogType::eDefense, *squire)),
              testing::ElementsAre(5));
  // A tab without matching pieces shows an empty list and does not fall back to the whole bag.
  EXPECT_THAT(AdventurerEquipPanel::GetShowEquipList(bag, EquipTogType::eOrnaments, *squire), testing::IsEmpty());
}

// The first limit that fails is the one told, in the order race, job, sex, level.
TEST_F(EquipmentPanel, TheFirstLimitThatFailsIsTheOneTold) {
  const auto risker = Hire(1, "risker_race: 1 risker_job: FightRisker properties {type: RPT_Level value: 9}");
  struct Case {
    int32_t race, job, sex, level;
    std::optional<std::string_view> told;
  };
  // Level 9 passes for a risker of level 9, so the limit is inclusive. The next three cases each
  // break two neighbouring limits, such as race 7 together with job 0, to show which is told
  // first; the last breaks the level alone.
  for (const Case& each : {Case{-1, -1, -1, 9, std::nullopt}, Case{7, 0, -1, 1, "UI_ITEM_RACE_NOT_MATCH"},
                           Case{-1, 0, 1, 1, "UI_ITEM_JOB_NOT_MATCH"}, Case{1, 1, 1, 10, "UI_ITEM_SEX_NOT_MATCH"},
                           Case{1, 1, 0, 10, "UI_ITEM_LV_NOT_MATCH"}}) {
    row::Equip row = Open(1);
    row.RaceLimit = each.race, row.JobLimit = each.job, row.SexLimit = each.sex, row.LevelLimit = each.level;
    EXPECT_EQ(AdventurerEquipPanel::RefusalOf(*Piece(row), *risker), each.told) << each.level;
  }
}

// A line of the right card is marked against the sum of the left card's lines of its property.
TEST_F(EquipmentPanel, ARightLineIsWeighedAgainstTheSumOnTheLeft) {
  const auto line = [](int id, int value) {
    buffLogicData made;
    made.id = id, made.value = value, made.isFixPro = true;
    return made;
  };
  using Lines = std::optional<std::vector<buffLogicData>>;
  const Lines five_and_five = std::vector{line(100, 5), line(100, 5)};
  const Lines eight_and_four = std::vector{line(100, 8), line(100, 4)};
  // The result is 1 for better, 2 for worse and 3 for no mark: 12 beats 5 + 5 = 10, equals 8 + 4,
  // and 9 falls short of 10 although it beats either 5 alone.
  EXPECT_EQ(UUIEquipTip::ComparePro(line(100, 12), five_and_five, true), 1);
  EXPECT_EQ(UUIEquipTip::ComparePro(line(100, 12), eight_and_four, true), 3);
  EXPECT_EQ(UUIEquipTip::ComparePro(line(100, 9), five_and_five, true), 2);
  EXPECT_EQ(UUIEquipTip::ComparePro(line(1, 2), five_and_five, true), 1) << "a property the left lacks";
  // The last argument tells whether there is a left piece at all; only with one does a missing
  // list count as an improvement.
  EXPECT_EQ(UUIEquipTip::ComparePro(line(100, 12), std::nullopt, false), 3) << "nothing to weigh against";
  EXPECT_EQ(UUIEquipTip::ComparePro(line(100, 12), std::nullopt, true), 1) << "a left piece without lines";
}

}  // namespace
}  // namespace test
