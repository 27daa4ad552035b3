// The outcome arithmetic that the commission windows preview and the server decides with.
#include "game/core/math/commission_odds.h"

#include <gtest/gtest.h>

#include <map>

#include "game/config/tables/rows/commission_rows.h"
#include "game/config/tables/rows/level_rows.h"
#include "support/game/test_tables.h"

namespace test {
namespace {

using game::LabourKind;
using game::LabourTeamMember;
using game::LevelTeamMember;

// Looks the manager up on each call and keeps no reference, so it reads whichever tables are
// current. The fixtures write rows through tables_ and read them back through here.
const game::TableStore& Tables() { return *game::ExcelToJSONConfigManager::Current(); }

// Rates are whole numbers with 1000 to the percent, so 100000 is certainty. 12340 stands for
// 12.34% and shows as 12.3%.
TEST(CommissionOdds, RatesReadInPercentWithOneDecimal) {
  const std::pair<int32_t, const char*> cases[] = {
      {100000, "100.0%"}, {0, "0.0%"}, {50000, "50.0%"}, {12340, "12.3%"}, {99900, "99.9%"}, {500, "0.5%"},
  };
  for (auto [rate, text] : cases) EXPECT_EQ(game::FormatWinRate(rate), text) << rate;
}

// The comparison is strict: a draw wins when it is less than the rate. A rate of 0 therefore loses
// even on the lowest draw, 0, while 30000 wins on 29999 and loses on 30000. The result carries the
// rate, not the draw.
TEST(CommissionOdds, AWinNeedsADrawUnderTheRate) {
  EXPECT_FALSE(game::DecideCommission(0, 0).win);
  EXPECT_TRUE(game::DecideCommission(100000, 99999).win);
  EXPECT_TRUE(game::DecideCommission(30000, 29999).win);
  EXPECT_FALSE(game::DecideCommission(30000, 30000).win);
  EXPECT_EQ(game::DecideCommission(30000, 5).win_rate, 30000);
}

// ----- Labour -----

class LabourOdds : public ::testing::Test {
 protected:
  // CapacityDvalue is compared with a ratio scaled by 100000, so 150000 means one and a half times
  // what was asked. TargetNum holds pairs of property and amount, and MaxWinRate has one cap for
  // each pair.
  LabourOdds() {
    tables_.Set<game::row::LabourCommissionWinRate>(R"([
      {"ID": 1, "CapacityDvalue": 50000, "WinRate": 10000},
      {"ID": 2, "CapacityDvalue": 100000, "WinRate": 50000},
      {"ID": 3, "CapacityDvalue": 150000, "WinRate": 90000}])");
    // Slot 0 asks 20 of property 200, slot 1 nothing, slot 2 10 of property 201; a whole team 40 of 200.
    tables_.Set<game::row::LabourCommissionTarget>(R"([
      {"ID": 1, "LabourTargetType": 2, "TargetNum": [200, 20, 0, 5, 201, 10], "MaxWinRate": [40000, 90000, 90000]},
      {"ID": 2, "LabourTargetType": 1, "TargetNum": [200, 40], "MaxWinRate": [1000]},
      {"ID": 3, "LabourTargetType": 1, "TargetNum": [200, 0], "MaxWinRate": [1000]}])");
  }

  // The lookup captures the map by value, so it stays valid after this call returns. A property
  // that is not listed reads as 0. An empty slot is written as {} and not made here.
  static LabourTeamMember Member(int64_t id, std::map<int32_t, int32_t> properties) {
    return {id, [properties](int32_t type) {
              auto found = properties.find(type);
              return found == properties.end() ? 0 : found->second;
            }};
  }

  TestTables tables_;
};

// The row chosen is the last one whose threshold lies strictly below the value, so 150000 still
// takes row 2 and 150001 takes row 3. Values at or under the first threshold fall back to row 1,
// which is why 0 yields 10000.
TEST_F(LabourOdds, AValueAtAThresholdTakesTheRowBeforeIt) {
  const std::pair<float, int32_t> cases[] = {
      {0, 10000},      {50000, 10000},  {60000, 10000},  {100000, 10000},
      {100001, 50000}, {150000, 50000}, {150001, 90000}, {900000, 90000},
  };
  for (auto [value, rate] : cases) EXPECT_EQ(game::LabourRateOf(Tables(), value), rate) << value;
  EXPECT_EQ(game::LabourRateRow({}, 5), nullptr) << "no rows";
  // With no rows the row lookup gives null, and the rate built on it must turn that into 0.
  tables_.Set<game::row::LabourCommissionWinRate>("[]");
  EXPECT_EQ(game::LabourRateOf(Tables(), 5), 0) << "an empty table stands for 0";
}

