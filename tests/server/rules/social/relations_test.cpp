/*
 * Plays friendships and stranger lists between two seeded players. A request by one client changes
 * what the other sees as well, so the tests look at the reply, at the tasks pushed to either side
 * and at a later query. Some pushes are read only after the clock has moved on, and one test
 * restarts the server to see that the friendship was saved.
 */
#include <gmock/gmock.h>

#include "support/server/test_server.h"

namespace test {
namespace {

class ServerRelations : public testing::Test {
 protected:
  // Gives the role the account's name, because the lists and pushes are checked by the name of the
  // role.
  int64_t SeedNamed(const std::string& name) {
    return server.Seed(name)
        .With([&](server::Context& context) { context.player.mutable_role()->set_name(name); })
        .Id();
  }

  static proto::ErrorMessage Apply(TestClient& client, int64_t id) {
    proto::C2S_ApplyFriend request;
    request.set_player_id(id);
    return client.Ask(request).code().msg();
  }

  TestServer server;
  const int64_t ada_id = SeedNamed("ada");
  const int64_t bo_id = SeedNamed("bo");
};

TEST_F(ServerRelations, AFriendshipIsMutualAndLasts) {
  TestClient ada = server.LogIn("ada");
  TestClient bo = server.LogIn("bo");
  EXPECT_EQ(Apply(ada, ada_id), proto::Error);
  EXPECT_EQ(Apply(ada, 1), proto::Error);
  EXPECT_EQ(Apply(ada, bo_id), proto::OK);
  EXPECT_EQ(Apply(ada, bo_id), proto::Error);
  server.AdvanceClock(1);
  EXPECT_EQ(ada.Pushes<proto::Task_Friend>().at(0).friend_info().name(), "bo");
  EXPECT_EQ(bo.Pushes<proto::Task_Friend>().at(0).friend_info().name(), "ada");

  server.Restart();
  const auto friends = server.LogIn("bo").Ask(proto::C2S_QueryFriend()).friend_info();
  ASSERT_EQ(friends.size(), 1);
  EXPECT_EQ(friends[0].on_off_line_status(), proto::OffLineStatus);
}

TEST_F(ServerRelations, AFriendsArrivalIsToldOnce) {
  TestClient ada = server.LogIn("ada");
  Apply(ada, bo_id);
  // Bo is kept in a variable so that the line stays open through both ticks; the second tick would
  // show an arrival told twice.
  const TestClient bo = server.LogIn("bo");
  server.AdvanceClock(1);
  server.AdvanceClock(1);
  const auto changes = ada.Pushes<proto::Task_StatusChange>();
  ASSERT_EQ(changes.size(), 1);
  EXPECT_EQ(changes[0].status(), proto::OnLineStatus);
}

TEST_F(ServerRelations, AStrangerIsListedOnceAndUntilBefriended) {
  TestClient ada = server.LogIn("ada");
  proto::C2S_AddStranger request;
  request.set_stranger_player_id(bo_id);
  // A wrong name on purpose: the list must show the one from bo's own role.
  request.set_name("not bo");
  ada.Ask(request);
  ada.Ask(request);
  const auto strangers = ada.Ask(proto::C2S_SelectStrangerList()).stranger_info();
  ASSERT_EQ(strangers.size(), 1);
  EXPECT_EQ(strangers[0].name(), "bo");

  Apply(ada, bo_id);
  EXPECT_EQ(ada.Pushes<proto::Task_StrangerChanger>().back().action(), proto::FA_Delete);
  EXPECT_EQ(ada.Ask(proto::C2S_SelectStrangerList()).stranger_info_size(), 0);
}

}  // namespace
}  // namespace test
