// A level commission under way, as the castle plays it: the team walks to the level point, tells the server once that
// it has gathered, and fights the level's monsters in the level strip of the main screen, the boss only late.
#include <gmock/gmock.h>

#include <regex>

#include "engine/base/files.h"
#include "engine/canvas/ui_rect.h"
#include "engine/platform/screen.h"
#include "game/castle/camera/castle_camera_controllor.h"
#include "game/castle/gates/castle_gate.h"
#include "game/castle/gates/castle_gate_simulater.h"
#include "game/castle/views/castle_perception_view.h"
#include "game/commission/commission_info_data.h"
#include "game/commission/commission_manager.h"
#include "game/commission/level_point_view.h"
#include "game/commission/level_simulater.h"
#include "game/config/tables/rows/level_rows.h"
#include "game/core/app/u_appliaction.h"
#include "game/sim/elements/character.h"
#include "server/rule.h"
#include "server/rules/commissions/commission_kinds.h"
#include "support/game/journey.h"

namespace test {
namespace {

using game::LevelSimulater;

// The first number is the commission's config_id, the second the configID of its LevelPointView in
// the castle; they count different things and are looked up in different places.
constexpr int32_t kHollow = 2001, kHollowPoint = 1;
// The Hollow's boss, the goblin, and its time.
constexpr int32_t kGoblin = 3;
// A share of the whole time that has passed, from 0 at the start to 1 at the end: of 60 seconds it
// is 36.
constexpr float kBossShare = 0.6f;

// The server's saved player and the client's stager are read side by side here: Hollow and
// Assembled tell what the server knows, Stager and what builds on it what the castle plays. The
// two sides agree only after a request has gone through, so the tests wait for each of them.
class LevelStaging : public Journey {
 protected:
  // The Hollow takes a minute rather than three, and is the same level otherwise.
  LevelStaging() {
    // The swap works on the text of the table. It needs this exact spelling, one space included,
    // and changes each row that has 180, not the Hollow's alone. Without a match the table stays
    // as it is, and the waits below would be too short for the level.
    const std::string levels = engine::ReadFile(engine::SourceFolder() / "content/Configs/LevelData.json").value();
    SetTable<game::row::LevelData>(std::regex_replace(levels, std::regex(R"("BaseTime": 180)"), R"("BaseTime": 60)"));
  }

  // The Hollow sets out with the city's fighters, as a start from the detail window leaves it.
  void SendTheTeamOut() {
    // This changes the saved player on the server, so it has to run before EnterCastle: the client
    // then finds the level already started when it logs in.
    server.Seed("ada").With([](server::Context& context) {
      proto::CommissionInfo* hollow = nullptr;
      for (auto& each : *context.player.mutable_commissions()) {
        if (each.config_id() == kHollow) hollow = &each;
      }
      // A failed assertion leaves only this lambda, not the test, but it keeps the null pointer
      // from being used below.
      ASSERT_NE(hollow, nullptr);
      std::vector<int64_t> slots;
      for (const auto& risker : context.player.riskers()) {
        if (risker.risker_job() != proto::FightRisker) continue;
        hollow->add_risker_id(risker.risker_id());
        slots.push_back(risker.risker_id());
      }
      // The slots are always five, with 0 for an empty one: two fighters 7 and 9 become 7, 9, 0,
      // 0, 0. The commission itself lists only the real ids, which is why the first test counts
      // two.
      slots.resize(5);
      server::StartLevel(context, *hollow, slots);
    });
  }

  proto::CommissionInfo Hollow() {
    const server::Player saved = server.GetPlayer("ada");
    for (const auto& each : saved.commissions()) {
      if (each.config_id() == kHollow) return each;
    }
    // An empty record stands for a commission that is not there. Its end_time is 0 and it has no
    // riskers, so a wait for a running clock cannot end on it by mistake.
    return {};
  }

  // Null as long as the client does not have the commission. It is asked for anew each time, since
  // a restart stages the level again and an old reference would not follow.
  engine::Ref<LevelSimulater> Stager() {
    const auto commission = game::CommissionManager::S().GetCommission(kHollow, proto::CT_Level_Commission);
    return commission ? game::CommissionManager::S().GetSimulater(*commission) : nullptr;
  }

