/*
 * Drives a running server through real sockets to check its protocol, logins, saving and hooks. A
 * small rule of its own puts up sample buildings and can be made to refuse or to throw, which lets
 * the tests watch a request succeed, fail or be sent twice. Server state is compared in three
 * places: the reply, the server's copy of the player and the file on disk. Most tests log in
 * first, and many then stop, restart or cut off the server to see what survives.
 */
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fstream>

#include "server/accounts.h"
#include "server/player_store.h"
#include "server/replies.h"
#include "support/engine/log_watch.h"
#include "support/engine/temp_folder.h"
#include "support/server/test_server.h"

namespace server {
namespace {

using game::Message;
using game::MessageClass;
using test::Hex;
using test::TestClient;
using testing::ElementsAre;
using testing::HasSubstr;

// A small domain of the tests' own: the request puts up a building, which only the account "mason" has time to finish.
constexpr int64_t kTooDear = 1;
// The id in a request picks the outcome: 1 is refused, 2 throws, and other ids succeed.
constexpr int64_t kFaulty = 2;
// In milliseconds, the unit of the server's clock, while AdvanceClock takes seconds: a sample is
// done after 60 of those.
constexpr int64_t kBuildTime = 60'000;

// Samples are the buildings of no kind.
int SamplesOf(const Player& player) {
  // PutUpSample leaves config_id unset, and an unset number reads as 0 in protobuf.
  return static_cast<int>(std::ranges::count(player.buildings(), 0, &proto::BuildingInfo::config_id));
}

// Changes the player, pushes a task and fills the reply before it refuses or throws. The order
// matters: a failure at the end shows whether the server takes back all three.
void PutUpSample(Context& context, const proto::C2S_Test& request, proto::S2C_Test& reply) {
  proto::Task_BuildingInfo task;
  task.add_building_infos()->set_id(context.NewId());
  task.mutable_building_infos(0)->set_end_time(context.now + kBuildTime);
  *context.player.add_buildings() = task.building_infos(0);
  context.Push(task);
  reply.add_pos()->set_x(SamplesOf(context.player));
  if (request.id() == kTooDear) Refuse(proto::GoldNotEnough, {500});
  if (request.id() == kFaulty) throw std::runtime_error("a fault in a rule");
}
RULE(PutUpSample);

// An end time of 0 marks a sample as finished, so each one is announced once. A sample whose end
// time equals the present is already done.
void FinishSamples(Context& context) {
  if (context.player.account() != "mason") return;
  for (proto::BuildingInfo& building : *context.player.mutable_buildings()) {
    if (building.end_time() == 0 || building.end_time() > context.now) continue;
    building.set_end_time(0);
    context.Push(proto::Notify_TestMove());
  }
}
ON_TIME_PASSING(FinishSamples);

// Appends instead of setting the name, so the name shows how often this hook ran and after what.
void SignSample(Context& context) {
  if (context.player.account() == "mason") context.player.mutable_role()->mutable_city_name()->append("+signed");
}
ON_NEW_PLAYER(SignSample, Turn::kLast);
AFTER(proto::C2S_Test, SignSample);

void WelcomeMason(Context& context) {
  if (context.player.account() == "mason") context.player.mutable_role()->set_city_name("new");
}
// Registered after SignSample and still run before it, since the turn decides and not the place in
// the source. The other way round, setting the name would wipe out the signature.
ON_NEW_PLAYER(WelcomeMason, Turn::kLate);

proto::C2S_Test Sample(int64_t id = 0) {
  proto::C2S_Test request;
  request.set_id(id);
  return request;
}

class ServerTest : public testing::Test {
 protected:
  // Opens a new connection and resumes ada's latest login with its session key. The argument is
  // the index of the last task the client has seen; tasks after it are sent again.
  TestClient LogInAgain(int32_t last_task, proto::ErrorMessage expected = proto::OK) {
    proto::C2S_ReLogin request = test::ReLoginRequest("ada", server.SessionKeyOf("ada"));
    request.set_task_seq_index(last_task);
    TestClient client(server.Port());
    EXPECT_EQ(client.Ask(request).code().msg(), expected);
    return client;
  }

  // The time is only a label by which a test recognises the task later.
  void PushTime(int64_t time) {
    proto::Task_SyncTime task;
    task.set_server_time(time);
    server.Push("ada", task);
  }

