/*
 * Tests the chat service over real sockets together with the game server that hands out its
 * tokens. Connect logs a player in to the game, asks for a token and uses it to log in to the
 * chat; the tests then send packets and read the answers one by one with Next. A sender also
 * receives its own message, so that copy has to be read before the answer to its next request.
 * Messages travel as JSON text inside a JSON packet, which Say wraps and Inside unwraps.
 */
#include "server/chat/chat_service.h"

#include <gmock/gmock.h>

#include "game/core/json/json_tool.h"
#include "server/realm.h"
#include "server/transport/sockets.h"
#include "support/server/chat_socket.h"
#include "support/server/test_server.h"

namespace test {
namespace {

using game::JsonValue;
using testing::ElementsAre;

class ChatService : public testing::Test {
 protected:
  int64_t SeedNamed(const std::string& name) {
    return server.Seed(name)
        .With([&](server::Context& context) { context.player.mutable_role()->set_name(name); })
        .Id();
  }

  // Logs the player in to the game and then to the chat.
  std::unique_ptr<ChatSocket> Connect(const std::string& account, int64_t id) {
    // The game clients are kept in the order of the calls, so a test that connects ada first finds
    // her at clients[0].
    clients.push_back(std::make_unique<TestClient>(server.LogIn(account)));
    clients.back()->Ask(proto::C2S_RequestChatLoginToken());
    // The newest token is taken, since asking again makes the earlier one useless.
    const std::string token = clients.back()->Pushes<proto::Task_ChatLoginToken>().back().token();
    auto chat = std::make_unique<ChatSocket>(server.ChatPort());
    EXPECT_EQ(chat->LogIn(id, token).Item("type").AsString(), "login");
    return chat;
  }

  size_t WaitingFor(int64_t id) {
    size_t count = 0;
    server.Run([&](server::Realm& realm) { count = realm.Chat().WaitingFor(id); });
    return count;
  }

  // The receivers are ids written as strings, and the message goes in as text, not as a nested
  // object.
  static JsonValue Say(int64_t to, const JsonValue& message) {
    JsonValue receivers(game::JsonType::Array);
    receivers.Append(std::to_string(to));
    return ChatPacket("say_playerlist", {{"player_list", receivers}, {"chat_info", game::JsonWriter::Write(message)}});
  }

  // The sender given here is only a claim; the tests use it to pretend to be somebody else.
  static JsonValue Message(std::string text, int64_t claimed_sender = 0) {
    JsonValue message(game::JsonType::Object);
    message.SetItem("chatType", 4);
    message.SetItem("chatContent", std::move(text));
    message.SetItem("sourceId", claimed_sender);
    return message;
  }

  // The message inside a "say".
  static JsonValue Inside(const std::optional<JsonValue>& say) {
    // With no answer, or one of another type, the test is marked as failed. No answer gives an
    // empty value, so the caller can still go on reading from it.
    EXPECT_TRUE(say && say->Item("type").AsString() == "say") << (say ? game::JsonWriter::Write(*say) : "nothing");
    return say ? game::JsonReader::Read(say->Item("chat_info").AsString()) : JsonValue();
  }

