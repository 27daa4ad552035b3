#include <gmock/gmock.h>

#include <chrono>
#include <thread>

#include "game/net/wire/proto_tool.h"
#include "support/server/test_server.h"

namespace test {
namespace {

class ServerRoaming : public testing::Test {
 protected:
  static proto::ErrorMessage Enter(TestClient& client, int64_t city, int32_t x = 0) {
    proto::C2S_EnterOtherPlayerCity request;
    request.set_other_player_id(city);
    request.mutable_position()->set_x(x);
    return client.Ask(request).code().msg();
  }

  static void Exit(TestClient& client, int64_t city) {
    proto::C2S_ExitOtherPlayerCity request;
    request.set_other_player_id(city);
    EXPECT_EQ(client.Ask(request).code().msg(), proto::OK);
  }

  static void Walk(TestClient& client, int32_t x) {
    proto::Action_Move move;
    move.mutable_from()->set_x(x);
    move.mutable_forward()->set_z(1000);
    move.set_seq_index(4);
    client.socket.Write(game::ProtoTool::Create(game::MessageClass::Action, game::Message::kNoSeqIndex,
                                                game::ContentType::Protobuf, move)
                            .ToBytes());
    client.CatchUp();  // the step has been taken once the ping that follows it is answered
  }

  TestServer server;
  const int64_t ada_id = server.Seed("ada").Id();
  const int64_t bo_id = server.Seed("bo").Id();
  const int64_t cy_id = server.Seed("cy").Id();
};

TEST_F(ServerRoaming, WalkersOfOneCitySeeEachOtherComeWalkAndGo) {
  TestClient ada = server.LogIn("ada");
  TestClient bo = server.LogIn("bo");
  EXPECT_EQ(Enter(ada, 999), proto::Error);
  ASSERT_EQ(Enter(ada, 0, 5000), proto::OK);  // ada's own city
  ASSERT_EQ(Enter(bo, ada_id, 7000), proto::OK);

  // Bo hears of ada where she stood, and of cy, who is not on line, as a robot; ada hears of bo.
  const auto bo_sees = bo.Pushes<proto::Notify_EnterRoam>();
  ASSERT_EQ(bo_sees.size(), 2);
  EXPECT_EQ(bo_sees[0].player_id(), ada_id);
  EXPECT_FALSE(bo_sees[0].is_robot());
  EXPECT_EQ(bo_sees[0].position().x(), 5000);
  EXPECT_EQ(bo_sees[0].target_player_id(), ada_id);
  EXPECT_EQ(bo_sees[1].player_id(), cy_id);
  EXPECT_TRUE(bo_sees[1].is_robot());
  const auto ada_sees = ada.Pushes<proto::Notify_EnterRoam>();
  ASSERT_EQ(ada_sees.size(), 2);  // cy's robot, and then bo
  EXPECT_EQ(ada_sees[1].player_id(), bo_id);
  EXPECT_EQ(ada_sees[1].position().x(), 7000);

  Walk(bo, 7500);
  const auto moves = ada.Pushes<proto::Notify_MoveResult>();
  ASSERT_EQ(moves.size(), 1);
  EXPECT_EQ(moves[0].role_id(), bo_id);
  EXPECT_EQ(moves[0].from().x(), 7500);
  EXPECT_EQ(moves[0].forward().z(), 1000);
  EXPECT_TRUE(bo.Pushes<proto::Notify_MoveResult>().empty());

  // Any id leaves, 0 too; a second exit tells nobody again.
  Exit(bo, 0);
  Exit(bo, 0);
  const auto exits = ada.Pushes<proto::Notify_ExitRoam>();
  ASSERT_EQ(exits.size(), 1);
  EXPECT_EQ(exits[0].player_id(), bo_id);
  Walk(bo, 8000);
  EXPECT_EQ(ada.Pushes<proto::Notify_MoveResult>().size(), 1);
}

TEST_F(ServerRoaming, EnteringAnotherCityOrDroppingTheLineLeavesTheOld) {
  TestClient ada = server.LogIn("ada");
  {
    TestClient bo = server.LogIn("bo");
    ASSERT_EQ(Enter(ada, 0), proto::OK);
    ASSERT_EQ(Enter(bo, ada_id), proto::OK);
    ASSERT_EQ(Enter(bo, cy_id), proto::OK);
    ASSERT_EQ(ada.Pushes<proto::Notify_ExitRoam>().size(), 1);
    ASSERT_EQ(Enter(bo, ada_id), proto::OK);
  }
  // Bo's line is gone: ada is told, and does not wait for a figure who stands frozen.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (ada.Pushes<proto::Notify_ExitRoam>().size() < 2 && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  const auto exits = ada.Pushes<proto::Notify_ExitRoam>();
  ASSERT_EQ(exits.size(), 2);
  EXPECT_EQ(exits[1].player_id(), bo_id);
}

}  // namespace
}  // namespace test