  static std::vector<int64_t> TimesSeenBy(TestClient& client) {
    std::vector<int64_t> times;
    for (const auto& task : client.Pushes<proto::Task_SyncTime>()) times.push_back(task.server_time());
    return times;
  }

  int Buildings() { return SamplesOf(server.GetPlayer("ada")); }

  test::LogWatch log;
  test::TestServer server;
};

// Whether a socket that does not reuse addresses could have the loopback port.
bool IsFree(uint16_t port) {
  // SO_REUSEADDR is left unset, so the bind fails if anything still holds the port. The socket is
  // closed either way, which gives a port that was free back at once.
  const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  const sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
  const bool bound = bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  close(socket);
  return bound;
}

TEST_F(ServerTest, AStoppedServerHoldsItsPortAndComesBackOnIt) {
  const uint16_t port = server.Port();
  server.Stop();
  // A stopped server keeps the port bound but takes no connections, so no other program can slip
  // in before Start.
  EXPECT_FALSE(IsFree(port));
  EXPECT_THROW(test::RawSocket::ConnectTo(port), std::system_error);
  server.Start();
  EXPECT_EQ(server.Port(), port);
  EXPECT_NO_THROW(server.LogIn("ada"));
}

TEST_F(ServerTest, SpeaksTheProtocolByteForByte) {
  const auto socket = test::RawSocket::ConnectTo(server.Port());
  const std::string ping = Hex("03 00 00000000 ffffffff 08000000 0102030405060708");
  const std::string action = Hex("06 00 224e0000 ffffffff 00000000");
  const std::string old_login = Hex("04 00 13270000 07000000 07000000 08 01 12 03 616461");
  // Sent one byte at a time, so the server must put frames together from pieces.
  for (const char byte : ping + action + old_login) socket.Write({&byte, 1});
  EXPECT_EQ(socket.Read(ping.size()), ping);
  // The action gets no answer: right after the ping come the 18 bytes of the login's reply, a
  // header of 14 and a body of 4.
  EXPECT_EQ(socket.Read(18), Hex("05 00 14270000 07000000 04000000 0a 02 08 01"));

  socket.Write(Hex("04 01 92280000 08000000 0d000000") + R"({"token":"a"})");
  const std::string body = R"({"status":0,"message":"","oid":"a","bindData":[]})";
  // The last four bytes of the header hold the length of the body, low byte first: 31 in hex is
  // 49, the length of this JSON text.
  EXPECT_EQ(socket.Read(14 + body.size()), Hex("05 01 93280000 08000000 31000000") + body);
}

TEST_F(ServerTest, LoginFindsTheSamePlayerByEitherFormOfTheToken) {
  // The account looks like a path, which must not matter: save files are named after the player's
  // id.
  const int64_t id =
      server.Seed("../ada").With([](Context& context) { context.player.mutable_role()->set_race(1); }).Id();
  TestClient client(server.Port());
  EXPECT_EQ(client.Ask(test::LoginRequest("")).code().msg(), proto::Error);
  // Until a login succeeds, other requests on the connection are refused.
  EXPECT_EQ(client.Ask(Sample()).code().msg(), proto::Error);
  EXPECT_NE(client.Ask(test::LoginRequest("bob")).player_id(), id);

  // A token with "!" in front names the same account as one without it.
  const proto::S2C_Login reply = client.Ask(test::LoginRequest("!../ada"));
  EXPECT_EQ(reply.player_id(), id);
  EXPECT_EQ(reply.current_time(), server.Now());
  EXPECT_EQ(reply.race_type(), proto::RT_Sprite);
  EXPECT_TRUE(game::IsOk(reply.code()) && reply.is_create() && !reply.session().empty());
}

TEST_F(ServerTest, EveryRequestGetsExactlyOneReply) {
  TestClient client = server.LogIn("ada");
  // Walks through every registered service with a frame for its request. Whether the rule agrees
  // is not the point here, only that one reply of the right type comes back under the same index.
  for (const game::Service& service : game::Services()) {
    const Message request = client.FrameOf(*service.request);
    const Message reply = client.Exchange(request);
    ASSERT_EQ(game::ProtoTool::GetMessage(reply)->GetDescriptor(), service.reply->GetDescriptor()) << service.name;
    ASSERT_EQ(reply.SeqIndex, request.SeqIndex);
  }
  EXPECT_EQ(client.Exchange(game::MakePing(1)).Class, MessageClass::Ping);
  EXPECT_EQ(client.Ask(proto::C2S_DeleteFriend()).code().msg(), proto::Error);
  // This reply has no code field and tells of a failure by a status other than 0.
  EXPECT_NE(client.Ask(proto::C2S_ValidateSdkLogin()).status(), 0);
}

TEST_F(ServerTest, ARuleHappensWhollyOrNotAtAll) {
  TestClient client = server.LogIn("ada");
  const std::string before = server.GetPlayer("ada").DebugString();
  const proto::S2C_Test refused = client.Ask(Sample(kTooDear));
  EXPECT_EQ(refused.ShortDebugString(), "code { msg: GoldNotEnough msg_params { value: 500 } }");
  EXPECT_EQ(client.Ask(Sample(kFaulty)).code().msg(), proto::Error);

  // With a plain file where the folder should be, the save must fail although the rule itself
  // succeeds.
  std::filesystem::rename(server.Home() / "players", server.Home() / "moved");
  std::ofstream(server.Home() / "players") << "in the way";
  EXPECT_EQ(client.Ask(Sample()).code().msg(), proto::Error);
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("a fault"), HasSubstr("cannot save"), HasSubstr("not saved")));
  // Three failures, by refusal, by exception and by a failed save, must leave the player exactly
  // as before, and the pushes they made must not go out either.
  EXPECT_EQ(server.GetPlayer("ada").DebugString(), before);
  EXPECT_TRUE(client.Pushes<proto::Task_BuildingInfo>().empty());

