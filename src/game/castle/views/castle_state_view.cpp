/*
 * Answers the simulation's questions by reading the engine clock, the current gate and camera, and
 * the application's singletons. It keeps no state of its own, so each answer reflects the moment
 * of the call.
 */
#include "game/castle/views/castle_state_view.h"

#include "engine/scene/time.h"
#include "game/castle/camera/castle_camera_controllor.h"
#include "game/castle/gates/castle_gate.h"
#include "game/castle/gates/castle_gate_simulater.h"
#include "game/castle/grid/spawn_data.h"
#include "game/castle/views/castle_perception_view.h"
#include "game/config/rows.h"
#include "game/core/app/u_appliaction.h"
#include "game/core/ext/conversions.h"
#include "game/social/roam/cruise_mgr.h"

namespace game {

sim::GTime CastleStateView::Now() const { return {Time::Now(), Time::Delta()}; }

Ptr<ai::IAIDebuger> CastleStateView::GetAIDebuger() { return UAppliaction::Get<CastleGate>().get(); }

// Hands out the one shared instance; nothing new is made per call.
Ref<sim::ICastlePerceptionView> CastleStateView::CreatePerceptionView() { return &CastlePerceptionView::S(); }

Ptr<const row::ConstantValue> CastleStateView::ConstValues() const { return Constants(); }

bool CastleStateView::IsDebug() const { return UAppliaction::IsDebug(); }

sim::CruiseType CastleStateView::CruiseType() const {
  // Being in a cruise is tested first, as visiting only chooses between the two kinds of cruise.
  if (!CruiseMgr::S().InCruise()) return sim::CruiseType::NONE;
  return CruiseMgr::S().InVisiting() ? sim::CruiseType::FRIENDS_HOME : sim::CruiseType::OWNER_HOME;
}

UVector3 CastleStateView::GetTransportPos() const {
  const Ref<CastleGateSimulater> simulater = CastleGateSimulater::Current();
  // Zero stands for "no gate simulater", and a caller cannot tell it from a real point at the
  // origin.
  return simulater ? ToUVector3(simulater->SpawnPoint(SpawnType::eTransport)) : UVector3::zero;
}

UVector3 CastleStateView::CameraPosition() const {
  const Ref<CastleCameraControllor> camera = CastleCameraControllor::CurrentControllor();
  return camera ? ToUVector3(camera->GetNode().Position()) : UVector3::zero;
}

}  // namespace game