TEST_F(LabourOdds, EachSlotIsCappedThenSummedAndTheTotalIsNeither) {
  auto per_slot = Tables().GetConfigByID<game::row::LabourCommissionTarget>(1);
  auto total = Tables().GetConfigByID<game::row::LabourCommissionTarget>(2);
  // 30/20 = 1.5 -> row 2 (50000), capped at 40000; slot 1 asks nothing; 16/10 = 1.6 -> row 3 (90000).
  const LabourTeamMember team[] = {Member(1, {{200, 30}}), Member(2, {{200, 99}}), Member(3, {{201, 16}})};
  const auto odds = game::PreviewLabour(Tables(), LabourKind::PerSlot, per_slot, team);
  // The caps apply slot by slot and the sum is not held to 100000: here it comes to 130000. Slot
  // 1, whose property is 0, adds no rate.
  EXPECT_EQ(odds.win_rate, 40000 + 90000);
  EXPECT_EQ(odds.capacity_ratio, (std::vector<float>{1.5f, 1.6f})) << "the slot that asks nothing adds no ratio";

  // Slot 1 asks nothing, yet left empty it does add a ratio of 0, unlike the occupied slot above.
  // The number of ratios thus depends on who is present, and a position in the list is not always
  // a slot number.
  const LabourTeamMember with_gap[] = {Member(1, {{200, 30}}), {}, Member(3, {{201, 16}})};
  EXPECT_EQ(game::PreviewLabour(Tables(), LabourKind::PerSlot, per_slot, with_gap).capacity_ratio,
            (std::vector<float>{1.5f, 0.f, 1.6f}));

  // (30 + 40) / 40 = 1.75 -> row 3, above the target row's cap of 1000.
  const LabourTeamMember pair[] = {Member(1, {{200, 30}}), Member(2, {{200, 40}})};
  const auto whole = game::PreviewLabour(Tables(), LabourKind::TotalCapacity, total, pair);
  EXPECT_EQ(whole.win_rate, 90000);
  EXPECT_EQ(whole.capacity_ratio, (std::vector<float>{1.75f}));
}

TEST_F(LabourOdds, CelebrationsAndEmptyTeamsAndZeroTargets) {
  const LabourTeamMember one[] = {{}, Member(5, {})};
  const LabourTeamMember none[] = {{}, {}};
  // A celebration needs no target row, and one present member is enough for certainty, even behind
  // an empty slot and with no properties. A team of empty slots gets 0.
  EXPECT_EQ(game::PreviewLabour(Tables(), LabourKind::Celebration, nullptr, one).win_rate, 100000);
  EXPECT_EQ(game::PreviewLabour(Tables(), LabourKind::Celebration, nullptr, none).win_rate, 0);
  EXPECT_EQ(game::PreviewLabour(Tables(), LabourKind::TotalCapacity, nullptr, one).win_rate, 0) << "no target row";
  auto zero = Tables().GetConfigByID<game::row::LabourCommissionTarget>(3);
  const LabourTeamMember strong[] = {Member(1, {{200, 30}})};
  const auto odds = game::PreviewLabour(Tables(), LabourKind::TotalCapacity, zero, strong);
  EXPECT_EQ(odds.capacity_ratio, (std::vector<float>{0.f})) << "a target of 0 divides to 0";
  // The ratio of 0 is still looked up like any other and lands in the first row, so the rate is
  // 10000 and not 0.
  EXPECT_EQ(odds.win_rate, 10000);
  EXPECT_EQ(game::LabourRatio(5, 0), 0.f);
}

// ----- Levels -----