  // Only the file in the way is removed and the folder is not moved back, so the success below
  // also shows that the store makes a folder when it needs one.
  std::filesystem::remove(server.Home() / "players");
  EXPECT_TRUE(game::IsOk(client.Ask(Sample()).code()));
  // Looks at what had arrived when the reply was read, without asking the server for anything
  // more.
  EXPECT_EQ(test::MessagesOf<proto::Task_BuildingInfo>(client.pushes).size(), 1) << "pushes come before the reply";
}

TEST_F(ServerTest, EachChangeIsSavedAndCountedBeforeItsReply) {
  TestClient client = server.LogIn("ada");
  // Opens a second store on the same folder, so this reads the files and not the server's memory.
  const auto on_disk = [&] { return *PlayerStore(server.Home() / "players").FindAccount("ada"); };
  const int64_t before = on_disk().changes();
  EXPECT_EQ(server.GetPlayer("ada").changes(), before);
  ASSERT_TRUE(game::IsOk(client.Ask(Sample()).code()));
  const Player saved = on_disk();
  EXPECT_EQ(saved.changes(), before + 1);
  EXPECT_EQ(Snapshot(saved), Snapshot(server.GetPlayer("ada"))) << "the file holds all of it, as it was answered";

  client.Ask(Sample(kTooDear));
  client.Ask(proto::C2S_TestPvP());
  EXPECT_EQ(on_disk().changes(), before + 1) << "a refusal changes nothing";
  server.Restart();
  EXPECT_EQ(Snapshot(server.GetPlayer("ada")), Snapshot(saved));
}

// A repeated frame is known by its sequence index. Its first reply is kept with the player, so it
// is given again on the same line, after a login again and after a restart.
TEST_F(ServerTest, AResentRequestIsAnsweredAgainButNotCarriedOutAgain) {
  TestClient client = server.LogIn("ada");
  const int before = Buildings();
  const Message request = client.FrameOf(Sample());
  const Message reply = client.Exchange(request);
  EXPECT_EQ(client.Exchange(request), reply);
  EXPECT_EQ(LogInAgain(0).Exchange(request), reply);
  server.Restart();
  EXPECT_EQ(LogInAgain(0).Exchange(request), reply);
  EXPECT_EQ(Buildings(), before + 1);

  // The reply holds the number of samples, so carrying the request out again gives before + 2
  // instead of before + 1.
  EXPECT_NE(server.LogIn("ada").Exchange(request), reply) << "a client that starts afresh uses the same indices anew";
  EXPECT_EQ(Buildings(), before + 2);
}

