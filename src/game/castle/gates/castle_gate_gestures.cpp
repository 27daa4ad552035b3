// Drags, pinches and twists over the castle.
#include "engine/input/gestures.h"
#include "engine/platform/screen.h"
#include "game/castle/camera/castle_camera_controllor.h"
#include "game/castle/gates/castle_gate.h"
#include "game/castle/production/windows/ui_building_view.h"
#include "game/core/app/u_appliaction.h"
#include "game/guide/guide_runer.h"
#include "game/story/cutscene_mgr.h"
#include "game/story/windows/ui_maoshe.h"
#include "game/ui/uui_manager.h"

namespace game {
namespace {

// A drag that is let go in motion glides on by its last step, times a factor that grows with its length.
constexpr float kGlideFactor = 4;
constexpr float kPixelsPerGlideFactor = 350;
// Caps only the added glide; the last step itself comes on top of it.
constexpr float kLongestGlide = 600;
// In degrees, for two fingers dragged over the whole height of the screen.
constexpr float kPitchPerScreen = 190;

bool InCutscene() { return CutsceneMgr::S().InCutscene(); }

bool InVisitGuide() { return UAppliaction::S().Runner().IsInVter(); }

bool IsOnScreen(Vec2 place) {
  const Vec2 size = Screen::Size();
  // The left edge is excluded and the other three are included, so a position of (0, 0) counts as
  // off the screen.
  return place.x > 0 && place.y >= 0 && place.x <= size.x && place.y <= size.y;
}

// The ground follows the finger, so the camera goes the other way.
Vec3 PanFor(Vec2 move) { return {-move.x, 0, -move.y}; }

}  // namespace

void OnDragCamera(CastleCameraControllor& camera, const Gesture& drag) {
  if (!IsOnScreen(drag.position)) return;
  const bool is_ending = drag.phase == Gesture::Phase::kEnded;
  const Vec2 move = is_ending ? drag.parting_move : drag.move;
  Vec3 offset = PanFor(move);
  // Steps of one pixel or less add no glide, which also keeps a zero vector away from Normalized.
  if (const float step = glm::length(move); is_ending && step > 1) {
    // A drag of 700 pixels gives 700 / 350 + 4 = 6, so a last step of 20 adds 120 to the offset,
    // and one of 150 would add 900 but is held to 600.
    const float factor = glm::length(drag.TotalMove()) / kPixelsPerGlideFactor + kGlideFactor;
    offset += Normalized(offset) * std::min(step * factor, kLongestGlide);
  }
  camera.MoveOffset(offset, is_ending);
}

void OnTiltCamera(CastleCameraControllor& camera, const Gesture& drag) {
  // Dividing by the height makes the turn independent of resolution: a move of 108 on a screen
  // 1080 high gives -19 degrees.
  camera.OffsetY(-drag.move.y * kPitchPerScreen / static_cast<float>(Screen::Size().y));
}

void CastleGate::OnDrag(const Gesture& gesture) {
  const Ref<CastleCameraControllor> camera = CameraControllor();
  if (!camera || InVisitGuide()) return;
  // Comes before the next check, so a pending press on a building is dropped even when a window or
  // cutscene then stops the drag.
  StopPressBuildingCoroutine();
  const auto details = UUIManager::S().GetUIWindow<UIBuildingView>();
  if (InCutscene() || (details && details->IsVisable()) || UIMaoshe::InMaoShe()) return;

  // Following ends before editing gets its turn, so dragging a building also lets go of the
  // target, unless the target is locked.
  if (!camera->IsLock(CameraLockLev::eTarget)) camera->SetTarget(nullptr);
  // A drag that editing does not take falls through and moves the camera.
  if (IsEditorBuilding() && OnDragEditing(gesture)) return;
  if (!IsBlock()) OnDragCamera(*camera, gesture);
}

// Unlike a drag or a twist, a pinch is not held back during the visit guide.
void CastleGate::OnPinch(const Gesture& gesture) {
  const Ref<CastleCameraControllor> camera = CameraControllor();
  if (!camera || InCutscene()) return;
  camera->Pinch(-gesture.spread);
  SetIsBlock();
}

void CastleGate::OnPinchEnd() {
  // There is no cutscene check here, so a pinch that was under way when a cutscene began is still
  // ended.
  if (const Ref<CastleCameraControllor> camera = CameraControllor()) camera->PinchEnd();
}

void CastleGate::OnTwist(const Gesture& gesture) {
  const Ref<CastleCameraControllor> camera = CameraControllor();
  if (!camera || InVisitGuide() || InCutscene()) return;
  camera->Rotation(gesture.turn);
  SetIsBlock();
}

void CastleGate::OnTwoFingerDrag(const Gesture& gesture) {
  StopPressBuildingCoroutine();
  const Ref<CastleCameraControllor> camera = CameraControllor();
  if (!camera || InCutscene()) return;

  const int joystick = UAppliaction::S().MoveJoystick;
  // While the joystick is held, its value picks the other finger for panning: 0 takes touch 1,
  // anything else takes touch 0. This path returns before the tilt and before SetIsBlock.
  if (const auto touches = Input::Touches(); joystick != UAppliaction::kJoystickReleased && touches.size() >= 2) {
    camera->MoveOffset(PanFor(touches[joystick == 0 ? 1 : 0].delta), true, true);
    return;
  }
  OnTiltCamera(*camera, gesture);
  SetIsBlock();
}

}  // namespace game
