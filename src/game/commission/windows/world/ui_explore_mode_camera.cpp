// Where the explore map's camera goes, whether the map is open or about to open.
#include "game/castle/camera/castle_camera_controllor.h"
#include "game/castle/gates/castle_gate.h"
#include "game/castle/gates/castle_gate_simulater.h"
#include "game/castle/gates/out_land_gate.h"
#include "game/castle/grid/area_ground_inspector.h"
#include "game/castle/grid/spawn_data.h"
#include "game/commission/commission_info_data.h"
#include "game/commission/commission_manager.h"
#include "game/commission/windows/world/ui_explore_mode.h"
#include "game/config/tables/rows/level_rows.h"
#include "game/core/app/u_appliaction.h"
#include "game/ui/uui_manager.h"

namespace game {
namespace {

bool InOutLand() { return bool(UAppliaction::Get<OutLandGate>()); }

// Where the point's flag stands on the map, or the origin on a map without its place.
Vec3 PointPosition(const row::ExplorePointData& point) {
  const Ref<CastleGateSimulater> simulater = CastleGateSimulater::Current();
  return simulater ? simulater->SpawnPoint(SpawnType::eLevelPoint, point.MapIndex) : Vec3(0);
}

}  // namespace

Ref<CastleCameraControllor> UIExploreMode::MapCamera() {
  return InOutLand() ? OutLandGate::CameraControllor() : CastleGate::CameraControllor();
}

void UIExploreMode::HoldCamera(bool held) {
  const Ref<CastleCameraControllor> camera = MapCamera();
  if (!camera) return;
  for (const CameraLockLev lock : {CameraLockLev::eRotationY, CameraLockLev::eRotationX, CameraLockLev::eDistance}) {
    held ? camera->Lock(lock) : camera->UnLock(lock);
  }
  // Only the castle's bounds are narrowed. The release must reach the same bounds, or the camera
  // would stay shut in the inner area after the map closes.
  if (InOutLand() || !camera->AreaBounds) return;
  held ? camera->AreaBounds->BoundToInnerArea(kExploreArea) : camera->AreaBounds->ResetBounds();
}

// Passes over points without a commission, whereas OnShow may open on one. With points won, won
// and running it gives the third place; with won, won and no commission, the second.
Vec3 UIExploreMode::CalcCameraPos() {
  Ptr<const row::ExplorePointData> last_won;
  for (const auto point : GetCurrentDataList()) {
    const auto commission = CommissionManager::S().GetCommission(point->UnlockGameID);
    if (!commission) continue;
    // CST_SUCCESS_UnLockFog counts as still to be won, as it does in OnShow.
    if (commission->Info().status() != proto::CST_SUCCESS) return PointPosition(*point);
    last_won = point;
  }
  return last_won ? PointPosition(*last_won) : Vec3(0);
}

void UIExploreMode::SwitchCameraToPoint(Vec3 point) {
  const Ref<CastleCameraControllor> camera = MapCamera();
  if (!camera) return;
  // Parts of the distance, stretched as the 1136 by 640 screen is to 700.
  const Vec3 aside{State_B_Offset * State_B_Distance * 1136 / 700, 0, State_B_YOffset * State_B_Distance * 640 / 700};
  // The shift is 0.1 * 40 * 1136 / 700, about 6.5, along x and 0.1 * 40 * 640 / 700, about 3.7,
  // along z, before it is turned by 35 degrees. The products start from floats, so nothing is lost
  // to whole-number division.
  camera->SetTarget(nullptr)
      .SetDistance(State_B_Distance)
      .SetRoationX(State_B_RotationX)
      .SetRoationY(State_B_RotationY)
      .SetMoveDamping(State_B_Damping)
      .SetLookAt(point + FromEuler({0, 0, State_B_RotationY}) * aside, /*in_bounds=*/true);
}

// Gives no look-at point, unlike SwitchCameraToPoint. The distance of 80 is past
// HideDetailDistance, so OnUpdate puts an open detail away.
void UIExploreMode::SwitchCameraFar() {
  const Ref<CastleCameraControllor> camera = MapCamera();
  if (!camera) return;
  camera->SetTarget(nullptr)
      .SetDistance(State_A_Distance)
      .SetRoationX(State_A_RotationX)
      .SetRoationY(State_A_RotationY)
      .SetMoveDamping(State_A_Damping);
}

void UIExploreMode::PreSetCamera() {
  UUIManager::S().TryToHideWindow("UIRiskerMonsterFightInfo");
  const Ref<CastleCameraControllor> camera = MapCamera();
  if (!camera) return;
  // On an out-land map the camera only drops its target and is not sent to a point.
  if (InOutLand()) {
    camera->SetTarget(nullptr);
    return;
  }
  SwitchCameraToPoint(CalcCameraPos());
  // Must follow SwitchCameraToPoint, whose own damping of 3 would otherwise overwrite this one.
  camera->SetMoveDamping(kOpeningDamping, kOpeningSeconds);
}

}  // namespace game