class LevelOdds : public ::testing::Test {
 protected:
  // Level 1 splits its base rate of 30000 among 3 people, so one adventurer's share is 10000.
  // Level 2 has 0 people and a rate row with step units of 0, which puts a zero under each of
  // those divisions. The 0 entries among the monster groups and monsters match no row.
  LevelOdds() {
    // A 600 s level of race 3 and terrain 4; monsters 1 and 2 each pose threat 7, monster 2 also 8.
    tables_.Set<game::row::LevelData>(R"([{"ID": 1, "BaseTime": 600, "MinTime": 300, "BaseGold": 1000,
      "MaxGold": 1500, "BaseCityExp": 200, "MaxCityExp": 250, "BasePeopleExp": 100, "MaxPeopleExp": 160,
      "BaseAdventurePoint": 9, "BaseWinRate": 30000, "BasePeopleNum": 3, "MaxWinRate": 95000, "LevelWinRateID": 1,
      "StrengthRecommend": 100, "CommissionLevel": 5, "MonsterRaceType": 3, "TerrainType": 4,
      "MonsterGroupID": [1, 0], "FailGold": 11, "FailCityExp": 12, "FailPeoplelExp": 13, "FailAdventurePoint": 14},
      {"ID": 2, "BaseTime": 600, "BaseWinRate": 30000, "BasePeopleNum": 0, "MaxWinRate": 95000, "LevelWinRateID": 2,
      "StrengthRecommend": 100, "MaxGold": 9999, "MaxCityExp": 9999, "MaxPeopleExp": 9999}])");
    // The race cap of 4000 is below its unit of 5000, so a single race counter already reaches it.
    // The profession cap of 2000 is passed by the second job.
    tables_.Set<game::row::LevelWinRate>(R"([{"ID": 1, "FightWinRateMax": 60000, "FightUpWinRateNum": 1000,
      "FightUpWinRateUnit": 10, "FightUnderWinRateNum": 2000, "FightUnderWinRateUnit": 10, "RaceWinRateUnit": 5000,
      "RaceWinRateMax": 4000, "TerrainWinRateUnit": 3000, "TerrainWinRateMax": 9000, "SolveThreatenWinRateUnit": 2500,
      "SolveThreatenWinRateMax": 9000, "ProfessionWinRateUnit": 1500, "ProfessionWinRateMax": 2000},
      {"ID": 2, "FightWinRateMax": 60000, "FightUpWinRateUnit": 0, "FightUnderWinRateUnit": 0}])");
    tables_.Set<game::row::LevelMonsterGroup>(R"([{"ID": 1, "MonsterID": [1, 2, 0]}])");
    tables_.Set<game::row::LevelMonster>(R"([{"ID": 1, "MonsterThreatenID": [7]},
      {"ID": 2, "MonsterThreatenID": [8, 7]}])");
    // Effects: duration +50 over 300 s; duration with 0; gold +200 always; gold 10% of base at most 700 s; race 3;
    // race any; terrain 4; threat 7; win rate +5000; job union with career 2; the team's experience +30 when the
    // level lasts at least 300 s; city experience +100.
    tables_.Set<game::row::LevelSkillEffect>(R"([
      {"ID": 1, "EffectID": 1, "EffectNum": [300, 50]}, {"ID": 2, "EffectID": 1, "EffectNum": [0, 50]},
      {"ID": 3, "EffectID": 3, "EffectNum": [0, 1, 200]}, {"ID": 4, "EffectID": 3, "EffectNum": [-700, 2, 10000]},
      {"ID": 5, "EffectID": 5, "EffectNum": [3]}, {"ID": 6, "EffectID": 5, "EffectNum": [2, -1, 3]},
      {"ID": 7, "EffectID": 6, "EffectNum": [0, 4]}, {"ID": 8, "EffectID": 7, "EffectNum": [-1, 7]},
      {"ID": 9, "EffectID": 4, "EffectNum": [0, 5000]}, {"ID": 10, "EffectID": 8, "EffectNum": [2]},
      {"ID": 11, "EffectID": 2, "EffectNum": [300, 2, 1, 30]}, {"ID": 12, "EffectID": 10, "EffectNum": [0, 1, 100]},
      {"ID": 13, "EffectID": 42, "EffectNum": [1]}])");
    // Effect 99 has no row and effect 13 has a kind, 42, that changes nothing. Skills 2 and 7
    // carry them to show that the other effects of the same skill still apply.
    tables_.Set<game::row::LevelSkill>(R"([
      {"ID": 1, "LevelSkillEffectID": [1, 2]}, {"ID": 2, "LevelSkillEffectID": [3, 4, 99]},
      {"ID": 3, "LevelSkillEffectID": [5]}, {"ID": 4, "LevelSkillEffectID": [6]},
      {"ID": 5, "LevelSkillEffectID": [7]}, {"ID": 6, "LevelSkillEffectID": [8]},
      {"ID": 7, "LevelSkillEffectID": [9, 13]}, {"ID": 8, "LevelSkillEffectID": [10]},
      {"ID": 9, "LevelSkillEffectID": [11, 12]}])");
  }

  // Starts from a fresh result on each call, so previews in one test do not affect each other. It
  // uses EXPECT_TRUE because the ASSERT macros return without a value and cannot stand in a
  // function that returns one.
  static proto::LevelCommissionResult Preview(int32_t level, std::vector<LevelTeamMember> team) {
    proto::LevelCommissionResult result;
    EXPECT_TRUE(game::PreviewLevelSuccess(Tables(), Tables().GetConfigByID<game::row::LevelData>(level), team, result));
    return result;
  }

  TestTables tables_;
};

