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

// The host who is away lives in the castle that the visitor sees, and strolls through it as no robot.
TEST_F(ServerRoaming, AnAwayHostIsNoRobotOfHisOwnCity) {
  TestClient ada = server.LogIn("ada");
  ASSERT_EQ(Enter(ada, bo_id), proto::OK);
  const auto seen = ada.Pushes<proto::Notify_EnterRoam>();
  ASSERT_EQ(seen.size(), 1);
  EXPECT_EQ(seen[0].player_id(), cy_id);
  EXPECT_TRUE(seen[0].is_robot());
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

// A hug is asked by the sender of one in the same city, and answered once by the one asked, while the question is open;
// both hear of it.
TEST_F(ServerRoaming, AHugIsAskedInOneCityAndAnsweredOnceByTheOneAskedWithinFifteenSeconds) {
  TestClient ada = server.LogIn("ada");
  TestClient bo = server.LogIn("bo");
  const auto act = [](TestClient& client, int64_t from, int64_t to, proto::ActionCommandType command) {
    proto::C2S_ClientAction action;
    action.set_from_player_id(from);
    action.set_action_player_id(to);
    action.set_action_type(proto::AT_HUG);
    action.set_action_command_type(command);
    return client.Ask(action).code().msg();
  };
  ASSERT_EQ(Enter(ada, 0), proto::OK);
  EXPECT_EQ(act(ada, ada_id, bo_id, proto::ACT_REQUEST), proto::Error) << "bo walks nowhere";
  ASSERT_EQ(Enter(bo, ada_id), proto::OK);
  const struct {
    TestClient* sender;
    int64_t from, to;
    proto::ActionCommandType command;
    proto::ErrorMessage result;
    const char* why;
  } steps[] = {
      {&ada, bo_id, ada_id, proto::ACT_REQUEST, proto::Error, "asked in another's name"},
      {&bo, ada_id, bo_id, proto::ACT_AGREE, proto::Error, "agreed unasked"},
      {&ada, ada_id, bo_id, proto::ACT_REQUEST, proto::OK, "asked"},
      {&ada, ada_id, bo_id, proto::ACT_AGREE, proto::Error, "the asker cannot answer"},
      {&bo, ada_id, bo_id, proto::ACT_AGREE, proto::OK, "agreed"},
      {&bo, ada_id, bo_id, proto::ACT_REJECT, proto::Error, "answered once"},
  };
  for (const auto& step : steps)
    EXPECT_EQ(act(*step.sender, step.from, step.to, step.command), step.result) << step.why;
  const auto ada_hears = ada.Pushes<proto::Notify_Action>(), bo_hears = bo.Pushes<proto::Notify_Action>();
  ASSERT_EQ(ada_hears.size(), 2);
  ASSERT_EQ(bo_hears.size(), 2);
  EXPECT_EQ(ada_hears[1].action_command_type(), proto::ACT_AGREE);
  EXPECT_EQ(bo_hears[0].player_id(), ada_id);
  EXPECT_EQ(bo_hears[0].action_player_id(), bo_id);

  // A question lapses after 15 s, and goes with a walker who leaves.
  ASSERT_EQ(act(ada, ada_id, bo_id, proto::ACT_REQUEST), proto::OK);
  server.AdvanceClock(16);
  EXPECT_EQ(act(bo, ada_id, bo_id, proto::ACT_AGREE), proto::Error);
  ASSERT_EQ(act(ada, ada_id, bo_id, proto::ACT_REQUEST), proto::OK);
  Exit(ada, 0);
  EXPECT_EQ(act(bo, ada_id, bo_id, proto::ACT_REJECT), proto::Error);
}

}  // namespace
}  // namespace test
