/*
 * Sends text commands as a player and fetches the command menu over plain HTTP, first with the
 * server refusing them and then with them allowed. Commands travel as one string that the server
 * splits and checks. The effects are read from the stored player, so a refused command shows up as
 * unchanged counts.
 */
#include <gmock/gmock.h>

#include "server/rules/economy/goods.h"
#include "support/engine/log_watch.h"
#include "support/server/raw_socket.h"
#include "support/server/test_server.h"

namespace test {
namespace {

using namespace server;
using testing::HasSubstr;

class GmRules : public testing::Test {
 protected:
  proto::ErrorMessage Send(std::string command) {
    proto::C2S_GMCommand request;
    request.set_command(std::move(command));
    return ada.Ask(request).code().msg();
  }
  int64_t Count(int32_t item) { return CountOf(server.GetPlayer("ada"), item); }
  // Writes the request by hand; the empty line at its end closes the headers, and HTTP/1.1 wants a
  // Host.
  std::string Get(uint16_t port, std::string_view target) {
    const auto socket = RawSocket::ConnectTo(port);
    socket.Write(fmt::format("GET {} HTTP/1.1\r\nHost: x\r\n\r\n", target));
    return socket.Read(1000);
  }

  LogWatch log;
  TestServer server;
  // The 100 gold is the base for the sums below.
  PlayerSeed seed = server.Seed("ada").Gold(100);
  TestClient ada = server.LogIn("ada");
};

TEST_F(GmRules, AreRefusedAndTheirMenuIsNotServedUnlessTheServerTakesThem) {
  const int64_t wood = Count(kWood);
  EXPECT_EQ(Send("additem 101 5"), proto::Error);
  EXPECT_EQ(Count(kWood), wood);
  EXPECT_THAT(Get(server.HttpPort(), "/gmtool?12"), HasSubstr("404"));
}

TEST_F(GmRules, ChangeThePlayerByTheGameRulesWithBoundedArguments) {
  server.AllowGmCommands();
  ada = server.LogIn("ada");
  const int64_t wood = Count(kWood), diamonds = Count(kDiamond);
  EXPECT_EQ(Send("additem 101 5"), proto::OK);
  EXPECT_EQ(Count(kWood), wood + 5);
  // Two blanks between the words are accepted. The purse then holds 100 + 250 = 350.
  EXPECT_EQ(Send("addgold  250"), proto::OK);
  EXPECT_EQ(Count(kGold), 350);
  EXPECT_EQ(Send("adddiamond 7"), proto::OK);
  EXPECT_EQ(Count(kDiamond), diamonds + 7);
  EXPECT_EQ(Send("addexp 5"), proto::OK);
  const int64_t risker = server.GetPlayer("ada").riskers(0).risker_id();
  EXPECT_EQ(Send(fmt::format("riskerexp {} 10", risker)), proto::OK);

  // Covers an empty and an unknown command, too few and too many arguments, an unknown item,
  // amounts of 0, below 0 and too large, hex and exponent forms, a number beyond 64 bits, and an
  // adventurer the player does not have.
  for (const char* refused :
       {"", "dropdatabase", "additem 101", "additem 101 5 6", "additem 999999 1", "additem 101 0", "additem 101 10000",
        "additem 101 -3", "additem 0x65 1", "addgold 1e9", "addgold 99999999999999999999", "riskerexp 42 10"}) {
    EXPECT_NE(Send(refused), proto::OK) << refused;
  }
  // Checked again after the loop, so a command that was refused but partly carried out would show.
  EXPECT_EQ(Count(kWood), wood + 5);
  EXPECT_EQ(Count(kGold), 350);
}

TEST_F(GmRules, FinishBuildingWorkThatThePlayerThenCompletes) {
  server.AllowGmCommands();
  ada = server.LogIn("ada");
  // The end lies ahead of now, so the work is still going on when the command comes, and
  // completing it afterwards depends on the command.
  seed.With([](Context& context) {
    for (auto& building : *context.player.mutable_buildings()) {
      building.set_status(proto::CREATE);
      building.set_end_time(context.now + 3'600'000);
    }
  });
  EXPECT_EQ(Send("finishbuildings"), proto::OK);
  const Player player = server.GetPlayer("ada");
  ASSERT_GT(player.buildings_size(), 0);
  proto::C2S_CompleteBuilding complete;
  complete.add_building_ids(player.buildings(0).id());
  EXPECT_EQ(ada.Ask(complete).code().msg(), proto::OK);
}

TEST_F(GmRules, ServeTheirMenuAsJson) {
  server.AllowGmCommands();
  const std::string page = Get(server.HttpPort(), "/gmtool?12");
  // Compared as text, so the order of the keys and the lack of blanks count too.
  EXPECT_THAT(page, HasSubstr(R"({"name":"Add item","cmd":"additem","args":[{"name":"Item","fun":2},)"));
  // Here the command is the word null in quotes, not a JSON null.
  EXPECT_THAT(page, HasSubstr(R"("cmd":"null")"));
  EXPECT_EQ(server.GmToolUrl(), fmt::format("http://127.0.0.1:{}/gmtool", server.HttpPort()));
}

}  // namespace
}  // namespace test
