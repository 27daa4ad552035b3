// A peer that means the server harm, over loopback and in raw frames: it poses as other players, sends more than a
// request can hold, never reads, falls silent, opens a thousand connections, and asks the HTTP port what it should
// not. The server must stay up, small and fair to the players who behave.
#include <sanitizer/allocator_interface.h>
#include <sys/resource.h>

#include <fstream>
#include <thread>

#include "server/accounts.h"
#include "server/realm.h"
#include "server/server.h"
#include "support/engine/log_watch.h"
#include "support/server/test_client.h"

namespace {

using namespace std::chrono_literals;
using game::Message;
using game::MessageClass;
using test::RawSocket;
using test::TestClient;
using testing::HasSubstr;

constexpr size_t kMegabyte = 1 << 20;

// The bytes that the process holds in memory. Under the address sanitizer, which keeps what is freed aside for a
// while, those that are allocated.
size_t MemoryInUse() {
#if defined(__has_feature) && __has_feature(address_sanitizer)
  return __sanitizer_get_current_allocated_bytes();
#else
  std::ifstream statm("/proc/self/statm");
  size_t pages = 0, resident = 0;
  statm >> pages >> resident;
  return resident * static_cast<size_t>(sysconf(_SC_PAGESIZE));
#endif
}

// The most memory in use while it lives.
class MemoryWatch {
 public:
  MemoryWatch()
      : thread_([this] {
          while (!done_) {
            highest_ = std::max(highest_.load(), MemoryInUse());
            std::this_thread::sleep_for(5ms);
          }
        }) {}
  ~MemoryWatch() { Stop(); }

  size_t Stop() {
    if (!done_.exchange(true)) thread_.join();
    return highest_;
  }

 private:
  std::atomic<bool> done_ = false;
  std::atomic<size_t> highest_ = MemoryInUse();
  std::thread thread_;
};

// The header of a frame of the size given, whose body is still to come.
std::string HeaderOf(MessageClass type, int32_t size) {
  constexpr size_t kSizeOffset = Message::HEAD_LENGTH - sizeof(int32_t);
  std::string header = Message{.Class = type}.ToBytes();
  for (size_t i = 0; i < sizeof(int32_t); ++i) header[kSizeOffset + i] = static_cast<char>(size >> (8 * i));
  return header;
}

// Whether the server ends the connection within the patience: it sends what it has, and then nothing.
bool IsEndedByServer(const RawSocket& socket) {
  for (;;) {
    const std::string bytes = socket.Read(64 << 10);
    if (bytes.size() < (64 << 10)) return true;
  }
}

bool LogsIn(uint16_t port, const std::string& account, const std::string& secret) {
  TestClient client(port);
  return game::IsOk(client.Ask(test::LoginRequest(account, secret)).code());
}

class HostilePeer : public testing::Test {
 protected:
  static server::ServerOptions Options() {
    server::ServerOptions options{.passes_time = false};
    options.limits.idle = 1s;
    options.limits.unread_for = 1s;
    options.limits.http_time = 1s;
    return options;
  }