TEST_F(ServerTest, ALoginAgainBringsTheMissedTasks) {
  // Ada has not logged in yet, so there is no login to resume.
  LogInAgain(-1, server::kNotTheOwner);
  TestClient first = server.LogIn("ada");
  PushTime(1);
  // Makes sure that the first task has arrived, because its index is what the login below reports
  // as last seen.
  first.CatchUp();
  server.DropConnections();
  PushTime(2);
  PushTime(3);
  TestClient second = LogInAgain(first.pushes.back().SeqIndex);
  EXPECT_THAT(TimesSeenBy(second), ElementsAre(2, 3));

  const int32_t last_seen = second.pushes.back().SeqIndex;
  server.Restart();
  // Pushed while nobody is connected after a restart; it must wait for the next login again.
  PushTime(4);
  TestClient third = LogInAgain(last_seen);
  EXPECT_THAT(TimesSeenBy(third), ElementsAre(4));

  server.DropConnections();
  server.Seed("ada").With([](Context& context) {
    // With 2000 more tasks since last_seen, the login again is refused as a whole instead of
    // bringing only some of what was missed.
    for (int i = 0; i < 2000; ++i) context.Push(proto::Task_SyncTime());
  });
  LogInAgain(last_seen, proto::Error);
}

TEST_F(ServerTest, ASecondLoginEvictsTheFirst) {
  TestClient first = server.LogIn("ada");
  TestClient other = server.LogIn("bob");
  // Empties the first connection, so that the next bytes read from it are the ones caused by the
  // second login.
  first.CatchUp();
  TestClient second = server.LogIn("ada");
  // Up to 100 bytes are asked for and just these 14 come, so nothing follows the Close frame.
  EXPECT_EQ(first.socket.Read(100), Hex("01 00 01000000 ffffffff 00000000"));
  EXPECT_TRUE(game::IsOk(second.Ask(Sample()).code()) && game::IsOk(other.Ask(Sample()).code()));
}

// Naming an account is not enough to enter it: a client needs the secret of the client that first entered it, and a
// re-login the session key of the login that it resumes.
TEST_F(ServerTest, OnlyItsOwnersClientEntersAnAccount) {
  TestClient ada = server.LogIn("ada");
  const int ada_had = Buildings();
  ada.Ask(Sample());
  const engine::FilePath file = server.Home() / "players" / fmt::format("{}.player", server.GetPlayer("ada").id());
  const std::optional<std::string> saved = engine::ReadFile(file);
  ASSERT_TRUE(saved);
  // Neither the client's secret nor the session key may stand in the file as plain text.
  EXPECT_THAT(*saved, testing::Not(HasSubstr(engine::InstallId())));
  EXPECT_THAT(*saved, testing::Not(HasSubstr(server.SessionKeyOf("ada"))));

  TestClient intruder(server.Port());
  // Both forms of the token are tried with an empty secret, a wrong one and one of 300 characters.
  for (const std::string& account : {"ada", "!ada"}) {
    for (const std::string& secret : {std::string(), std::string("not-ada's"), std::string(300, 'x')}) {
      EXPECT_EQ(intruder.Ask(test::LoginRequest(account, secret)).code().msg(), server::kNotTheOwner);
    }
  }
  // A login again needs both halves: the right secret with a missing or wrong key fails, and so
  // does the right key with a wrong secret.
  for (const auto& [session_key, secret] :
       std::vector<std::pair<std::string, std::string>>{{"", engine::InstallId()},
                                                        {"0123456789abcdef", engine::InstallId()},
                                                        {server.SessionKeyOf("ada"), "not-ada's"}}) {
    EXPECT_EQ(intruder.Ask(test::ReLoginRequest("ada", session_key, secret)).code().msg(), server::kNotTheOwner);
  }
  EXPECT_EQ(intruder.Ask(Sample()).code().msg(), proto::Error) << "the intruder is not logged in";
  // The refused attempts must not even cause a new save of ada's player.
  EXPECT_EQ(engine::ReadFile(file), saved);
  EXPECT_EQ(ada.Exchange(game::MakePing(0)).Class, MessageClass::Ping) << "no Close frame";
  EXPECT_TRUE(game::IsOk(ada.Ask(Sample()).code()));

  // Two players, each from a client of their own, keep their own.
  TestClient bob(server.Port());
  ASSERT_TRUE(game::IsOk(bob.Ask(test::LoginRequest("bob", "bob's install")).code()));
  const int bob_had = SamplesOf(server.GetPlayer("bob"));
  bob.Ask(Sample());
  bob.Ask(Sample());
  EXPECT_EQ(bob.Ask(test::LoginRequest("ada", "bob's install")).code().msg(), server::kNotTheOwner);
  EXPECT_EQ(intruder.Ask(test::LoginRequest("bob", engine::InstallId())).code().msg(), server::kNotTheOwner);
  // Bob's failed try for ada's account must not log him out, so this sample is his third; ada's
  // two are the one before the attempts and the one after.
  EXPECT_TRUE(game::IsOk(bob.Ask(Sample()).code())) << "a refused login leaves the connection's own";
  EXPECT_EQ(Buildings(), ada_had + 2);
  EXPECT_EQ(SamplesOf(server.GetPlayer("bob")), bob_had + 3);
}

