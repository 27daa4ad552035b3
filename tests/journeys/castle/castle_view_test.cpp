/*
 * Plays the opened castle through drags, keys, taps and direct camera calls, and checks what the
 * camera, the buildings and the characters make of it. The camera's Target values tell where it is
 * heading, while its node and the viewport tell where it is, so the tests step some time before
 * they look. Several tests note the view or the materials first, disturb them, and demand the same
 * back.
 */
#include "engine/input/input.h"
#include "engine/platform/app.h"
#include "engine/render/renderers/renderer.h"
#include "game/avatar/utils.h"
#include "game/castle/buildings/build_level_up_icon_update.h"
#include "game/castle/buildings/building_inspector.h"
#include "game/castle/buildings/castle_building_view.h"
#include "game/castle/camera/camera_facing.h"
#include "game/castle/camera/castle_camera_controllor.h"
#include "game/castle/views/castle_perception_view.h"
#include "game/castle/views/characters/castle_risker_view.h"
#include "game/config/tables/rows/risker_rows.h"
#include "game/core/app/u_appliaction.h"
#include "game/data/models/risker_info_data.h"
#include "game/ui/ext/nodes.h"
#include "support/game/journey.h"
#include "support/server/starter_ids.h"

namespace test {
namespace {

using namespace game;
using CastleView = Journey;

TEST_F(CastleView, DraggingPansTheWheelZoomsAndTheRightButtonTurns) {
  player.EnterCastle("ada");
  const Ref<CastleCameraControllor> camera = CastleCameraControllor::CurrentControllor();
  const Vec2 middle = Vec2(Screen::Size()) / 2.f;
  const Vec3 spot = camera->TargetLookAtPos;

  Drag(middle, middle + Vec2(150, 0));
  StepSeconds(1);
  // The spot started in the middle of the view, at 0.5, and has to follow the hand to the right.
  EXPECT_GT(camera->CastleCamera->WorldToViewport(spot).x, 0.55f);

  const float distance = camera->GetCameraDistance();
  TurnWheel(2);
  StepSeconds(1);
  EXPECT_LT(camera->GetCameraDistance(), distance - 1);

  const float yaw = camera->GetRotationY();
  Drag(middle, middle + Vec2(100, 0), 8, Key::kMouseRight);
  StepSeconds(1);
  // The difference is taken as an angle, so a turn from 355 to 10 counts as 15 and not 345. Either
  // direction will do.
  EXPECT_GT(std::abs(DeltaAngle(yaw, camera->GetRotationY())), 10);
}

TEST_F(CastleView, ACameraThatGetsIntoABuildingBacksOutAndUp) {
  player.EnterCastle("ada");
  const Ref<CastleCameraControllor> camera = CastleCameraControllor::CurrentControllor();
  const Ref<CastleBuildingView> hall = CastlePerceptionView::S().GetBuildingByIdAndIndex(kTownHall, 0);
  ASSERT_TRUE(hall);
  const Node& eye = camera->CastleCamera->GetNode();
  const auto eye_in_hall = [&] { return hall->Inspector()->GetGround()->Bounds().Contains(eye.Position()); };
  const float near = CastleCameraControllor::Min3DDistance;
  // Noted before the camera is moved, since backing out changes the target itself.
  const float pitch = camera->TargetRotaionX;
  // The camera stands its distance behind the point it looks at. Putting that point the same
  // distance ahead of the hall's centre, along the line of sight, brings the eye onto the centre
  // itself.
  camera->SetDistance(near).SetLookAt(hall->WorldCenter() + eye.Forward() * near);
  StepSeconds(1.5f);
  // The rest proves nothing unless the eye really got inside, so the test stops here if it did
  // not.
  ASSERT_TRUE(eye_in_hall());
  // The component sits on the camera for as long as it is backing out, and buildings are hidden
  // meanwhile.
  EXPECT_TRUE(camera->GetNode().Get<OperationCamera>());
  EXPECT_TRUE(UAppliaction::S().m_HideBuilding);

  // Ends as soon as the component is gone; the 20 seconds only bound the wait for a camera that
  // never gets out.
  for (int second = 0; second < 20 && camera->GetNode().Get<OperationCamera>(); ++second) StepSeconds(1);
  EXPECT_FALSE(eye_in_hall());
  EXPECT_FALSE(camera->GetNode().Get<OperationCamera>());
  EXPECT_FALSE(UAppliaction::S().m_HideBuilding);
  EXPECT_GT(camera->TargetDistance, near);
  EXPECT_GT(camera->TargetRotaionX, pitch);
  // Whatever was hidden on the way out has to be shown again.
  for (const Ref<MeshRenderer>& mesh : hall->Building().GetAllInTree<MeshRenderer>()) EXPECT_TRUE(mesh->IsEnabled());
}

// Build looks from above, as far out as the player had zoomed where the view from above allows; a building's panel
// looks close at its building, and the castle comes back as the player left it when the panel closes.
TEST_F(CastleView, BuildAndABuildingsPanelLeaveTheViewAsThePlayerHadIt) {
  player.EnterCastle("ada");
  const Ref<CastleCameraControllor> camera = CastleCameraControllor::CurrentControllor();
  camera->SetDistance(45).SetRoationX(25);
  StepSeconds(1);
  player.Tap("UICastle/BtnNav");
  player.Tap("UICastle/BtnFuncBuit");
  player.WaitFor("UIBuilding/Entry_0000");
  StepSeconds(1);
  EXPECT_EQ(camera->TargetDistance, 45) << "zoomed out, as it was";
  EXPECT_EQ(camera->TargetRotaionX, CastleCameraControllor::Min2DRotationX) << "from above";
  player.Screenshot("build_keeps_the_zoom");
  PressKey(Key::kBack);
  player.WaitUntilGone("UIBuilding");

  const Ref<CastleBuildingView> bakery = CastlePerceptionView::S().GetBuildingByIdAndIndex(kBakery, 0);
  ASSERT_TRUE(bakery);
  // The view is set about 5.7 units aside of the bakery, so a camera that stayed on the building
  // after the panel closed would miss the 0.01 allowed below.
  camera->SetLookAt(bakery->WorldCenter() + Vec3(4, 0, 4));
  StepSeconds(2);
  // Taken before the tap, because the opening panel sets new targets.
  const CastleCameraControllor::View before = camera->TargetView();
  TapAt(OnScreen(bakery->WorldCenter()));
  player.WaitFor("UIBuildingView/CloseDetailBtn");
  StepSeconds(1);
  EXPECT_NE(camera->TargetDistance, before.distance) << "close to the bakery";
  player.Tap("UIBuildingView/CloseDetailBtn");
  player.WaitUntilGone("UIBuildingView/CloseDetailBtn");
  StepSeconds(2);
  EXPECT_LT(glm::distance(camera->TargetLookAtPos, before.look_at), 0.01f) << "back where the player left it";
  // The saved values are put back as they were, so they are compared exactly and not within a
  // margin.
  EXPECT_EQ(camera->TargetDistance, before.distance);
  EXPECT_EQ(camera->TargetRotaionX, before.pitch);
  player.Screenshot("castle_after_a_panel_closed");
}

// The castle's button shows, in both views, only once the view has wandered far, which on the castle's land is out
// past the wall to the meadow by the river, and brings the view back to the castle.
TEST_F(CastleView, TheCastleButtonShowsFarOutAndBringsTheViewBack) {
  player.EnterCastle("ada");
  const Ref<CastleCameraControllor> camera = CastleCameraControllor::CurrentControllor();
  const Vec3 home = camera->TargetLookAtPos;
  for (const bool changed_view : {false, true}) {
    if (changed_view) player.Tap("UICastle/BtnChangeView");
    // Read from the camera, so the messages and picture names stay right whichever view the castle
    // opens in.
    const bool from_above = camera->CameraType() == CameraViewType::Camera2D;
    // Only the last direction leads far enough for the button to show, and it has to stay last,
    // because the tap after this loop needs the button on screen.
    for (const Vec3 way : {Vec3(-1, 0, 1), Vec3(-1, 0, -1), Vec3(1, 0, 1), Vec3(1, 0, -1)}) {
      // Far more than the land allows, so each direction ends at its limit wherever the one before
      // it stopped.
      for (int drag = 0; drag < 60; ++drag) camera->MoveOffset(way * 100.f);
      StepSeconds(1);
      const bool past_the_gate = way == Vec3(1, 0, -1);
      EXPECT_EQ(player.IsShown("UICastle/CameraGoHomeBtn"), past_the_gate)
          << from_above << " " << camera->TargetLookAtPos.x << ", " << camera->TargetLookAtPos.z;
    }
    player.Screenshot(from_above ? "castle_button_from_above" : "castle_button_in_the_free_view");
    player.Tap("UICastle/CameraGoHomeBtn");
    StepSeconds(2);
    EXPECT_LT(glm::distance(camera->TargetLookAtPos, home), 1) << from_above;
    EXPECT_FALSE(player.IsShown("UICastle/CameraGoHomeBtn")) << from_above;
  }
}

// A quick hand leaves the game with the keys alone: Escape asks, the arrows go to the box's buttons and Enter agrees,
// though all of it came in quicker than the game draws a frame.
TEST_F(CastleView, KeysQuickerThanAFrameLeaveTheGame) {
  player.EnterCastle("ada");
  player.WaitForInput();
  for (const Key key : {Key::kEscape, Key::kRight, Key::kRight, Key::kEnter}) {
    // Eight events, a press and a release for each key, are posted before a single frame is
    // stepped. Each must be handled in turn, or the choice would not end up on the button that
    // agrees.
    for (const bool down : {true, false}) Input::Post(KeyEvent{key, down});
  }
  Step(15);
  EXPECT_TRUE(App::WantsToQuit());
}

TEST_F(CastleView, AHighlightedBuildingGlowsUntilItIsLetGo) {
  player.EnterCastle("ada");
  const Ref<CastleBuildingView> bakery = CastlePerceptionView::S().GetBuildingByIdAndIndex(kBakery, 0);
  ASSERT_TRUE(bakery);
  const std::vector<Ref<MeshRenderer>> meshes = bakery->Building().GetAllInTree<MeshRenderer>();
  ASSERT_FALSE(meshes.empty());
  // The materials from before the glow, to be compared once it is let go.
  const Renderer::Materials worn = meshes.front()->SharedMaterials();

  bakery->BuildingShine(true, 6);
  // The second call comes while the building already glows. It has to change the speed, and must
  // not take the glowing materials for the ones to restore.
  bakery->BuildingShine(true, 3);
  for (const Ref<MeshRenderer>& mesh : meshes) {
    for (const Shared<Material>& material : mesh->SharedMaterials()) {
      EXPECT_EQ(material->shader, Shader::Find(BuildingHightLight::kShader));
      EXPECT_EQ(material->GetFloat("_Speed"), 3);
    }
  }
  Screenshot("highlighted_bakery");

  bakery->BuildingShine(false, 0);
  EXPECT_EQ(meshes.front()->SharedMaterials(), worn);
  EXPECT_FALSE(bakery->Building().Get<BuildingHightLight>());
}

TEST_F(CastleView, TheTutorialFindsTheLeadAndAdventurersByProfession) {
  player.EnterCastle("ada");
  // The cast is used without a check, so it only fits views that are adventurers or the lead.
  const auto info = [](const Ref<VisableElementView>& view) { return view.As<CastleRiskerView>()->Info; };
  // With kind 2 the condition is a risker type; with kind 0, further down, it is a profession's
  // id.
  const Ref<CharacterView> lead = FindCharacterView(2, proto::RT_Lead);
  ASSERT_TRUE(lead);
  EXPECT_EQ(info(lead)->Info().risker_type(), proto::RT_Lead);
  // The text form takes the type by its name and has to reach the same view as the numbers do.
  EXPECT_EQ(Utils::FindCharacterViewByCondition("2", "RT_Lead"), lead);

  const std::vector<Ref<CastleRiskerView>> adventurers = CastlePerceptionView::S().Find<CastleRiskerView>(
      [](const CastleRiskerView& view) { return view.Info->Info().risker_type() == proto::RT_Risker; });
  ASSERT_FALSE(adventurers.empty());
  const int32_t profession = adventurers.front()->Info->Profession()->ID;
  const Ref<CharacterView> worker = FindCharacterView(0, profession);
  ASSERT_TRUE(worker);
  EXPECT_EQ(info(worker)->Info().risker_type(), proto::RT_Risker);
  EXPECT_EQ(info(worker)->Profession()->ID, profession);
  EXPECT_EQ(Utils::FindCharacterViewByCondition("0", std::to_string(profession)), worker);

  // An unknown kind and conditions that nobody meets give an empty result without a word; only the
  // unreadable type name below is logged.
  for (const auto& [kind, condition] : {std::pair{3, 1}, {0, -5}, {1, -5}}) {
    EXPECT_FALSE(FindCharacterView(kind, condition)) << kind;
  }
  EXPECT_FALSE(Utils::FindCharacterViewByCondition("2", "RT_Nobody"));
  EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("RT_Nobody")));
}

}  // namespace
}  // namespace test