  // Counts over the whole test, restarts of the client included, so a second gathering after a
  // restart would show as 2.
  size_t Assembled() { return server.Requests<proto::C2S_BattleCommissionAssembled>().size(); }

  // The ids of the monsters on stage that are alive.
  std::vector<int32_t> MonstersOnStage() {
    std::vector<int32_t> ids;
    const engine::Ref<LevelSimulater> stager = Stager();
    if (!stager) return ids;
    for (const auto& monster : stager->Monsters()) {
      // A monster may be listed without a view or a record; it is passed over, just as a dead one
      // is.
      const auto record = monster->View() ? monster->View()->GetMonster() : nullptr;
      if (record && !monster->Dead()) ids.push_back(record->monster_id());
    }
    return ids;
  }

  // How far each of the team stands from its place at the level's line.
  std::vector<float> DistancesFromFormation() {
    std::vector<float> distances;
    const engine::Ref<LevelSimulater> stager = Stager();
    const engine::Ref<game::CastleGateSimulater> simulation = game::CastleGateSimulater::Current();
    if (!stager || !stager->Inspector() || !simulation) return distances;
    for (const int64_t id : stager->RiskerIds()) {
      const auto risker = simulation->FindRiskerById(id);
      if (risker && risker->View()) {
        const engine::Vec3 at(risker->View()->Position().x, risker->View()->Position().y, risker->View()->Position().z);
        // All are measured to the same node, height included, so the limit in StandAtTheLevel has
        // to leave room for the whole team. A fighter without a view adds no distance, and the
        // list is then shorter than the team.
        distances.push_back(glm::distance(at, stager->Inspector()->from->Position()));
      }
    }
    return distances;
  }

  bool StandAtTheLevel() {
    const std::vector<float> distances = DistancesFromFormation();
    // The size is checked first because all_of is true for an empty list, which is what comes back
    // before the level is staged.
    return distances.size() == 2 && std::ranges::all_of(distances, [](float each) { return each < 4; });
  }

