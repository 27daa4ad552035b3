/*
 * Runs the drawing of a line of pieces and the taking up of laid ones. BeginConstructRoad starts a
 * line, TryToLinkRoad extends it and BackspaceRoad shortens it, with real pieces placed in the
 * castle as the line grows. Confirming sends the line to the server, and the reply either keeps
 * the pieces or rolls them back; cancelling rolls them back at once. SelectRoads gathers laid
 * pieces for a removal request. Changes set a dirty flag, and the next Tick then refits the tiles,
 * turns and doors.
 */
#include "game/castle/buildings/roads/road_mix_data.h"

#include <set>

#include "game/castle/buildings/building_mgr.h"
#include "game/castle/buildings/castle_building_view.h"
#include "game/castle/buildings/roads/castle_road.h"
#include "game/castle/gates/castle_gate.h"
#include "game/castle/gates/castle_gate_simulater.h"
#include "game/castle/grid/castle_gate_utils.h"
#include "game/castle/grid/castle_grid_manager.h"
#include "game/castle/grid/tap_point_drawer.h"
#include "game/castle/views/castle_perception_view.h"
#include "game/castle/windows/ui_building.h"
#include "game/castle/windows/ui_building_function.h"
#include "game/config/rows.h"
#include "game/config/tables/rows/building_rows.h"
#include "game/core/app/u_appliaction.h"
#include "game/core/ext/game_checks.h"
#include "game/core/log/debuger.h"
#include "game/data/models/building_info_data.h"
#include "game/data/player_data_manager.h"
#include "game/net/call.h"
#include "game/ui/uui_manager.h"
#include "game/ui/windows/uui_message_box.h"