TEST_F(ServerTest, ThePlayersTutorialRecordsAreBounded) {
  server.Seed("ada").With([](Context& context) {
    // Each number added is the present size plus 2: at size 3 it is 5, which the test sends again,
    // and at size 999 it is 1001. So 100'000 is new and would be the 1001st record.
    while (context.player.guide_records_size() < 1000)
      context.player.add_guide_records(context.player.guide_records_size() + 2);
  });
  TestClient client = server.LogIn("ada");
  proto::C2S_UpdateGuide update;
  update.set_guide_num(5);
  EXPECT_TRUE(game::IsOk(client.Ask(update).code())) << "one that is there already";
  update.set_guide_num(100'000);
  EXPECT_EQ(client.Ask(update).code().msg(), proto::Error);
  EXPECT_EQ(server.GetPlayer("ada").guide_records_size(), 1000);
}

TEST_F(ServerTest, GarbageCostsOnlyItsConnection) {
  TestClient good = server.LogIn("ada");
  // Each of these spoils the stream itself, so the server answers with a Close frame and ends that
  // connection.
  for (const std::string& garbage : {std::string("GET / HTTP/1.1\r\n\r\n"), Hex("04 00 13270000 00000000 ffffffff"),
                                     Hex("04 00 14270000 00000000 00000000"), Hex("04 09 13270000 00000000 00000000"),
                                     Hex("63 00 00000000 00000000 00000000")}) {
    const auto bad = test::RawSocket::ConnectTo(server.Port());
    bad.Write(garbage);
    EXPECT_EQ(bad.Read(100), Hex("01 00 00000000 ffffffff 00000000"));
  }
  Message malformed = good.FrameOf(Sample());
  // A protobuf tag without the value that must follow it. The frame around it is whole, so only
  // the request fails and the connection goes on.
  malformed.Content = Hex("08");
  EXPECT_EQ(good.Exchange(malformed), FailureFrame(malformed));
  EXPECT_TRUE(game::IsOk(good.Ask(Sample()).code()));
}

TEST_F(ServerTest, HooksRunForNewPlayersAfterRequestsAndAsTimePasses) {
  TestClient client = server.LogIn("mason");
  client.Ask(Sample());
  // A new player is first named "new" and then signed; the request's own hook signs once more.
  EXPECT_EQ(server.GetPlayer("mason").role().city_name(), "new+signed+signed");
  server.AdvanceClock(59);
  EXPECT_EQ(client.Pushes<proto::Notify_TestMove>().size(), 0);
  server.AdvanceClock(1);
  EXPECT_EQ(client.Pushes<proto::Notify_TestMove>().size(), 1);
  EXPECT_EQ(client.pushes.back().Class, MessageClass::Notify);

  client.Ask(Sample());
  server.Restart();
  // The sample finishes while nobody is connected. The building must be marked as done, but the
  // notice is not kept for the next login as a task would be.
  server.AdvanceClock(60);
  EXPECT_EQ(server.LogIn("mason").Pushes<proto::Notify_TestMove>().size(), 0) << "old news is not pushed at a login";
  EXPECT_EQ(server.GetPlayer("mason").buildings().rbegin()->end_time(), 0);
}

// A save that is not whole is never replaced: its player cannot log in, and no new player is founded in its place.
TEST_F(ServerTest, ADamagedSaveIsKeptAndRefusedWithAMessage) {
  struct Damage {
    std::string_view name;
    std::function<std::string(const std::string&)> spoil;
    // Whether the account can still be read from what is left.
    bool names_its_account;
  };
  const auto cut_at_line = [](const std::string& text) {
    // The search starts before the final line break, so it finds the one that ends the line before
    // last: "a\nb\n" becomes "a\n".
    return text.substr(0, text.rfind('\n', text.size() - 2) + 1);
  };
  const std::vector<Damage> damages = {
      {"cut in half", [](const std::string& text) { return text.substr(0, text.size() / 2); }, true},
      {"cut at a line", cut_at_line, true},
      {"empty", [](const std::string&) { return std::string(); }, false},
      {"garbled", [](std::string text) { return text.replace(text.size() / 2, 3, "{{{"); }, true},
      {"a byte changed",
       [](std::string text) {
         // Flips the lowest bit of the middle byte, which keeps the length as it was.
         text[text.size() / 2] ^= 1;
         return text;
       },
       true},
  };
  server.Seed("bob");
  for (const Damage& damage : damages) {
    SCOPED_TRACE(damage.name);
    // The length of the kind's name keeps the accounts apart: 11, 13, 5, 7 and 14. A new kind
    // needs a name of another length.
    const std::string ada = fmt::format("ada-{}", damage.name.size());
    TestClient client = server.LogIn(ada);
    client.Ask(Sample());
    const int64_t id = server.GetPlayer(ada).id();
    const engine::FilePath file = server.Home() / "players" / fmt::format("{}.player", id);
    const std::string whole = engine::ReadFile(file).value();
    const std::string spoiled = damage.spoil(whole);
    // Guards against a kind of damage that leaves the text as it was and so would test nothing.
    ASSERT_NE(spoiled, whole);
    // The file is swapped while the server is down, so the server meets the damage when it starts,
    // and reports it once with the file's name.
    server.Stop();
    ASSERT_TRUE(engine::SaveFile(file, spoiled));
    server.Start();
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr(file.string())));

    TestClient again(server.Port());
    EXPECT_EQ(again.Ask(test::LoginRequest(ada)).code().msg(), server::kDamagedSave);
    EXPECT_THROW(server.Seed(ada), server::Refusal);
    // A new account may be founded only when the damaged save still shows whose it is. Otherwise
    // the save might be hers, and a new player would take its place.
    EXPECT_EQ(again.Ask(test::LoginRequest(fmt::format("carol-{}", damage.name.size()))).code().msg(),
              damage.names_its_account ? proto::OK : server::kDamagedSave)
        << "a save that names nobody might be anybody's";
    // Players whose saves are whole play on beside the damaged one.
    EXPECT_TRUE(game::IsOk(server.LogIn("bob").Ask(Sample()).code()));
    EXPECT_EQ(engine::ReadFile(file), spoiled) << "kept as it is";
    EXPECT_GT(server.GetPlayer("bob").id(), 0);

    server.Stop();
    ASSERT_TRUE(engine::SaveFile(file, whole));  // mended
    server.Start();
    EXPECT_TRUE(log.TakeErrors().empty());
    // With the old bytes back, the same player returns under the same id.
    EXPECT_EQ(server.LogIn(ada).Ask(Sample()).code().msg(), proto::OK);
    EXPECT_EQ(server.GetPlayer(ada).id(), id);
    std::filesystem::remove(file);  // so that the next kind finds no damage but its own
    server.Restart();
  }
}