TEST_F(LevelOdds, SkillsOfAdventurersOfEnoughLevelChangeTheBaseThenTheCapsHold) {
  // At the recommended power each present adventurer brings one share of 10000, and nothing else adds to it.
  const auto base = Preview(1, {{.id = 1, .level = 5, .power = 100}, {}, {.id = 3, .level = 5, .power = 100}});
  EXPECT_EQ(base.duration(), 600);
  EXPECT_EQ(base.gold(), 1000);
  EXPECT_EQ(base.city_exp(), 200);
  EXPECT_EQ(base.adventure_point(), 9);
  // Experience has one entry for each slot, empty ones included, so an index here is the slot
  // number. The size is asserted first because the next lines index into the list.
  ASSERT_EQ(base.riskers_exp_size(), 3);
  EXPECT_EQ(base.riskers_exp(1).risker_id(), 0) << "an empty slot";
  EXPECT_EQ(base.riskers_exp(1).exp(), 0);
  EXPECT_EQ(base.riskers_exp(2).exp(), 100);
  EXPECT_EQ(base.win_rate(), 20000) << "two of three at the recommended strength";

  const auto skilled = Preview(1, {{.id = 1, .level = 5, .power = 100, .level_skills = {1, 2, 9, 7}},
                                   {.id = 2, .level = 4, .power = 100, .level_skills = {2, 2, 2}}});
  EXPECT_EQ(skilled.duration(), 650) << "over 300 s adds 50; a condition of 0 never does";
  // The 10% is taken from the base gold of 1000. Taken from the running 1200 it would be 120 and
  // the total 1320.
  EXPECT_EQ(skilled.gold(), 1300) << "a condition of 0 always applies: +200; 600 s is at most 700 s: +100";
  EXPECT_EQ(skilled.city_exp(), 250) << "capped";
  EXPECT_EQ(skilled.riskers_exp(0).exp(), 130);
  EXPECT_EQ(skilled.riskers_exp(1).exp(), 130)
      << "below the level its own skills do nothing, but the team's effect reaches it";
  // Being below the commission level costs an adventurer the skills but not the strength: both
  // bring a share of 10000, and effect 9 adds 5000.
  EXPECT_EQ(skilled.win_rate(), 5000 + 20000);
  EXPECT_EQ(std::vector<int32_t>(skilled.team_buff_skill_ids().begin(), skilled.team_buff_skill_ids().end()),
            (std::vector<int32_t>{1, 2, 9, 7}))
      << "each once, and none of the adventurer below the level";

  // A repeated skill applies again each time. One use gives 1300, short of the cap, while six
  // would give 1000 + 6 x 300 = 2800, which is cut to 1500.
  const auto rich = Preview(1, {{.id = 1, .level = 5, .power = 100, .level_skills = {2, 2, 2, 2, 2, 2}}});
  EXPECT_EQ(rich.gold(), 1500) << "capped";
}

