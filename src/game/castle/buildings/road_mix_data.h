#pragma once

#include "game/core/math/rects.h"
#include "game/core/prelude.h"
#include "game/net/wire/schema.h"

namespace game {

class CastleBuildingView;

// Draws a line of roads, or of decorations that join into lines, on a zone's grid, and selects pieces to take away.
class RoadMixData {
 public:
  void Init();
  void BeginConstructRoad(int32_t kind, CastleBuildingView& firstPiece);
  CellPoint GetDragPos(CellPoint cell) const;
  bool TryToLinkRoad(int32_t kind, int32_t zone, CellPoint cell);
  bool BackspaceRoad(CellPoint cell, int32_t zoneId);
  void ShowConstructRoadUI();
  void SetUIBuildingFunctionEnable(bool enable);
  void CancelConstructRoad();
  void HideGrid();
  void SelectRoads(CastleBuildingView& piece, proto::BuildingEditType editType);
  void Tick(proto::BuildingEditType editType);
  // The selection mode; leaving it hides the ring and the grid.
  bool IsRoadEditorState() const;
  void SetRoadEditorState(bool state);
};

}  // namespace game
