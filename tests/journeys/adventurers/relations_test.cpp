/*
 * Checks friends, neighbours, league members and strangers by calling the managers directly and by
 * pushing messages from the test server, mostly without windows. "Bo" is the other player in these
 * tests. The managers keep their state in singletons, so a test lets requests finish or steps a
 * few frames before it reads them, and calls Reset where it wants to read the server's state
 * afresh.
 */
#include "game/data/player_data_manager.h"
#include "game/social/chat/chat_data_manager.h"
#include "game/social/chat/chat_model.h"
#include "game/social/relations/acquaintances.h"
#include "game/social/relations/friend_manager.h"
#include "game/social/relations/league_manager.h"
#include "support/game/journey.h"

namespace game {
namespace {

class Relations : public test::Journey {
 protected:
  void SetUp() override {
    const auto name = [](server::Context& context) { context.player.mutable_role()->set_name("Bo"); };
    // Bo is seeded before "ada" enters, so he is there from her first request on. He never enters
    // the game himself.
    bo = server.Seed("bo").With(name).Id();
    player.EnterCastle("ada");
  }

  // Steps two frames after the push, so that the game has handled it before the test looks at the
  // result.
  void Receive(const ProtoMessage& push) {
    server.Push("ada", push);
    Step(2);
  }

  // With id 0 the friend's data is left out altogether, which makes the empty push that must
  // change nothing.
  void ReceiveFriend(proto::Friend_Action action, int64_t id, int32_t level = 1) {
    proto::Task_Friend push;
    push.set_action(action);
    if (id) push.mutable_friend_info()->set_player_id(id);
    if (id) push.mutable_friend_info()->set_level(level);
    Receive(push);
  }

  // The function tells whether the change of status is meant for the friends or for the league,
  // and the same player id can arrive under either.
  void ReceiveOnline(proto::FunctionStatus function, int64_t id) {
    proto::Task_StatusChange push;
    push.set_function(function);
    push.set_player_id(id);
    push.set_status(proto::OnLineStatus);
    Receive(push);
  }

  int64_t bo = 0;
};

TEST_F(Relations, ANeighbourBecomesAFriendOnceAndThePlayerNever) {
  NeighborManager::S().RequestNeighborList();
  FinishRequests();
  ASSERT_EQ(ChatModel::S().NeighborList().size(), 1);
  EXPECT_EQ(ChatModel::S().GetNeighbor(bo)->Name, "Bo");

  FriendManager::S().RequestAddFriend(bo);
  player.WaitForText(Root().Item("UI_Chat_AddFriend_Success"));
  EXPECT_TRUE(FriendManager::S().GetFriendById(bo)->IsOffline());
  // Asking for Bo again, or for the player herself, is answered by a message in the game. The
  // single request counted below is the first one, so neither of these reached the server.
  FriendManager::S().RequestAddFriend(bo);
  player.WaitForText(Root().Item("UI_Chat_Had_Add_Friend"));
  FriendManager::S().RequestAddFriend(PlayerDataManager::S().PlayerID());
  player.WaitForText(Root().Item("UI_Chat_Forbid_Add_Self"));
  EXPECT_EQ(server.Requests<proto::C2S_ApplyFriend>().size(), 1);

  // Drops what the manager has learnt, so that the friend found below comes from the server's list
  // and not from memory.
  FriendManager::Reset();
  FriendManager::S().RequestFriendsList();
  FinishRequests();
  EXPECT_TRUE(FriendManager::S().IsFriend(bo));
}

TEST_F(Relations, PushesMergeFriendsByPlayerAndEmptyOnesChangeNothing) {
  // A reference to the manager's live list, so the checks see the pushes that come after this
  // line.
  const auto& friends = FriendManager::S().Friends();
  ReceiveFriend(proto::FA_Add, 5);
  // An update for an unknown player adds him, and a second add for player 5 changes his level to 9
  // without a second entry. The empty push, the one without an action and the removal of the
  // unknown 8 leave the list alone, so 5 and 6 remain, in that order.
  ReceiveFriend(proto::FA_Update, 6);
  ReceiveFriend(proto::FA_Add, 5, 9);
  ReceiveFriend(proto::FA_Add, 0);
  ReceiveFriend(proto::FA_None, 7);
  ReceiveFriend(proto::FA_Delete, 8);
  ReceiveOnline(proto::Fun_Friend, 5);
  ReceiveOnline(proto::Fun_Friend, 8);
  // A league status for player 6 must not touch the friend 6, who therefore stays without any
  // status: neither online nor offline.
  ReceiveOnline(proto::Fun_League, 6);
  ASSERT_EQ(friends.size(), 2);
  EXPECT_EQ(friends[0]->Level, 9);
  EXPECT_TRUE(friends[0]->IsOnline());
  EXPECT_FALSE(friends[1]->IsOnline() || friends[1]->IsOffline());

  ReceiveFriend(proto::FA_Delete, 5);
  EXPECT_FALSE(FriendManager::S().IsFriend(5));
}

TEST_F(Relations, OnlyAPresentMemberOfTheLeagueIsNoStranger) {
  LeagueManager& league = LeagueManager::S();
  proto::S2C_SelectMyLeague reply;
  reply.mutable_code()->set_msg(proto::OK);
  reply.mutable_league_all()->mutable_league_info()->set_league_id(44);
  reply.mutable_league_all()->add_league_member_info()->set_player_id(bo);
  // The prepared answer has to be in place before the request goes out, since it replaces the
  // server's reply to the next one.
  server.AnswerNext<proto::C2S_SelectMyLeague>(reply);
  league.RequestLeagueInfo();
  FinishRequests();
  EXPECT_TRUE(league.HasLeague());
  EXPECT_EQ(ChatDataManager::S().AllianceGroup, 44);
  ReceiveOnline(proto::Fun_League, bo);
  EXPECT_EQ(league.LeagueAll()->league_member_info(0).on_off_line_status(), proto::OnLineStatus);
  // Bo is in the league at this point, so he must not become a stranger. The count of requests is
  // checked further down, before the second try.
  StrangerManager::S().AddToStrangerList(*league.GetLeagueFriend(bo));

  // The player has left the league.
  proto::S2C_SelectMyLeague none;
  none.mutable_code()->set_msg(proto::OK);
  server.AnswerNext<proto::C2S_SelectMyLeague>(none);
  league.RequestLeagueInfo();
  FinishRequests();
  EXPECT_FALSE(league.HasLeague());
  // Still empty after the first try. The same call is made again now that the league is gone, and
  // this time Bo has to turn up in the list of strangers fetched from the server.
  EXPECT_TRUE(server.Requests<proto::C2S_AddStranger>().empty());
  StrangerManager::S().AddToStrangerList(*league.GetLeagueFriend(bo));
  StrangerManager::S().RequestStrangerList();
  FinishRequests();
  EXPECT_EQ(ChatModel::S().GetStranger(bo)->Name, "Bo");
}

}  // namespace
}  // namespace game
