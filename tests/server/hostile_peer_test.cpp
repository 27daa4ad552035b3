// A peer that means the server harm, over loopback and in raw frames: it poses as other players, sends more than a
// request can hold, never reads, falls silent, opens a thousand connections, and asks the HTTP port what it should
// not. The server must stay up, small and fair to the players who behave.
#include <sanitizer/allocator_interface.h>
#include <sys/resource.h>

#include <fstream>
#include <thread>

#include "game/net/wire/message_handle_types.h"
#include "game/net/wire/services.h"
#include "server/accounts.h"
#include "server/chat/chat_service.h"
#include "server/player_store.h"
#include "server/realm.h"
#include "server/replies.h"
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

// The server's answer to what it cannot take: a reply that is no success, or a close after which it ends the
// connection.
void ExpectRefusedOrEnded(const game::Message& answer, const RawSocket& socket) {
  if (answer.Class == MessageClass::Response) {
    const std::unique_ptr<game::ProtoMessage> told = game::ProtoTool::GetMessage(answer);
    ASSERT_TRUE(told);
    EXPECT_EQ(told->ShortDebugString().find("msg: OK"), std::string::npos) << told->ShortDebugString();
  } else {
    EXPECT_EQ(answer.Class, MessageClass::Close);
    EXPECT_TRUE(IsEndedByServer(socket));
  }
}

bool LogsIn(uint16_t port, const std::string& account, const std::string& secret) {
  TestClient client(port);
  return game::IsOk(client.Ask(test::LoginRequest(account, secret)).code());
}

// A frame's bytes with its fields as given, whatever they say.
std::string FrameBytes(uint8_t type, uint8_t content_type, int32_t flag, int32_t size, std::string_view body) {
  std::string bytes;
  const auto put = [&](int32_t value) {
    for (size_t i = 0; i < sizeof value; ++i) bytes += static_cast<char>(static_cast<uint32_t>(value) >> (8 * i));
  };
  bytes += static_cast<char>(type);
  bytes += static_cast<char>(content_type);
  put(flag);
  put(game::Message::kNoSeqIndex);
  put(size);
  bytes += body;
  return bytes;
}

// A WebSocket frame as a client sends it, masked; `length` may claim more than the payload holds.
std::string WebSocketFrame(uint8_t opcode, std::string_view payload, std::optional<uint64_t> length = {},
                           bool masked = true) {
  constexpr char kMask[] = {0x12, 0x34, 0x56, 0x78};
  std::string frame(1, static_cast<char>(0x80 | opcode));
  const uint64_t claimed = length.value_or(payload.size());
  const char mask_bit = masked ? char(0x80) : char(0);
  if (claimed < 126) {
    frame += static_cast<char>(mask_bit | static_cast<char>(claimed));
  } else {
    frame += static_cast<char>(mask_bit | 127);
    for (int i = 7; i >= 0; --i) frame += static_cast<char>(claimed >> (8 * i));
  }
  if (masked) frame.append(kMask, sizeof kMask);
  for (size_t i = 0; i < payload.size(); ++i) frame += static_cast<char>(payload[i] ^ (masked ? kMask[i % 4] : 0));
  return frame;
}

// The chat port's handshake, in bytes; gives the socket once the service has switched protocols.
RawSocket ChatConnection(uint16_t port) {
  RawSocket socket = RawSocket::ConnectTo(port);
  socket.Write(
      "GET / HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
      "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n");
  std::string answer;
  while (answer.find("\r\n\r\n") == std::string::npos) {
    const std::string byte = socket.Read(1);
    if (byte.empty()) break;
    answer += byte;
  }
  EXPECT_TRUE(answer.starts_with("HTTP/1.1 101")) << answer;
  return socket;
}

