/*
 * Claims the rewards lying beside level points and the reward for clearing a whole map, on small
 * tables of its own. The city level decides which level points are done; ReachLevel sets it and
 * lets a second pass, after which a claim is tried. The tests compare the goods before and after,
 * and ask the server which rewards it has noted as received.
 */
#include <gmock/gmock.h>

#include "game/config/tables/rows/item_rows.h"
#include "game/config/tables/rows/level_rows.h"
#include "game/config/tables/rows/system_rows.h"
#include "server/rules/economy/goods.h"
#include "support/engine/log_watch.h"
#include "support/game/test_tables.h"
#include "support/server/test_server.h"

namespace test {
namespace {

using testing::ElementsAre;

constexpr int32_t kMiniMap = 5, kArea = 71, kWood = 101, kDiamond = 2;

class TreasureRules : public testing::Test {
 protected:
  TreasureRules() {
    // One map of one area with two level points: 81 is done at city level 2, 82 at 3. Beside 81 lies a reward of
    // five wood; beside 82 a note. The whole map pays three diamonds.
    tables.Set<game::row::SceneMap>(R"([{"ID": 1, "Race": 1, "MiniMaps": [5]}, {"ID": 2, "Race": 2, "MiniMaps": [6]}])")
        .Set<game::row::SceneMiniMap>(R"([{"ID": 5, "ClearReward": 12, "Areas": [71]},
        {"ID": 6, "ClearReward": 12, "Areas": [71]}])")
        .Set<game::row::SceneArea>(R"([{"ID": 71, "UnlockCondition": 1, "Levels": [81, 82], "ExtraPoints": [1, 2]}])")
        .Set<game::row::LevelSpawn>(R"([{"ID": 81, "MapIndex": 1, "CompleteConditions": [2]},
        {"ID": 82, "MapIndex": 2, "CompleteConditions": [3]}])")
        .Set<game::row::ExtraPoint>(R"([{"ID": 1, "Type": 1, "ShowCondition": -1, "Params": ["", "", "11"]},
        {"ID": 2, "Type": 6, "ShowCondition": -1, "Params": ["Note"]}])")
        .Set<game::row::Drop>(R"([{"ID": 1, "DropGroupID": 11, "RewardIDs": [101], "RewardNums": [5]},
        {"ID": 2, "DropGroupID": 12, "RewardIDs": [2], "RewardNums": [3]}])");
    server.UseTables(tables);
    // Replaces the client that the member initialiser logged in before the new tables were in use.
    ada = server.LogIn("ada");
  }

  // The level number is the point's place in its area, counted from 1: 1 is spawn 81 and 2 is
  // spawn 82. The defaults name the one valid map and area, so a test can spoil a single argument
  // at a time.
  proto::ErrorMessage ClaimPoint(int32_t level_num, int32_t mini_map = kMiniMap, int32_t area = kArea) {
    proto::C2S_ReceiveLevelReward request;
    request.set_mini_map_id(mini_map);
    request.set_area_id(area);
    request.set_level_num(level_num);
    return ada.Ask(request).code().msg();
  }
  proto::ErrorMessage ClaimMap(int32_t mini_map = kMiniMap) {
    proto::C2S_ReceiveClearMapReward request;
    request.set_mini_map_id(mini_map);
    return ada.Ask(request).code().msg();
  }
  // The tick is needed because the level points are judged as time passes, not when the level is
  // written.
  void ReachLevel(int32_t level) {
    seed.Level(level);
    server.AdvanceClock(1);
  }
  int64_t Count(int32_t item) { return server::CountOf(server.GetPlayer("ada"), item); }
  proto::ReceiveMapRewardInfo Claimed() { return ada.Ask(proto::C2S_QueryReceiveMapReward()).receive_map_reward(); }

  LogWatch log;
  TestTables tables;
  TestServer server;
  PlayerSeed seed = server.Seed("ada");
  TestClient ada = server.LogIn("ada");
};

TEST_F(TreasureRules, AnExtraPointPaysOnceAndOnlyOnceItsLevelPointIsOpen) {
  server.AdvanceClock(1);
  EXPECT_NE(ClaimPoint(1), proto::OK) << "its level point is not done yet";
  ReachLevel(2);
  const int64_t wood = Count(kWood);
  EXPECT_EQ(ClaimPoint(1), proto::OK);
  // The third parameter of extra point 1 names drop group 11, which holds five of item 101.
  EXPECT_EQ(Count(kWood), wood + 5);
  EXPECT_NE(ClaimPoint(1), proto::OK) << "once only";
  EXPECT_EQ(Count(kWood), wood + 5);

  // At level 3 both points are done, so the refusals that follow come from the arguments or the
  // kind of the extra point, not from a point still closed.
  ReachLevel(3);
  for (const int32_t level_num : {0, -1, 3}) EXPECT_NE(ClaimPoint(level_num), proto::OK) << level_num;
  EXPECT_NE(ClaimPoint(2), proto::OK) << "a note pays nothing";
  EXPECT_NE(ClaimPoint(1, kMiniMap, 72), proto::OK) << "an area of no such map";
  // Map 6 lists the same area 71 with the same reward as map 5, and only the race of its scene map
  // differs.
  EXPECT_NE(ClaimPoint(1, 6), proto::OK) << "a map of the other race";

  const proto::ReceiveMapRewardInfo claimed = Claimed();
  ASSERT_EQ(claimed.received_level_reward_size(), 1);
  EXPECT_EQ(claimed.received_level_reward(0).mini_map_id(), kMiniMap);
  EXPECT_EQ(claimed.received_level_reward(0).area_id(), kArea);
  EXPECT_EQ(claimed.received_level_reward(0).level_num(), 1);
  EXPECT_THAT(claimed.received_clear_map_reward(), testing::IsEmpty());
}

TEST_F(TreasureRules, AMapPaysItsClearRewardOnceEveryLevelPointIsOpen) {
  // Level 2 completes spawn 81 but not 82, which needs level 3.
  ReachLevel(2);
  EXPECT_NE(ClaimMap(), proto::OK) << "one point of two is done";
  ReachLevel(3);
  const int64_t diamonds = Count(kDiamond);
  EXPECT_EQ(ClaimMap(), proto::OK);
  // The map's ClearReward is drop group 12, which holds three of item 2. The refused claims below
  // must leave this count alone.
  EXPECT_EQ(Count(kDiamond), diamonds + 3);
  EXPECT_NE(ClaimMap(), proto::OK) << "once only";
  EXPECT_NE(ClaimMap(6), proto::OK) << "a map of the other race";
  EXPECT_NE(ClaimMap(99), proto::OK);
  EXPECT_EQ(Count(kDiamond), diamonds + 3);
  EXPECT_THAT(Claimed().received_clear_map_reward(), ElementsAre(kMiniMap));
}

}  // namespace
}  // namespace test
