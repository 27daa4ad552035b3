#include "engine/base/unbuilt.h"

#include "game/social/roam/cruise_mgr.h"

namespace game {

void CruiseMgr::BeginCruise(Vec3, std::function<void()>, int32_t) { Unbuilt(); }
void CruiseMgr::EndCruise(bool) { Unbuilt(); }

void CruiseMgr::SynicVisitorAction(const proto::Notify_Action&) { Unbuilt(); }
void CruiseMgr::SynicVisitorSpawn(int64_t, const proto::RiskerInfo&, const proto::PVector3&,
                                  const proto::PeopleEquipmentBody&, bool) {
  Unbuilt();
}
void CruiseMgr::SyncVisitorMove(int64_t, const proto::PVector3&, const proto::PVector3&, int32_t) { Unbuilt(); }
void CruiseMgr::RemoveCruise(int64_t, const proto::RiskerInfo&) { Unbuilt(); }

}  // namespace game
