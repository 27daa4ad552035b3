/*
 * Runs the exploration rules on small tables of its own: areas with level points, and a chain of
 * explore points offered as commissions. Levels and commission results are written into the
 * player's record, then a tick of the clock or a claim lets the rules react. The tests read the
 * outcome from a fresh copy of the player and from the pushed tasks. The helpers share the one
 * copy in the fixture, so each read replaces what the last one returned.
 */
#include <gmock/gmock.h>

#include "game/config/tables/rows/commission_rows.h"
#include "game/config/tables/rows/level_rows.h"
#include "game/config/tables/rows/system_rows.h"
#include "server/rules/economy/goods.h"
#include "server/rules/world/exploration.h"
#include "support/engine/log_watch.h"
#include "support/game/test_tables.h"
#include "support/server/test_server.h"

namespace test {
namespace {

using namespace server;

constexpr int32_t kFirstPoint = 9101, kSecondPoint = 9102, kLevel = 9201;
constexpr int32_t kOpenArea = 71, kFoggedArea = 72;

class ExplorationRules : public testing::Test {
 protected:
  ExplorationRules() {
    // Area 71 is open from the start, 72 only when the first explore point lifts its fog. Spawn 81 shows at city
    // level 2 and unlocks at 3; spawn 82 under the fog unlocks at once.
    tables
        .Set<game::row::SceneArea>(R"([{"ID": 71, "UnlockCondition": 1, "Levels": [81]},
        {"ID": 72, "UnlockCondition": 99, "Levels": [82]}])")
        .Set<game::row::LevelSpawn>(R"([{"ID": 81, "MapIndex": 1, "ShowConditions": [2], "UnlockConditions": [3],
        "LevelCommision": [0, 9201]}, {"ID": 82, "MapIndex": 2, "LevelCommision": [9201]}])")
        .Set<game::row::LevelData>(R"([{"ID": 9201, "BaseTime": 60}])")
        .Set<game::row::BattleCommission>(R"([{"ID": 9101, "MonsterSpawn": 1, "TimeLimit": 60},
        {"ID": 9102, "MonsterSpawn": 2, "TimeLimit": 60}])")
        .Set<game::row::ExplorePointData>(R"([{"ID": 1, "UnlockGameID": 9101, "SceneAreaID": 72},
        {"ID": 2, "UnlockGameID": 9102}, {"ID": 3, "Race": 1, "UnlockGameID": 9102}])");
    server.UseTables(tables);
    // The member initialisers have run before this body and logged ada in under the earlier
    // tables, so the client is replaced once the new tables are in use.
    ada = server.LogIn("ada");
  }

  // Finds the last commission in the list with this config id, or null if there is none. The
  // pointer leads into the fixture's copy of the player, so it holds only until the next call of
  // this method or of BarrierOf, which overwrite that copy.
  const proto::CommissionInfo* Latest(int32_t config_id) {
    player = server.GetPlayer("ada");
    const proto::CommissionInfo* latest = nullptr;
    for (const auto& each : player.commissions()) {
      if (each.config_id() == config_id) latest = &each;
    }
    return latest;
  }

  // Gives the state of the area's first barrier. An area that is not recorded, or has no barriers
  // yet, reads as AS_UNLOCK too.
  proto::AreaStatus BarrierOf(int32_t area_id) {
    player = server.GetPlayer("ada");
    for (const auto& area : player.scene_areas()) {
      if (area.config_id() == area_id && !area.barriers().empty()) return area.barriers(0).area_status();
    }
    return proto::AS_UNLOCK;
  }

  // A commission with this config id must already be on offer, because its id is read without a
  // check for null.
  proto::ErrorMessage Claim(int32_t config_id) {
    proto::C2S_RewardCommission request;
    request.set_commission_id(Latest(config_id)->id());
    return ada.Ask(request).code().msg();
  }

  // Stands in for playing a battle: it writes the result into every commission with the config id,
  // along with a reward of 70 gold that the payment check counts on.
  void SetStatus(int32_t config_id, proto::CommissionStatusType status) {
    seed.With([&](Context& context) {
      for (auto& each : *context.player.mutable_commissions()) {
        if (each.config_id() != config_id) continue;
        each.set_status(status);
        each.set_reward_gold(70);
      }
    });
  }

  LogWatch log;
  TestTables tables;
  TestServer server;
  PlayerSeed seed = server.Seed("ada");
  TestClient ada = server.LogIn("ada");
  server::Player player;
};