TEST_F(LevelOdds, PressuresCountOnceThreatsOnlyAsOftenAsPosedAndJobsByCareer) {
  const auto result = Preview(1, {{.id = 1, .level = 5, .power = 100, .career = 2, .level_skills = {3, 4, 5, 6}},
                                  {.id = 2, .level = 5, .power = 100, .level_skills = {6, 8}},
                                  {.id = 3, .level = 5, .power = 100, .level_skills = {6}}});
  // In the second skill's list [2, -1, 3] the 2 is another race and adds nothing, and -1 matches
  // any race. If reading went on to the 3, there would be three entries.
  ASSERT_EQ(result.race_pressure_size(), 2) << "race 3, then -1 ends the second skill's list";
  EXPECT_TRUE(result.race_pressure(1).is_all());
  EXPECT_EQ(result.terrain_pressure_size(), 1);
  ASSERT_EQ(result.threaten_pressure_size(), 2) << "threat 7 is posed twice, so the third counter goes";
  // Counters are kept in team order, so the first two adventurers hold theirs and the third is
  // dropped.
  EXPECT_EQ(result.threaten_pressure(0).risker_id(), 1);
  EXPECT_EQ(result.threaten_pressure(1).risker_id(), 2);
  // The skill belongs to adventurer 2 and is met by the career of adventurer 1, the one member
  // whose career is set to 2.
  ASSERT_EQ(result.job_union_size(), 1);
  EXPECT_EQ(result.job_union(0).job(), 2);
  // 30000 strength + race min(4000, 5000) + terrain 3000 + threats 2 x 2500 + jobs 1500.
  EXPECT_EQ(result.win_rate(), 30000 + 4000 + 3000 + 5000 + 1500);
}

TEST_F(LevelOdds, TheWinRateSumsItsPartsEachUnderItsCapAndTheWholeUnderTheLevels) {
  const auto row = Tables().GetConfigByID<game::row::LevelData>(1);
  // A case fills in just the parts it is about. Skills is the rate that skills have already
  // brought, races, terrains and jobs are numbers of entries to add, and threats lists the threat
  // of each counter.
  struct Case {
    const char* what;
    int32_t skills;
    int races, terrains;
    std::vector<int32_t> threats;
    int jobs;
    int32_t rate;
  };
  // One adventurer at the recommended strength brings 10000; monsters pose threat 7 twice and 8 once.
  const Case cases[] = {
      {"strength alone", 0, 0, 0, {}, 0, 10000},
      {"skills add", 5000, 0, 0, {}, 0, 15000},
      {"two races count once, under their cap", 0, 2, 0, {}, 0, 14000},
      {"terrain", 0, 0, 1, {}, 0, 13000},
      {"a third counter of a threat posed twice goes", 0, 0, 0, {7, 7, 7}, 0, 15000},
      {"a threat no monster poses keeps its counter", 0, 0, 0, {9}, 0, 12500},
      {"threats under their cap", 0, 0, 0, {7, 7, 8, 9}, 0, 19000},
      {"jobs under their cap", 0, 0, 0, {}, 3, 12000},
      {"never above the level's most", 200000, 0, 0, {}, 0, 95000},
      {"never below 0", -50000, 0, 0, {}, 0, 0},
  };
  const std::vector<LevelTeamMember> team{{.id = 1, .level = 5, .power = 100}};
  for (const Case& each : cases) {
    proto::LevelCommissionResult result;
    // The win rate field is both input and output: calcWinRate takes what the skills left in it as
    // one part and then overwrites it with the total. It has to be set before the call.
    result.set_win_rate(each.skills);
    for (int i = 0; i < each.races; ++i) result.add_race_pressure()->set_target_id(3);
    for (int i = 0; i < each.terrains; ++i) result.add_terrain_pressure()->set_target_id(4);
    for (int32_t threat : each.threats) result.add_threaten_pressure()->set_threaten_id(threat);
    for (int i = 0; i < each.jobs; ++i) result.add_job_union()->set_job(2);
    // For the threats 7, 7, 8 and 9 no counter is dropped, so 4 x 2500 = 10000 is cut to 9000 and
    // joins the 10000 of strength. Three jobs come to 4500 and are cut to 2000.
    game::calcWinRate(Tables(), *row, team, result);
    EXPECT_EQ(result.win_rate(), each.rate) << each.what;
  }
  // The table's row is const, so a copy is pointed at a rate row that does not exist. The counter
  // added below would change the rate if the calculation went on without that row.
  game::row::LevelData unrated = *row;
  unrated.LevelWinRateID = 99;
  proto::LevelCommissionResult untouched;
  untouched.set_win_rate(777);
  untouched.add_threaten_pressure()->set_threaten_id(7);
  game::calcWinRate(Tables(), unrated, team, untouched);
  EXPECT_EQ(untouched.win_rate(), 777) << "without a rate row the skills' rate stands";
}

