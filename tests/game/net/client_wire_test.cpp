// The client against a peer that the test plays byte by byte.
#include <atomic>
#include <thread>

#include "game/core/log/debuger.h"
#include "game/net/call.h"
#include "support/game/network_harness.h"

namespace game {
namespace {

using test::Hex;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// The game handles no push of this type, so the tests can.
struct SamplePushes {
  // Tasks store their id and notifies its negative, so one list shows both which handler ran and
  // in what order.
  std::vector<int64_t> seen;
};

class SampleTaskHandler : public TaskHandler<proto::C2S_Test> {
  void DoTask(const proto::C2S_Test& task) override {
    // Lets a test make a handler throw: a body of 08 0d is id 13.
    if (task.id() == 13) throw std::runtime_error("unlucky");
    Global<SamplePushes>().seen.push_back(task.id());
  }
};
SERVER_TASK(SampleTaskHandler);

class SampleNotifyHandler : public NotifyHandler<proto::C2S_Test> {
  void DoNotify(const proto::C2S_Test& notify) override { Global<SamplePushes>().seen.push_back(-notify.id()); }
};
SERVER_NOTIFY(SampleNotifyHandler);

// A frame is a class byte, a format byte (00 binary, 01 JSON text), then type id, sequence index
// and body length as four little-endian bytes each: a head of 14 bytes. Here the type is 0x2723,
// the index 0x29 = 41, and the two-byte body 08 01 sets id to 1.
const std::string kTask1 = Hex("08 00 23270000 29000000 02000000 08 01");
// Index ffffffff is -1, used where a message has no place in a sequence.
const std::string kNotify2 = Hex("07 00 23270000 ffffffff 02000000 08 02");
// An empty body is valid and reads as id 0; the index is 0x2a = 42.
const std::string kEmptyTask = Hex("08 00 23270000 2a000000 00000000");
// With the code OK, and with no echo of the sequence index.
const std::string kTestReply = Hex("05 00 24270000 00000000 04000000 0a 02 08 02");
// The same body as above under another type id. In both pairs the reply's id is one above its
// request's.
const std::string kGuideReply = Hex("05 00 0c280000 00000000 04000000 0a 02 08 02");

class ClientWire : public test::NetworkTest {
 protected:
  ClientWire() {
    Net().SetServer("127.0.0.1", listener.Port());
    Net().Connect();
    peer = listener.Accept();
    Step();
  }

  // Returns when the bytes have reached the client; the next frame handles them.
  void Deliver(std::string_view bytes) {
    // Taken before the write, since the client's network side may count the bytes at once. A lost
    // connection also ends the wait, so a frame that breaks the stream cannot hang the test.
    const uint64_t expected = Net().Client()->ReceiveSize() + bytes.size();
    peer.Write(bytes);
    test::YieldUntil([&] { return Net().Client()->ReceiveSize() == expected || !Net().Client()->IsConnect(); });
  }

  void Answer(std::string_view bytes) {
    Deliver(bytes);
    Step();
  }

  // Lets the request in flight be resent, while empty pings keep the connection alive.
  void WaitForResend() {
    // Three times 7 s is 21 s, past the 20 s after which a request is resent, while each gap stays
    // under the 12 s of silence that end a connection.
    for (int i = 0; i < 3; ++i) {
      Deliver(Hex("03 00 00000000 ffffffff 00000000"));
      StepSeconds(7);
    }
  }

  template <class Request>
  void Ask(const Request& request, CallOptions options = {}) {
    // Notes the reply's type and, if it has one, its code, as in "S2C_Test OK".
    Call(request, options, [this](const ReplyTo<Request>& reply) {
      results.push_back(reply.GetDescriptor()->name() + (reply.has_code() ? " " + NameOf(reply.code().msg()) : ""));
    });
  }

  std::vector<int64_t>& Seen() { return Global<SamplePushes>().seen; }

