// The camera and build-menu tab actions: each sets what it sets at its first frame, and the camera glides after.
#include "game/castle/buildings/castle_building_view.h"
#include "game/castle/camera/castle_camera_controllor.h"
#include "game/castle/gates/castle_gate.h"
#include "game/castle/views/castle_perception_view.h"
#include "game/castle/views/characters/character_view.h"
#include "game/castle/windows/ui_building.h"
#include "game/core/app/u_appliaction.h"
#include "game/core/log/debuger.h"
#include "game/guide/run/guide_run_action.h"
#include "game/guide/script/actions/camera_actions.h"
#include "game/ui/ext/nodes.h"
#include "game/ui/uui_manager.h"

namespace game::guide {
namespace {

// Exactly -1 keeps what the camera has.
constexpr float kKeep = -1;

// Hands out the controller by reference, so the actions that call it carry no null check of their
// own. A missing castle or controller ends in an exception, not in a Failure state.
CastleCameraControllor& Camera() {
  const Ref<CastleCameraControllor> camera = CastleGate::CameraControllor();
  if (!UAppliaction::Get<CastleGate>() || !camera) throw std::runtime_error("No castle camera for the tutorial");
  return *camera;
}

// Damping and delay are set on every call, while the other three are compared with kKeep exactly.
// A pitch of -1 leaves the pitch alone and one of -1.5 is applied, so -1 itself cannot be asked
// for as an angle.
void AimCamera(CastleCameraControllor& camera, float damping, float delay, float distance, float pitch, float yaw) {
  camera.SetMoveDamping(damping, delay);
  if (distance != kKeep) camera.SetDistance(distance);
  if (pitch != kKeep) camera.SetRoationX(pitch);
  if (yaw != kKeep) camera.SetRoationY(yaw);
}

}  // namespace

// A character that is not found is logged and gives Failure before the camera is touched.
// Otherwise its node becomes the camera's target first, and the script's aim is applied after
// that.
class CameraCtrlCharacterActionImpl : public GuildRunActionCompoiste<CameraCtrlCharacterAction> {
  GuideSequence Execute() override {
    const auto& act = Action();
    const Ref<CharacterView> view = FindCharacterView(act.CharacterType, act.Condition);
    if (!view) {
      Debuger::LogErrorFormat("S:[{2}]<{0}>{1}", "CameraCtrlCharacter ",
                              fmt::format("Not find CharacterType: {} Condition: {}", act.CharacterType, act.Condition),
                              "Guide");
      co_yield GuideRunState::Failure;
      co_return;
    }
    CastleCameraControllor& camera = Camera();
    camera.SetTarget(Ref(&view->GetNode()), static_cast<LookAtMode>(act.Mode));
    AimCamera(camera, act.Damping, act.Delay, act.Distance, act.RotateX, act.RotateY);
    co_yield GuideRunState::Success;
  }
};
HANDLE_ACTION(CameraCtrlCharacterActionImpl);

class CameraCtrlFocusBuildActionImpl : public GuildRunActionCompoiste<CameraCtrlFocusBuildAction> {
  GuideSequence Execute() override {
    const auto& act = Action();
    const auto buildings = CastlePerceptionView::S().GetBuildingListByBuildLevelId(act.BuildId);
    // An index of -1 means the last building in the list: with three buildings it becomes 2. Other
    // values go through unchanged, and the null check after the lookup decides whether there is a
    // building to show.
    const int32_t index = act.Index == -1 ? static_cast<int32_t>(buildings.size()) - 1 : act.Index;
    const Ref<CastleBuildingView> view = CastlePerceptionView::GetBuildingByIndex(buildings, index);
    if (!view) {
      co_yield GuideRunState::Failure;
      co_return;
    }
    const Ref<CastleGate> gate = UAppliaction::Get<CastleGate>();
    if (!gate) throw std::runtime_error("No castle for the tutorial's camera");
    // The gate moves the view first; the script's own yaw, pitch and distance are set after it, so
    // they have the last word.
    gate->LookAtBuilding(view->BuildID());
    CastleCameraControllor& camera = Camera();
    if (act.LookForward) {
      // The forward axis gets a half turn about the up axis before the building's own rotation, so
      // the camera takes the yaw of the direction opposite to the building's forward.
      const Vec3 front = view->BuildRotation() * (AngleAxis(180, kUp) * kForward);
      camera.SetRoationY(ToEuler(LookRotation(front, kUp)).y);
    }
    if (act.rotationX != -1) camera.SetRoationX(static_cast<float>(act.rotationX));
    // The script gives this distance in hundredths, so 1250 becomes 12.5, and -1 is tested on the
    // raw value before scaling. AimCamera, which the other actions use, takes its distance
    // unscaled.
    if (act.distance != -1) camera.SetDistance(static_cast<float>(act.distance) / 100.0f);
    co_yield GuideRunState::Success;
  }
};
HANDLE_ACTION(CameraCtrlFocusBuildActionImpl);

class CameraCtrlFocusPointActionImpl : public GuildRunActionCompoiste<CameraCtrlFocusPointAction> {
  GuideSequence Execute() override {
    const auto& act = Action();
    CastleCameraControllor& camera = Camera();
    camera.SetTarget(nullptr, LookAtMode::NONE);
    camera.SetLookAt(Vec3{act.Position.x, act.Position.y, act.Position.z}, /*in_bounds=*/false);
    AimCamera(camera, act.Damping, act.Delay, act.Distance, act.RotateX, act.RotateY);
    co_yield GuideRunState::Success;
  }
};
HANDLE_ACTION(CameraCtrlFocusPointActionImpl);

// Reports a missing castle or controller as Failure where Camera() would throw, which is why it
// makes the same test itself.
class CameraCtrlVisibleActionImpl : public GuildRunActionCompoiste<CameraCtrlVisibleAction> {
  GuideSequence Execute() override {
    const Ref<CastleCameraControllor> camera = CastleGate::CameraControllor();
    if (!UAppliaction::Get<CastleGate>() || !camera) {
      co_yield GuideRunState::Failure;
      co_return;
    }
    camera->CameraActive(Action().Visible);
    co_yield GuideRunState::Success;
  }
};
HANDLE_ACTION(CameraCtrlVisibleActionImpl);

class CameraResetActionImpl : public GuildRunActionCompoiste<CameraResetAction> {
  GuideSequence Execute() override {
    Camera().CancelGuideCamera();
    co_yield GuideRunState::Success;
  }
};
HANDLE_ACTION(CameraResetActionImpl);

// Needs the building menu to be open already: it looks the window up without creating it, and
// gives Failure when there is none.
class BuildingSwitchTabActionImpl : public GuildRunActionCompoiste<BuildingSwitchTabAction> {
  GuideSequence Execute() override {
    const Ref<UIBuilding> menu = UUIManager::S().GetUIWindow<UIBuilding>();
    if (!menu) {
      co_yield GuideRunState::Failure;
      co_return;
    }
    menu->ChangeBuildingFiltrate(static_cast<BuildingShowType>(Action().Tab));
    co_yield GuideRunState::Success;
  }
};
HANDLE_ACTION(BuildingSwitchTabActionImpl);

}  // namespace game::guide