TEST(PlayerSave, TellsAWholeSaveFromAPartOfOne) {
  Player player;
  player.set_id(1001);
  // The account holds quotes, line breaks and text that looks like the end of a save, none of
  // which may be taken for the real end.
  player.set_account("ada \"# whole: 3 00000000\"\n# whole: ");
  player.add_riskers()->set_risker_id(7);
  const std::string save = server::SaveOf(player);
  const auto read = server::ReadSave(save);
  ASSERT_TRUE(std::holds_alternative<Player>(read)) << std::get<std::string>(read);
  EXPECT_EQ(server::Snapshot(std::get<Player>(read)), server::Snapshot(player));
  // Tries every shorter beginning of the save, the empty one included; each must give an error
  // text and not a player.
  for (size_t size = 0; size < save.size(); ++size) {
    EXPECT_TRUE(std::holds_alternative<std::string>(server::ReadSave(save.substr(0, size)))) << size;
  }
}

// Saves of older versions hold the player as text: sealed, as the last version wrote them, or older still without the
// header and the seal. Both still bring their players back, and the store writes them anew at the next change.
TEST(PlayerSave, ReadsTheTextOfOlderVersions) {
  constexpr std::string_view kUnsealed =
      "id: 1001\naccount: \"ada\"\nchanges: 3\nriskers {\n  risker_id: 7\n  risker_nature: 2\n  risker_nature: 5\n}\n";
  // The 109 counts the 9 characters of the header line and the 100 of the text, line breaks
  // included, so a text of another length needs another number.
  const std::string sealed = fmt::format("# sealed\n{}# whole: 109 2ad2aa3c\n", kUnsealed);
  for (const std::string_view older : {kUnsealed, std::string_view(sealed)}) {
    SCOPED_TRACE(older);
    const auto read = server::ReadSave(older);
    ASSERT_TRUE(std::holds_alternative<Player>(read)) << std::get<std::string>(read);
    const Player& player = std::get<Player>(read);
    EXPECT_EQ(player.id(), 1001);
    EXPECT_EQ(player.account(), "ada");
    EXPECT_EQ(player.changes(), 3);
    ASSERT_EQ(player.riskers_size(), 1);
    EXPECT_THAT(player.riskers(0).risker_nature(), ElementsAre(2, 5));

    const test::TempFolder home;
    ASSERT_TRUE(engine::SaveFile(home.Path() / "1001.player", older));
    {
      // The inner block closes this store before the next one opens, so what that one finds must
      // come from the file.
      PlayerStore store(home.Path());
      Player& loaded = store.Get(store.FindAccount("ada")->id());
      loaded.add_riskers()->set_risker_id(8);
      store.Commit(loaded);
    }
    const PlayerStore again(home.Path());
    ASSERT_TRUE(again.FindAccount("ada"));
    EXPECT_EQ(again.FindAccount("ada")->riskers_size(), 2);
    // One commit raises the count from the 3 in the old text to 4.
    EXPECT_EQ(again.FindAccount("ada")->changes(), 4);
  }
  // Loses the final line break and the last digit of the seal. A broken seal must be refused, not
  // read as an older save without one.
  const std::string cut = sealed.substr(0, sealed.size() - 2);
  EXPECT_TRUE(std::holds_alternative<std::string>(server::ReadSave(cut)));
}

