// The level points on the meadow: a tap on one opens its card, and the card leads into the level's own commission.
#include <gmock/gmock.h>

#include "engine/canvas/graphics/image.h"
#include "engine/canvas/ui_rect.h"
#include "engine/platform/screen.h"
#include "engine/render/camera/camera.h"
#include "game/castle/camera/castle_camera_controllor.h"
#include "game/castle/gates/castle_gate.h"
#include "game/castle/gates/castle_gate_simulater.h"
#include "game/commission/commission_info_data.h"
#include "game/commission/commission_manager.h"
#include "game/commission/level_point_view.h"
#include "game/commission/level_simulater.h"
#include "game/config/tables/rows/level_rows.h"
#include "game/core/app/u_appliaction.h"
#include "game/sim/elements/places.h"
#include "server/rule.h"
#include "support/game/journey.h"

namespace test {
namespace {

constexpr int32_t kHollowPoint = 1, kBurrowPoint = 2, kHollow = 2001;

class LevelPoints : public Journey {
 protected:
  engine::Ref<game::LevelPointView> Point(int32_t spawn_id) {
    const engine::Ref<game::CastleGateSimulater> simulation = game::CastleGateSimulater::Current();
    if (!simulation) return nullptr;
    const auto point = simulation->State.FindOne<game::sim::LevelPointElement>([&](const auto& each) {
      const auto config = each.ElementView() ? each.ElementView()->Config() : nullptr;
      return config && config->ID == spawn_id;
    });
    return point ? point->ElementView().template As<game::LevelPointView>() : nullptr;
  }

  // Brings the point to the middle of the screen and taps it there.
  void TapPoint(int32_t spawn_id) {
    const engine::Ref<game::LevelPointView> point = Point(spawn_id);
    ASSERT_TRUE(point);
    const auto camera = game::CastleGate::CameraControllor();
    ASSERT_TRUE(camera);
    camera->SetLookAt(point->GetNode().Position());
    StepSeconds(2);
    player.WaitForInput();
    TapAt(engine::Vec2(camera->CastleCamera->WorldToScreen(point->GetNode().Position() + engine::Vec3(0, 0.3f, 0))));
    StepSeconds(0.5);
  }

