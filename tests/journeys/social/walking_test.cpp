// Walking the lead through a city beside other players: Ada plays the game, Bo is a second client of the same server
// that walks, asks and answers as his own game would.
#include "engine/platform/screen.h"
#include "engine/render/renderers/particle_emitter.h"
#include "game/castle/camera/castle_camera_controllor.h"
#include "game/castle/gates/castle_gate.h"
#include "game/castle/views/characters/castle_risker_view.h"
#include "game/core/ext/conversions.h"
#include "game/data/models/risker_info_data.h"
#include "game/data/player_data_manager.h"
#include "game/net/wire/proto_tool.h"
#include "game/social/roam/cruise_mgr.h"
#include "game/social/roam/joystick.h"
#include "game/social/roam/windows/uui_cruise_player_info.h"
#include "game/ui/uui_manager.h"
#include "support/game/journey.h"

namespace game {
namespace {

using test::TestClient;

class Walking : public test::Journey {
 protected:
  int64_t SeedNamed(const std::string& account, const std::string& name, int32_t level,
                    proto::SexType sex = proto::ST_Male) {
    return server.Seed(account)
        .Level(level)
        .With([name, sex](server::Context& context) {
          context.player.mutable_role()->set_name(name);
          for (proto::RiskerInfo& risker : *context.player.mutable_riskers()) {
            if (!risker.is_lead()) continue;
            risker.set_name(name);
            risker.set_risker_sex(sex);
          }
        })
        .Id();
  }

  static CruiseMgr& Roam() { return CruiseMgr::S(); }

  // As a player starts a walk: the Walk button, then the lead's portrait dropped on the middle of the screen.
  void StartWalking() {
    player.WaitFor("UICastle/SelfBtnCruise");
    Step(120);  // the bottom buttons slide in after the castle has come
    player.Tap("UICastle/SelfBtnCruise");
    player.WaitFor("UICastle/SelfCruiseRisker");
    player.DragTo("UICastle/SelfCruiseRisker", engine::Vec2(Screen::Size()) / 2.f, 12);
    player.WaitUntil("the walk", [] { return Roam().InCruise() && Roam().Character(); });
    player.WaitFor("UICastle/Joystick");
    // The camera closes in on the walker; what it shows is judged once it is there.
    const Ref<CastleCameraControllor> camera = CastleCameraControllor::CurrentControllor();
    player.WaitUntil("the camera near the walker", [camera] {
      return camera && std::abs(camera->GetCameraDistance() - camera->TargetDistance) < 0.05f && camera->StopMoving();
    });
    // The button that ends the walk leaves the shortcuts beside it to be tapped.
    const engine::Box2 stop = ShownBox(player.Find("UICastle/BtnCancelCruise"));
    for (const char* shortcut : {"UICastle/BtnLetter", "UICastle/BtnVidOzBook", "UICastle/BtnFuncOrder"}) {
      if (player.IsShown(shortcut)) EXPECT_FALSE(ShownBox(player.Find(shortcut)).Overlaps(stop)) << shortcut;
    }
  }

  // Holds the stick pushed that far from its middle, in pixels, for so many seconds.
  void HoldStick(engine::Vec2 push, double seconds) {
    const engine::Vec2 middle = player.Reach("UICastle/Joystick");
    PressAt(middle);
    Step(1);
    MoveMouse(middle + push);
    StepSeconds(seconds);
  }

  Vec3 WalkerAt() const { return Roam().Character()->GetPosition(); }

  // Bo comes into Ada's own city, standing where he is told.
  TestClient BoWalksInto(int64_t city, Vec3 at) {
    TestClient client = server.LogIn("bo");
    proto::C2S_EnterOtherPlayerCity enter;
    enter.set_other_player_id(city);
    *enter.mutable_position() = ToPVector3(at, CruiseMgr::RateInt);
    EXPECT_EQ(client.Ask(enter).code().msg(), proto::OK);
    return client;
  }

