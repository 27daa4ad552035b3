// The client against the local server.
#include "game/net/call.h"
#include "game/ui/uui_manager.h"
#include "support/game/network_harness.h"

namespace game {
namespace {

using testing::DoubleNear;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using Greeting = proto::C2S_FirstOpenApplication;

// Each test starts logged in, with the list of requests emptied, so the names and counts it checks
// are only its own.
class NetClientTest : public test::NetworkTest {
 protected:
  NetClientTest() {
    LogInAs("ada");
    // Runs once a lost connection is back. The new login has to pass before admission and ahead of
    // the queue, or the waiting requests would reach a server that does not know the player. It
    // also tells which task was the last to arrive.
    Net().ReConnected = [this] {
      proto::C2S_ReLogin request = test::ReLoginRequest("ada", session_key);
      request.set_task_seq_index(Net().LastTaskSeqIndex());
      Call(request, kImmediate | kBeforeAdmission);
    };
    server.ForgetRequests();
  }

  // Measures on the test's clock, in whole frames, which is why callers allow a tolerance. A
  // condition not met within 30 s fails the test.
  double SecondsUntil(const std::function<bool()>& condition) {
    const double start = clock->Seconds();
    EXPECT_TRUE(StepUntil(condition, 30));
    return clock->Seconds() - start;
  }

  // An attempt makes a new client, and the Ref to the old one then turns false. Call this while
  // the client that failed is still the current one.
  double SecondsToNextAttempt() {
    return SecondsUntil([last = Net().Client()] { return !last; });
  }

