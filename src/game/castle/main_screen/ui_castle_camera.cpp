#include "game/castle/camera/castle_camera_controllor.h"
#include "game/castle/gates/castle_gate.h"
#include "game/castle/main_screen/ui_castle.h"
#include "game/core/log/debuger.h"
#include "game/social/roam/cruise_mgr.h"

namespace game {
namespace {

struct CameraPose {
  float distance, pitch, yaw;
};

constexpr CameraPose kCastlePose{33, 27, 43}, kRoamPose{7, 25, -4};
constexpr float kReturnDamping = 15, kResetSeconds = 0.5f, kGoHomeSeconds = 1;
constexpr float kSlowTurning = 1, kNormalTurning = 99;
constexpr float kFarFromHome = 60;

}  // namespace

void UICastle::InitCameraButtons() {
  OnClick(reset_camera_, [this] { ResetCameraRotation(); });
  OnClick(go_home_, [this] { SendCameraHome(); });
  OnClick(change_view_, [] {
    if (const auto camera = CastleCameraControllor::CurrentControllor()) camera->ChangeCameraView();
    RefreshCameraBtnStatus(true);
  });
}

void UICastle::RefreshCameraBtnStatus(bool show_notice) {
  const auto camera = CastleCameraControllor::CurrentControllor();
  if (!camera) return Debuger::LogError("camera is null!");
  const bool is_free = camera->CameraType() != CameraViewType::Camera2D;
  if (const auto screen = UUIManager::S().GetUIWindow<UICastle>()) ActiveSelfObject(screen->reset_camera_, is_free);
  if (!show_notice) return;
  UUITipDrawer::S().ShowNotify(UAppliaction::S().Item(is_free ? "UI_Castle_CameraFree" : "UI_Castle_Camera2D"));
}

void UICastle::ResetCameraRotation() {
  const auto camera = CastleCameraControllor::CurrentControllor();
  if (!camera) return;
  const CameraPose pose = CruiseMgr::S().InCruise() ? kRoamPose : kCastlePose;
  camera->SetDistance(pose.distance).SetRoationX(pose.pitch).SetRoationY(pose.yaw);
  camera->SetMoveDamping(kReturnDamping, kResetSeconds).DampRotation = kSlowTurning;
  RunAfter(*camera, kResetSeconds, [camera] { camera->DampRotation = kNormalTurning; });
}

void UICastle::SendCameraHome() {
  const auto gate = UAppliaction::S().GetGate().As<CastleGate>();
  const auto camera = CastleCameraControllor::CurrentControllor();
  if (!gate || !camera) return;
  camera->SetLookAt(gate->CameraInitPos, true).SetDistance(kCastlePose.distance).SetRoationX(kCastlePose.pitch);
  camera->SetMoveDamping(kReturnDamping, kGoHomeSeconds);
}

void UICastle::UpdateGoHomeBtn() {
  const auto gate = UAppliaction::S().GetGate().As<CastleGate>();
  const auto camera = CastleCameraControllor::CurrentControllor();
  const bool is_at_home = gate && camera && !CruiseMgr::S().InCruise() && !CruiseMgr::S().InVisiting();
  const Vec3 away = is_at_home ? camera->TargetLookAtPos - gate->CameraInitPos : Vec3(0);
  const bool is_far = glm::length(away) >= kFarFromHome;
  ActiveSelfObject(go_home_, is_far);
  go_home_icon_->SetActive(is_far);
  if (!is_far) return;
  go_home_->GetNode().SetLocalEuler({0, 0, glm::degrees(std::atan2(away.z, away.x)) + camera->TargetRotaionY});
}

}  // namespace game
