// Drawing roads and fences with a finger: each step of a drag lays pieces up to the cell under it, or takes back the
// last one when the finger goes back.
#include "engine/input/gestures.h"
#include "game/castle/buildings/building_mgr.h"
#include "game/castle/gates/castle_gate.h"
#include "game/social/roam/cruise_mgr.h"

namespace game {
// Turns the phases of a drag into linked pieces of road or fence. OnDragEditing picks the editor
// from drag_state_, which BeginDrawing sets, ProcessConstructRoad follows the gesture, and
// OnDragingRoad asks BuildingMgr to link the cell or else to take a piece back. isDraging and
// firstDragRoad carry what one drag has done from call to call, and both are false again once it
// has ended.
bool CastleGate::ConstructRoadDrag(const Gesture& gesture, int type) {
  if (CruiseMgr::S().InVisiting()) return false;
  if (proto::PVector2 cell; HitGround(gesture.position, cell)) {
    BuildingMgr::S().TryToLinkRoad(type, cell.zone_id(), {cell.x(), cell.y()});
  }
  return true;
}

// Off the ground a drag draws nothing: it does not head for the first cell of the first zone.
bool CastleGate::ProcessConstructRoad(const Gesture& gesture, int type) {
  BuildingMgr& editors = BuildingMgr::S();
  switch (gesture.phase) {
    case Gesture::Phase::kEnded:
      if (isDraging) {
        isDraging = false;
        editors.ShowConstructRoadUI(type);
        editors.SetUIBuildingFunctionEnable(type, true);
      }
      firstDragRoad = false;
      return false;
    case Gesture::Phase::kUpdated: {
      if (IsBlock()) return true;
      // An update counts only after a start: until kStarted has set isDraging, nothing is laid.
      if (!isDraging) return false;
      proto::PVector2 cell;
      if (!HitGround(gesture.position, cell)) return firstDragRoad;
      return OnDragingRoad(type, {cell.x(), cell.y()}, cell.zone_id());
    }
    case Gesture::Phase::kStarted:
      isDraging = true;
      editors.SetUIBuildingFunctionEnable(type, false);
      return true;
  }
  return true;
}

bool CastleGate::OnDragingRoad(int type, CellPoint cell, int32_t zone) {
  BuildingMgr& editors = BuildingMgr::S();
  // Linking and taking back both work on this adjusted cell, not on the one under the finger.
  const CellPoint pos = editors.GetDragPos(type, cell);
  if (editors.TryToLinkRoad(type, zone, pos)) {
    firstDragRoad = true;
    return true;
  }
  // BackspaceRoad stands first so that it runs even when firstDragRoad is already true. Once a
  // piece has been linked, the answer stays true for the rest of the drag.
  return editors.BackspaceRoad(type, pos, zone) || firstDragRoad;
}

void CastleGate::CancelConstructRoad(int editor) {
  drag_state_ = CastleDragType::None;
  SetCurrentElementView(nullptr);
  BuildingMgr::S().CancelConstructRoad(editor);
}

// Unlike CancelConstructRoad, this does not tell BuildingMgr to cancel.
void CastleGate::ClearConstructRoadData() {
  drag_state_ = CastleDragType::None;
  SetCurrentElementView(nullptr);
}

void CastleGate::BeginDrawing(int editor, CastleBuildingView& first_piece) {
  // A drawing still in progress is cancelled before drag_state_ is set, because
  // CancelConstructRoad resets it to None.
  if (drag_state_ == CastleDragType::ConstructRoadDrag) CancelConstructRoad(BuildingMgr::kRoadEditor);
  if (drag_state_ == CastleDragType::ConstructDecorateDrag) CancelConstructRoad(BuildingMgr::kDecorationEditor);
  drag_state_ =
      editor == BuildingMgr::kRoadEditor ? CastleDragType::ConstructRoadDrag : CastleDragType::ConstructDecorateDrag;
  BuildingMgr::S().BeginConstructRoad(editor, first_piece);
}

bool CastleGate::OnDragEditing(const Gesture& gesture) {
  switch (drag_state_) {
    case CastleDragType::ConstructDecorateDrag:
      return ProcessConstructRoad(gesture, 1);
    case CastleDragType::ConstructRoadDrag:
      return ProcessConstructRoad(gesture, 0);
    case CastleDragType::ConstructDrag:
    case CastleDragType::MoveBuildingDrag:
      return CurrentBuilding() && ProcessConstructDrag(gesture);
    default:
      return false;
  }
}

}  // namespace game
