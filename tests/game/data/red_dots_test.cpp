/*
 * Checks when red dots light up and what puts them out. The diary dot depends on the diamonds and
 * unlocked lines in the store, the job dot on the professions the server has unlocked, and the
 * equipment dot on a check of the bag that runs as time steps on. Job and equipment dots also feed
 * an adventurer's combined flag, which goes dark once the dot behind it is eased.
 */
#include "game/config/tables/rows/risker_rows.h"
#include "game/data/ui_red_flag_tools.h"
#include "game/net/call.h"
#include "game/risker/change_job_manager.h"
#include "game/story/vidoz_red_point_checker.h"
#include "store_fixture.h"

namespace test {
namespace {

using namespace game;

class RedDotRules : public StoreTest {};

TEST_F(RedDotRules, TheDiaryCallsWhileALineIsAffordableAndTheDiaryUnfinished) {
  // The amount is changed on the server and reaches the store when the city is queried again. The
  // requests must be finished before a dot is looked at.
  const auto load_city_with = [&](int64_t diamonds) {
    server.Seed("ada").Diamonds(diamonds);
    Call(proto::C2S_QueryCityInfo(), [](const proto::S2C_QueryCityInfo& city) { Store().ApplyCityInfo(city, 0); });
    FinishRequests();
  };
  LogInAs("ada");
  load_city_with(9);  // a line costs ten
  EXPECT_FALSE(VidozRedPointChecker::CheckScentenceAvailable());
  load_city_with(10);
  EXPECT_TRUE(VidozRedPointChecker::CheckScentenceAvailable());
  // Four unlocked lines still leave one to buy. The fifth completes the diary, and the dot goes
  // out although the diamonds would suffice.
  Store().VidozDiaryUnLockLines = {1, 2, 3, 4};
  EXPECT_TRUE(VidozRedPointChecker::CheckScentenceAvailable());
  Store().VidozDiaryUnLockLines.push_back(5);
  EXPECT_FALSE(VidozRedPointChecker::CheckScentenceAvailable());
}

TEST_F(RedDotRules, AJobDotShowsForWhoMayTakeAnOpenStepUntilItIsSeen) {
  const auto villager = [](int64_t id, int level) {
    // Angle brackets delimit a message in text format just as braces do, and they need no doubling
    // inside a format string.
    return Hire(id, fmt::format("career: 2 properties < type: RPT_Level value: {} >", level));
  };
  LogInAs("ada");
  // The job dot needs the list of unlocked professions, so it is fetched before any adventurer is
  // judged.
  ChangeJobManager::S().RequestUnlockProfessionList();
  FinishRequests();
  const auto ready = villager(1, 2), young = villager(2, 1);
  ASSERT_TRUE(ChangeJobManager::S().IsProfessionUnlock(1, 8));  // the farmer's step is open from the start
  EXPECT_TRUE(UIRedFlagTools::GetRiskerInfoDataJobRed(*ready));
  EXPECT_TRUE(UIRedFlagTools::GetRiskerRedFlag(*ready));
  EXPECT_FALSE(UIRedFlagTools::GetRiskerInfoDataJobRed(*young));
  // This flag sums up the adventurers, so the one who is ready is enough to set it.
  EXPECT_TRUE(UIRedFlagTools::UICastAdventurerRedOrNewFlag().redFlag);

  // Easing marks the dot as seen. The step itself remains open, so the dot goes out without a
  // change of job.
  UIRedFlagTools::EaseRiskerJobRedFlag(*ready);
  EXPECT_FALSE(UIRedFlagTools::GetRiskerInfoDataJobRed(*ready));
  EXPECT_FALSE(UIRedFlagTools::GetRiskerRedFlag(*ready));
}

TEST_F(RedDotRules, AnEquipmentDotFollowsTheCheckOfTheBagAndIsClearedForAll) {
  tables->Set<row::PeopleProfessionBattle>(R"([{"ID": 1, "PhysicalAttackStrength": 150000}])");
  tables->Set<row::FightPower>(R"([{"ID": 1, "ProfessionID": 1, "PhysicalAttackFightingPower": 200000}])");
  const auto squire = Hire(1, "career: 1 risker_job: FightRisker properties < type: RPT_Level value: 1 >");
  const auto villager = Hire(2, "career: 2 properties < type: RPT_Level value: 1 >");
  Store().TryToAdd(
      Make<proto::Item>("id: 77 type: 1021 num: 1 equipment_info < equipment_id: 77 config_id: 1021 "
                        "properties < type: Attack value: 30000 > >"));
  // Adding the piece does not light the dot by itself here. The check is marked as due and then
  // carried out while time steps.
  Store().SetCheckEquipDirty();
  Step(5);
  EXPECT_TRUE(UIRedFlagTools::GetRiskInfoDataEquipRed(*squire) && UIRedFlagTools::GetRiskerRedFlag(*squire));
  // The villager has no fighting job, so the piece improves nothing for him, and the store's flag
  // for working equipment stays off too.
  EXPECT_FALSE(UIRedFlagTools::GetRiskInfoDataEquipRed(*villager));
  EXPECT_TRUE(Store().HaveBetterEquipForFight);
  EXPECT_FALSE(Store().HaveBetterEquipForLife);

  UIRedFlagTools::EaseAllRiskerEquipRedFlag();
  EXPECT_FALSE(UIRedFlagTools::GetRiskerRedFlag(*squire));
}

}  // namespace
}  // namespace test
