/*
 * Gives bodies to six CastleGate methods for dragging, constructing and focusing buildings: each
 * one hands over to Unbuilt, which also supplies the result where one is due.
 */
#include "engine/base/unbuilt.h"

#include "game/castle/gates/castle_gate.h"

namespace game {

bool CastleGate::ProcessConstructDrag(const Gesture&) { return Unbuilt<bool>(); }
void CastleGate::ShowUIBuilding() { Unbuilt(); }
void CastleGate::EndConstruct() { Unbuilt(); }
void CastleGate::CancelMove() { Unbuilt(); }
void CastleGate::ShowDrawBuildingGrid(const proto::PVector2&, CastleBuildingView&) { Unbuilt(); }
Ref<CastleCameraControllor> CastleGate::FocusBuildingWhenBuildOrDrag(int64_t, bool) {
  return Unbuilt<Ref<CastleCameraControllor>>();
}

}  // namespace game
