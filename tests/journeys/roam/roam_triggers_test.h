// A roam that a quest starts, begun as the main screen begins one, with the lead's figure walked as the stick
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

  // A walk begun as the main screen begins one: the server lets it begin, the roam's triggers are armed, and the
  // lead's figure stands at that point with the camera close behind it.
  engine::Ref<game::CastleRiskerView> BeginRoam(int32_t roam_id, engine::Vec3 at) {
    using namespace game;
    CruiseMgr& roam = CruiseMgr::S();
    roam.BeginCruise(
        at,
        [] {
          if (const Ref<UICastle> screen = UUIManager::S().GetUIWindow<UICastle>()) screen->BeginCurise();
        },
        roam_id);
    player.WaitUntil("the walk begins", [&roam] { return roam.InCruise() && roam.Character() != nullptr; });
    Step();
    return roam.Character();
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