// An adventurer brings a share of 10000 plus whole steps, one for each 10 points of power away
// from the recommended 100. Rounding is always upward, so a surplus of 1 already earns a step
// while a shortfall under 10 costs nothing.
TEST_F(LevelOdds, StrengthRisesAndFallsByStepsButNeverBelowOneShare) {
  const auto row = Tables().GetConfigByID<game::row::LevelData>(1);
  const auto rates = Tables().GetConfigByID<game::row::LevelWinRate>(1);
  struct Case {
    std::vector<int32_t> powers;
    int32_t rate;
  };
  // Three adventurers without power would sum to 3 x (10000 - 20000) = -30000, but the team's sum
  // stops at -10000. Three of power 300 bring 30000 each, and the 90000 shows that the strength
  // cap of 60000 is not applied at this stage.
  const Case cases[] = {
      {{100}, 10000},      {{101}, 11000},  // ceil(1 / 10) steps of 1000
      {{120}, 12000},      {{95}, 10000},   // ceil(-0.5) is 0
      {{89}, 8000},                         // ceil(-1.1) is -1: one step of 2000
      {{0}, -10000},                        // far below: one share under
      {{0, 0, 0}, -10000}, {{300, 300, 300}, 90000},
  };
  for (const Case& each : cases) {
    std::vector<LevelTeamMember> team;
    // Ids count up from 1, because 0 is what an empty slot reports.
    for (int32_t power : each.powers) team.push_back({.id = static_cast<int64_t>(team.size() + 1), .power = power});
    EXPECT_EQ(game::calcRiskerWinRate(*row, rates, team), each.rate) << each.powers.front();
  }
  EXPECT_EQ(Preview(1, {{.id = 1, .level = 5, .power = 0}}).win_rate(), 0) << "the final rate never goes below 0";
  // Each brings 10000 + 80 x 1000 = 90000, so the sum of 270000 is cut to FightWinRateMax. Their
  // level is left unset, which does not matter for strength.
  EXPECT_EQ(Preview(1, {{.id = 1, .power = 900}, {.id = 2, .power = 900}, {.id = 3, .power = 900}}).win_rate(), 60000)
      << "the strength cap";
  EXPECT_EQ(game::calcRiskerWinRate(*row, nullptr, std::vector<LevelTeamMember>{{.id = 1}}), 0) << "no rate row";
}

TEST_F(LevelOdds, ZeroDivisorsGiveZeroAndMissingRowsGiveNothing) {
  const auto row = Tables().GetConfigByID<game::row::LevelData>(2);
  const auto rates = Tables().GetConfigByID<game::row::LevelWinRate>(2);
  // Power 50 goes through the step for falling short and power 500 on the next line through the
  // step for exceeding, so both units of 0 are covered, as is the head count of 0.
  EXPECT_EQ(game::calcRiskerWinRate(*row, rates, std::vector<LevelTeamMember>{{.id = 1, .power = 50}}), 0);
  EXPECT_EQ(Preview(2, {{.id = 1, .power = 500}}).win_rate(), 0);

  proto::LevelCommissionResult result;
  // The stale gold shows that a refused preview still clears the result it was given, so the
  // caller does not keep old amounts.
  result.set_gold(5);
  EXPECT_FALSE(game::PreviewLevelSuccess(Tables(), nullptr, std::vector<LevelTeamMember>{{.id = 1}}, result));
  EXPECT_EQ(result.gold(), 0);
  EXPECT_FALSE(game::PreviewLevelFailure(nullptr, std::vector<LevelTeamMember>{{.id = 1}}, result));
}

// The failure amounts come straight from the level's row, with no skills or win rate involved. The
// empty slot keeps its entry with 0 experience, just as in a success.
TEST_F(LevelOdds, AFailurePaysTheFailureAmounts) {
  proto::LevelCommissionResult result;
  const std::vector<LevelTeamMember> team{{.id = 4}, {}};
  ASSERT_TRUE(game::PreviewLevelFailure(Tables().GetConfigByID<game::row::LevelData>(1), team, result));
  EXPECT_EQ(result.gold(), 11);
  EXPECT_EQ(result.city_exp(), 12);
  EXPECT_EQ(result.adventure_point(), 14);
  ASSERT_EQ(result.riskers_exp_size(), 2);
  EXPECT_EQ(result.riskers_exp(0).exp(), 13);
  EXPECT_EQ(result.riskers_exp(1).exp(), 0);
  EXPECT_EQ(result.duration(), 0);
  EXPECT_EQ(result.win_rate(), 0);
}

}  // namespace
}  // namespace test
