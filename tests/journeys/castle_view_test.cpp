/*
 * Drives the castle camera with drag, wheel and right-button drag, reading each starting value
 * just before its gesture so that earlier gestures do not count.
 */
#include "game/castle/camera/castle_camera_controllor.h"
#include "support/game/journey.h"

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
  // The old target is a fixed world point, so dragging right must carry it right of the middle,
  // past 0.55 of the view's width.
  EXPECT_GT(camera->CastleCamera->WorldToViewport(spot).x, 0.55f);

  const float distance = camera->GetCameraDistance();
  TurnWheel(2);
  StepSeconds(1);
  EXPECT_LT(camera->GetCameraDistance(), distance - 1);

  const float yaw = camera->GetRotationY();
  Drag(middle, middle + Vec2(100, 0), 8, Key::kMouseRight);
  StepSeconds(1);
  EXPECT_GT(std::abs(DeltaAngle(yaw, camera->GetRotationY())), 10);
}

}  // namespace
}  // namespace test