TEST_F(ServerTest, APlatformAccountLeadsToThePlayerItIsBoundTo) {
  proto::C2S_BindAccount start;
  start.set_channel_id("desk");
  start.set_token("u42");
  proto::C2S_BindAccountCallback bind;
  bind.set_channel_id("desk");
  bind.set_token("u42");
  proto::C2S_UnBindAccount unbind;
  unbind.set_channel_id("desk");

  TestClient stranger(server.Port());
  EXPECT_NE(stranger.Ask(proto::C2S_BindAccount()).status(), 0);
  // While nothing is bound, the platform's token comes back as the account itself; once it is
  // bound, the account of the bound player comes back instead.
  EXPECT_EQ(stranger.Ask(start).oid(), "u42");
  TestClient ada = server.LogIn("ada");
  EXPECT_EQ(ada.Ask(bind).result(), proto::BindSuccess);
  EXPECT_EQ(stranger.Ask(start).ShortDebugString(), R"(oid: "ada" bind_data { platform: "desk" open_id: "u42" })");

  // A platform account belongs to one player at a time. Bob's attempt changes nothing and tells
  // him the token that leads to the present owner.
  const proto::S2C_BindAccountCallback taken = server.LogIn("bob").Ask(bind);
  EXPECT_EQ(taken.result(), proto::BindedBefore);
  EXPECT_EQ(taken.account_info().login_token(), "!ada");

  EXPECT_EQ(ada.Ask(unbind).status(), 0);
  // The first call has removed the binding, so there is nothing left to undo.
  EXPECT_NE(ada.Ask(unbind).status(), 0);
  EXPECT_EQ(stranger.Ask(start).oid(), "u42");
}

TEST(ServerHttp, ServesItsListAndRefusesATakenPort) {
  const Server server({});
  const auto get = [&](std::string_view target) {
    const auto socket = test::RawSocket::ConnectTo(server.HttpPort());
    socket.Write(fmt::format("GET {} HTTP/1.1\r\nHost: x\r\n\r\n", target));
    return socket.Read(1000);
  };
  // The query after the question mark does not keep the path from being found.
  EXPECT_THAT(get("/servers?123"), HasSubstr(fmt::format(R"("ip":"127.0.0.1","port":"{}")", server.Port())));
  EXPECT_THAT(get("/other"), HasSubstr("404"));
  // The first server still runs, so its port is taken, and the second must fail in its constructor
  // instead of running without a port.
  EXPECT_THAT([&] { Server second({.port = server.Port()}); },
              testing::ThrowsMessage<std::runtime_error>(HasSubstr("cannot listen")));
}

}  // namespace
}  // namespace server
