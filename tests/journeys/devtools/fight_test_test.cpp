/*
 * Drives the fight scene from its connect panel and checks what the fighters and the network layer
 * make of the server's answers. A test first prepares the account on the test server, then calls
 * ConnectAs, and only after that reads TestPvP::I() and its fighters, because ConnectAs returns
 * once at least one fighter exists. From there the tests tap the ground, send requests through
 * NetWork or call a CharController directly. Answers are held back before the request they belong
 * to is made, so that the order in which they arrive is under the test's control.
 */
#include "engine/render/camera/camera.h"
#include "engine/scene/scenes.h"
#include "game/devtools/pvp_test/bullet.h"
#include "game/devtools/pvp_test/char_controller.h"
#include "game/devtools/pvp_test/net_work.h"
#include "game/devtools/pvp_test/player.h"
#include "game/devtools/pvp_test/state_machine.h"
#include "game/devtools/pvp_test/test_pvp.h"
#include "support/game/journey.h"

namespace test {
namespace {

using namespace game;
using test_pvp::CharController;
using test_pvp::TestPvP;

class FightTest : public Journey {
 protected:
  // Types the account into the scene's panel and connects, and waits for the fighters.
  void ConnectAs(std::string_view account) {
    player.LaunchScene("FightTest");
    player.WaitFor("SelectServer/ServerList/name");
    player.TypeInto("SelectServer/Account", account);
    player.Tap("SelectServer/Connect");
    // The instance can still be null while the scene comes up, so it is tested before its map is
    // read.
    player.WaitUntil("the fighters", [] { return TestPvP::I() && !TestPvP::I()->Fighters().empty(); });
  }
  // Finds the fighter that taps steer by its Player component, not by its id. Returns null when no
  // fighter carries one, so the caller has to check the result.
  static Ref<CharController> Steered() {
    for (const auto& [id, fighter] : TestPvP::I()->Fighters()) {
      if (fighter && fighter->GetNode().Get<test_pvp::Player>()) return fighter;
    }
    return nullptr;
  }
};

TEST_F(FightTest, ANewAccountGetsItsRoleAndItsFightersStandWhereTheServerSays) {
  // Has to come before ConnectAs, since the login happens in there. With no role found, the client
  // must ask for one, which the single C2S_CreateRole below confirms.
  server.FoundAtLogin(false);
  ConnectAs("duel");
  EXPECT_FALSE(player.IsShown("SelectServer/Connect"));
  ASSERT_EQ(server.Requests<proto::C2S_CreateRole>().size(), 1);
  const server::Player& saved = server.GetPlayer("duel");
  EXPECT_EQ(saved.role().name(), "test");

  const std::map<int64_t, Ref<CharController>>& fighters = TestPvP::I()->Fighters();
  int alive = 0;
  for (const proto::RiskerInfo& risker : saved.riskers()) {
    // The dead get no fighter, so they are left out of the count too: of five riskers with one
    // dead, four fighters are expected. The size check after the loop would also catch a fighter
    // that belongs to no living risker.
    if (risker.risker_state() == proto::RST_DEAD) continue;
    ++alive;
    // An assertion, not an expectation, because at() below throws on an id that is absent.
    ASSERT_TRUE(fighters.contains(risker.risker_id())) << risker.name();
    const Node& figure = fighters.at(risker.risker_id())->GetNode();
    EXPECT_EQ(figure.Name(), risker.name());
    EXPECT_EQ(figure.Tag(), "riskers");
    EXPECT_EQ(figure.Position().y, 0);
  }
  EXPECT_EQ(static_cast<int>(fighters.size()), alive);
  EXPECT_FALSE(TestPvP::I()->SessionKey().empty());
  player.Screenshot("fight_test_fighters");
}

TEST_F(FightTest, AnAccountWithARoleGoesStraightToTheFightAndAClickOnTheGroundRunsOneFighterThere) {
  server.Seed("veteran");
  ConnectAs("veteran");
  EXPECT_TRUE(server.Requests<proto::C2S_CreateRole>().empty());
  const Ref<CharController> runner = Steered();
  ASSERT_TRUE(runner);
  const Vec3 start = runner->GetNode().Position();
  // Five units away along the ground (3-4-5 triangle), with the height unchanged so that the goal
  // lies in the plane the fighter stands on.
  const Vec3 goal = start + Vec3(3, 0, 4);
  TapAt(Vec2(Camera::Main()->WorldToScreen(goal)));
  // The run has to be seen before its end is waited for: a fighter that ignored the tap would
  // still be idle, and the wait below would pass at once.
  Step(2);
  EXPECT_EQ(runner->curState(), test_pvp::StateType::kRun);
  player.WaitUntil("the run", [&] { return runner->curState() == test_pvp::StateType::kIdle; });
  EXPECT_NEAR(runner->GetNode().Position().x, goal.x, 0.05f);
  EXPECT_NEAR(runner->GetNode().Position().z, goal.z, 0.05f);
  for (const auto& [id, other] : TestPvP::I()->Fighters()) {
    if (other != runner) EXPECT_EQ(other->curState(), test_pvp::StateType::kIdle) << "only one runs";
  }
  player.Screenshot("fight_test_ran");
}

TEST_F(FightTest, ALateAnswerReachesNoRequestOfAnotherTypeAndAReconnectFailsWhatWasAsked) {
  server.Seed("late");
  ConnectAs("late");
  // The same NetWork serves all three requests of this test, so HasRequestInFlight tells when one
  // of them is still unanswered.
  test_pvp::NetWork& network = test_pvp::NetWork::S();
  server.Hold<proto::C2S_TestPvP>();
  TestPvP::I()->test_pvp_req();
  StepSeconds(11);  // past the time-out: answered at once as failed, and not sent again
  EXPECT_FALSE(network.HasRequestInFlight());
  EXPECT_THAT(log.TakeErrors(), testing::Contains(testing::HasSubstr("Code=Error -->Utility.proto.S2C_TestPvP")));

  server.Hold<proto::C2S_TestPvE>();
  TestPvP::I()->test_pve_req();
  // Without this wait the next one could succeed before the request was even sent, as nothing
  // would be in flight yet.
  player.WaitUntil("the test in flight", [&] { return network.HasRequestInFlight(); });
  server.Release();  // the late answer comes first, then the one that is waited for
  player.WaitUntil("the answer", [&] { return !network.HasRequestInFlight(); });
  // Fighters carry the tag "riskers" after connecting, so the changed tag shows that a test answer
  // was applied to them.
  EXPECT_EQ(TestPvP::I()->Fighters().begin()->second->GetNode().Tag(), "pvp_group_a");

  // Becomes true only if the callback runs and carries proto::Error. The callback holds it by
  // reference, so it must outlive the request.
  bool failed = false;
  server.Hold<proto::C2S_TestPvP>();
  auto asked = RPCHandler<proto::C2S_TestPvP>::CreateRpcRequest(network);
  asked->CallBack(
      [&](const proto::S2C_TestPvP& reply, const std::any&) { failed = reply.code().msg() == proto::Error; });
  asked->Send();
  player.WaitUntil("the request in flight", [&] { return network.HasRequestInFlight(); });
  // The result is checked right after this call with no step between, so the pending callback has
  // to run inside Connect().
  network.Connect();
  EXPECT_TRUE(failed) << "what was asked of the old connection is answered as failed";
  EXPECT_FALSE(network.HasRequestInFlight());
  // Lets the answer to the dropped request go out and gives it a second to arrive, while the
  // variable captured by its callback still exists.
  server.Release();
  StepSeconds(1);
  log.TakeErrors();
}

TEST_F(FightTest, AFireBallAtAFighterThatIsGoneIsNotCastAndOneInFlightGoesWithIt) {
  server.Seed("caster");
  ConnectAs("caster");
  const auto& fighters = TestPvP::I()->Fighters();
  // Caster and target are the first two entries of the map, so fewer than two fighters would make
  // the iterators below invalid to read.
  ASSERT_GE(fighters.size(), 2);
  CharController& caster = *fighters.begin()->second;
  CharController& target = *std::next(fighters.begin())->second;
  // A null target stands for a fighter that is gone; the step gives a bullet the chance to appear
  // before its absence is checked.
  caster.castFireBall(nullptr);
  Step();
  EXPECT_TRUE(FindComponents<test_pvp::Bullet>().empty());
  caster.castFireBall(&target.GetNode());
  Step();
  ASSERT_EQ(FindComponents<test_pvp::Bullet>().size(), 1);
  // Ends the target while the bullet is under way. The reference to it must not be used after
  // this, which is why only the bullets are looked at.
  target.GetNode().Destroy();
  Step(2);
  EXPECT_TRUE(FindComponents<test_pvp::Bullet>().empty());
}

}  // namespace
}  // namespace test
