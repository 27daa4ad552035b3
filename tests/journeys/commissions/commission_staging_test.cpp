// A battle commission under way, as the castle plays it: the team gathers under a flag, the monsters come, and the
// fight is fought out in front of the gate.
#include <gmock/gmock.h>

#include "engine/scene/scenes.h"
#include "game/castle/camera/castle_camera_controllor.h"
#include "game/castle/gates/castle_gate.h"
#include "game/castle/gates/castle_gate_simulater.h"
#include "game/commission/commission_controllers.h"
#include "game/commission/commission_info_data.h"
#include "game/commission/commission_manager.h"
#include "game/config/tables/rows/commission_rows.h"
#include "game/core/ext/conversions.h"
#include "game/sim/elements/character.h"
#include "server/rule.h"
#include "server/rules/commissions/commission_kinds.h"
#include "support/game/journey.h"

namespace test {
namespace {

constexpr int32_t kCommissionFeature = 13, kWolves = 1001;
// The distance from the formation must stay strictly below this: 1.4 counts as in place, 1.5 does
// not.
constexpr float kInPlace = 1.5f;

class CommissionStaging : public Journey {
 protected:
  // The labour table is emptied before a test's body runs, so that no labour commission joins the
  // battle ones.
  CommissionStaging() { SetTable<game::row::LabourCommission>("[]"); }

  // The wolves set out with the city's two fighters, as a start from the detail window leaves them.
  void SendTheWolvesOut() {
    // The start is made on the server's data before the castle is entered, so the game meets a
    // battle already under way. The pointer leads into the player's own list, so the team is added
    // to the stored commission and not to a copy.
    server.Seed("ada").Feature(kCommissionFeature).With([](server::Context& context) {
      proto::CommissionInfo* wolves = nullptr;
      for (auto& each : *context.player.mutable_commissions()) {
        if (each.config_id() == kWolves) wolves = &each;
      }
      // A failed ASSERT leaves only this lambda: the null pointer is not followed, but the calling
      // test goes on.
      ASSERT_NE(wolves, nullptr);
      for (const auto& risker : context.player.riskers()) {
        if (risker.risker_job() == proto::FightRisker) wolves->add_risker_id(risker.risker_id());
      }
      server::StartBattle(context, *wolves);
    });
  }

  // Reads the server's player afresh at each call, so a wait can poll it. Without the wolves it
  // returns an empty commission, with no team and an end_time of 0.
  proto::CommissionInfo Wolves() {
    const server::Player saved = server.GetPlayer("ada");
    for (const auto& each : saved.commissions()) {
      if (each.config_id() == kWolves) return each;
    }
    return {};
  }

  // How far each of the team stands from its place in the formation.
  std::vector<float> DistancesFromFormation() {
    // The list stays empty while the commission or the simulation is missing, and a fighter
    // without a view is left out, so its size tells how many could be measured.
    std::vector<float> distances;
    const auto commission = game::CommissionManager::S().GetCommission(kWolves, proto::CT_Battle_Commission);
    const engine::Ref<game::CastleGateSimulater> simulation = game::CastleGateSimulater::Current();
    if (!commission || !simulation) return distances;
    for (const int64_t id : commission->Info().risker_id()) {
      const auto risker = simulation->FindRiskerById(id);
      if (!risker || !risker->View()) continue;
      const engine::Vec3 place = game::BattleCommissionController::GetStandPos(*commission, id);
      distances.push_back(glm::distance(game::ToVector3(risker->View()->Position()), place));
    }
    return distances;
  }

  bool StandInFormation() {
    const std::vector<float> distances = DistancesFromFormation();
    // all_of is true of an empty list, so the size is checked as well; otherwise a team not yet
    // staged would pass.
    return distances.size() == 2 && std::ranges::all_of(distances, [](float each) { return each < kInPlace; });
  }

  // The camera over the meadow where the team gathers.
  void LookAtTheMeadow() {
    if (const auto camera = game::CastleGate::CameraControllor()) camera->SetLookAt(engine::Vec3(30, -1.3f, 100));
    StepSeconds(1);
  }

  // The team's flags that stand in the castle.
  static std::vector<engine::Ref<engine::Node>> Flags() {
    std::vector<engine::Ref<engine::Node>> flags;
    for (const auto& top : engine::Scenes::TopNodes()) {
      // Top nodes are counted, not effects: a node with the effect below it gives one entry, and
      // an inactive one gives none.
      if (top->IsActive() && top->FindBelow("SceneEffect_ChaQi")) flags.push_back(top);
    }
    return flags;
  }