namespace game {
namespace {

// Besides being the size handed to the drawer, this value tells ShowRoadContruct to sink the grid
// under the tiles.
constexpr int kDrawingGrid = 60;
constexpr int kSelectionGrid = 0;
constexpr int32_t kLinedDecoration = 2;
constexpr Color kLaidCell{0, 1, 0, 0.3f};
// The drawer draws a little above its node, over the tiles of a road, which would show through its cells as a pale
// green. While a line is drawn its grid is sunk under the tiles, so that the pieces show in their own colours with the
// cell's green round them; a selection to take up keeps the green over them.
constexpr float kUnderTheTiles = 0.08f;
constexpr int32_t kRoadTab = 500, kTreeTab = 501;

Ref<CastleGate> Gate() { return UAppliaction::Get<CastleGate>(); }

bool SameRect(const CastleBuildingView& view, const CellRect& rect) { return view.Rect() == rect; }

// The smallest corner stands for the whole piece wherever the line is compared with a cell.
CellPoint CellOf(const CastleBuildingView& view) { return view.Rect().Min(); }

void ForEachPlaced(const std::function<void(CastleBuildingView&)>& visit) {
  for (const auto& [zone, index] : CastlePerceptionView::S().AllBuild()) {
    for (const Ref<CastleBuildingView>& view : index->Items()) {
      if (view) visit(*view);
    }
  }
}

// Replies and buttons may come after the castle has gone, and the editor with it.
template <class Act>
auto OnEditor(int32_t kind, Act act) {
  // The editor is looked up by kind when the call arrives, so the callback never holds a pointer
  // to an editor that may be gone.
  return [manager = Ref(&BuildingMgr::S()), kind, act]<class... Args>(Args&&... args) {
    if (!manager) return;
    if (RoadMixData* editor = manager->Editor(kind)) act(*editor, std::forward<Args>(args)...);
  };
}

void Remove(std::vector<Ref<CastleBuildingView>>& views, const CastleBuildingView& view) {
  std::erase_if(views, [&](const Ref<CastleBuildingView>& each) { return each.get() == &view; });
}

}  // namespace

proto::BuildingEditType RoadMixData::EditTypeOf(int32_t mix) {
  switch (mix) {
    case RoadMix:
      return proto::BET_Road;
    case DecorateMix:
      return proto::BET_Decorate;
    default:
      return proto::BET_NONE;
  }
}

int32_t RoadMixData::ShowTypeOf(int32_t mix) { return mix == DecorateMix ? kTreeTab : kRoadTab; }

void RoadMixData::Init() { drity_ = true; }

// Appends the first piece to the line, so the line must be empty by now; ClearRoadData empties it
// after each drawing.
void RoadMixData::BeginConstructRoad(int32_t kind, CastleBuildingView& firstPiece) {
  kind_ = kind;
  zone_ = firstPiece.ZoneId();
  road_last_pos_.reset();
  road_config_ = firstPiece.Config();
  road_size_ = road_config_ ? CellPoint(road_config_->SizeX, road_config_->SizeY) : CellPoint(1, 1);
  started_pos_ = road_last_pos_ = CellOf(firstPiece);
  true_line_of_road_.emplace_back(&firstPiece);
  // Takes stock of the laid pieces of this sort before the first piece is inserted. ClearRoadData
  // destroys whatever the line holds that has no match in this list, so a new piece must not get
  // into it.
  old_roads_.clear();
  ForEachPlaced([&](CastleBuildingView& view) {
    if (view.Config() && IsEditType(*view.Config(), EditType())) old_roads_.emplace_back(&view);
  });
  CastlePerceptionView::S().InsertBuild(firstPiece);
  drity_ = true;
  ShowRoadContruct(zone_, Ref(&firstPiece), true_line_of_road_, kDrawingGrid);
  firstPiece.Reset({});
  ShowConstructRoadUI();
}

// Snaps a dragged cell to whole footprints counted from the first piece, rounding towards it. From
// (10, 10) with a 2x2 piece, cell (15, 7) is off by (5, -3), which becomes (4, -2) and gives (14,
// 8).
CellPoint RoadMixData::GetDragPos(CellPoint cell) const {
  if (!started_pos_) return cell;
  const CellPoint d = cell - *started_pos_;
  // Sizes below 1 are raised to 1, as they divide below.
  const int32_t sx = std::max(road_size_.X, 1), sy = std::max(road_size_.Y, 1);
  return *started_pos_ + CellPoint(d.X / sx * sx, d.Y / sy * sy);
}

Ref<CastleBuildingView> RoadMixData::PieceOfSortOver(const CellRect& rect) const {
  return CastleGateUtils::FindDragingBuildingByRect(rect, EditType());
}

bool RoadMixData::IsLineCell(CellPoint cell) const {
  return std::ranges::any_of(true_line_of_road_,
                             [&](const Ref<CastleBuildingView>& piece) { return piece && CellOf(*piece) == cell; });
}

// A free rectangle can be linked. A covered one can be linked only over a piece of the sort being
// edited, and not where the last piece but one lies: going there is a step back, which
// BackspaceRoad handles.
bool RoadMixData::MayLinkRoad(int32_t zone, const CellRect& rect) const {
  std::vector<CellPoint> covered;
  if (!CastleGateUtils::HadCovered(rect, zone, covered)) return true;
  if (!PieceOfSortOver(rect)) return false;
  const size_t count = true_line_of_road_.size();
  return count < 2 || !true_line_of_road_[count - 2] || CellOf(*true_line_of_road_[count - 2]) != rect.Min();
}

// Lists the footprints from the last piece, itself left out, towards the cell. From (4, 7) to (9,
// 7) with width 2 it gives x = 6 and 8, since 10 would overshoot. A cell that is the last one, or
// that shares neither its row nor its column, gives an empty list.
std::vector<CellRect> RoadMixData::GetBuildableRectList(int32_t zone, CellPoint cell) const {
  std::vector<CellRect> rects;
  if (!road_last_pos_ || !road_config_) return rects;
  const CellPoint last = *road_last_pos_;
  const int32_t sx = std::max(road_config_->SizeX, 1), sy = std::max(road_config_->SizeY, 1);
  const auto run = [&](int32_t from, int32_t to, int32_t size, auto&& rect_at) {
    if (from == to) return;
    const int32_t step = to > from ? size : -size;
    // The cap bounds the pieces made by one far drag. The line then ends short of the cell, and a
    // later call can go on from there.
    for (int32_t at = from + step; static_cast<int>(rects.size()) < kMostPiecesAtOnce; at += step) {
      if ((step > 0 && at > to) || (step < 0 && at < to)) break;
      rects.push_back(rect_at(at));
    }
  };
  if (cell.Y == last.Y) {
    run(last.X, cell.X, sx, [&](int32_t x) { return CellRect(x, cell.Y, sx, sy); });
  } else if (cell.X == last.X) {
    run(last.Y, cell.Y, sy, [&](int32_t y) { return CellRect(cell.X, y, sx, sy); });
  }
  // One blocked footprint refuses the whole run, so a line never jumps over an obstacle.
  for (const CellRect& rect : rects) {
    if (!MayLinkRoad(zone, rect)) return {};
  }
  return rects;
}

// Undoes the three things done to a replaced piece: it was hidden, struck from the old roads and
// taken out of the castle's index.
void RoadMixData::PutBack(CastleBuildingView& replaced) {
  replaced.GetNode().SetActive(true);
  old_roads_.emplace_back(&replaced);
  CastlePerceptionView::S().InsertBuild(replaced);
}

// Only an exact match of the rectangle counts; an overlap does not. Callers use this to tell
// pieces that were there before the drawing from those it has added.
Ref<CastleBuildingView> RoadMixData::OldRoadAt(const CellRect& rect) const {
  const auto old = std::ranges::find_if(
      old_roads_, [&](const Ref<CastleBuildingView>& view) { return view && SameRect(*view, rect); });
  return old == old_roads_.end() ? nullptr : *old;
}

// Reads road_config_ unchecked, so it may be called only while a drawing has its config. The
// result may be null.
Ref<CastleBuildingView> RoadMixData::NewPiece(int32_t zone, CellPoint cell) {
  proto::Position position;
  position.mutable_pos()->set_x(cell.X);
  position.mutable_pos()->set_y(cell.Y);
  position.mutable_pos()->set_zone_id(zone);
  position.set_rotation(proto::R0);
  const Ref<CastleBuildingView> piece = CastlePerceptionView::S().SetBuildByXY(road_config_->ID, 1, position, -1);
  if (piece) CastlePerceptionView::S().InsertBuild(*piece);
  return piece;
}

// Extends the line to the cell, or returns false and changes nothing. Each footprint takes one of
// three ways: free ground gets a new piece, a piece of the same config is reused, and one of
// another config is set aside and replaced.
bool RoadMixData::TryToLinkRoad(int32_t, int32_t zone, CellPoint cell) {
  if (!road_last_pos_ || (cell.X != road_last_pos_->X && cell.Y != road_last_pos_->Y)) return false;
  const std::vector<CellRect> rects = GetBuildableRectList(zone, cell);
  // The list is empty without a config too, so past this point road_config_ can be read.
  if (rects.empty()) return false;
  const Ref<CastleGate> gate = Gate();
  if (gate) gate->isDraging = true;
  drity_ = true;
  for (const CellRect& rect : rects) {
    Ref<CastleBuildingView> found = OldRoadAt(rect);
    bool is_crossing = false;
    // Pieces added by this drawing are not among the old roads, so a line that crosses itself has
    // to be recognised by its own cells.
    if (!found && IsLineCell(rect.Min())) {
      found = PieceOfSortOver(rect);
      is_crossing = bool(found);
    }
    Ref<CastleBuildingView> piece;
    if (!found) {
      piece = NewPiece(zone, rect.Min());
    } else if (found->Config() && found->Config()->ID == road_config_->ID) {
      piece = found;
      // Noted as a crossing, so that stepping back drops it from the line without destroying it.
      cross_buildings_.push_back(found);
    } else {
      // The old piece leaves the index before its replacement goes in, but is kept aside so that
      // PutBack can restore it.
      Remove(old_roads_, *found);
      CastlePerceptionView::S().RemoveBuild(*found);
      intersect_roads_.push_back(found);
      piece = NewPiece(zone, rect.Min());
      if (is_crossing && piece) cross_buildings_.push_back(piece);
    }
    if (!piece) continue;
    // A reused piece may stand in the line more than once, which is why SendConstructRoadRequest
    // filters out repeats.
    true_line_of_road_.push_back(piece);
    if (gate) gate->SetCurrentElementView(piece);
  }
  zone_ = zone;
  road_last_pos_ = true_line_of_road_.back() ? CellOf(*true_line_of_road_.back()) : cell;
  ShowGridAroundCurrent();
  ShowConstructRoadUI();
  // Replaced pieces are only hidden, because a step back or a cancel brings them back.
  for (const Ref<CastleBuildingView>& replaced : intersect_roads_) {
    if (replaced) replaced->GetNode().SetActive(false);
  }
  return true;
}

// Takes off the last piece when the cell is that of the piece before it. With a line over x = 4,
// 6, 8 in one row, going back to 6 drops the piece at 8 and makes 6 the last position. For other
// cells it changes nothing and tells whether the cell is on the line.
bool RoadMixData::BackspaceRoad(CellPoint cell, int32_t) {
  const size_t count = true_line_of_road_.size();
  if (count >= 2 && true_line_of_road_[count - 2] && CellOf(*true_line_of_road_[count - 2]) == cell) {
    const Ref<CastleBuildingView> last = true_line_of_road_.back();
    const Ref<CastleBuildingView> old = last ? OldRoadAt(last->Rect()) : nullptr;
    // A laid piece of another config in the same place stops the step back. A reused piece finds
    // itself here and goes on.
    if (old && old != last && old->Config() != last->Config()) return IsLineCell(cell);
    const bool is_crossing = last && std::ranges::any_of(cross_buildings_, [&](const Ref<CastleBuildingView>& each) {
                               return each && CellOf(*each) == CellOf(*last);
                             });
    if (is_crossing) {
      // The piece was there before the line reached it, so it stays in the castle. Crossings are
      // noted in line order, so the last note is the one that belongs to it.
      cross_buildings_.pop_back();
    } else if (last) {
      // Copied now, because the piece is destroyed before the rectangle is compared.
      const CellRect rect = last->Rect();
      CastlePerceptionView::S().RemoveBuild(*last);
      last->GetNode().DestroyNow();
      // If the dropped piece had replaced another, that one is the latest set aside and has the
      // same rectangle, so it returns.
      if (!intersect_roads_.empty() && intersect_roads_.back() && SameRect(*intersect_roads_.back(), rect)) {
        PutBack(*intersect_roads_.back());
        intersect_roads_.pop_back();
      }
    }
    true_line_of_road_.pop_back();
    // There were at least two pieces before the pop, so one is left.
    const Ref<CastleBuildingView> now_last = true_line_of_road_.back();
    if (now_last) road_last_pos_ = CellOf(*now_last);
    drity_ = true;
    if (const Ref<CastleGate> gate = Gate(); gate && now_last) gate->SetCurrentElementView(now_last);
    ShowGridAroundCurrent();
    return true;
  }
  return IsLineCell(cell);
}

void RoadMixData::ShowGridAroundCurrent() {
  const Ref<CastleGate> gate = Gate();
  const Ref<CastleBuildingView> current = gate ? gate->CurrentBuilding() : nullptr;
  ShowRoadContruct(zone_, current, true_line_of_road_, kDrawingGrid);
}

// Rebuilds the grid from scratch under the cells of the pieces. Cells are given to the drawer
// relative to the first one: with the first at (4, 7), a cell at (6, 8) becomes (2, 1).
void RoadMixData::ShowRoadContruct(int32_t zone, const Ref<CastleBuildingView>& view,
                                   std::span<const Ref<CastleBuildingView>> pieces, int size) {
  std::vector<CellPoint> cells;
  for (const Ref<CastleBuildingView>& piece : pieces) {
    if (!piece) continue;
    for (const CellPoint cell : piece->Rect().Cells()) {
      // Keeps each cell once, as a piece may be listed twice and the cells are see-through: drawn
      // twice, they would look darker.
      if (std::ranges::find(cells, cell) == cells.end()) cells.push_back(cell);
    }
  }
  // The old grid goes before the early returns, so with no cells or no world position nothing is
  // left on show.
  HideGrid();
  if (cells.empty()) return;
  const CellPoint origin = cells.front();
  Vec3 place;
  if (!CastleGridManager::S().TryGetWorldPos(zone, origin.X, origin.Y, place)) return;
  std::vector<TapPointDrawer::Point> points;
  for (const CellPoint cell : cells) points.push_back({cell.X - origin.X, cell.Y - origin.Y, kLaidCell});
  grid_drawer_ = Node::Create("RoadGrid", CastlePerceptionView::S().GetRoot<CastleBuildingView>());
  // The height comes from the given view and not from the grid position; without a view it is 0.
  place.y = (view ? view->GetNode().Position().y : 0) - (size == kDrawingGrid ? kUnderTheTiles : 0);
  grid_drawer_->SetPosition(place);
  TapPointDrawer::ShowGrid(*grid_drawer_, points, CellRect(0, 0, 1, 1), size);
}

void RoadMixData::HideGrid() {
  if (grid_drawer_) grid_drawer_->Destroy();
  grid_drawer_ = nullptr;
}

void RoadMixData::ShowConstructRoadUI() {
  Function cancel, confirm;
  cancel.key = "Icon_Cuo";
  cancel.action = OnEditor(kind_, [](RoadMixData& editor, bool, UIBuildingFunction&) { editor.CancelByRing(); });
  confirm.key = "Icon_Dui";
  confirm.action =
      OnEditor(kind_, [](RoadMixData& editor, bool, UIBuildingFunction&) { editor.ConfirmConstructRoad(); });
  const Ref<UIBuildingFunction> ring = UUIManager::S().TryToCreateWindow<UIBuildingFunction>();
  if (!ring) return;
  ring->ShowFunction(-1, std::vector<Function>{cancel, confirm});
  ring->ShowAsNavigationWindow();
}

void RoadMixData::SetUIBuildingFunctionEnable(bool enable) {
  if (const Ref<UIBuildingFunction> ring = UUIManager::S().GetUIWindow<UIBuildingFunction>()) {
    ring->SetGraphicRaycasterEnable(enable);
  }
}

void RoadMixData::LeaveDrawing() {
  if (const Ref<CastleGate> gate = Gate()) gate->ClearConstructRoadData();
}

// Unlike CancelConstructRoad, this also ends the gate's drawing and brings the building menu and
// the bottom bar back.
void RoadMixData::CancelByRing() {
  LeaveDrawing();
  HideGrid();
  ClearRoadData();
  drity_ = true;
  ShowUIBuilding(kRoadTab);
  if (const Ref<CastleGate> gate = Gate()) gate->ShowUICastleBottom();
}

// Sends the removal of the replaced pieces ahead of the new line. The line itself is kept until
// OnConstructRoad settles it.
void RoadMixData::ConfirmConstructRoad() {
  HideGrid();
  SendRemoveRoadRequest(intersect_roads_);
  SendConstructRoadRequest();
  if (const Ref<CastleGate> gate = Gate()) gate->ShowUICastleBottom();
}

void RoadMixData::CancelConstructRoad() {
  HideGrid();
  ClearRoadData();
  drity_ = true;
}

// Rolls the castle back to how it was before the drawing. Pieces matching an old road were reused
// and stay; the others are removed.
void RoadMixData::ClearRoadData() {
  road_config_ = nullptr;
  for (const Ref<CastleBuildingView>& piece : true_line_of_road_) {
    if (!piece || OldRoadAt(piece->Rect())) continue;
    if (CastlePerceptionView::S().RemoveBuild(*piece)) piece->GetNode().Destroy();
  }
  // Has to follow the loop above: PutBack adds to the old roads, and a new piece lying on the same
  // rectangle would then pass for an old one and be kept.
  for (const Ref<CastleBuildingView>& replaced : intersect_roads_) {
    if (replaced) PutBack(*replaced);
  }
  cross_buildings_.clear();
  true_line_of_road_.clear();
  intersect_roads_.clear();
  started_pos_.reset();
  road_last_pos_.reset();
}

void RoadMixData::HideRing() { UUIManager::S().TryToHideWindow<UIBuildingFunction>(); }

void RoadMixData::SendConstructRoadRequest() {
  if (!road_config_) return;
  proto::C2S_ConstructRoad request;
  request.set_config(road_config_->ID);
  // A line that crosses itself lists the same piece twice, but the request must name it once.
  Views distinct;
  for (const Ref<CastleBuildingView>& piece : true_line_of_road_) {
    if (!piece || std::ranges::find(distinct, piece) != distinct.end()) continue;
    distinct.push_back(piece);
    *request.add_road_potions() = piece->ToPosition();
  }
  // The callback keeps its own copy of the pieces, so the reply is applied to what was sent even
  // if the line has changed since.
  Call(request, kMasked, OnEditor(kind_, [line = distinct](RoadMixData& editor, const proto::S2C_ConstructRoad& reply) {
         editor.OnConstructRoad(line, reply);
       }));
}

void RoadMixData::OnConstructRoad(const Views& line, const proto::S2C_ConstructRoad& reply) {
  {
    HideRing();
    // A refusal rolls the whole line back.
    if (!IsOk(reply.code())) {
      LeaveDrawing();
      HideGrid();
      ClearRoadData();
      drity_ = true;
      return;
    }
    PlayerDataManager& store = PlayerDataManager::S();
    // The store comes first, as the pieces below take their info from it by id.
    store.UpdateBuildings(reply.roads());
    for (const Ref<CastleBuildingView>& piece : line) {
      if (!piece) continue;
      const CellPoint cell = CellOf(*piece);
      Shared<BuildingInfoData> laid;
      for (const proto::BuildingInfo& road : reply.roads()) {
        // Roads in the reply are matched to the pieces by their cell.
        if (road.position().pos().x() == cell.X && road.position().pos().y() == cell.Y) {
          laid = store.GetBuildingById(road.id());
        }
      }
      if (laid) {
        piece->SetInfo(laid);
      } else if (!OldRoadAt(piece->Rect()) && CastlePerceptionView::S().RemoveBuild(*piece)) {
        piece->GetNode().Destroy();  // the reply names no road that the castle knows there, so none was laid
      }
    }
    if (const Ref<CastleGateSimulater> simulater = CastleGateSimulater::Current()) {
      for (const proto::BuildingInfo& road : reply.roads()) {
        if (!store.GetBuildingById(road.id())) continue;
        // The simulated castle gets a reduced copy: config, id and position from the reply, with
        // the status set to DEFAULT.
        proto::BuildingInfo copy;
        copy.set_config_id(road.config_id());
        copy.set_id(road.id());
        *copy.mutable_position() = road.position();
        copy.set_status(proto::DEFAULT);
        simulater->Per().CreateBuilding(copy);
      }
    }
    // Emptied ahead of ClearRoadData, which would otherwise remove the pieces just laid, as they
    // are not among the old roads. It still puts back any replaced pieces whose removal has not
    // gone through.
    cross_buildings_.clear();
    true_line_of_road_.clear();
    LeaveDrawing();
    HideGrid();
    ClearRoadData();
    drity_ = true;
    ShowUIBuilding(kRoadTab);
    road_editor_state_ = true;
  }
}

// Only pieces with a positive id are named in the request: of ids 12 and 0, just 12 is sent. If
// none is left, nothing is sent and the ring stays as it is.
void RoadMixData::SendRemoveRoadRequest(Views pieces) {
  if (pieces.empty()) return;
  proto::C2S_RemoveRoad request;
  for (const Ref<CastleBuildingView>& piece : pieces) {
    if (piece && piece->BuildID() > 0) request.add_road_id(piece->BuildID());
  }
  if (request.road_id_size() == 0) return;
  Call(request, kMasked, OnEditor(kind_, [pieces](RoadMixData& editor, const proto::S2C_RemoveRoad& reply) {
         editor.OnRemoveRoad(pieces, reply);
       }));
}

void RoadMixData::OnRemoveRoad(const Views& pieces, const proto::S2C_RemoveRoad& reply) {
  {
    if (IsOk(reply.code())) {
      const Ref<CastleGateSimulater> simulater = CastleGateSimulater::Current();
      // Only the pieces that the server names as taken up go, as they go from the store.
      std::set<int64_t> removed;
      for (const proto::BuildingInfo& road : reply.removed_roads()) removed.insert(road.id());
      for (const Ref<CastleBuildingView>& piece : pieces) {
        if (!piece || !removed.contains(piece->BuildID())) continue;
        CastlePerceptionView::S().RemoveBuild(*piece);
        // Where the simulation holds an element for the piece, that element is destroyed in place
        // of the node.
        const Shared<sim::GObject> element = simulater ? simulater->State.Item(piece->GetIndex()) : nullptr;
        if (element) {
          sim::GObject::Destory(*element);
        } else {
          piece->GetNode().Destroy();
        }
      }
      // Once the list is empty, a later ClearRoadData cannot put these pieces back.
      for (const Ref<CastleBuildingView>& replaced : std::exchange(intersect_roads_, {})) {
        if (replaced) replaced->GetNode().Destroy();
      }
      drity_ = true;
      for (const proto::BuildingInfo& removed : reply.removed_roads())
        PlayerDataManager::S().RemoveBuilding(removed.id());
      const Ref<UIBuilding> menu = UUIManager::S().GetUIWindow<UIBuilding>();
      if (menu && !reply.removed_roads().empty()) menu->UpdateBuildingCount(reply.removed_roads(0).config_id());
      del_roads_.clear();
    }
    // The ring closes after a failure too, while the pieces and the selection stay.
    HideRing();
  }
}

// Selects the tapped piece and, if it lies in a straight run, the whole run. Neighbours on both
// axes, as at a corner or crossing, or on neither leave the piece selected alone.
void RoadMixData::SelectRoads(CastleBuildingView& piece, proto::BuildingEditType editType) {
  kind_ = editType == proto::BET_Decorate ? DecorateMix : RoadMix;
  del_roads_.clear();
  del_roads_.emplace_back(&piece);
  const Ptr<const row::BuildingData> config = piece.Config();
  const CellRect rect = piece.Rect();
  const auto shifted = [&](int32_t dx, int32_t dy) {
    return CellRect(rect.X() + dx, rect.Y() + dy, rect.Width(), rect.Height());
  };
  const auto same_over = [&](const CellRect& cells) {
    Views found;
    const Shared<BuildingIndex> index = CastlePerceptionView::S().GetBuildQuadTree(piece.ZoneId());
    if (!index || !config) return found;
    for (const Ref<CastleBuildingView>& view : CastlePerceptionView::S().GetIntersectedItems(piece.ZoneId(), cells)) {
      if (view && view->Config() && view->Config()->ID == config->ID && view->Rect().IntersectWith(cells)) {
        found.push_back(view);
      }
    }
    return found;
  };
  const bool across = !same_over(shifted(-rect.Width(), 0)).empty() || !same_over(shifted(rect.Width(), 0)).empty();
  const bool along = !same_over(shifted(0, -rect.Height())).empty() || !same_over(shifted(0, rect.Height())).empty();
  // Moves one footprint at a time until a place holds no piece of the same config. With 1x1 pieces
  // at x = 3, 4, 5 and 7, a tap on 4 selects 3, 4 and 5; the gap at 6 ends the run.
  const auto scan = [&](int32_t dx, int32_t dy) {
    for (int32_t step = 1;; ++step) {
      const Views found = same_over(shifted(dx * step, dy * step));
      if (found.empty()) return;
      for (const Ref<CastleBuildingView>& view : found) {
        // A piece that is out of step with the footprint can overlap two of the places visited, so
        // repeats are left out by id.
        const bool known = std::ranges::any_of(del_roads_, [&](const Ref<CastleBuildingView>& each) {
          return each && each->BuildID() == view->BuildID();
        });
        if (!known) del_roads_.push_back(view);
      }
    }
  };
  if (across && !along) {
    scan(-1, 0);
    scan(1, 0);
  } else if (along && !across) {
    scan(0, -1);
    scan(0, 1);
  }
  ShowRoadContruct(piece.ZoneId(), Ref(&piece), del_roads_, kSelectionGrid);

  Function all, some, cancel;
  all.key = "dismantleAll";
  all.action = OnEditor(kind_, [](RoadMixData& editor, bool, UIBuildingFunction&) { editor.DismantleAll(); });
  some.key = "dismantle";
  some.action = OnEditor(kind_, [](RoadMixData& editor, bool, UIBuildingFunction&) { editor.DismantleSelection(); });
  cancel.key = "Icon_Cuo";
  cancel.action = OnEditor(kind_, [](RoadMixData& editor, bool, UIBuildingFunction&) {
    editor.HideGrid();
    editor.HideRing();
  });
  const int32_t tab = ShowTypeOf(kind_);
  ShowUIBuilding(tab);
  if (const Ref<UIBuildingFunction> ring = UUIManager::S().TryToCreateWindow<UIBuildingFunction>()) {
    ring->ShowFunction(piece.BuildID(), std::vector<Function>{all, some, cancel});
    ring->ShowAsDialog();
  }
  if (const Ref<UIBuilding> menu = UUIManager::S().GetUIWindow<UIBuilding>(); menu && menu->IsVisable()) {
    menu->CallBackBuildingFiltrate(static_cast<BuildingShowType>(tab));
  }
  road_editor_state_ = true;
}

void RoadMixData::ShowUIBuilding(int32_t tab) {
  const Ref<UIBuilding> menu = UUIManager::S().GetUIWindow<UIBuilding>();
  // A menu already on this tab is left alone and not opened again.
  if (menu && menu->FiltRateFunType() == tab) return;
  UIBuilding::Open(MNone, static_cast<BuildingShowType>(tab));
}

void RoadMixData::DismantleSelection() {
  HideGrid();
  SendRemoveRoadRequest(del_roads_);
}

void RoadMixData::DismantleAll() {
  if (del_roads_.empty() || !del_roads_.front() || !del_roads_.front()->Config()) return;
  const Ptr<const row::BuildingData> config = del_roads_.front()->Config();
  UAppliaction& root = UAppliaction::S();
  // Asks first. The callback holds only the config id, so the answer does not depend on the
  // selection still being the same.
  UUIMessageBox::ShowConfirmBox(root.FormatWord("UI_BuildingRemoveRoadDesc", root.Item(config->Name)),
                                root.Item("UI_MessageBox_BtnSureText_AssetsNotEnough"),
                                OnEditor(kind_, [id = config->ID](RoadMixData& editor) { editor.DismantleEvery(id); }),
                                root.Item("UI_MessageBox_BtnCancel"));
}

// Gathers the pieces when the player confirms, across all zones and not just the one tapped.
void RoadMixData::DismantleEvery(int32_t config_id) {
  HideGrid();
  Views all;
  ForEachPlaced([&](CastleBuildingView& view) {
    if (view.Config() && view.Config()->ID == config_id) all.emplace_back(&view);
  });
  del_roads_ = all;
  SendRemoveRoadRequest(del_roads_);
}

void RoadMixData::SetRoadEditorState(bool state) {
  road_editor_state_ = state;
  if (state) return;
  HideRing();
  HideGrid();
}

// However many changes fall between two ticks, they cost a single refresh.
void RoadMixData::Tick(proto::BuildingEditType editType) {
  if (!drity_) return;
  drity_ = false;
  RefreshAllRoad(editType);
}

void RoadMixData::RefreshAllRoad(proto::BuildingEditType editType) {
  const bool roads = editType == proto::BET_Road;
  // For decorations the two tests differ: a MixType of 1 counts as a neighbour but is not itself
  // refitted, while 2 and above does both. For roads they are the same.
  const auto is_piece = [&](const row::BuildingData& config) {
    return roads ? IsEditType(config, proto::BET_Road) : config.MixType >= kLinedDecoration;
  };
  const auto is_of_kind = [&](const row::BuildingData& config) {
    return roads ? IsEditType(config, proto::BET_Road) : config.MixType != 0;
  };
  for (const auto& [zone, index] : CastlePerceptionView::S().AllBuild()) {
    const Views views = index->Items();
    for (const Ref<CastleBuildingView>& piece : views) {
      if (!piece || !piece->Config() || !is_piece(*piece->Config())) continue;
      const CellRect rect = piece->Rect();
      CastleRoad::Sides sides{};
      bool has_door = false;
      for (size_t side = 0; side < m_RoundPos.size(); ++side) {
        // Looks one whole footprint away: a 2x2 piece at (4, 6) with offset (1, 0) checks the 2x2
        // area at (6, 6). The offsets must run top, right, bottom, left, the order in which
        // CalType takes the sides.
        const CellRect next(rect.X() + m_RoundPos[side].X * rect.Width(), rect.Y() + m_RoundPos[side].Y * rect.Height(),
                            rect.Width(), rect.Height());
        for (const Ref<CastleBuildingView>& other : CastlePerceptionView::S().GetIntersectedItems(zone, next)) {
          if (!other || other == piece || !other->Config() || !is_of_kind(*other->Config())) continue;
          // Any neighbour of the kind opens the door, but the tile joins only one with the same
          // config. The first one found decides for its side.
          has_door = true;
          sides[side] = other->Config()->ID == piece->Config()->ID;
          break;
        }
      }
      const Ref<CastleRoad> road = piece->GetNode().GetInTree<CastleRoad>();
      if (!road) continue;
      int turns = 0;
      road->CalType(sides[0], sides[1], sides[2], sides[3], turns);
      piece->SetRotation(static_cast<proto::Rotation>(turns), /*no_delay=*/true);
      if (has_door) {
        road->OpenRoadDoor();
      } else {
        road->CloseRoadDoor();
      }
    }
    for (const Ref<CastleBuildingView>& other : views) {
      if (!other || !other->Config() || is_of_kind(*other->Config())) continue;
      const CellRect rect = other->Rect();
      // One cell wider on each side, corners included: a 3x2 building at (4, 6) searches the 5x4
      // area from (3, 5).
      const CellRect ring(rect.X() - 1, rect.Y() - 1, rect.Width() + 2, rect.Height() + 2);
      Views near;
      for (const Ref<CastleBuildingView>& found : CastlePerceptionView::S().GetIntersectedItems(zone, ring)) {
        if (found && found->Config() && is_piece(*found->Config())) near.push_back(found);
      }
      if (!near.empty()) other->SetNearestRoad(near);
    }
  }
}

// Shows the doors on all pieces of the sort, whatever their neighbours, and leaves tiles and turns
// alone.
void RoadMixData::RefreshAllRoadDoor(proto::BuildingEditType editType) {
  ForEachPlaced([&](CastleBuildingView& view) {
    if (!view.Config() || !IsEditType(*view.Config(), editType)) return;
    if (const Ref<CastleRoad> road = view.GetNode().GetInTree<CastleRoad>()) road->CloseRoadDoor();
  });
}

}  // namespace game
