// A roam that a quest starts, begun as the roam manager begins one, with the lead's figure walked as the stick
// walks it.
#pragma once

#include "game/castle/camera/castle_camera_controllor.h"
#include "game/castle/gates/castle_gate.h"
#include "game/castle/main_screen/ui_castle.h"
#include "game/castle/views/castle_perception_view.h"
#include "game/castle/views/characters/castle_risker_view.h"
#include "game/data/models/risker_info_data.h"
#include "game/data/player_data_manager.h"
#include "game/social/roam/cruise_mgr.h"
#include "game/ui/uui_manager.h"
#include "support/game/journey.h"

namespace test {

class RoamJourney : public Journey {
 protected:
  static constexpr int32_t kRoamFeature = 16;
  static constexpr float kMoveSpeed = 5, kPushSeconds = 0.2f, kArrived = 0.4f;

  static game::CastleGate& Gate() { return *Root().G<game::CastleGate>(); }
  static engine::Ref<game::CastleCameraControllor> Camera() { return Gate().CameraControllor(); }

  void EnterCastle() {
    server.Seed("ada").Feature(kRoamFeature);
    player.EnterCastle("ada");
  }

  // The roam manager's part once the server lets the walk begin: the triggers of the roam, and the lead's figure at
  // that point with the camera close behind it.
  engine::Ref<game::CastleRiskerView> BeginRoam(int32_t roam_id, engine::Vec3 at) {
    using namespace game;
    CruiseMgr& roam = CruiseMgr::S();
    roam.defaultCruiseID = roam_id;
    if (roam_id != -1) roam.LoadTrigger(roam_id);
    const Shared<RiskerInfoData> lead = PlayerDataManager::S().GetLeadInfo();
    const auto walker =
        CastlePerceptionView::S().CreateRisherView(proto::CT_Cruise, lead->Info(), {}, 0.5f).As<CastleRiskerView>();
    walker->WarpPos(at, /*igrone_warp=*/false);
    roam.character = walker;
    roam.SetInCruise(true);
    const Ref<CastleCameraControllor> camera = Camera();
    camera->UnLock(CameraLockLev::eOperation);
    camera->SetDistance(7).SetRoationX(25).SetRoationY(-4).SetMoveDamping(kMoveSpeed);
    camera->SetTarget(walker->GetBone(BoneType::TOP));
    camera->Lock(CameraLockLev::eAllTarget);
    roam.CameraCruise = true;
    if (const Ref<UICastle> screen = UUIManager::S().GetUIWindow<UICastle>()) screen->BeginCurise();
    Step();
    return walker;
  }

  // Holds the stick towards the point, a push at a time, until the walker stands there.
  void WalkTo(const engine::Ref<game::CastleRiskerView>& walker, engine::Vec3 target, double seconds = 20) {
    for (double left = seconds; left > 0; left -= kFrameTime) {
      engine::Vec3 way = target - walker->GetNode().Position();
      way.y = 0;
      if (glm::length(way) < kArrived) return;
      walker->StartLanuch(engine::LookRotation(glm::normalize(way)), kMoveSpeed, kPushSeconds);
      Step();
    }
    ADD_FAILURE() << "the walker did not reach " << target.x << ", " << target.z;
  }
};

}  // namespace test
