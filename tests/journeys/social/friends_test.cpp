/*
 * Plays friendships and visits to a friend's city as Ada, whose friends Bo and Cy are seeded and
 * asked before each test begins. The tests open the friend list from the castle, and two of them
 * start a visit from its second row, which is Bo's. CruiseMgr then tells whose city is shown,
 * PlayerDataManager holds the role that goes with it, and the server's record of requests shows
 * what the client asked for.
 */
#include "game/castle/views/castle_perception_view.h"
#include "game/castle/views/characters/castle_risker_view.h"
#include "game/data/player_data_manager.h"
#include "game/social/relations/friend_manager.h"
#include "game/social/relations/windows/ui_friend_list.h"
#include "game/social/roam/cruise_mgr.h"
#include "game/ui/uui_manager.h"
#include "support/game/journey.h"

namespace game {
namespace {

class Friends : public test::Journey {
 protected:
  void SetUp() override {
    // Cy has the higher level though Bo is seeded and asked first, so a list left in the order of
    // the requests would put Bo on top and fail the first test.
    bo = SeedNamed("bo", "Bo", 2);
    cy = SeedNamed("cy", "Cy", 4);
    SeedNamed("ada", "ada", 3);  // friends and chat open with the city's growth
    player.EnterCastle("ada");
    for (const int64_t id : {bo, cy}) FriendManager::S().RequestAddFriend(id);
    FinishRequests();
  }

  int64_t SeedNamed(const std::string& account, const std::string& name, int32_t level) {
    return server.Seed(account)
        .Level(level)
        .With([name](server::Context& context) { context.player.mutable_role()->set_name(name); })
        .Id();
  }

  // Gives the name in the role that the client holds at the moment: the host's during a visit,
  // Ada's own at home. An empty name means that there is no role.
  std::string CityShown() const {
    const Shared<proto::Role> role = PlayerDataManager::S().RoleInfo();
    return role ? role->name() : "";
  }

  // As the friends button of the main screen opens it.
  void OpenList() {
    Step(120);  // the top buttons slide in after the castle has come; a tap before that misses
    player.Tap("UICastle/BtnFriends");
    player.WaitFor("UIFriendList/FriendListTableTemplate_0001");
  }

  int64_t bo = 0, cy = 0;
};

TEST_F(Friends, TheHighestLevelComesFirstAndVisitShowsThatCityUntilGoHome) {
  OpenList();
  EXPECT_EQ(player.Text("UIFriendList/FriendListTableTemplate_0000/TextName"), "Cy");
  EXPECT_EQ(player.Text("UIFriendList/FriendListTableTemplate_0000/LvTf"), "4");
  EXPECT_EQ(player.Text("UIFriendList/FriendListTableTemplate_0001/TextName"), "Bo");
  player.Screenshot("friend_list");

  player.Tap("UIFriendList/FriendListTableTemplate_0001/BtnVisit");
  player.WaitUntil("Bo's city", [this] { return CruiseMgr::S().IntervieweeID() == bo; });
  player.WaitForCastle();
  EXPECT_TRUE(CruiseMgr::S().InVisiting());
  EXPECT_EQ(CityShown(), "Bo");
  player.WaitFor("UICastle/BtnGoHome");
  player.Screenshot("friend_visit");

  player.Tap("UICastle/BtnGoHome");
  player.WaitUntil("home", [] { return !CruiseMgr::S().InVisiting(); });
  player.WaitForCastle();
  EXPECT_EQ(CruiseMgr::S().IntervieweeID(), 0);
  EXPECT_EQ(CityShown(), "ada");
  // IntervieweeID is 0 again by now, so the request has to have taken Bo's id before it was
  // cleared.
  const auto leaving = server.Requests<proto::C2S_ExitOtherPlayerCity>();
  ASSERT_FALSE(leaving.empty());
  EXPECT_EQ(leaving.back().other_player_id(), bo) << "the city left is named";
}

// The host's adventurers live on in the city that a visitor sees, and want to eat, go out, sleep and mend their gear:
// the visitor's client asks the server none of it, which would refuse her what is not hers.
TEST_F(Friends, TheAdventurersOfAVisitedCityAskTheServerNothing) {
  OpenList();
  player.Tap("UIFriendList/FriendListTableTemplate_0001/BtnVisit");
  player.WaitUntil("Bo's city", [this] { return CruiseMgr::S().IntervieweeID() == bo; });
  player.WaitForCastle();
  const Ref<CastleRiskerView> host =
      CastlePerceptionView::S().FindOne<CastleRiskerView>([](const CastleRiskerView& view) { return bool(view.Info); });
  ASSERT_TRUE(host);
  // Marks where the record stands, so that the requests of the visit itself stay out of the check
  // and the names from this index on are examined.
  const size_t before = server.RequestNames().size();
  const int64_t building = PlayerDataManager::S().Buildings().begin()->first;
  // The six calls have to be refused on the spot, neither under way nor successful. FinishRequests
  // then gives anything that was sent all the same the time to reach the server before the names
  // are read.
  for (const sim::RequestAsync& asked :
       {host->EatFood(building), host->EnterSceneMap(1), host->Sleep(), host->RepaireEquip(1, building),
        host->TalkWithPlayer(1), host->ChangeFeeling(1)}) {
    EXPECT_FALSE(asked.IsRequesting());
    EXPECT_FALSE(asked.Success());
  }
  FinishRequests();
  const std::vector<std::string> names = server.RequestNames();
  EXPECT_THAT(
      std::vector(names.begin() + static_cast<std::ptrdiff_t>(before), names.end()),
      testing::Each(testing::Not(testing::AnyOf("C2S_RiskerEatFood", "C2S_RiskerEnterScene", "C2S_RiskerRest",
                                                "C2S_RepairEquipment", "C2S_RiskerStartEvent", "C2S_AddFeeling"))));
}

TEST_F(Friends, BestFriendsComeFirstAnEmptyReplyClearsAndVisitingTheShownCityDoesNothing) {
  OpenList();
  auto& window = *UUIManager::S().GetUIWindowByName("UIFriendList");
  auto& list = dynamic_cast<UIFriendList&>(window);
  std::vector<proto::FriendInfo> friends(3);
  for (int i = 0; i < 3; ++i) {
    friends[i].set_player_id(i + 1);
    friends[i].set_name(std::string(1, static_cast<char>('A' + i)));
    friends[i].set_level(i * 10);
  }
  // Levels are 0, 10 and 20 for A, B and C. Type 1 puts A first in spite of its level 0, and the
  // others follow from the highest level down: A, C, B.
  friends[0].set_type(1);
  list.SetFriendsData(friends);
  Step(2);
  EXPECT_EQ(player.Text("UIFriendList/FriendListTableTemplate_0000/TextName"), "A");
  EXPECT_EQ(player.Text("UIFriendList/FriendListTableTemplate_0001/TextName"), "C");
  EXPECT_EQ(player.Text("UIFriendList/FriendListTableTemplate_0002/TextName"), "B");

  std::vector<proto::FriendInfo> none;
  list.SetFriendsData(none);
  Step(2);
  player.WaitUntilGone("UIFriendList/FriendListTableTemplate_0000");

  // Ada is at home, where IntervieweeID is 0, so 0 names the city already shown; the call must
  // neither start a visit nor close the list.
  CruiseMgr::S().BeginVist(0);
  Step(2);
  EXPECT_FALSE(CruiseMgr::S().InVisiting());
  EXPECT_TRUE(UUIManager::S().GetUIWindowByName("UIFriendList"));
}

}  // namespace
}  // namespace game
