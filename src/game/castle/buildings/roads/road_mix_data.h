#pragma once

#include <array>
#include <optional>
#include <span>

#include "game/config/tables/rows/rows_fwd.h"
#include "game/core/math/rects.h"
#include "game/core/prelude.h"
#include "game/net/wire/schema.h"

namespace engine {
class Node;
}  // namespace engine

namespace game {

class CastleBuildingView;

// Draws a line of roads, or of decorations that join into lines, on a zone's grid, and selects pieces to take away.
// The line keeps to one row or column, steps by the size of its kind, lays its kind again over its own pieces,
// replaces pieces of another kind of the same sort, and gives back its last piece when the finger goes back.
class RoadMixData {
 public:
  enum MixType { RoadMix, DecorateMix, Num };
  // Top, right, bottom, left: the neighbours of a cell, which the tile shapes share.
  static constexpr std::array<CellPoint, 4> m_RoundPos{CellPoint(0, 1), CellPoint(1, 0), CellPoint(0, -1),
                                                       CellPoint(-1, 0)};
  // Of either sort.
  static constexpr int kMostPiecesAtOnce = 21;

  static proto::BuildingEditType EditTypeOf(int32_t mix);
  // The tab of the build menu.
  static int32_t ShowTypeOf(int32_t mix);

  void Init();
  void BeginConstructRoad(int32_t kind, CastleBuildingView& firstPiece);
  // Snaps a cell to the steps of the line, towards its first piece.
  CellPoint GetDragPos(CellPoint cell) const;
  bool TryToLinkRoad(int32_t kind, int32_t zone, CellPoint cell);
  // Gives back the last piece when the cell is the one before it; true also on any cell of the line.
  bool BackspaceRoad(CellPoint cell, int32_t zoneId);
  void ShowConstructRoadUI();
  void SetUIBuildingFunctionEnable(bool enable);
  void CancelConstructRoad();
  void HideGrid();
  void SelectRoads(CastleBuildingView& piece, proto::BuildingEditType editType);
  void Tick(proto::BuildingEditType editType);
  // The selection mode; leaving it hides the ring and the grid.
  bool IsRoadEditorState() const { return road_editor_state_; }
  void SetRoadEditorState(bool state);
  void RefreshAllRoadDoor(proto::BuildingEditType editType);

  // The actions of the rings.
  void ConfirmConstructRoad();
  void CancelByRing();
  void DismantleSelection();
  void DismantleAll();
  // Every piece of that kind in the city.
  void DismantleEvery(int32_t config_id);
  void HideRing();
  // Brings the build menu up on that tab, unless it shows that tab already.
  static void ShowUIBuilding(int32_t tab);

  // The replies of its requests.
  void OnConstructRoad(const std::vector<Ref<CastleBuildingView>>& line, const proto::S2C_ConstructRoad& reply);
  void OnRemoveRoad(const std::vector<Ref<CastleBuildingView>>& pieces, const proto::S2C_RemoveRoad& reply);

  // The line, first piece first; a piece it crosses twice is there twice.
  std::span<const Ref<CastleBuildingView>> Line() const { return true_line_of_road_; }
  std::span<const Ref<CastleBuildingView>> DismantleSelectionNow() const { return del_roads_; }

 private:
  using Views = std::vector<Ref<CastleBuildingView>>;

  proto::BuildingEditType EditType() const { return EditTypeOf(kind_); }
  // A piece of this editor's sort that covers the cells, in any zone.
  Ref<CastleBuildingView> PieceOfSortOver(const CellRect& rect) const;
  std::vector<CellRect> GetBuildableRectList(int32_t zone, CellPoint cell) const;
  bool MayLinkRoad(int32_t zone, const CellRect& rect) const;
  Ref<CastleBuildingView> OldRoadAt(const CellRect& rect) const;
  // Shows again a standing piece that the run had replaced, and counts it among the standing ones.
  void PutBack(CastleBuildingView& replaced);
  bool IsLineCell(CellPoint cell) const;
  Ref<CastleBuildingView> NewPiece(int32_t zone, CellPoint cell);
  void ShowRoadContruct(int32_t zone, const Ref<CastleBuildingView>& view,
                        std::span<const Ref<CastleBuildingView>> pieces, int size);
  void ShowGridAroundCurrent();
  void ClearRoadData();
  void LeaveDrawing();
  void SendConstructRoadRequest();
  void SendRemoveRoadRequest(Views pieces);

  void RefreshAllRoad(proto::BuildingEditType editType);

  bool drity_ = false;
  bool road_editor_state_ = false;
  Ref<engine::Node> grid_drawer_;
  Ptr<const row::BuildingData> road_config_;
  CellPoint road_size_{1, 1};
  std::optional<CellPoint> started_pos_, road_last_pos_;
  Views true_line_of_road_, old_roads_, intersect_roads_, cross_buildings_, del_roads_;
  int32_t kind_ = RoadMix;
  int32_t zone_ = 0;
};

}  // namespace game