  static void BoSteps(TestClient& client, Vec3 from, Vec3 forward) {
    proto::Action_Move move;
    *move.mutable_from() = ToPVector3(from, CruiseMgr::RateInt);
    *move.mutable_forward() = ToPVector3(forward, CruiseMgr::RateInt);
    client.socket.Write(
        ProtoTool::Create(MessageClass::Action, Message::kNoSeqIndex, ContentType::Protobuf, move).ToBytes());
    client.CatchUp();
  }

  static proto::ErrorMessage BoAnswers(TestClient& client, int64_t asker, int64_t asked,
                                       proto::ActionCommandType command) {
    proto::C2S_ClientAction action;
    action.set_from_player_id(asker);
    action.set_action_player_id(asked);
    action.set_action_type(proto::AT_HUG);
    action.set_action_command_type(command);
    return client.Ask(action).code().msg();
  }

  // Until he came, he strolled there as a robot, being away.
  void BoComes() {
    player.WaitUntil("Bo comes", [this] {
      const Ref<CastleRiskerView> figure = Roam().GetCruiseByID(bo);
      return figure && !figure->isRobot;
    });
  }

  // A place that far from the walker, well inside the screen, where nothing of the castle stands in the camera's way.
  Vec3 OpenSpotNear(float reach) const {
    const Ref<CastleCameraControllor> camera = CastleCameraControllor::CurrentControllor();
    const Vec3 walker = WalkerAt();
    const engine::Vec2 screen(Screen::Size());
    for (const float degrees : {90.f, -90.f, 45.f, -45.f, 135.f, -135.f, 0.f, 180.f}) {
      const Vec3 spot = walker + reach * Vec3(std::cos(glm::radians(degrees)), 0, std::sin(glm::radians(degrees)));
      const engine::Vec2 seen = OnScreen(spot + Vec3(0, 0.6f, 0));
      const bool in_view =
          glm::all(glm::greaterThan(seen, screen * 0.15f)) && glm::all(glm::lessThan(seen, screen * 0.85f));
      if (!in_view) continue;
      const auto hit = camera->Raycast(seen, 1000, LayerMask::Of({"Dynamic", "Avatar"}));
      if (!hit || glm::distance(hit->point, spot) < 1) return spot;
    }
    ADD_FAILURE() << "no open ground near the walker";
    return walker;
  }

  void TapFigure(const CastleRiskerView& view) {
    TapAt(OnScreen(view.GetPosition() + Vec3(0, 0.6f, 0)));
    Step(2);
  }