TEST_F(ExplorationRules, ALevelPointShowsUnlocksAndOffersItsLevelsByTheConditionsOfItsSpawn) {
  server.AdvanceClock(1);
  EXPECT_EQ(BarrierOf(kOpenArea), proto::AS_UNLOCK);
  EXPECT_EQ(BarrierOf(kFoggedArea), proto::AS_LOCK) << "unlocked, but under fog";
  EXPECT_EQ(Latest(kLevel), nullptr);

  seed.Level(2);
  server.AdvanceClock(1);
  EXPECT_EQ(BarrierOf(kOpenArea), proto::AS_SHOW);
  seed.Level(3);
  server.AdvanceClock(1);
  EXPECT_EQ(BarrierOf(kOpenArea), proto::AS_COMMISSION);
  // The pushes pile up over the life of the client, so the counts here and below are totals and
  // not what came since the last look.
  const auto pushes = ada.Pushes<proto::Task_SceneAreaInfo>();
  ASSERT_THAT(pushes, testing::SizeIs(2)) << "to AS_SHOW and then to AS_COMMISSION";
  for (const auto& push : pushes) {
    ASSERT_EQ(push.scene_area_info_size(), 1) << "only the area that changed";
    EXPECT_EQ(push.scene_area_info(0).config_id(), kOpenArea);
  }
  ASSERT_NE(Latest(kLevel), nullptr);
  EXPECT_EQ(Latest(kLevel)->type(), proto::CT_Level_Commission);
  EXPECT_EQ(Latest(kLevel)->status(), proto::CST_None);

  server.AdvanceClock(5);
  EXPECT_THAT(ada.Pushes<proto::Task_SceneAreaInfo>(), testing::SizeIs(2)) << "nothing changed";
  int offered = 0;
  player = server.GetPlayer("ada");
  // The comparison adds 1 for a match and 0 otherwise.
  for (const auto& each : player.commissions()) offered += each.config_id() == kLevel;
  EXPECT_EQ(offered, 1) << "a level is offered once while it is open";

  // 9201 is the only level that spawn 81 offers besides the 0 in its list, so winning it wins the
  // whole point.
  SetStatus(kLevel, proto::CST_SUCCESS);
  server.AdvanceClock(1);
  EXPECT_EQ(BarrierOf(kOpenArea), proto::AS_OPEN) << "every level won";
}

TEST_F(ExplorationRules, AWonPointLiftsItsFogThenPaysAndTheChainGoesOn) {
  server.AdvanceClock(1);
  ASSERT_NE(Latest(kFirstPoint), nullptr);
  EXPECT_EQ(Latest(kFirstPoint)->type(), proto::CT_Battle_Commission);
  // The spawn is the MonsterSpawn of row 9101.
  EXPECT_EQ(Latest(kFirstPoint)->spawn_id(), 1);
  EXPECT_EQ(Latest(kSecondPoint), nullptr) << "the next point waits for the first";

  // A won point is claimed twice: the first claim lifts the fog, the second pays. Before the win
  // neither is allowed, and after the payment no third claim is.
  EXPECT_NE(Claim(kFirstPoint), proto::OK) << "nothing won yet";
  SetStatus(kFirstPoint, proto::CST_SUCCESS_NotReward);
  const int64_t gold = CountOf(server.GetPlayer("ada"), kGold);
  const size_t areas_told = ada.Pushes<proto::Task_SceneAreaInfo>().size();
  ASSERT_EQ(Claim(kFirstPoint), proto::OK);
  EXPECT_EQ(Latest(kFirstPoint)->status(), proto::CST_SUCCESS_UnLockFog);
  // Latest on the line above has just refreshed the shared copy, so this reads the gold as it is
  // after the claim.
  EXPECT_EQ(CountOf(player, kGold), gold) << "lifting the fog pays nothing";
  // Spawn 82 has no conditions, so once explore point 1 clears area 72 the barrier goes straight
  // from AS_LOCK to AS_COMMISSION, without a tick of the clock.
  EXPECT_EQ(BarrierOf(kFoggedArea), proto::AS_COMMISSION) << "the land under the fog is open";
  EXPECT_THAT(ada.Pushes<proto::Task_SceneAreaInfo>(), testing::SizeIs(areas_told + 1));

  const size_t packages = ada.Pushes<proto::Task_RewardPackage>().size();
  ASSERT_EQ(Claim(kFirstPoint), proto::OK);
  EXPECT_EQ(Latest(kFirstPoint)->status(), proto::CST_SUCCESS);
  EXPECT_EQ(CountOf(player, kGold), gold + 70);
  EXPECT_THAT(ada.Pushes<proto::Task_RewardPackage>(), testing::SizeIs(packages + 1));
  ASSERT_NE(Latest(kSecondPoint), nullptr) << "the chain goes on at once";
  EXPECT_EQ(Latest(kSecondPoint)->status(), proto::CST_None);

  EXPECT_NE(Claim(kFirstPoint), proto::OK) << "claimed already";
}

TEST_F(ExplorationRules, AFailedPointIsClaimedAsAnyOtherAndStaysOnOffer) {
  server.AdvanceClock(1);
  // A lost battle can be claimed as well, but the claim only closes it as CST_FAIL: the fog and
  // the next point both wait for a win.
  SetStatus(kFirstPoint, proto::CST_FAIL_NotReward);
  ASSERT_EQ(Claim(kFirstPoint), proto::OK);
  EXPECT_EQ(Latest(kFirstPoint)->status(), proto::CST_FAIL);
  EXPECT_EQ(BarrierOf(kFoggedArea), proto::AS_LOCK) << "the fog stays";
  server.AdvanceClock(1);
  EXPECT_EQ(Latest(kSecondPoint), nullptr);
}

}  // namespace
}  // namespace test