  // Counts from the start of the test; a restart of the game does not set it back.
  size_t Assembled() { return server.Requests<proto::C2S_BattleCommissionAssembled>().size(); }
};

TEST_F(CommissionStaging, TheTeamGathersUnderTheFlagTellsTheServerOnceAndFightsTheWolves) {
  SendTheWolvesOut();
  player.EnterCastle("ada");
  ASSERT_EQ(Wolves().risker_id_size(), 2);
  player.WaitUntil("the flag drops", [] {
    // The singleton is asked for first, so that S() is not called before the controller exists.
    return game::BattleCommissionController::IsSingletonAvailable() &&
           !game::BattleCommissionController::S().battles.empty();
  });
  EXPECT_EQ(Assembled(), 0) << "the team is still on its way";
  LookAtTheMeadow();
  EXPECT_EQ(Flags().size(), 1u);
  player.Screenshot("commission_staging_gathering");
  player.WaitUntil("both stand at the flag", [&] { return Assembled() == 1; }, 60);
  EXPECT_TRUE(StandInFormation());
  // end_time stays 0 until the server starts the clock, so it is polled rather than read once.
  player.WaitUntil("the fight's clock runs", [&] { return Wolves().end_time() > 0; });
  StepSeconds(1);
  player.Screenshot("commission_staging_fight");
  StepSeconds(1);
  EXPECT_THAT(Flags(), testing::IsEmpty()) << "the flag goes when the team has gathered";

  player.WaitUntil(
      "the wolves are won or lost",
      [&] {
        // Either verdict will do, since who wins is not what is tested.
        const auto status = Wolves().status();
        return status == proto::CST_SUCCESS_NotReward || status == proto::CST_FAIL_NotReward;
      },
      400);
  EXPECT_EQ(Assembled(), 1) << "exactly once";
  StepSeconds(3);
  LookAtTheMeadow();
  player.Screenshot("commission_staging_after");
  EXPECT_THAT(Flags(), testing::IsEmpty()) << "and does not come back";
}

// A defender of the castle may kill the wolves as they come, before the team has gathered: the fight is over, and the
// server gives its verdict at once rather than refusing to hear of it.
TEST_F(CommissionStaging, WolvesKilledBeforeTheTeamHasGatheredEndTheFightAtOnce) {
  SendTheWolvesOut();
  player.EnterCastle("ada");
  player.WaitUntil("the wolves come", [] {
    return game::BattleCommissionController::IsSingletonAvailable() &&
           !game::BattleCommissionController::S().battles.empty();
  });
  ASSERT_EQ(Assembled(), 0) << "the team is still on its way";
  for (auto& [id, ground] : game::BattleCommissionController::S().battles) {
    ASSERT_THAT(ground.Monsters, testing::Not(testing::IsEmpty()));
    // The blow is one point more than the monster has left, 51 for 50, and the monster itself is
    // named as its source.
    for (const auto& monster : ground.Monsters) monster->Damage(*monster, monster->HP() + 1);
  }
  player.WaitUntil("the wolves are won or lost", [&] {
    const auto status = Wolves().status();
    return status == proto::CST_SUCCESS_NotReward || status == proto::CST_FAIL_NotReward;
  });
  EXPECT_EQ(server.Requests<proto::C2S_QueryFinishBattleCommission>().size(), 1u);
  // Half a minute passes so that a late gathering would have time to be reported.
  StepSeconds(30);
  EXPECT_THAT(Flags(), testing::IsEmpty()) << "the flag goes with the fight";
  EXPECT_EQ(Assembled(), 0) << "a fight decided has no gathering to tell of";
}

TEST_F(CommissionStaging, AfterARestartInTheMiddleOfTheFightTheTeamStandsInFormationAtOnce) {
  SendTheWolvesOut();
  player.EnterCastle("ada");
  player.WaitUntil("both stand at the flag", [&] { return Assembled() == 1; }, 60);
  player.WaitUntil("the fight's clock runs", [&] { return Wolves().end_time() > 0; });

  player.Restart();
  player.WaitUntil("the team is staged again", [] {
    return game::BattleCommissionController::IsSingletonAvailable() &&
           !game::BattleCommissionController::S().battles.empty();
  });
  // The positions are read as soon as the battle is staged, with no time for a walk, so a team set
  // down elsewhere would fail here.
  EXPECT_TRUE(StandInFormation()) << "no gathering, no flag";
  StepSeconds(5);
  EXPECT_EQ(Assembled(), 1) << "the server still counts one";
}

}  // namespace
}  // namespace test