  test::RawSocket listener = test::RawSocket::Listen();
  test::RawSocket peer;
  std::vector<std::string> results;
};

TEST_F(ClientWire, FramesSplitAtAnyByteOrRunTogetherArriveInOrder) {
  const std::string bytes = kTask1 + kNotify2 + kEmptyTask;
  // Cuts the 46 bytes at each position. The first two frames are 16 bytes each, so cut / 16 gives
  // the number of complete ones: none at 15, one at 16, two at 32 and beyond.
  for (size_t cut = 0; cut < bytes.size(); ++cut) {
    Seen().clear();
    Answer(bytes.substr(0, cut));
    EXPECT_EQ(Seen().size(), cut / kTask1.size()) << cut;
    Answer(bytes.substr(cut));
    EXPECT_THAT(Seen(), ElementsAre(1, -2, 0)) << cut;
  }
  EXPECT_EQ(Net().LastTaskSeqIndex(), 42);
}

TEST_F(ClientWire, ABadPushCostsOnlyItself) {
  std::atomic<int> exceptions = 0;
  const LogListener counter([&](LogLevel level, std::string_view) { exceptions += level == LogLevel::kException; },
                            LogListener::Muted::kHear);
  // All in one delivery. The lengths in the heads are true even where the contents are not, so the
  // reader can always find the next frame; that is why each bad push costs no more than itself.
  Answer(Hex("02 00 00000000 00000000 00000000") +                    // a class without a handler
         Hex("08 00 01000000 01000000 00000000") +                    // an unknown id
         Hex("08 00 23270000 02000000 01000000 08") +                 // a truncated body
         Hex("08 00 23270000 03000000 02000000 08 0d") +              // its handler throws
         Hex("08 01 23270000 04000000 06000000") + R"({"id":)" +      // a text cut short
         Hex("08 01 23270000 05000000 0a000000") + R"({"id":[1]})" +  // a list for a number
         Hex("08 01 23270000 06000000 08000000") + R"({"id":4})" + kNotify2 + Hex("08 00 214e0000 07000000 00000000"));
  EXPECT_THAT(Seen(), ElementsAre(4, -2));
  EXPECT_THAT(log.TakeErrors(),
              ElementsAre(HasSubstr("id 1"), HasSubstr("malformed"), HasSubstr("unlucky"), HasSubstr("malformed"),
                          HasSubstr("malformed"), HasSubstr("No handle:Utility.proto.Void")));
  EXPECT_EQ(exceptions, 1) << "only the handler's own; what cannot be read is told before it is handled";
  // The last frame has no handler, yet its index is still taken.
  EXPECT_EQ(Net().LastTaskSeqIndex(), 7);
  EXPECT_TRUE(Net().IsConnected());
}

TEST_F(ClientWire, RequestsGoOneAtATimeAndAreAnsweredInTheFirstFrameAfterTheReply) {
  proto::C2S_Test test;
  test.set_id(5);
  Ask(test);
  Ask(test);
  // Asked for last but sent first: an immediate request goes ahead of the queue. Its index is 2,
  // because indexes are given when asking, not when sending.
  Ask(proto::C2S_QueryGuide(), kImmediate);
  Step(5);
  EXPECT_EQ(peer.Read(14), Hex("04 00 0b280000 02000000 00000000"));
  // Reading from the peer cannot prove that nothing more is coming; the client's own count can. 14
  // bytes are one bare head, even after five frames.
  EXPECT_EQ(Net().Client()->GetTraffic().bytes_queued, 14);

  Answer(kGuideReply);
  EXPECT_THAT(results, ElementsAre("S2C_QueryGuide OK"));
  EXPECT_EQ(peer.Read(16), Hex("04 00 23270000 00000000 02000000 08 05"));
  Answer(kTestReply);
  EXPECT_EQ(peer.Read(16), Hex("04 00 23270000 01000000 02000000 08 05"));

  // An action expects no reply, so it goes out although the second test request is still
  // unanswered.
  EXPECT_TRUE(Net().SendAction(proto::Action_Move()));
  EXPECT_EQ(peer.Read(14), Hex("06 00 224e0000 ffffffff 00000000"));
  // The index returns to 0 before the largest 32-bit value and so never turns negative, where -1
  // has its own meaning.
  EXPECT_EQ(RequestHandler::SeqIndexAfter(2147483646), 0);
}

TEST_F(ClientWire, EveryThirdEchoReportsTheSmoothedPing) {
  for (const int frames : {3, 6, 6}) {
    // Waits for the client to send a ping of its own accord; `queued` is the count from before the
    // wait.
    ASSERT_TRUE(StepUntil([&, queued = Net().Client()->GetTraffic().bytes_queued] {
      return Net().Client()->GetTraffic().bytes_queued > queued;
    }));
    const std::string ping = peer.Read(22);
    ASSERT_EQ(ping.substr(0, 14), Hex("03 00 00000000 ffffffff 08000000"));
    Step(frames);
    clock->Advance(0.0005);
    // The peer returns the ping's eight bytes unchanged, and the client takes the delay from them.
    // At three frames that is 100 ms plus the half millisecond added above.
    Answer(Hex("03 00 00000000 ffffffff 03000000 010203") + ping);  // the first is too short to count
    EXPECT_NEAR(InMilliseconds(Net().PingDelay()), frames * 1000 * kFrameTime + 0.5, 0.001);
  }
  // Each new delay counts for a fifth: 100.5, then 100.5 + 0.2 * 100 = 120.5, then 120.5 + 0.2 *
  // 80 = 136.5. The fraction is cut off, and 136 as a varint is 88 01.
  EXPECT_EQ(peer.Read(17), Hex("04 00 a5280000 00000000 03000000 08 8801"));  // 100.5, 120.5, then 136.5 ms
}

TEST_F(ClientWire, TheSecondAnswerToAResentRequestIsDropped) {
  Ask(proto::C2S_Test());
  Ask(proto::C2S_QueryGuide());
  Ask(proto::C2S_QueryGuide());
  // The first request has now been sent twice, so two answers may come. Without an echoed index,
  // the client can tell the second only by its type and by still being owed one.
  WaitForResend();
  Answer(kTestReply);
  Answer(kTestReply);
  EXPECT_THAT(results, ElementsAre("S2C_Test OK"));
  Answer(kGuideReply);
  // Fails the second guide request, which was in flight and got an answer of the wrong type.
  Answer(kTestReply);  // nothing is owed any more, so this one is simply wrong
  EXPECT_THAT(results, ElementsAre("S2C_Test OK", "S2C_QueryGuide OK", "S2C_QueryGuide Error"));
}

TEST_F(ClientWire, AnAnswerThatComesAfterItsRequestWasGivenUpIsDroppedAsLate) {
  Global<DebugerConfig>().LogSwitch = true;
  std::vector<std::string> warnings;
  const LogListener recorder([&](LogLevel level, std::string_view line) {
    if (level == LogLevel::kWarning) warnings.emplace_back(line);
  });
  Ask(proto::C2S_Test(), kNoErrorTip);
  // Each round outlasts one resend interval, so after MAX_REYTIMES of them the request has used up
  // its sends.
  for (int send = 0; send < RequestHandler::MAX_REYTIMES; ++send) WaitForResend();
  ASSERT_THAT(results, ElementsAre("S2C_Test Error")) << "given up after the last send";
  Answer(kTestReply);
  EXPECT_THAT(warnings, testing::Contains(HasSubstr(
                            "An answer that came after its request was given up is dropped:Utility.proto.S2C_Test")));
  Ask(proto::C2S_Test());
  Step();
  // The very bytes that were dropped before; the late answer has been accounted for, so these now
  // belong to the new request.
  Answer(kTestReply);
  EXPECT_THAT(results, ElementsAre("S2C_Test Error", "S2C_Test OK")) << "the next request gets its own answer";
  EXPECT_TRUE(Net().IsConnected());
}

// A write's deadline runs on the frames' clock, so a thread that writes slowly, as on a loaded machine, holds the
// frames up rather than letting them pass the deadline.
TEST_F(ClientWire, NoFrameStartsWhileTheClientWrites) {
  // More than the buffers of both ends hold: the write lasts until the peer reads.
  const Message bulk{.Class = MessageClass::Notify, .Content = std::string(48 << 20, 'x')};
  Net().Client()->SendMessage(bulk);
  const std::string head = peer.Read(Message::HEAD_LENGTH);  // the write has begun
  // 6 + 7 = 13 s pass since the write began, more than its 12 s. The ping delivered in between
  // leaves the read only 7 s old.
  clock->Advance(6);
  Deliver(Hex("03 00 00000000 ffffffff 00000000"));
  clock->Advance(7);  // past the write's deadline, not the read's

  std::atomic<bool> stepped = false;
  std::string received;
  // The reading needs a thread of its own, because Step may block until the peer has drained the
  // write. A frame that did not wait would find the deadline passed and drop the connection.
  std::thread reader([&] {
    // Once the frame has run, or once it has waited for a while.
    const auto waited = std::chrono::steady_clock::now() + std::chrono::milliseconds(500);
    while (!stepped && std::chrono::steady_clock::now() < waited) std::this_thread::yield();
    received = head + peer.Read(bulk.Content.size());
  });
  Step();
  stepped = true;
  reader.join();
  EXPECT_EQ(received.size(), bulk.ToBytes().size());
  EXPECT_TRUE(Net().IsConnected());
}

TEST_F(ClientWire, AnEchoedIndexTellsASecondAnswerFromOneOfTheSameType) {
  for (int i = 0; i < 3; ++i) Ask(proto::C2S_Test(), kNoErrorTip);
  Step();
  Answer(kTestReply);
  // Resends the second request, index 1, so it may be answered twice.
  WaitForResend();
  Answer(Hex("05 00 24270000 01000000 04000000 0a 02 08 02"));
  // The third request is in flight and has the same type, so only the index keeps this from
  // completing it.
  Answer(Hex("05 00 24270000 01000000 04000000 0a 02 08 02"));
  // Code 0x1f is 31, GoldNotEnough: a result of its own, to show which answer reached the third
  // request.
  Answer(Hex("05 00 24270000 02000000 04000000 0a 02 08 1f"));
  EXPECT_THAT(results, ElementsAre("S2C_Test OK", "S2C_Test OK", "S2C_Test GoldNotEnough"));
}

TEST_F(ClientWire, WhatCannotBeEncodedOrDecodedFailsAtOnce) {
  proto::C2S_CreateRole unsendable;
  // 9 is no value of the enum, so the request fails while being encoded and never reaches the
  // peer.
  unsendable.set_sex_type(static_cast<proto::SexType>(9));
  Ask(unsendable);
  Ask(proto::C2S_Test());
  Ask(proto::C2S_Test());
  const auto silent = Call(proto::C2S_QueryNotice());
  Step(2);
  // In turn: a cut-off body fails the first test request, an unknown type fails the second, and a
  // reply of the wrong type ends the query for the notice.
  Answer(Hex("05 00 24270000 00000000 01000000 0a"));
  Answer(Hex("05 00 01000000 00000000 00000000"));
  Answer(kTestReply);
  EXPECT_THAT(results, ElementsAre("S2C_CreateRole Error", "S2C_Test Error", "S2C_Test Error"));
  EXPECT_FALSE(silent->IsCompleted) << "its reply has no code to fail with";
  // Even the request that could not be told of its failure has left the queue, so it blocks
  // nothing behind it.
  EXPECT_FALSE(Net().HasPendingRequests());
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("SexType"), HasSubstr("malformed"), HasSubstr("id 1")));
}