  static int Masks() { return UUIManager::S().MaskCount(); }
};

TEST_F(NetClientTest, AHandleCarriesItsRequestItsStateAndItsReply) {
  server.RefuseNext<proto::C2S_Test>(proto::GoldNotEnough);
  std::vector<int64_t> seen;
  const auto handle = RPCHandler<proto::C2S_Test>::CreateRpcRequest(Net());
  // Sets id 5 and registers two callbacks. The second is given the whole call and the state 10, so
  // it records 5 + 10 = 15, after the plain one has recorded the code.
  handle->Init([](proto::C2S_Test& request) { request.set_id(5); })
      .CallBack([&](const proto::S2C_Test& reply, const std::any&) { seen.push_back(reply.code().msg()); })
      .CallBackComplex(
          [&](auto& call, const std::any& state) { seen.push_back(call.Request.id() + any_cast<int>(state)); }, 10)
      .Send(true);
  // The argument of Send puts up the mask at once; it goes when the reply is handled, even if that
  // is a refusal.
  EXPECT_EQ(Masks(), 1);
  Step(2);
  EXPECT_TRUE(handle->IsCompleted);
  EXPECT_EQ(Masks(), 0);
  EXPECT_THAT(seen, ElementsAre(proto::GoldNotEnough, 15));
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Code=GoldNotEnough")));
}

TEST_F(NetClientTest, AnUnansweredRequestGoesOutTenTimesAndThenFails) {
  server.Hold<Greeting>();
  std::vector<proto::ErrorMessage> results;
  Call(Greeting(), kMasked, [&](const auto& reply) { results.push_back(reply.code().msg()); });
  Step(2);
  for (size_t sends = 1; sends < 10; ++sends) {
    // Sends are 20 s apart: nothing new after 19.5 s, then the next within half a second.
    StepSeconds(19.5);
    ASSERT_EQ(server.RequestFrames().size(), sends);
    EXPECT_NEAR(SecondsUntil([&] { return server.RequestFrames().size() > sends; }), 0.5, 0.1);
  }
  // The tenth send gets its full 20 s too, so the request fails about 200 s after it first went
  // out.
  EXPECT_NEAR(SecondsUntil([&] { return !results.empty(); }), 20, 0.1);
  EXPECT_EQ(server.Requests<Greeting>().size(), 10);
  // Resends are the same frame byte for byte, index included.
  EXPECT_THAT(server.RequestFrames(), testing::Contains(server.RequestFrames().front()).Times(10));
  EXPECT_THAT(results, ElementsAre(proto::Error));
  EXPECT_EQ(Masks(), 0);
}

TEST_F(NetClientTest, RetriesWithGrowingWaitsAndLosesNoNormalRequest) {
  server.Hold<Greeting>();
  const auto in_flight = Call(Greeting(), kMasked);
  Step(2);
  const auto waiting = Call(proto::C2S_CastleInitComplete());
  // Immediate requests are not kept: this one is lost with the connection, never sent again and
  // never completed.
  const auto immediate = Call(proto::C2S_Test(), kImmediate);
  server.Stop();
  Step();
  // The waits grow from 1 s to 5 s to 10 s with each failed attempt.
  EXPECT_THAT(SecondsToNextAttempt(), DoubleNear(1, 0.1));
  EXPECT_THAT(SecondsToNextAttempt(), DoubleNear(5, 0.1));
  Step();
  EXPECT_EQ(Masks(), 1) << "only that of the reconnect";

  // The server is back already, but the client still waits out its 10 s.
  server.Start();
  server.Release();
  server.ForgetRequests();
  EXPECT_THAT(SecondsToNextAttempt(), DoubleNear(10, 0.1));
  FinishRequests();
  // The login comes first, then the request that was in flight, then the one that was queued.
  EXPECT_THAT(server.RequestNames(), ElementsAre("C2S_ReLogin", "C2S_FirstOpenApplication", "C2S_CastleInitComplete"));
  EXPECT_TRUE(IsOk(in_flight->Responset.code()) && IsOk(waiting->Responset.code()));
  EXPECT_FALSE(immediate->IsCompleted);
  EXPECT_EQ(Masks(), 0);

  server.DropConnections();
  Step();
  // A successful reconnect sets the wait back to one second.
  EXPECT_THAT(SecondsToNextAttempt(), DoubleNear(1, 0.1));
  // One error for each connection lost; the failed attempts between them add none.
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Disconnect:CR_ERROR"), HasSubstr("Disconnect:CR_ERROR")));
}

// The screen is blocked while the connection is lost. A player who presses it is there to see the game come back, so
// the next attempt comes a second after the last one failed, not after the growing wait.
TEST_F(NetClientTest, APressOnTheBlockedScreenTriesAgainWithoutTheLongWait) {
  constexpr Vec2 kAnywhere{300, 200};
  server.Hold<Greeting>();
  const auto in_flight = Call(Greeting(), kMasked);
  Step(2);
  const Ref<USocketClient> connected = Net().Client();
  TapAt(kAnywhere);
  // Had the tap started an attempt, the client would have been replaced and the Ref would be
  // false.
  EXPECT_TRUE(connected) << "a press while a request is answered changes nothing";

  server.Stop();
  Step();
  EXPECT_THAT(SecondsToNextAttempt(), DoubleNear(1, 0.1));
  // Half a second after the failure. The tap shortens the wait to one second from that failure,
  // which leaves 0.5 s.
  StepSeconds(0.5);
  TapAt(kAnywhere);
  EXPECT_THAT(SecondsToNextAttempt(), DoubleNear(0.5, 0.15)) << "in place of 5 s";
  Step();  // the attempt fails before the server is back

  server.Start();
  server.Release();
  server.ForgetRequests();
  StepSeconds(0.5);
  TapAt(kAnywhere);
  EXPECT_THAT(SecondsToNextAttempt(), DoubleNear(0.5, 0.15)) << "in place of 10 s";
  FinishRequests();
  EXPECT_THAT(server.RequestNames(), ElementsAre("C2S_ReLogin", "C2S_FirstOpenApplication"));
  EXPECT_TRUE(IsOk(in_flight->Responset.code()));
  EXPECT_EQ(Masks(), 0);
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Disconnect:CR_ERROR")));
}

// The system would wait minutes for a host that drops every packet.
TEST_F(NetClientTest, AConnectThatIsNeverAnsweredFailsInTwelveSecondsAndIsTriedAgainLater) {
  server.Hold<Greeting>();
  const auto in_flight = Call(Greeting(), kMasked);
  Step(2);
  // Unlike a stopped server, a muted one does not refuse, so the attempt stays open until the
  // client's own limit.
  server.Mute();
  Step();
  EXPECT_THAT(SecondsToNextAttempt(), DoubleNear(1, 0.1));
  EXPECT_THAT(SecondsUntil([] { return !Net().Client()->GetTraffic().connecting; }),
              DoubleNear(Connection::kTimeOut, 0.1));
  EXPECT_FALSE(Net().IsConnected());
  EXPECT_EQ(Masks(), 1) << "only that of the reconnect";
  // The wait counts from the moment the attempt is given up, not from its start.
  EXPECT_THAT(SecondsToNextAttempt(), DoubleNear(5, 0.1));
  StepSeconds(Connection::kTimeOut + 0.1);

  server.Start();
  server.Release();
  server.ForgetRequests();
  // The 0.1 s stepped beyond the second timeout has already used up part of the 10 s.
  EXPECT_THAT(SecondsToNextAttempt(), DoubleNear(10 - 0.1, 0.1));
  FinishRequests();
  EXPECT_THAT(server.RequestNames(), ElementsAre("C2S_ReLogin", "C2S_FirstOpenApplication"));
  EXPECT_TRUE(IsOk(in_flight->Responset.code()));
  EXPECT_EQ(Masks(), 0);
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Disconnect:CR_ERROR")));
}

TEST_F(NetClientTest, ARequestAskedOnceForAThingGoesOutOnceUntilItsAnswerAlsoThroughALostConnection) {
  server.Hold<Greeting>();
  std::vector<int> answered;
  // The number identifies the thing asked about, and together with the request's type it decides
  // whether a call is a repeat.
  const auto ask = [&](int64_t about) {
    return CallOnce(about, Greeting(),
                    [&answered, about](const auto&) { answered.push_back(static_cast<int>(about)); });
  };
  EXPECT_TRUE(ask(5));
  EXPECT_FALSE(ask(5)) << "a second tap";
  EXPECT_TRUE(ask(6)) << "another building";
  Step(2);
  server.DropConnections();
  Step();
  // The mark must outlast the connection: the request is still queued, so clearing it would let a
  // second copy in.
  EXPECT_TRUE(IsAsking<Greeting>(5)) << "it goes out again once connected";
  EXPECT_FALSE(ask(5));
  EXPECT_FALSE(IsAsking<proto::C2S_Test>(5)) << "another type";
  server.Release();
  FinishRequests();
  // Once each, although both were asked before the connection was lost.
  EXPECT_THAT(answered, ElementsAre(5, 6));
  EXPECT_FALSE(IsAsking<Greeting>(5));
  EXPECT_TRUE(ask(5)) << "answered, it may be asked again";
  FinishRequests();
  EXPECT_THAT(answered, ElementsAre(5, 6, 5));
  EXPECT_THAT(log.TakeErrors(), Each(HasSubstr("Disconnect")));
}

TEST_F(NetClientTest, ASecondLoginElsewhereEndsTheConnectionForGood) {
  Net().HaveAdmission = true;
  const Ref<USocketClient> client = Net().Client();
  const test::TestClient elsewhere = server.LogIn("ada");
  // Longer than the waits of 1, 5 and 10 s together, so any attempt to reconnect would have been
  // made.
  StepSeconds(30);
  EXPECT_FALSE(Net().IsConnected() || Net().HaveAdmission || Net().ReConnected);
  EXPECT_TRUE(client) << "it would have been replaced by an attempt to reconnect";
}

TEST_F(NetClientTest, DisconnectingLeadsToAReconnectWithoutALogin) {
  Net().Disconnect();
  StepSeconds(2);
  EXPECT_TRUE(Net().IsConnected());
  // The connection is restored, but ReConnected is not called, so no login goes out.
  EXPECT_THAT(server.RequestNames(), ElementsAre());
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Disconnect:CR_ERROR")));
}

TEST_F(NetClientTest, ConnectingByHandTakesOverFromAReconnect) {
  server.DropConnections();
  // The loss has been noticed and a reconnect is waiting when Connect is called by hand.
  Step(2);
  std::vector<bool> results;
  Net().OnConnected = [&](bool success) { results.push_back(success && Net().IsConnected()); };
  Net().Connect();
  const Ref<USocketClient> client = Net().Client();
  StepSeconds(2);
  // The client made by hand survives past the second at which the pending reconnect would have
  // replaced it.
  EXPECT_TRUE(client);
  EXPECT_EQ(Masks(), 0);

  // Ports end at 65535, so this attempt cannot succeed and OnConnected must report false.
  Net().SetServer("127.0.0.1", 70000);
  Net().Connect();
  StepSeconds(2);
  EXPECT_THAT(results, ElementsAre(true, false));
  EXPECT_THAT(log.TakeErrors(), Each(HasSubstr("Disconnect:CR_ERROR")));
}

}  // namespace
}  // namespace game