  const int64_t bo = SeedNamed("bo", "Bo", 4);
  const int64_t ada = SeedNamed("ada", "Ada", 3, proto::ST_Female);
};

TEST_F(Walking, TheStickWalksTheLeadWithDustAndStepsAndCancelGivesTheCastleBack) {
  player.EnterCastle("ada");
  StartWalking();
  const Ref<CastleCameraControllor> camera = CastleCameraControllor::CurrentControllor();
  ASSERT_TRUE(camera);
  EXPECT_EQ(camera->TargetDistance, 7);
  EXPECT_TRUE(camera->Target() && camera->Target()->IsInside(Roam().Character()->GetNode()));
  EXPECT_FALSE(server.Requests<proto::C2S_EnterOtherPlayerCity>().empty());

  const Vec3 start = WalkerAt();
  HoldStick({0, 60}, 1);
  const float walked = glm::distance(Vec3(start.x, 0, start.z), Vec3(WalkerAt().x, 0, WalkerAt().z));
  EXPECT_NEAR(walked, CruiseMgr::MoveSpeed, 1.5f);
  const auto dust = Roam().Character()->GetNode().GetAllInTree<ParticleEmitter>();
  ASSERT_FALSE(dust.empty());
  EXPECT_TRUE(dust.front()->GetNode().IsActive());
  EXPECT_TRUE(Roam().CruiseJoystick()->IsOnArea());
  EXPECT_NE(Root().MoveJoystick, UAppliaction::kJoystickReleased);
  player.Screenshot("walking_stick");
  Release();
  Step(10);
  EXPECT_FALSE(dust.front() && dust.front()->GetNode().IsActive());
  EXPECT_EQ(Root().MoveJoystick, UAppliaction::kJoystickReleased);
  const Vec3 stopped = WalkerAt();
  Step(10);
  EXPECT_LT(glm::distance(stopped, WalkerAt()), 0.05f);

  player.Tap("UICastle/BtnCancelCruise");
  player.WaitUntil("the walk's end", [] { return !Roam().InCruise(); });
  Step(30);
  EXPECT_FALSE(Roam().Character());
  EXPECT_EQ(camera->TargetDistance, 33);
  EXPECT_FALSE(camera->Target());
  EXPECT_FALSE(server.Requests<proto::C2S_ExitOtherPlayerCity>().empty());
  player.WaitFor("UICastle/SelfBtnCruise");
}

TEST_F(Walking, WalkIsLockedBelowTheThirdCityLevel) {
  SeedNamed("cy", "Cy", 2);
  player.EnterCastle("cy");
  Step(150);
  EXPECT_FALSE(player.IsShown("UICastle/SelfBtnCruise"));
}

TEST_F(Walking, TwoPlayersSeeEachOtherWalkAndATapShowsTheNameThenTheCard) {
  player.EnterCastle("ada");
  StartWalking();
  TestClient bo_game = BoWalksInto(ada, OpenSpotNear(3));
  BoComes();
  const Ref<CastleRiskerView> bo_figure = Roam().GetCruiseByID(bo);

  // Ada's steps reach Bo, and Bo's reach Ada.
  HoldStick({60, 0}, 0.5);
  Release();
  Step(5);
  bo_game.CatchUp();
  const auto seen_by_bo = bo_game.Pushes<proto::Notify_MoveResult>();
  ASSERT_FALSE(seen_by_bo.empty());
  EXPECT_EQ(seen_by_bo.back().role_id(), ada);
  const Vec3 bo_from = bo_figure->GetPosition();
  BoSteps(bo_game, bo_from, Vec3(0, 0, 1));
  StepSeconds(1);
  EXPECT_GT(bo_figure->GetPosition().z, bo_from.z + 0.5f);

  TapFigure(*bo_figure);
  player.WaitFor("UUICruiseHead/TextName");
  EXPECT_EQ(player.Text("UUICruiseHead/TextName"), "Bo");
  player.Screenshot("visitor_head");
  player.Tap("UUICruiseHead/ImgBg");
  player.WaitFor("UUICruisePlayerInfo/TextName");
  EXPECT_FALSE(player.IsShown("UUICruiseHead/TextName"));
  EXPECT_EQ(player.Text("UUICruisePlayerInfo/TextName"), "Bo");
  EXPECT_EQ(player.Text("UUICruisePlayerInfo/TextLev"), std::to_string(bo_figure->Info->Level()));
  EXPECT_TRUE(player.IsShown("UUICruisePlayerInfo/BtnVisit"));
  EXPECT_TRUE(player.IsShown("UUICruisePlayerInfo/BtnHug"));
  EXPECT_TRUE(player.FigureClippedTo("UUICruisePlayerInfo/ImgPic"));
  player.Screenshot("visitor_card");

  // Bo goes home: his figure leaves Ada's city, and his card closes by itself.
  proto::C2S_ExitOtherPlayerCity exit;
  EXPECT_EQ(bo_game.Ask(exit).code().msg(), proto::OK);
  player.WaitUntil("Bo leaves", [this] { return !Roam().GetCruiseByID(bo); });
  player.WaitUntilGone("UUICruisePlayerInfo/TextName");
}

// Bo stands near; Ada asks from his card, he agrees, and her lead walks over and both hug, the stick resting meanwhile.
TEST_F(Walking, AHugAskedFromNearIsAgreedAndBothHugWithTheStickStill) {
  player.EnterCastle("ada");
  StartWalking();
  TestClient bo_game = BoWalksInto(ada, OpenSpotNear(2.5f));
  BoComes();
  const Ref<CastleRiskerView> bo_figure = Roam().GetCruiseByID(bo);
  StepSeconds(0.5);
  TapFigure(*bo_figure);
  player.Tap("UUICruiseHead/ImgBg");
  player.Tap("UUICruisePlayerInfo/BtnHug");
  player.WaitUntilGone("UUICruisePlayerInfo/TextName");
  const auto asked = bo_game.Pushes<proto::Notify_Action>();
  ASSERT_EQ(asked.size(), 1);
  EXPECT_EQ(asked[0].player_id(), ada);
  EXPECT_EQ(asked[0].action_player_id(), bo);
  EXPECT_EQ(asked[0].action_command_type(), proto::ACT_REQUEST);

  ASSERT_EQ(BoAnswers(bo_game, ada, bo, proto::ACT_AGREE), proto::OK);
  player.WaitUntil("the stick rests", [] { return !Roam().CruiseJoystick()->Enabled(); });
  player.WaitUntil("Ada walks over", [&] { return glm::distance(WalkerAt(), bo_figure->GetPosition()) < 0.7f; });
  player.WaitUntil("the hug", [&] { return Roam().Character()->GetLastTrigger() == CruiseMgr::hugTrigger; });
  EXPECT_EQ(bo_figure->GetLastTrigger(), CruiseMgr::hugTrigger);
  EXPECT_TRUE(Roam().HugTargets().empty());
  player.Screenshot("walking_hug");
  StepSeconds(2);
  EXPECT_FALSE(Roam().CruiseJoystick()->Enabled()) << "still for 3 s";
  StepSeconds(1.2);
  EXPECT_TRUE(Roam().CruiseJoystick()->Enabled());

  // An agreement nobody asked for moves nobody; the server refuses it too.
  const Vec3 stood = WalkerAt();
  proto::Notify_Action unasked;
  unasked.set_player_id(PlayerDataManager::S().PlayerID());
  unasked.set_action_player_id(bo);
  unasked.set_action_command_type(proto::ACT_AGREE);
  Roam().SynicVisitorAction(unasked);
  StepSeconds(1);
  EXPECT_TRUE(Roam().CruiseJoystick()->Enabled());
  EXPECT_LT(glm::distance(stood, WalkerAt()), 0.05f);
  EXPECT_NE(BoAnswers(bo_game, ada, bo, proto::ACT_AGREE), proto::OK);
}

// Bo asks Ada, who lets the box run out; asked from too far, or of one who has gone, the player is told so.
TEST_F(Walking, AnUnansweredHugIsRefusedAndOneFromTooFarSaysSo) {
  player.EnterCastle("ada");
  StartWalking();
  TestClient bo_game = BoWalksInto(ada, OpenSpotNear(12));
  BoComes();
  ASSERT_EQ(BoAnswers(bo_game, bo, ada, proto::ACT_REQUEST), proto::OK);
  player.WaitFor("UUIMessageBox/Bt_Cancel");
  EXPECT_TRUE(player.ShowsText("Bo would like to give you a hug."));
  EXPECT_TRUE(player.Reads(player.Text("UUIMessageBox/Bt_OK"), "Hug"));
  player.Screenshot("walking_hug_question");
  StepSeconds(10.5);
  player.WaitUntilGone("UUIMessageBox/Bt_Cancel");
  const auto answers = server.Requests<proto::C2S_ClientAction>();
  ASSERT_FALSE(answers.empty());
  EXPECT_EQ(answers.back().action_command_type(), proto::ACT_REJECT);
  EXPECT_EQ(answers.back().from_player_id(), bo);
  const auto told = bo_game.Pushes<proto::Notify_Action>();
  ASSERT_FALSE(told.empty());
  EXPECT_EQ(told.back().action_command_type(), proto::ACT_REJECT);

  // Far off, Bo is opened as his card is.
  const Ref<UUICruisePlayerInfo> card = UUIManager::S().TryToCreateWindow<UUICruisePlayerInfo>();
  card->SetData(*Roam().GetCruiseByID(bo));
  card->ShowAsDialog(/*auto_close=*/true);
  player.Tap("UUICruisePlayerInfo/BtnHug");
  player.WaitForText("Too far away for a hug: walk closer first.");
  player.WaitUntilGone("UUICruisePlayerInfo/TextName");
  EXPECT_EQ(server.Requests<proto::C2S_ClientAction>().size(), answers.size()) << "nothing was asked";

  // Asked again, and Bo leaves before the answer: an OK afterwards sends nothing.
  ASSERT_EQ(BoAnswers(bo_game, bo, ada, proto::ACT_REQUEST), proto::OK);
  player.WaitFor("UUIMessageBox/Bt_OK");
  proto::C2S_ExitOtherPlayerCity exit;
  EXPECT_EQ(bo_game.Ask(exit).code().msg(), proto::OK);
  player.WaitUntil("Bo leaves", [this] { return !Roam().GetCruiseByID(bo); });
  player.WaitForText("Bo has gone home.");
  player.Tap("UUIMessageBox/Bt_OK");
  Step(5);
  EXPECT_EQ(server.Requests<proto::C2S_ClientAction>().size(), answers.size() + 1) << "only Bo's question";
}

// Players who are away stroll through the city as robots; two of either sex meet and hug, and a robot's card offers a
// visit but no hug.
TEST_F(Walking, RobotsStrollAndTwoOfEitherSexHugOnTheirOwn) {
  SeedNamed("cy", "Cy", 2);
  SeedNamed("dee", "Dee", 2, proto::ST_Female);
  player.EnterCastle("ada");
  StartWalking();
  player.WaitUntil("the robots", [] {
    int robots = 0;
    for (const auto& [id, view] : Roam().Visitors()) robots += view && view->isRobot;
    return robots == 3;
  });
  player.WaitUntil("a robot hug", [] { return Roam().IsHugging(); });
  player.WaitUntil("the hug's end", [] { return !Roam().IsHugging(); }, 60);

  std::map<int64_t, Vec3> stood;
  for (const auto& [id, view] : Roam().Visitors()) {
    if (view->isRobot) stood[id] = view->GetPosition();
  }
  StepSeconds(12);
  int strolled = 0;
  for (const auto& [id, at] : stood) {
    const Ref<CastleRiskerView> view = Roam().GetCruiseByID(id);
    strolled += view && glm::distance(view->GetPosition(), at) > 0.5f;
  }
  EXPECT_GE(strolled, 2);

  const Ref<CastleRiskerView> robot = Roam().GetCruiseByID(bo);
  ASSERT_TRUE(robot);
  Root().Get<CastleGate>()->OnTapRisker(*robot);
  player.WaitFor("UUICruisePlayerInfo/TextName");
  EXPECT_EQ(player.Text("UUICruisePlayerInfo/TextName"), "Bo");
  EXPECT_FALSE(player.IsShown("UUICruisePlayerInfo/BtnHug"));
  EXPECT_TRUE(player.IsShown("UUICruisePlayerInfo/BtnVisit"));
  player.Screenshot("walking_robot_card");
  player.Tap("UUICruisePlayerInfo/BtnVisit");
  player.WaitUntil("Bo's city", [this] { return Roam().IntervieweeID() == bo; });
  player.WaitForCastle();
  EXPECT_TRUE(Roam().InVisiting());
}

}  // namespace
}  // namespace game