  // The order matters: the ids are made by seeding the server, so it must exist before them, and
  // the clients come after it so that they are destroyed first.
  TestServer server;
  const int64_t ada_id = SeedNamed("ada");
  const int64_t bo_id = SeedNamed("bo");
  std::vector<std::unique_ptr<TestClient>> clients;
};

TEST_F(ChatService, TheGameServerGivesATokenAndTheGroupsPerSession) {
  TestClient ada = server.LogIn("ada");
  // Asked twice in one session: both times a token and the groups are pushed, and the second token
  // replaces the first.
  ada.Ask(proto::C2S_RequestChatLoginToken());
  ada.Ask(proto::C2S_RequestChatLoginToken());
  std::vector<std::string> kinds;
  for (const game::Message& push : ada.pushes) kinds.push_back(game::ProtoTool::GetMessage(push)->GetTypeName());
  EXPECT_THAT(kinds, ElementsAre("proto.Task_ChatLoginToken", "proto.Task_WorldChat", "proto.Task_ChatLoginToken",
                                 "proto.Task_WorldChat"));
  const auto tokens = ada.Pushes<proto::Task_ChatLoginToken>();
  EXPECT_GE(tokens[0].token().size(), 32);
  EXPECT_NE(tokens[0].token(), tokens[1].token());
  EXPECT_EQ(ada.Pushes<proto::Task_WorldChat>()[0].alliance_group_id(), server::ChatService::kSharedLeague);

  ChatSocket stale(server.ChatPort());
  EXPECT_EQ(stale.LogIn(ada_id, tokens[0].token()).Item("type").AsString(), "notify2") << "the old token is gone";
  EXPECT_FALSE(stale.Next()) << "and the connection with it";
  ChatSocket fresh(server.ChatPort());
  const JsonValue answer = fresh.LogIn(ada_id, tokens[1].token());
  EXPECT_EQ(answer.Item("client_id").AsString(), std::to_string(ada_id));
  EXPECT_TRUE(answer.Item("group_info2client").IsMember("1000"));
}

TEST_F(ChatService, RefusesAStrangersToken) {
  TestClient bo = server.LogIn("bo");
  bo.Ask(proto::C2S_RequestChatLoginToken());
  const std::string bos = bo.Pushes<proto::Task_ChatLoginToken>()[0].token();
  // Four wrong pairs: another player's token, an empty one, one that lacks its first character,
  // and a good token for the account 0.
  for (const auto& [account, token] : {std::pair{ada_id, bos}, std::pair{bo_id, std::string()},
                                       std::pair{bo_id, bos.substr(1)}, std::pair{int64_t{0}, bos}}) {
    ChatSocket chat(server.ChatPort());
    const JsonValue answer = chat.LogIn(account, token);
    EXPECT_EQ(answer.Item("type").AsString(), "notify2") << account << " " << token;
    EXPECT_EQ(answer.Item("errcmd").AsString(), "login");
  }
}

TEST_F(ChatService, SaysOnlyAfterALoginAndUnderTheTrueSender) {
  ChatSocket stranger(server.ChatPort());
  stranger.Send(Say(bo_id, Message("hello")));
  const auto refused = stranger.Next();
  ASSERT_TRUE(refused);
  EXPECT_EQ(refused->Item("type").AsString(), "notify2");
  EXPECT_EQ(refused->Item("errcmd").AsString(), "say_playerlist");

  const auto ada = Connect("ada", ada_id);
  const auto bo = Connect("bo", bo_id);
  // Ada claims to be bo; both copies of the message must carry her own id.
  ada->Send(Say(bo_id, Message("hello", bo_id)));
  const JsonValue received = Inside(bo->Next());
  EXPECT_EQ(received.Item("chatContent").AsString(), "hello");
  EXPECT_EQ(received.Item("sourceId").AsLong(), ada_id) << "the forged sender is replaced";
  EXPECT_EQ(Inside(ada->Next()).Item("sourceId").AsLong(), ada_id) << "the sender sees its own message";

  ada->Send(Say(123456789, Message("nobody")));
  EXPECT_EQ(ada->Next()->Item("errcmd").AsString(), "say_playerlist") << "an unknown receiver";
  // The text alone already has the largest size, and the JSON around it takes the message over the
  // limit.
  ada->Send(Say(bo_id, Message(std::string(server::ChatService::kLargestMessage, 'x'))));
  EXPECT_EQ(ada->Next()->Item("type").AsString(), "notify2") << "too long a message";
  ada->SendText(R"({"type":"say_playerlist","player_list":["2"],"chat_info":"not json"})");
  EXPECT_EQ(ada->Next()->Item("type").AsString(), "notify2");
  // Bo has read the one good message, so anything still to come would be one of the refused ones.
  EXPECT_FALSE(bo->Next()) << "none of them reached the receiver";
}

// A connection that has not logged in is refused whatever it asks, and asking takes nothing from a player: the
// message waiting for bo is still his when he comes.
TEST_F(ChatService, BeforeALoginEveryKindOfRequestIsRefused) {
  {
    // The block ends ada's chat connection. Reading her own copy first makes sure that the server
    // has dealt with the message by then.
    const auto ada = Connect("ada", ada_id);
    ada->Send(Say(bo_id, Message("for bo alone")));
    Inside(ada->Next());
  }
  const JsonValue world = std::to_string(server::ChatService::kWorldGroup);
  const std::vector<JsonValue> requests = {
      Say(bo_id, Message("hello")),
      ChatPacket("get_player_offline_msglist", {{"accid", std::to_string(bo_id)}}),
      ChatPacket("get_room_recent_msglist", {{"group_id", world}, {"cnt", 10}}),
      ChatPacket("get_room_msglist", {{"group_id", world}}),
      ChatPacket("server_get_room_memcnt", {{"group_id", world}}),
      ChatPacket("no such kind"),
  };
  ChatSocket stranger(server.ChatPort());
  // One connection serves all the requests, so this also shows that a refusal here does not close
  // it, unlike a refused login.
  for (const JsonValue& request : requests) {
    SCOPED_TRACE(request.Item("type").AsString());
    stranger.Send(request);
    const auto answer = stranger.Next();
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->Item("type").AsString(), "notify2") << game::JsonWriter::Write(*answer);
    EXPECT_EQ(answer->Item("errcode").AsString(), "2") << "not logged in";
  }
  EXPECT_EQ(WaitingFor(bo_id), 1);
  const auto bo = Connect("bo", bo_id);
  bo->Send(ChatPacket("get_player_offline_msglist"));
  const auto offline = bo->Next();
  ASSERT_TRUE(offline);
  ASSERT_EQ(offline->Item("msg_list").Count(), 1);
  EXPECT_EQ(game::JsonReader::Read(offline->Item("msg_list").GetAt(0).Item("chat_info").AsString())
                .Item("chatContent")
                .AsString(),
            "for bo alone");
}

TEST_F(ChatService, AMessageWaitsForAnAbsentReceiverOnce) {
  const auto ada = Connect("ada", ada_id);
  ada->Send(Say(bo_id, Message("while you were away")));
  // Once ada has her own copy the message has been handled, so the count below does not come too
  // early.
  Inside(ada->Next());
  EXPECT_EQ(WaitingFor(bo_id), 1);

  const auto bo = Connect("bo", bo_id);
  bo->Send(ChatPacket("get_player_offline_msglist"));
  const auto offline = bo->Next();
  ASSERT_TRUE(offline);
  ASSERT_EQ(offline->Item("msg_list").Count(), 1);
  const JsonValue message = game::JsonReader::Read(offline->Item("msg_list").GetAt(0).Item("chat_info").AsString());
  EXPECT_EQ(message.Item("chatContent").AsString(), "while you were away");
  EXPECT_EQ(message.Item("sourceId").AsLong(), ada_id);
  bo->Send(ChatPacket("get_player_offline_msglist"));
  EXPECT_EQ(bo->Next()->Item("msg_list").Count(), 0) << "delivered once";
}

TEST_F(ChatService, TheWaitingMessagesAreCapped) {
  const auto ada = Connect("ada", ada_id);
  // Five messages more than the cap are sent, and reading the copy in every round keeps the sender
  // in step with the server.
  for (size_t i = 0; i < server::ChatService::kMostWaiting + 5; ++i) {
    ada->Send(Say(bo_id, Message(std::to_string(i))));
    Inside(ada->Next());
  }
  EXPECT_EQ(WaitingFor(bo_id), server::ChatService::kMostWaiting);
}

// A message nested deeper than the service writes is refused as one that is no message, and the sender's connection
// goes on.
TEST_F(ChatService, RefusesAMessageNestedTooDeepAndGoesOn) {
  const auto ada = Connect("ada", ada_id);
  const auto bo = Connect("bo", bo_id);
  std::string nested = "1";
  // The loop runs kMaxDepth + 1 times, so the text is nested one level deeper than the limit.
  for (int depth = 0; depth <= game::JsonSerializer::kMaxDepth; ++depth) nested = R"({"a":)" + nested + "}";
  JsonValue receivers(game::JsonType::Array);
  receivers.Append(std::to_string(bo_id));
  // Built by hand because the nested message is raw text, while Say takes a value and writes it
  // itself.
  ada->Send(ChatPacket("say_playerlist", {{"player_list", receivers}, {"chat_info", nested}}));
  const auto refused = ada->Next();
  ASSERT_TRUE(refused) << "no answer";
  EXPECT_EQ(refused->Item("type").AsString(), "notify2");
  EXPECT_EQ(refused->Item("errcmd").AsString(), "say_playerlist");
  ada->Send(Say(bo_id, Message("after")));
  EXPECT_EQ(Inside(bo->Next()).Item("chatContent").AsString(), "after");
}

TEST_F(ChatService, TakesTextFramesOfBoundedSizeOnly) {
  const auto ada = Connect("ada", ada_id);
  ada->SendBinary(R"({"type":"get_player_offline_msglist"})");
  EXPECT_FALSE(ada->Next()) << "a binary frame ends the connection";
  // The binary frame ended the first connection, so the second case needs a login of its own.
  const auto again = Connect("ada", ada_id);
  // One byte over the largest frame. The content does not matter, as the size alone ends the
  // connection.
  again->SendText(std::string(server::kLargestChatFrame + 1, ' '));
  EXPECT_FALSE(again->Next()) << "so does too large a frame";
}

TEST_F(ChatService, TheLeagueRoomTakesPostsFromMembers) {
  const auto ada = Connect("ada", ada_id);
  const auto bo = Connect("bo", bo_id);
  const auto league = clients[0]->Ask(proto::C2S_SelectMyLeague()).league_all();
  EXPECT_EQ(league.league_info().league_id(), server::ChatService::kSharedLeague);
  EXPECT_EQ(league.league_member_info_size(), 2);

  proto::C2S_ServerToChat post;
  post.set_chat_type(3);
  post.set_channel_id(server::ChatService::kSharedLeague);
  // The post goes through the game server and claims bo as its sender and 4 as its type. What
  // arrives must have ada's id and the type 3 of the request.
  post.set_content(game::JsonWriter::Write(Message("to all", bo_id)));
  EXPECT_EQ(clients[0]->Ask(post).code().msg(), proto::OK);
  const JsonValue received = Inside(bo->Next());
  EXPECT_EQ(received.Item("sourceId").AsLong(), ada_id);
  EXPECT_EQ(received.Item("chatType").AsInt(), 3);
  // Ada is a member too and gets her own post.
  Inside(ada->Next());

  post.set_channel_id(99);
  EXPECT_EQ(clients[0]->Ask(post).code().msg(), proto::Error) << "no other room";
  server.Seed("cy").With([](server::Context& context) { context.player.clear_role(); });
  server.FoundAtLogin(false);  // else the login gives cy a role again
  post.set_channel_id(server::ChatService::kSharedLeague);
  EXPECT_EQ(server.LogIn("cy").Ask(post).code().msg(), proto::Error) << "not a member without a role";
  // Neither the post to room 99 nor the one from cy reached the members.
  EXPECT_FALSE(bo->Next());
}

}  // namespace
}  // namespace test