  // From the castle, through the hollow oak's card, to the detail window of its level.
  void OpenHollowDetail() {
    player.EnterCastle("ada");
    player.WaitUntil("the meadow's points stand", [&] { return bool(Point(kHollowPoint)); });
    TapPoint(kHollowPoint);
    player.WaitFor("UILevelPoint/StartLevel");
    player.Tap("UILevelPoint/StartLevel");
    player.WaitFor("UIEntrustDetail/TeamItem_0000");
    player.WaitForInput();
  }
};

TEST_F(LevelPoints, APointsCardLeadsToTheDetailWindowOfItsLevel) {
  player.EnterCastle("ada");
  player.WaitUntil("the meadow's points stand", [&] { return Point(kHollowPoint) && Point(kBurrowPoint); });
  EXPECT_EQ(Point(kHollowPoint)->BarrierPointInfoData.area_status(), proto::AS_COMMISSION);
  EXPECT_EQ(Point(kBurrowPoint)->BarrierPointInfoData.area_status(), proto::AS_SHOW) << "from city level 3";

  TapPoint(kHollowPoint);
  player.WaitFor("UILevelPoint/StartLevel");
  EXPECT_TRUE(player.Reads(player.Text("UILevelPoint/TextLevelName_12"), "The Hollow Oak"));
  EXPECT_TRUE(player.Reads(player.Text("UILevelPoint/TextStartLevel_4"), "Go"));
  player.Screenshot("level_point_card");

  player.Tap("UILevelPoint/StartLevel");
  player.WaitFor("UIEntrustDetail/TeamItem_0000");
  EXPECT_FALSE(player.IsShown("UILevelPoint/StartLevel"));
  // The hollow oak is fought in the forest against wild beasts; nobody has been chosen to answer either yet.
  EXPECT_EQ(player.Text("UIEntrustDetail/TerrainItem/TextType"), "Forest");
  EXPECT_EQ(player.Text("UIEntrustDetail/RaceItem/TextType"), "Wild beasts");
  EXPECT_EQ(player.Get<engine::Image>("UIEntrustDetail/TerrainItem/IconSkill").GetColor(), engine::Color::Hex(0x9F9F9F))
      << "grey";
  EXPECT_FALSE(player.IsShown("UIEntrustDetail/TerrainItem/MatchEffect"));
  player.Screenshot("level_point_detail");
}

// The hollow's monsters pose their threats on their rows. A fighter with a shield wall and a scout's eye, dragged into
// the team, lights what it answers: the boar's charge (the goblin's charge stays dark, as one shield answers one
// charge), the goblin's ambush and the forest; its own two skills light on its card, and the shield wall, which helps
// the whole team, shows as a team bonus.
TEST_F(LevelPoints, AFighterDraggedInLightsTheThreatsItAnswersAndItsTeamBonus) {
  constexpr int32_t kShieldWall = 1, kAntidote = 2, kScout = 3;
  server.Seed("ada").With([](server::Context& context) {
    int fighters = 0;
    for (proto::RiskerInfo& risker : *context.player.mutable_riskers()) {
      if (risker.risker_job() != proto::FightRisker) continue;
      risker.clear_level_skills();
      if (fighters++ == 0) {
        risker.add_level_skills(kShieldWall);
        risker.add_level_skills(kScout);
      } else {
        risker.add_level_skills(kAntidote);
      }
    }
  });
  OpenHollowDetail();
  const auto lit = [&](const std::string& item) { return player.IsShown("UIEntrustDetail/" + item + "/MatchEffect"); };
  const std::string slime = "MonsterItem_0000", boar = "MonsterItem_0001", goblin = "MonsterItem_0002";
  EXPECT_TRUE(player.IsShown("UIEntrustDetail/" + slime + "/Threaten_0")) << "poison";
  EXPECT_FALSE(player.IsShown("UIEntrustDetail/" + slime + "/Threaten_1"));
  EXPECT_TRUE(player.IsShown("UIEntrustDetail/" + goblin + "/Threaten_1")) << "ambush and charge";
  EXPECT_FALSE(lit(boar + "/Threaten_0"));
  EXPECT_FALSE(player.IsShown("UIEntrustDetail/TextAdditionTitle")) << "no bonus before anybody is chosen";
  EXPECT_TRUE(player.IsShown("UIEntrustDetail/RiskerItem_0000/Skill_1"));
  EXPECT_FALSE(player.IsShown("UIEntrustDetail/RiskerItem_0000/Skill_2")) << "two skills";

  const engine::Vec2 to = player.Get<engine::UiRect>("UIEntrustDetail/TeamItem_0000").ScreenBox().Center();
  player.DragTo("UIEntrustDetail/RiskerItem_0000/Figure", to);
  player.WaitFor("UIEntrustDetail/TeamItem_0000/Property");
  StepSeconds(0.2);
  EXPECT_FALSE(lit(slime + "/Threaten_0")) << "nobody carries an antidote";
  EXPECT_TRUE(lit(boar + "/Threaten_0")) << "the charge";
  EXPECT_TRUE(lit(goblin + "/Threaten_0")) << "the ambush";
  EXPECT_FALSE(lit(goblin + "/Threaten_1")) << "the one shield went to the boar";
  EXPECT_TRUE(lit("TerrainItem"));
  EXPECT_FALSE(lit("RaceItem"));
  EXPECT_TRUE(lit("RiskerItem_0000/Skill_0"));
  EXPECT_TRUE(lit("RiskerItem_0000/Skill_1"));
  EXPECT_TRUE(player.IsShown("UIEntrustDetail/TextAdditionTitle"));
  EXPECT_TRUE(player.Reads(player.Text("UIEntrustDetail/AdditionItem_0000/TextName"), "Shield wall"));
  EXPECT_FALSE(player.IsShown("UIEntrustDetail/AdditionItem_0001")) << "the scout's eye is not the team's";
  player.Screenshot("level_detail_threats_answered");

  player.Tap("UIEntrustDetail/AdditionItem_0000");
  player.WaitForText("Stops a charge, and lifts the team's chance by 3%.");

  // Out of the team again, the lights go out.
  player.DragTo("UIEntrustDetail/TeamItem_0000/Figure",
                player.Get<engine::UiRect>("UIEntrustDetail/RiskerItem_0001").ScreenBox().Center());
  player.WaitUntilGone("UIEntrustDetail/TeamItem_0000/Property");
  EXPECT_FALSE(lit(boar + "/Threaten_0"));
  EXPECT_FALSE(lit("RiskerItem_0000/Skill_0"));
}

TEST_F(LevelPoints, ALockedPointTellsWhatItWaitsFor) {
  player.EnterCastle("ada");
  player.WaitUntil("the meadow's points stand", [&] { return bool(Point(kBurrowPoint)); });
  TapPoint(kBurrowPoint);
  player.WaitForText("Needs city level 3");
  EXPECT_FALSE(player.IsShown("UILevelPoint/StartLevel")) << "no card for a point that only shows";
}

// Two fighters dragged into the level's team set out from its detail window: the flag drops at the level and the team
// gathers, while the server holds the level under way with its clock waiting.
TEST_F(LevelPoints, ATeamStartedFromTheDetailWindowGathersUnderTheLevelsFlag) {
  OpenHollowDetail();
  for (const int place : {0, 1}) {
    const engine::Vec2 to =
        player.Get<engine::UiRect>(fmt::format("UIEntrustDetail/TeamItem_{:04}", place)).ScreenBox().Center();
    player.DragTo(fmt::format("UIEntrustDetail/RiskerItem_{:04}/Figure", place), to);
    player.WaitFor(fmt::format("UIEntrustDetail/TeamItem_{:04}/Property", place));
  }
  player.Tap("UIEntrustDetail/BtnStart");
  if (player.IsShown("UUIMessageBox/Bt_OK")) player.Tap("UUIMessageBox/Bt_OK");  // a weak team asks first
  const auto level = [] { return game::CommissionManager::S().GetCommission(kHollow, proto::CT_Level_Commission); };
  player.WaitUntil("the level is under way", [&] { return level() && level()->IsCommissionDoing(); });
  const engine::Ref<game::LevelSimulater> stager = game::CommissionManager::S().GetSimulater(*level());
  ASSERT_TRUE(stager);
  EXPECT_TRUE(stager->IsConcentrating()) << "the flag has dropped";
  EXPECT_EQ(stager->RiskerIds().size(), 2u);
  EXPECT_EQ(level()->Info().end_time(), 0);
  player.WaitUntil("the team has gathered", [&] { return !stager->IsConcentrating(); }, 90);
  player.WaitUntil("the clock runs", [&] { return level()->CanCountDown(); });
  EXPECT_EQ(server.Requests<proto::C2S_BattleCommissionAssembled>().size(), 1u);
}

// The card at the two sizes, in both languages.
TEST_F(LevelPoints, TheCardReadsInBothLanguagesAtEverySize) {
  player.EnterCastle("ada");
  for (const char* language : {"en", "zh"}) {
    game::UAppliaction::SetKey("languageCode", language);
    player.Restart();
    for (const engine::Int2 size : {engine::Int2(1136, 640), engine::Int2(2560, 1080)}) {
      engine::Screen::SetSize(size);
      player.WaitUntil("the meadow's points stand", [&] { return bool(Point(kHollowPoint)); });
      TapPoint(kHollowPoint);
      player.WaitFor("UILevelPoint/StartLevel");
      player.Screenshot(fmt::format("level_point_card_{}_{}", language, size.x));
      player.Tap("UILevelPoint/SwitchRight");
      StepSeconds(1);
      player.Screenshot(fmt::format("level_point_card_next_{}_{}", language, size.x));
      player.Tap("UILevelPoint/SwitchLeft");
      StepSeconds(1);
      player.Tap("UILevelPoint/StartLevel");
      player.WaitFor("UIEntrustDetail/TeamItem_0000");
      player.WaitForInput();
      player.DragTo("UIEntrustDetail/RiskerItem_0000/Figure",
                    player.Get<engine::UiRect>("UIEntrustDetail/TeamItem_0000").ScreenBox().Center());
      player.WaitFor("UIEntrustDetail/TeamItem_0000/Property");
      StepSeconds(1);
      player.Screenshot(fmt::format("level_detail_{}_{}", language, size.x));
      player.Tap("UIEntrustDetail/Close");
      player.WaitUntilGone("UIEntrustDetail");
      StepSeconds(1);
    }
    engine::Screen::SetSize(engine::Screen::kDefaultSize);
  }
}

}  // namespace
}  // namespace test