  test::LogWatch log;
  server::Server server{Options()};
};

TEST_F(HostilePeer, CannotEnterAnotherPlayersAccount) {
  server.Run([](server::Realm& realm) { realm.FoundPlayer("ada"); });  // a castle of her own to look at
  TestClient owner(server.Port());
  const proto::S2C_Login login = owner.Ask(test::LoginRequest("ada", "ada's install"));
  ASSERT_TRUE(game::IsOk(login.code()));
  ASSERT_TRUE(game::IsOk(owner.Ask(proto::C2S_QueryCityInfo()).code()));

  TestClient peer(server.Port());
  EXPECT_EQ(peer.Ask(test::LoginRequest("ada", "a guess")).code().msg(), server::kNotTheOwner);
  EXPECT_EQ(peer.Ask(test::LoginRequest("!ada", "")).code().msg(), server::kNotTheOwner);
  EXPECT_EQ(peer.Ask(test::ReLoginRequest("ada", "", "ada's install")).code().msg(), server::kNotTheOwner);
  EXPECT_EQ(peer.Ask(test::ReLoginRequest("ada", login.session() + "0", "ada's install")).code().msg(),
            server::kNotTheOwner);
  EXPECT_EQ(peer.Ask(test::ReLoginRequest("ada", login.session(), "a guess")).code().msg(), server::kNotTheOwner);
  EXPECT_EQ(peer.Ask(proto::C2S_QueryCityInfo()).code().msg(), proto::Error) << "still nobody";
  EXPECT_TRUE(game::IsOk(owner.Ask(proto::C2S_QueryCityInfo()).code())) << "the owner's connection is untouched";
  log.TakeErrors();
}

// Eight connections each start a frame just under the largest there is, and eight others ask and never read: the
// server drops them all, and its memory stays small.
TEST_F(HostilePeer, FramesTooLargeAndRepliesNeverReadAreDropped) {
  const size_t before = MemoryInUse();
  MemoryWatch memory;
  std::vector<std::thread> senders;
  std::atomic<int> refused = 0;  // of the senders
  for (int i = 0; i < 8; ++i) {
    senders.emplace_back([&] {
      const RawSocket socket = RawSocket::ConnectTo(server.Port());
      const std::string chunk(kMegabyte, 'x');
      try {
        socket.Write(HeaderOf(MessageClass::Request, Message::kMaxSize - 1));
        for (int sent = 0; sent < 63; ++sent) socket.Write(chunk);
      } catch (const std::system_error&) {
        ++refused;
      }
    });
  }
  // Pings come back whole: a client that sends them and never reads makes the server hold its echoes.
  std::vector<RawSocket> deaf;
  Message ping = game::MakePing(0);
  ping.Content.assign(512 << 10, 'p');
  const std::string pings = ping.ToBytes();
  for (int i = 0; i < 8; ++i) {
    deaf.push_back(RawSocket::ConnectTo(server.Port()));
    try {
      for (int sent = 0; sent < 48; ++sent) deaf.back().Write(pings);
    } catch (const std::system_error&) {  // cut off already
    }
  }
  for (std::thread& sender : senders) sender.join();
  EXPECT_EQ(refused, 8) << "each sender is cut off long before it is done";
  for (const RawSocket& socket : deaf) EXPECT_TRUE(IsEndedByServer(socket));
  const size_t highest = memory.Stop();
  RecordProperty("most_megabytes_added", std::to_string((highest - std::min(highest, before)) / kMegabyte));
  EXPECT_LT(highest, before + 250 * kMegabyte);
  EXPECT_TRUE(LogsIn(server.Port(), "ada", "ada's install"));
  log.TakeErrors();
}

TEST_F(HostilePeer, SilentConnectionsAreDropped) {
  const RawSocket silent = RawSocket::ConnectTo(server.Port());
  TestClient quiet(server.Port());
  ASSERT_TRUE(game::IsOk(quiet.Ask(test::LoginRequest("ada", "ada's install")).code()));
  const auto start = std::chrono::steady_clock::now();
  EXPECT_TRUE(IsEndedByServer(silent));
  EXPECT_TRUE(IsEndedByServer(quiet.socket));
  EXPECT_LT(std::chrono::steady_clock::now() - start, 30s);
  log.TakeErrors();
}

// With a thousand and more connections open and waiting, a new player still gets in at once.
TEST(HostilePeerCrowd, ANewPlayerLogsInBesideAThousandConnections) {
  rlimit limit{};
  getrlimit(RLIMIT_NOFILE, &limit);
  limit.rlim_cur = limit.rlim_max;
  setrlimit(RLIMIT_NOFILE, &limit);
  constexpr size_t kCrowd = 1100;
  ASSERT_GT(limit.rlim_cur, 2 * kCrowd + 200) << "two descriptors for each connection, in one process";

  const server::Server server({.passes_time = false});
  std::vector<RawSocket> crowd;
  for (size_t i = 0; i < kCrowd; ++i) crowd.push_back(RawSocket::ConnectTo(server.Port()));
  for (size_t i = 0; i < kCrowd; i += 2) crowd[i].Write(HeaderOf(MessageClass::Request, 1000));  // half a request
  const auto start = std::chrono::steady_clock::now();
  EXPECT_TRUE(LogsIn(server.Port(), "newcomer", "the newcomer's install"));
  const auto took = std::chrono::steady_clock::now() - start;
  RecordProperty("login_milliseconds",
                 std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(took).count()));
  EXPECT_LT(took, 1s);
}

// Every request gets an answer, and one that takes too long or is too large gets a short one.
TEST_F(HostilePeer, TheHttpPortAnswersEveryRequest) {
  const auto ask = [&](const std::string& request) {
    const RawSocket socket = RawSocket::ConnectTo(server.HttpPort());
    try {
      socket.Write(request);
    } catch (const std::system_error&) {  // the answer may come before all is sent
    }
    const std::string answer = socket.Read(4096);
    return answer.substr(0, answer.find("\r\n"));
  };
  struct Case {
    std::string request;
    std::string_view status;
  };
  const std::vector<Case> cases = {
      {"GET /servers HTTP/1.1\r\nHost: x\r\n\r\n", "HTTP/1.1 200 OK"},
      {"POST /servers HTTP/1.1\r\nHost: x\r\nContent-Length: 5\r\n\r\nhello", "HTTP/1.1 405 Method Not Allowed"},
      {"POST /servers HTTP/1.1\r\nHost: x\r\nContent-Length: 100000000\r\n\r\n" + std::string(1 << 16, 'x'),
       "HTTP/1.1 413 Payload Too Large"},
      {"GET /servers HTTP/1.1\r\nHost: x\r\nX-Long: " + std::string(1 << 16, 'x') + "\r\n\r\n",
       "HTTP/1.1 413 Payload Too Large"},
      {"GET /else HTTP/1.1\r\nHost: x\r\n\r\n", "HTTP/1.1 404 Not Found"},
      {"\x01\x02 nonsense\r\n\r\n", "HTTP/1.1 400 Bad Request"},
      {"GET /servers HTTP/1.1\r\n", ""},  // never finished: the connection ends after a while
  };
  for (const Case& test : cases) EXPECT_EQ(ask(test.request), test.status) << test.request.substr(0, 40);

  std::vector<RawSocket> idle;
  for (int i = 0; i < 100; ++i) idle.push_back(RawSocket::ConnectTo(server.HttpPort()));
  for (const RawSocket& socket : idle) EXPECT_TRUE(IsEndedByServer(socket));
  EXPECT_EQ(ask(cases[0].request), cases[0].status);
}

}  // namespace