// The text of the next frame that the chat service sends, or none once it has closed the connection, by a close
// frame or at once.
std::optional<std::string> NextChatText(const RawSocket& socket) {
  const std::string head = socket.Read(2);
  if (head.size() < 2 || (head[0] & 0x0f) == 0x8) return std::nullopt;
  uint64_t length = static_cast<uint8_t>(head[1]) & 0x7f;
  const size_t extended = length == 126 ? 2 : length == 127 ? 8 : 0;
  if (extended > 0) {
    length = 0;
    for (const char byte : socket.Read(extended)) length = length << 8 | static_cast<uint8_t>(byte);
  }
  return socket.Read(length);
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

// What every player has saved, to compare before and after an attack.
std::map<int64_t, std::string> EveryPlayer(server::Server& server) {
  std::map<int64_t, std::string> players;
  server.Run([&](server::Realm& realm) {
    for (const server::Player* player : realm.Players().All()) players[player->id()] = server::Snapshot(*player);
  });
  return players;
}

// A request of every id that the server knows, sent before a login as an empty message, is refused, and changes no
// player.
TEST_F(HostilePeer, BeforeALoginEveryRequestIsRefused) {
  server.Run([](server::Realm& realm) {
    realm.FoundPlayer("ada");
    realm.FoundPlayer("bo");
  });
  const std::map<int64_t, std::string> before = EveryPlayer(server);
  TestClient peer(server.Port());
  size_t refused = 0;
  for (const game::Service& service : game::Services()) {
    SCOPED_TRACE(service.name);
    const game::Message frame = peer.FrameOf(*service.request);
    const game::Message reply = peer.Exchange(frame);
    ASSERT_EQ(reply.Class, MessageClass::Response);
    ASSERT_EQ(reply.SeqIndex, frame.SeqIndex);
    // Every reply's first field tells the outcome; the failure of a request with no rule is the generic one.
    const game::Message generic = server::FailureFrame(frame);
    if (reply == generic) {
      ++refused;
      continue;
    }
    const std::unique_ptr<game::ProtoMessage> told = game::ProtoTool::GetMessage(reply);
    ASSERT_TRUE(told);
    EXPECT_NE(told->ShortDebugString().find("code"), std::string::npos) << "not refused: " << told->ShortDebugString();
    EXPECT_EQ(told->ShortDebugString().find("msg: OK"), std::string::npos) << told->ShortDebugString();
    ++refused;
  }
  EXPECT_EQ(refused, game::Services().size());
  EXPECT_EQ(EveryPlayer(server), before);
  EXPECT_TRUE(LogsIn(server.Port(), "ada", "ada's install"));
  log.TakeErrors();
}

// Every other id of the protocol, a reply's, a push's or a notice's, sent before a login as a request is refused or
// ends its connection, and changes no player.
TEST_F(HostilePeer, BeforeALoginAFrameOfEveryOtherIdIsRefused) {
  server.Run([](server::Realm& realm) { realm.FoundPlayer("ada"); });
  const std::map<int64_t, std::string> before = EveryPlayer(server);
  constexpr int32_t kEveryId[] = {
#define MESSAGE(id, name) id,
#include "game/net/wire/message_ids.inc"
#undef MESSAGE
  };
  size_t tried = 0;
  for (const int32_t id : kEveryId) {
    const game::ProtoMessage* type = game::MessageHandleTypes::GetTypeByIndex(id);
    ASSERT_TRUE(type);
    if (game::FindService(type->GetDescriptor())) continue;  // a request, which the test above sends
    SCOPED_TRACE(type->GetTypeName());
    const RawSocket socket = RawSocket::ConnectTo(server.Port());
    socket.Write(FrameBytes(static_cast<uint8_t>(MessageClass::Request), 0, id, 0, ""));
    const std::optional<game::Message> answer = socket.ReadFrame();
    ++tried;
    if (answer) ExpectRefusedOrEnded(*answer, socket);
  }
  EXPECT_GT(tried, 200);
  EXPECT_EQ(EveryPlayer(server), before);
  EXPECT_TRUE(LogsIn(server.Port(), "ada", "ada's install"));
  log.TakeErrors();
}

// Bytes that are no frame a client may send end the connection, or are refused; the server goes on, and no player
// changes.
TEST_F(HostilePeer, MalformedFramesEndTheirConnectionAndChangeNoPlayer) {
  server.Run([](server::Realm& realm) { realm.FoundPlayer("ada"); });
  TestClient ada(server.Port());
  ASSERT_TRUE(game::IsOk(ada.Ask(test::LoginRequest("ada", "ada's install")).code()));
  const std::map<int64_t, std::string> before = EveryPlayer(server);
  const auto request = static_cast<uint8_t>(MessageClass::Request);
  const int32_t city_info = game::MessageHandleTypes::GetIndex<proto::C2S_QueryCityInfo>();
  struct Case {
    std::string_view what;
    std::string bytes;
  };
  const std::vector<Case> cases = {
      {"a class no client sends", FrameBytes(static_cast<uint8_t>(MessageClass::Response), 0, city_info, 0, "")},
      {"a push", FrameBytes(static_cast<uint8_t>(MessageClass::Task), 0, city_info, 0, "")},
      {"a class that is none", FrameBytes(0, 0, city_info, 0, "")},
      {"a class beyond them all", FrameBytes(200, 0, city_info, 0, "")},
      {"a negative size", FrameBytes(request, 0, city_info, -5, "")},
      {"the largest size", FrameBytes(request, 0, city_info, std::numeric_limits<int32_t>::max(), "")},
      {"a size over the limit", FrameBytes(request, 0, city_info, game::Message::kMaxSize + 1, "")},
      {"an unknown id", FrameBytes(request, 0, 0x7fff'fff0, 3, "abc")},
      {"a negative id", FrameBytes(request, 0, -1, 0, "")},
      {"a body that is no message", FrameBytes(request, 0, city_info, 4, "\xff\xff\xff\xff")},
      {"an unknown content type", FrameBytes(request, 9, city_info, 0, "")},
      {"JSON that does not read", FrameBytes(request, 1, city_info, 3, "{{{")},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    const RawSocket socket = RawSocket::ConnectTo(server.Port());
    socket.Write(test.bytes);
    // At once, and not as a connection that falls silent is dropped, which says nothing.
    const std::optional<game::Message> answer = socket.ReadFrame();
    ASSERT_TRUE(answer) << "dropped unanswered";
    ExpectRefusedOrEnded(*answer, socket);
  }
  EXPECT_TRUE(game::IsOk(ada.Ask(proto::C2S_QueryCityInfo()).code())) << "the player who behaves plays on";
  EXPECT_EQ(EveryPlayer(server), before);
  log.TakeErrors();
}

// A logged-in player who names another as the sender of a hug, a visit's relay or a friend's request, or asks in
// another's name what only servers ask of each other, is refused, and nobody's data changes.
TEST_F(HostilePeer, ARequestInAnotherPlayersNameIsRefused) {
  int64_t ada_id = 0, bo_id = 0;
  server.Run([&](server::Realm& realm) {
    ada_id = realm.FoundPlayer("ada");
    bo_id = realm.FoundPlayer("bo");
    realm.FoundPlayer("mallory");
  });
  TestClient bo(server.Port());
  ASSERT_TRUE(game::IsOk(bo.Ask(test::LoginRequest("bo", "bo's install")).code()));
  TestClient mallory(server.Port());
  ASSERT_TRUE(game::IsOk(mallory.Ask(test::LoginRequest("mallory", "mallory's install")).code()));
  const std::map<int64_t, std::string> before = EveryPlayer(server);

  proto::C2S_ClientAction hug;
  hug.set_from_player_id(ada_id);
  hug.set_action_player_id(bo_id);
  hug.set_action_type(proto::AT_HUG);
  hug.set_action_command_type(proto::ACT_REQUEST);
  EXPECT_FALSE(game::IsOk(mallory.Ask(hug).code())) << "a question in ada's name";
  hug.set_action_command_type(proto::ACT_AGREE);
  hug.set_from_player_id(bo_id);
  hug.set_action_player_id(ada_id);
  EXPECT_FALSE(game::IsOk(mallory.Ask(hug).code())) << "an answer in ada's name";

  proto::C2S_RPC_ApplyFriend apply;
  apply.set_player_id(bo_id);
  apply.set_apply_player_id(ada_id);
  EXPECT_FALSE(game::IsOk(mallory.Ask(apply).code()));
  proto::C2S_RPC_AddFriend add;
  add.set_player_id(bo_id);
  EXPECT_FALSE(game::IsOk(mallory.Ask(add).code()));
  proto::C2S_RPC_DeleteFriend unfriend;
  unfriend.set_player_id(ada_id);
  unfriend.set_delete_player_id(bo_id);
  EXPECT_FALSE(game::IsOk(mallory.Ask(unfriend).code()));
  proto::C2S_RPC_NotifyPlayerEnterFightServerScene relay;
  relay.set_player_id(ada_id);
  relay.set_master_id(bo_id);
  EXPECT_FALSE(game::IsOk(mallory.Ask(relay).code()));
  // Each of what servers ask of each other, with every player id in it naming ada, and every list of them bo.
  size_t relays = 0;
  for (const game::Service& service : game::Services()) {
    const google::protobuf::Descriptor& type = *service.request->GetDescriptor();
    if (!type.name().starts_with("C2S_RPC_")) continue;
    SCOPED_TRACE(type.name());
    const std::unique_ptr<game::ProtoMessage> forged(service.request->New());
    const google::protobuf::Reflection& fields = *forged->GetReflection();
    for (int i = 0; i < type.field_count(); ++i) {
      const google::protobuf::FieldDescriptor& field = *type.field(i);
      if (field.cpp_type() != google::protobuf::FieldDescriptor::CPPTYPE_INT64) continue;
      if (field.is_repeated()) {
        fields.AddInt64(forged.get(), &field, bo_id);
      } else {
        fields.SetInt64(forged.get(), &field, ada_id);
      }
    }
    const game::Message reply = mallory.Exchange(mallory.FrameOf(*forged));
    const std::unique_ptr<game::ProtoMessage> told = game::ProtoTool::GetMessage(reply);
    ASSERT_TRUE(told);
    EXPECT_EQ(told->ShortDebugString().find("msg: OK"), std::string::npos) << told->ShortDebugString();
    ++relays;
  }
  EXPECT_GE(relays, 9);
  proto::C2S_DisposeFriendApply accept;  // bo never asked mallory
  accept.set_player_id(bo_id);
  accept.set_dispose_result(proto::DR_Agree);
  EXPECT_FALSE(game::IsOk(mallory.Ask(accept).code()));

  EXPECT_EQ(EveryPlayer(server), before);
  EXPECT_THAT(bo.Pushes<proto::Notify_Action>(), testing::IsEmpty()) << "bo heard of no hug";
  log.TakeErrors();
}

// The chat port, in raw bytes: what is not a WebSocket handshake, a frame longer than any may be, an unmasked frame,
// a binary one, and a message before the login. Each is refused or ends its connection, and the service goes on.
TEST_F(HostilePeer, TheChatServiceRefusesMalformedFramesAndMessagesBeforeALogin) {
  {
    const RawSocket socket = RawSocket::ConnectTo(server.ChatPort());
    socket.Write("\x16\x03\x01 not a handshake\r\n\r\n");
    EXPECT_TRUE(IsEndedByServer(socket));
  }
  {
    const RawSocket socket = ChatConnection(server.ChatPort());
    socket.Write(WebSocketFrame(0x1, "{", uint64_t{1} << 62));
    EXPECT_EQ(NextChatText(socket), std::nullopt) << "a frame of four billion billion bytes";
  }
  {
    const RawSocket socket = ChatConnection(server.ChatPort());
    socket.Write(WebSocketFrame(0x1, R"({"type":"get_player_offline_msglist"})", {}, false));
    EXPECT_EQ(NextChatText(socket), std::nullopt) << "an unmasked frame";
  }
  const std::string say_to_bo =
      R"({"type":"say_playerlist","player_list":["2"],"chat_info":"{\"chatType\":4,\"chatContent\":\"hi\",\"sourceId\":1}"})";
  {
    const RawSocket socket = ChatConnection(server.ChatPort());
    socket.Write(WebSocketFrame(0x1, say_to_bo));
    const std::optional<std::string> answer = NextChatText(socket);
    ASSERT_TRUE(answer);
    EXPECT_THAT(*answer, HasSubstr("notify2")) << "a message before the login";
    socket.Write(WebSocketFrame(0x1, "not json"));
    const std::optional<std::string> again = NextChatText(socket);
    if (again) EXPECT_THAT(*again, HasSubstr("notify2"));
    socket.Write(WebSocketFrame(0x2, say_to_bo));
    EXPECT_EQ(NextChatText(socket), std::nullopt) << "a binary frame";
  }
  const RawSocket last = ChatConnection(server.ChatPort());
  last.Write(WebSocketFrame(0x1, say_to_bo));
  EXPECT_TRUE(NextChatText(last)) << "the service still answers";
  log.TakeErrors();
}

// A logged-in chat client that asks after the recent messages of twenty thousand rooms, none of which exists, is
// answered with empty lists, and the service holds nothing more for the asking.
TEST(HostileChatPeer, AskingAfterRoomsThatDoNotExistMakesNone) {
  struct Peer : server::ChatService::Peer {
    void SendText(std::string text) override { last = std::move(text); }
    void Close() override {}
    std::string last;
  };
  server::ChatService chat([] { return int64_t{0}; }, [](int64_t id) { return id == 7; });
  const auto peer = std::make_shared<Peer>();
  chat.Join(peer);
  chat.Receive(*peer, fmt::format(R"({{"type":"login","accid":"7","token":"{}"}})", chat.IssueToken(7)));
  ASSERT_EQ(peer->account, 7) << peer->last;
  const auto ask = [&](int64_t room) {
    chat.Receive(*peer, fmt::format(R"({{"type":"get_room_recent_msglist","group_id":"{}","cnt":50}})", room));
  };
  ask(1'000'000);  // the answer's own allocations, once
  const size_t before = MemoryInUse();
  constexpr int64_t kRooms = 20'000;
  for (int64_t room = 1; room <= kRooms; ++room) ask(1'000'000 + room);
  EXPECT_THAT(peer->last, HasSubstr(R"("msg_list":[])"));
  const size_t after = MemoryInUse();
  EXPECT_LT(after, before + 2 * kMegabyte) << (after - std::min(after, before)) / kRooms << " bytes a room";
  chat.Leave(*peer);
}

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