TEST_F(ClientWire, FailedRepliesAndCallbacksAreReportedAndTheQueueGoesOn) {
  Ask(proto::C2S_Test());
  Call(proto::C2S_Test(), [](const proto::S2C_Test&) { throw std::runtime_error("clumsy"); });
  Ask(proto::C2S_Test());
  Step();
  // An empty body has no code, and that counts as Error.
  Answer(Hex("05 00 24270000 00000000 00000000"));
  // The first answer meets the callback that throws, the second completes the last request, and
  // the third finds the queue empty.
  for (int i = 0; i < 3; ++i) Answer(kTestReply);
  EXPECT_THAT(results, ElementsAre("S2C_Test Error", "S2C_Test OK"));
  EXPECT_THAT(log.TakeErrors(),
              ElementsAre(HasSubstr("Code=Error -->Utility.proto.S2C_Test"), HasSubstr("clumsy"),
                          HasSubstr("Current Request is empty,so no handler for:Utility.proto.S2C_Test")));
}

TEST_F(ClientWire, SilenceOrABrokenStreamEndsTheConnection) {
  // 11.8 s of silence are still allowed; 0.4 s more cross the limit of 12 s.
  StepSeconds(11.8);
  EXPECT_TRUE(Net().IsConnected());
  StepSeconds(0.4);
  EXPECT_FALSE(Net().IsConnected());
  EXPECT_FALSE(Net().SendAction(proto::Action_Move()));

  // The first attempt to reconnect comes after one second, so the peer can accept it now.
  StepSeconds(1.1);
  peer = listener.Accept();
  EXPECT_TRUE(Net().IsConnected());
  // The second head announces a body of 0x04000001 bytes, just over 64 MiB. That ends the
  // connection, but the good frame in front of it is still handled.
  Answer(kTask1 + Hex("08 00 23270000 00000000 01000004"));
  EXPECT_FALSE(Net().IsConnected());
  EXPECT_THAT(Seen(), ElementsAre(1));
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Disconnect:CR_ERROR"), HasSubstr("Disconnect:CR_ERROR")));
}

