#pragma once

#include "game/net/net_client.h"
#include "support/engine/engine_harness.h"
#include "support/server/test_server.h"

namespace test {

// An engine with the local server beside it, on the same clock. No frame starts while anything is on its way between
// the two, so a request that goes out in one frame is answered in the next, unless the test holds it back.
class NetworkHarness : public EngineHarness {
 public:
  static game::NetClient& Net() { return game::NetClient::S(); }

  // For tests that do without the game's start-up: just connects, or also logs in.
  void ConnectToServer() {
    Net().SetServer(server::Server::kHost, server.Port());
    Net().Connect();
    Step();
  }
  void LogInAs(std::string account);
  // Of the last LogInAs, for a re-login.
  std::string session_key;

  // Runs frames until no request is waiting or in flight.
  void FinishRequests() {
    ASSERT_TRUE(StepUntil([] { return !Net().HasPendingRequests(); }));
  }

  TestServer server{clock};

 protected:
  void BeforeFrame() override {
    server.Settle(Net().Client().get());
    EngineHarness::BeforeFrame();
  }
};

class NetworkTest : public testing::Test, public NetworkHarness {};

}  // namespace test
