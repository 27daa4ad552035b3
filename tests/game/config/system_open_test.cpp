/*
 * Checks which features SystemOpenManager reports as open, from before any list has arrived to
 * after a change of player. Lists come either through a login and a finished request or straight
 * from Receive.
 */
#include <gmock/gmock.h>

#include "game/config/rules/system_open_manager.h"
#include "game/config/tables/rows/system_rows.h"
#include "game/data/store_fixture.h"

namespace test {
namespace {

using namespace game;

class FeatureUnlocks : public StoreTest {
 protected:
  static SystemOpenManager& Features() { return SystemOpenManager::S(); }
  static void Receive(std::vector<int32_t> ids) { Features().InitSystemOpenList(ids); }
};

TEST_F(FeatureUnlocks, FollowTheServerAndAreForgottenWithThePlayer) {
  EXPECT_TRUE(Features().IsSystemOpenByName("Commission"));
  LogInAs("ada");
  Features().QueryInitList();
  FinishRequests();
  // A name that no row has counts as open.
  EXPECT_TRUE(Features().IsSystemOpenByName("Building") && Features().IsSystemOpenByName("Unheard of"));
  EXPECT_FALSE(Features().IsSystemOpenByName("RecruitAdv"));

  Store().SetPlayerID(77);
  Receive({kCommissionFeature});
  // The new list lacks Building, so an answer of true would be left over from the previous player.
  EXPECT_FALSE(Features().IsSystemOpenByName("Building"));
  EXPECT_TRUE(Features().IsSystemOpenByName("Commission"));
}

TEST_F(FeatureUnlocks, ArePresentedOneAtATime) {
  tables->Set<row::Open>(R"([{"ID": 1, "SysName": "A"}, {"ID": 2, "SysName": "B"},
      {"ID": 3, "SysName": "C", "ShowTye": -1}, {"ID": 4, "SysName": "D", "Race": 1}])");
  Receive({});
  EXPECT_TRUE(Features().IsSystemOpenByID(4));
  // Feature 1 opens at once, and 3 as well because its ShowTye of -1 needs no presentation.
  // Feature 2 waits until CheckSystemOpen moves on to it.
  Receive({3, 2, 1});
  EXPECT_TRUE(Features().IsSystemOpenByID(1) && Features().IsSystemOpenByID(3));
  EXPECT_FALSE(Features().IsSystemOpenByID(2));
  EXPECT_TRUE(Features().CheckSystemOpen());
  EXPECT_TRUE(Features().IsSystemOpenByID(2));
  EXPECT_FALSE(Features().CheckSystemOpen());
}

}  // namespace
}  // namespace test