TEST_F(ClientWire, AReplacedConnectionIsClosedAndSaysNothing) {
  // Delivered without a frame, so the task is waiting in the old client when Connect replaces it,
  // and must be discarded with it.
  Deliver(kTask1);
  Net().Connect();
  EXPECT_FALSE(peer.ReadFrame());
  // Long enough for a reconnect after one second, had the replaced client reported a loss.
  StepSeconds(2);
  EXPECT_TRUE(Net().IsConnected());
  EXPECT_THAT(Seen(), ElementsAre());
}

TEST_F(ClientWire, QuittingDoesNotWaitForAPeerThatDoesNotRead) {
  proto::C2S_GMCommand huge;
  huge.mutable_command()->resize(32 << 20, 'x');
  Net().SendAction(huge);
  // One byte read proves that the write has begun; the rest stays stuck because the peer stops
  // reading.
  peer.Read(1);
  RestartEngine();  // the clock stands still, so only the tear-down can end the read and the write
  // Less than the full command arrives, so the write was broken off and not waited for.
  EXPECT_LT(peer.Read(32 << 20).size(), 32 << 20);
}

TEST_F(ClientWire, LoggedTrafficHidesTheToken) {
  Global<DebugerConfig>().LogSwitch = true;
  std::string lines;
  // Joins all lines, so the last check covers the whole log and not just the line that shows the
  // message.
  const LogListener recorder([&](LogLevel, std::string_view line) { lines += line; });
  Call(test::LoginRequest("hunter2"));
  Step();
  EXPECT_THAT(lines, HasSubstr(R"(TrySend:M[False] <C2S_Login> {"msgVersion":10103,"token":"***")"));
  EXPECT_THAT(lines, HasSubstr("S:0 [1]<Utility.proto.C2S_Login>"));
  EXPECT_THAT(lines, Not(HasSubstr("hunter2")));
}

TEST_F(ClientWire, AFrameClassTakesOneHandler) {
  // The client registers its own handler for Notify when it is made, so a second one must be
  // refused, not put in its place.
  EXPECT_THAT([] { Net().Client()->RegisterHandler(MessageClass::Notify, MakeShared<NotifyMessageHandler>()); },
              testing::ThrowsMessage<ExistHandlerException>("Notify is existed"));
}

}  // namespace
}  // namespace game
