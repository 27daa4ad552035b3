/*
 * Asks for the two test fights and checks that the fighters mirror the stored player's adventurers
 * and monster spawns. The player is serialized before and after both requests, so a fight that
 * left a trace would show. The replies are also compared with each other, because both place the
 * same adventurers.
 */
#include <gmock/gmock.h>

#include "support/server/test_server.h"

namespace test {
namespace {

class FightTestRules : public testing::Test {
 protected:
  TestServer server;
};

TEST_F(FightTestRules, TheFightersAreTheLivingAdventurersAndTheMeadowsMonstersAndNothingChanges) {
  TestClient client = server.LogIn("ada");
  client.Ask(proto::C2S_CastleInitComplete());
  // Taken after the castle request, so whatever that one changes is already included.
  const std::string before = server.GetPlayer("ada").SerializeAsString();

  const proto::S2C_TestPvP pvp = client.Ask(proto::C2S_TestPvP());
  const proto::S2C_TestPvE pve = client.Ask(proto::C2S_TestPvE());
  ASSERT_TRUE(game::IsOk(pvp.code()) && game::IsOk(pve.code()));
  EXPECT_EQ(server.GetPlayer("ada").SerializeAsString(), before);

  const server::Player& ada = server.GetPlayer("ada");
  ASSERT_EQ(pvp.riskers_size(), ada.riskers_size());
  for (int i = 0; i < pvp.riskers_size(); ++i) {
    EXPECT_EQ(pvp.riskers(i).risker_id(), ada.riskers(i).risker_id());
    EXPECT_EQ(pvp.riskers(i).name(), ada.riskers(i).name());
    EXPECT_EQ(pvp.riskers(i).pos().z(), pve.group_a(i).pos().z());
    if (i > 0) EXPECT_GT(pvp.riskers(i).pos().x(), pvp.riskers(i - 1).pos().x()) << "they stand side by side";
  }
  EXPECT_EQ(pve.group_a_size(), pvp.riskers_size());
  // Added up over the groups of the spawns; the check for more than 0 keeps an empty side from
  // passing as a match.
  int monsters = 0;
  for (const auto& spawn : ada.monster_spawns()) {
    for (const auto& group : spawn.groups()) monsters += group.monster_group_size();
  }
  ASSERT_GT(monsters, 0);
  EXPECT_EQ(pve.group_b_size(), monsters);
  EXPECT_GT(pve.group_b(0).pos().z(), pve.group_a(0).pos().z()) << "the sides face each other";
  EXPECT_FALSE(pve.group_b(0).name().empty());
}

TEST_F(FightTestRules, AnAccountWithoutARoleHasNoFighters) {
  // Set before the login, which is when the account is looked up.
  server.FoundAtLogin(false);
  TestClient client = server.LogIn("fresh");
  EXPECT_EQ(client.Ask(proto::C2S_TestPvP()).code().msg(), proto::Error);
  EXPECT_EQ(client.Ask(proto::C2S_TestPvE()).code().msg(), proto::Error);
}

}  // namespace
}  // namespace test