  void ShowTheStrip() {
    player.Tap("UICastle/TogLevel");
    StepSeconds(1);
  }
};

TEST_F(LevelStaging, TheTeamGathersOnceAndTheBossComesOnlyLateInTheTime) {
  SendTheTeamOut();
  player.EnterCastle("ada");
  ASSERT_EQ(Hollow().risker_id_size(), 2);
  EXPECT_EQ(Hollow().end_time(), 0) << "the clock waits for the team";
  player.WaitUntil("the level is staged", [&] { return bool(Stager()); });
  player.WaitUntil("both stand at the level", [&] { return Assembled() == 1; }, 90);
  // The request is counted before its effects are sure to show, so this waits for both sides: the
  // client's stager has started and the server has set an end time.
  player.WaitUntil("the fight's clock runs", [&] { return Stager()->SuccessStart() && Hollow().end_time() > 0; });
  EXPECT_TRUE(StandAtTheLevel());
  EXPECT_EQ(Stager()->TimeOfDead().size(), 1u) << "one falls, the weakest";
  const auto point = game::CastlePerceptionView::S().FindOne<game::LevelPointView>(
      [](const game::LevelPointView& each) { return each.configID == kHollowPoint; });
  ASSERT_TRUE(point);
  EXPECT_TRUE(point->GetNode().Get<game::LevelPointShowTip>()) << "the point counts the level down";

  player.WaitUntil("a monster comes", [&] { return !MonstersOnStage().empty(); }, 20);
  ShowTheStrip();
  player.Screenshot("level_staging_strip");
  // The camera is turned only for the screenshot; without one the test goes on.
  if (const auto camera = game::CastleGate::CameraControllor()) camera->SetLookAt(point->GetNode().Position());
  StepSeconds(2);
  player.Screenshot("level_staging_point_countdown");

  const auto commission = game::CommissionManager::S().GetCommission(kHollow, proto::CT_Level_Commission);
  // Below zero means not seen yet. Only the first sighting is kept, so later frames with the boss
  // still on stage do not raise the share.
  float boss_share = -1;
  player.WaitUntil(
      "the boss comes",
      [&] {
        const float total = static_cast<float>(commission->GetTotalTime().TotalSeconds());
        // With 21 of 60 seconds left the share is 1 - 0.35 = 0.65, which is past the boss's time.
        const float share = 1 - static_cast<float>(commission->GetRemainTime()) / total;
        const std::vector<int32_t> on_stage = MonstersOnStage();
        if (std::ranges::find(on_stage, kGoblin) != on_stage.end() && boss_share < 0) boss_share = share;
        // The wait also ends with the commission. A boss that never came leaves -1, and the check
        // below fails on that rather than on a wait that ran out.
        return boss_share >= 0 || !commission->IsCommissionDoing();
      },
      80);
  EXPECT_GT(boss_share, kBossShare) << "never before 60 % of the time";
  player.Screenshot("level_staging_boss");
  player.WaitUntil(
      "the level is won or lost",
      [&] {
        // Winning and losing both count, so the test does not hang on how the fight turns out.
        return Hollow().status() == proto::CST_SUCCESS_NotReward || Hollow().status() == proto::CST_FAIL_NotReward;
      },
      120);
  StepSeconds(2);
  // The wait above stopped at the first request; only a count at the end can show a second one
  // sent during the fight.
  EXPECT_EQ(Assembled(), 1) << "exactly once";
  EXPECT_TRUE(MonstersOnStage().empty()) << "the verdict ends the fight";
}

TEST_F(LevelStaging, AfterARestartTheTeamStandsAtTheLevelAtOnceAndTheServerCountsOne) {
  SendTheTeamOut();
  player.EnterCastle("ada");
  player.WaitUntil("both stand at the level", [&] { return Assembled() == 1; }, 90);
  player.WaitUntil("the fight's clock runs", [&] { return Hollow().end_time() > 0; });

  player.Restart();
  // The limit is far shorter than the 90 given for the first gathering: a team that had to walk
  // again should not pass.
  player.WaitUntil("the level is staged again", [&] { return Stager() && Stager()->Inspector(); }, 5);
  StepSeconds(1);
  EXPECT_TRUE(StandAtTheLevel()) << "no gathering";
  EXPECT_FALSE(Stager()->IsConcentrating());
  player.WaitUntil("the fight goes on", [&] { return !MonstersOnStage().empty(); }, 20);
  EXPECT_EQ(Assembled(), 1) << "the server still counts one";
}

// The strip of the main screen at the two sizes, in both languages.
TEST_F(LevelStaging, TheStripReadsInBothLanguagesAtEverySize) {
  SendTheTeamOut();
  player.EnterCastle("ada");
  // The gathering has to reach the server before the first restart, so that each round below comes
  // back into a running fight.
  player.WaitUntil("both stand at the level", [&] { return Assembled() == 1; }, 90);
  for (const char* language : {"en", "zh"}) {
    game::UAppliaction::SetKey("languageCode", language);
    player.Restart();
    player.WaitUntil("the fight goes on", [&] { return !MonstersOnStage().empty(); }, 20);
    ShowTheStrip();
    for (const engine::Int2 size : {engine::Int2(1136, 640), engine::Int2(2560, 1080)}) {
      engine::Screen::SetSize(size);
      StepSeconds(1);
      // A strip, under the castle's buttons, with the level's picture at its own proportions.
      const engine::Box2 strip = player.Get<engine::UiRect>("UICastle/level_battle").ScreenBox();
      // The strip may take a quarter of the height: 160 of 640, 270 of 1080.
      EXPECT_LE(strip.Size().y, 0.25f * static_cast<float>(size.y)) << size.x;
      EXPECT_FALSE(strip.Overlaps(player.Get<engine::UiRect>("UICastle/BtnNav").ScreenBox())) << size.x;
      player.Screenshot(fmt::format("level_staging_strip_{}_{}", language, size.x));
    }
    // The size is put back inside the loop, so the next language also restarts at the default
    // size.
    engine::Screen::SetSize(engine::Screen::kDefaultSize);
  }
}

}  // namespace
}  // namespace test
