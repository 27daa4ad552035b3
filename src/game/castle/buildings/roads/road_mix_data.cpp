#include "game/castle/buildings/roads/road_mix_data.h"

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

constexpr int kDrawingGrid = 60;
constexpr int kSelectionGrid = 0;
constexpr int32_t kLinedDecoration = 2;
constexpr Color kLaidCell{0, 1, 0, 0.3f};
constexpr int32_t kRoadTab = 500, kTreeTab = 501;

Ref<CastleGate> Gate() { return UAppliaction::Get<CastleGate>(); }

bool SameRect(const CastleBuildingView& view, const CellRect& rect) { return view.Rect() == rect; }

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

void RoadMixData::Init() { m_Drity = true; }

void RoadMixData::BeginConstructRoad(int32_t kind, CastleBuildingView& firstPiece) {
  kind_ = kind;
  zone_ = firstPiece.ZoneId();
  m_RoadLastPos.reset();
  m_RoadConfig = firstPiece.Config();
  m_RoadSize = m_RoadConfig ? CellPoint(m_RoadConfig->SizeX, m_RoadConfig->SizeY) : CellPoint(1, 1);
  m_StartedPos = m_RoadLastPos = CellOf(firstPiece);
  m_trueLineOfRoad.emplace_back(&firstPiece);
  m_OldRoads.clear();
  ForEachPlaced([&](CastleBuildingView& view) {
    if (view.Config() && IsEditType(*view.Config(), EditType())) m_OldRoads.emplace_back(&view);
  });
  CastlePerceptionView::S().InsertBuild(firstPiece);
  m_Drity = true;
  ShowRoadContruct(zone_, Ref(&firstPiece), m_trueLineOfRoad, kDrawingGrid);
  firstPiece.Reset({});
  ShowConstructRoadUI();
}

CellPoint RoadMixData::GetDragPos(CellPoint cell) const {
  if (!m_StartedPos) return cell;
  const CellPoint d = cell - *m_StartedPos;
  const int32_t sx = std::max(m_RoadSize.X, 1), sy = std::max(m_RoadSize.Y, 1);
  return *m_StartedPos + CellPoint(d.X / sx * sx, d.Y / sy * sy);
}

Ref<CastleBuildingView> RoadMixData::PieceOfSortOver(const CellRect& rect) const {
  return CastleGateUtils::FindDragingBuildingByRect(rect, EditType());
}

bool RoadMixData::IsLineCell(CellPoint cell) const {
  return std::ranges::any_of(m_trueLineOfRoad,
                             [&](const Ref<CastleBuildingView>& piece) { return piece && CellOf(*piece) == cell; });
}

bool RoadMixData::MayLinkRoad(int32_t zone, const CellRect& rect) const {
  std::vector<CellPoint> covered;
  if (!CastleGateUtils::HadCovered(rect, zone, covered)) return true;
  if (!PieceOfSortOver(rect)) return false;
  const size_t count = m_trueLineOfRoad.size();
  return count < 2 || !m_trueLineOfRoad[count - 2] || CellOf(*m_trueLineOfRoad[count - 2]) != rect.Min();
}

std::vector<CellRect> RoadMixData::GetBuildableRectList(int32_t zone, CellPoint cell) const {
  std::vector<CellRect> rects;
  if (!m_RoadLastPos || !m_RoadConfig) return rects;
  const CellPoint last = *m_RoadLastPos;
  const int32_t sx = std::max(m_RoadConfig->SizeX, 1), sy = std::max(m_RoadConfig->SizeY, 1);
  const auto run = [&](int32_t from, int32_t to, int32_t size, auto&& rect_at) {
    if (from == to) return;
    const int32_t step = to > from ? size : -size;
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
  for (const CellRect& rect : rects) {
    if (!MayLinkRoad(zone, rect)) return {};
  }
  return rects;
}

Ref<CastleBuildingView> RoadMixData::OldRoadAt(const CellRect& rect) const {
  const auto old = std::ranges::find_if(
      m_OldRoads, [&](const Ref<CastleBuildingView>& view) { return view && SameRect(*view, rect); });
  return old == m_OldRoads.end() ? nullptr : *old;
}

Ref<CastleBuildingView> RoadMixData::NewPiece(int32_t zone, CellPoint cell) {
  proto::Position position;
  position.mutable_pos()->set_x(cell.X);
  position.mutable_pos()->set_y(cell.Y);
  position.mutable_pos()->set_zone_id(zone);
  position.set_rotation(proto::R0);
  const Ref<CastleBuildingView> piece = CastlePerceptionView::S().SetBuildByXY(m_RoadConfig->ID, 1, position, -1);
  if (piece) CastlePerceptionView::S().InsertBuild(*piece);
  return piece;
}

bool RoadMixData::TryToLinkRoad(int32_t, int32_t zone, CellPoint cell) {
  if (!m_RoadLastPos || (cell.X != m_RoadLastPos->X && cell.Y != m_RoadLastPos->Y)) return false;
  const std::vector<CellRect> rects = GetBuildableRectList(zone, cell);
  if (rects.empty()) return false;
  const Ref<CastleGate> gate = Gate();
  if (gate) gate->isDraging = true;
  m_Drity = true;
  for (const CellRect& rect : rects) {
    Ref<CastleBuildingView> found = OldRoadAt(rect);
    bool is_crossing = false;
    if (!found && IsLineCell(rect.Min())) {
      found = PieceOfSortOver(rect);
      is_crossing = bool(found);
    }
    Ref<CastleBuildingView> piece;
    if (!found) {
      piece = NewPiece(zone, rect.Min());
    } else if (found->Config() && found->Config()->ID == m_RoadConfig->ID) {
      piece = found;
      m_CrossBuildings.push_back(found);
    } else {
      Remove(m_OldRoads, *found);
      CastlePerceptionView::S().RemoveBuild(*found);
      m_IntersectRoads.push_back(found);
      piece = NewPiece(zone, rect.Min());
      if (is_crossing && piece) m_CrossBuildings.push_back(piece);
    }
    if (!piece) continue;
    m_trueLineOfRoad.push_back(piece);
    if (gate) gate->SetCurrentElementView(piece);
  }
  zone_ = zone;
  m_RoadLastPos = m_trueLineOfRoad.back() ? CellOf(*m_trueLineOfRoad.back()) : cell;
  ShowGridAroundCurrent();
  ShowConstructRoadUI();
  for (const Ref<CastleBuildingView>& replaced : m_IntersectRoads) {
    if (replaced) replaced->GetNode().SetActive(false);
  }
  return true;
}

bool RoadMixData::BackspaceRoad(CellPoint cell, int32_t) {
  const size_t count = m_trueLineOfRoad.size();
  if (count >= 2 && m_trueLineOfRoad[count - 2] && CellOf(*m_trueLineOfRoad[count - 2]) == cell) {
    const Ref<CastleBuildingView> last = m_trueLineOfRoad.back();
    const Ref<CastleBuildingView> old = last ? OldRoadAt(last->Rect()) : nullptr;
    if (old && old != last && old->Config() != last->Config()) return IsLineCell(cell);
    const bool is_crossing = last && std::ranges::any_of(m_CrossBuildings, [&](const Ref<CastleBuildingView>& each) {
                               return each && CellOf(*each) == CellOf(*last);
                             });
    if (is_crossing) {
      m_CrossBuildings.pop_back();
    } else if (last) {
      const CellRect rect = last->Rect();
      CastlePerceptionView::S().RemoveBuild(*last);
      last->GetNode().DestroyNow();
      if (!m_IntersectRoads.empty() && m_IntersectRoads.back() && SameRect(*m_IntersectRoads.back(), rect)) {
        const Ref<CastleBuildingView> replaced = m_IntersectRoads.back();
        m_IntersectRoads.pop_back();
        replaced->GetNode().SetActive(true);
        m_OldRoads.push_back(replaced);
        CastlePerceptionView::S().InsertBuild(*replaced);
      }
    }
    m_trueLineOfRoad.pop_back();
    const Ref<CastleBuildingView> now_last = m_trueLineOfRoad.back();
    if (now_last) m_RoadLastPos = CellOf(*now_last);
    m_Drity = true;
    if (const Ref<CastleGate> gate = Gate(); gate && now_last) gate->SetCurrentElementView(now_last);
    ShowGridAroundCurrent();
    return true;
  }
  return IsLineCell(cell);
}

void RoadMixData::ShowGridAroundCurrent() {
  const Ref<CastleGate> gate = Gate();
  const Ref<CastleBuildingView> current = gate ? gate->CurrentBuilding() : nullptr;
  ShowRoadContruct(zone_, current, m_trueLineOfRoad, kDrawingGrid);
}

void RoadMixData::ShowRoadContruct(int32_t zone, const Ref<CastleBuildingView>& view,
                                   std::span<const Ref<CastleBuildingView>> pieces, int size) {
  std::vector<CellPoint> cells;
  for (const Ref<CastleBuildingView>& piece : pieces) {
    if (!piece) continue;
    for (const CellPoint cell : piece->Rect().Cells()) {
      if (std::ranges::find(cells, cell) == cells.end()) cells.push_back(cell);
    }
  }
  HideGrid();
  if (cells.empty()) return;
  const CellPoint origin = cells.front();
  Vec3 place;
  if (!CastleGridManager::S().TryGetWorldPos(zone, origin.X, origin.Y, place)) return;
  std::vector<TapPointDrawer::Point> points;
  for (const CellPoint cell : cells) points.push_back({cell.X - origin.X, cell.Y - origin.Y, kLaidCell});
  m_GridDrawer = Node::Create("RoadGrid", CastlePerceptionView::S().GetRoot<CastleBuildingView>());
  place.y = view ? view->GetNode().Position().y : 0;
  m_GridDrawer->SetPosition(place);
  TapPointDrawer::ShowGrid(*m_GridDrawer, points, CellRect(0, 0, 1, 1), size);
}

void RoadMixData::HideGrid() {
  if (m_GridDrawer) m_GridDrawer->Destroy();
  m_GridDrawer = nullptr;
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

void RoadMixData::CancelByRing() {
  LeaveDrawing();
  HideGrid();
  ClearRoadData();
  m_Drity = true;
  ShowUIBuilding(kRoadTab);
  if (const Ref<CastleGate> gate = Gate()) gate->ShowUICastleBottom();
}

void RoadMixData::ConfirmConstructRoad() {
  HideGrid();
  SendRemoveRoadRequest(m_IntersectRoads);
  SendConstructRoadRequest();
  if (const Ref<CastleGate> gate = Gate()) gate->ShowUICastleBottom();
}

void RoadMixData::CancelConstructRoad() {
  HideGrid();
  ClearRoadData();
  m_Drity = true;
}

void RoadMixData::ClearRoadData() {
  m_RoadConfig = nullptr;
  for (const Ref<CastleBuildingView>& piece : m_trueLineOfRoad) {
    if (!piece || OldRoadAt(piece->Rect())) continue;
    if (CastlePerceptionView::S().RemoveBuild(*piece)) piece->GetNode().Destroy();
  }
  for (const Ref<CastleBuildingView>& replaced : m_IntersectRoads) {
    if (!replaced) continue;
    replaced->GetNode().SetActive(true);
    m_OldRoads.push_back(replaced);
    CastlePerceptionView::S().InsertBuild(*replaced);
  }
  m_CrossBuildings.clear();
  m_trueLineOfRoad.clear();
  m_IntersectRoads.clear();
  m_StartedPos.reset();
  m_RoadLastPos.reset();
}

void RoadMixData::HideRing() { UUIManager::S().TryToHideWindow<UIBuildingFunction>(); }

void RoadMixData::SendConstructRoadRequest() {
  if (!m_RoadConfig) return;
  proto::C2S_ConstructRoad request;
  request.set_config(m_RoadConfig->ID);
  Views distinct;
  for (const Ref<CastleBuildingView>& piece : m_trueLineOfRoad) {
    if (!piece || std::ranges::find(distinct, piece) != distinct.end()) continue;
    distinct.push_back(piece);
    *request.add_road_potions() = piece->ToPosition();
  }
  Call(request, kMasked, OnEditor(kind_, [line = distinct](RoadMixData& editor, const proto::S2C_ConstructRoad& reply) {
         editor.OnConstructRoad(line, reply);
       }));
}

void RoadMixData::OnConstructRoad(const Views& line, const proto::S2C_ConstructRoad& reply) {
  {
    HideRing();
    if (!IsOk(reply.code())) {
      LeaveDrawing();
      HideGrid();
      ClearRoadData();
      m_Drity = true;
      return;
    }
    PlayerDataManager& store = PlayerDataManager::S();
    store.UpdateBuildings(reply.roads());
    for (const Ref<CastleBuildingView>& piece : line) {
      if (!piece) continue;
      const CellPoint cell = CellOf(*piece);
      for (const proto::BuildingInfo& road : reply.roads()) {
        if (road.position().pos().x() == cell.X && road.position().pos().y() == cell.Y) {
          piece->SetInfo(store.GetBuildingById(road.id()));
        }
      }
    }
    if (const Ref<CastleGateSimulater> simulater = CastleGateSimulater::Current()) {
      for (const proto::BuildingInfo& road : reply.roads()) {
        proto::BuildingInfo copy;
        copy.set_config_id(road.config_id());
        copy.set_id(road.id());
        *copy.mutable_position() = road.position();
        copy.set_status(proto::DEFAULT);
        simulater->Per().CreateBuilding(copy);
      }
    }
    m_CrossBuildings.clear();
    m_trueLineOfRoad.clear();
    LeaveDrawing();
    HideGrid();
    ClearRoadData();
    m_Drity = true;
    ShowUIBuilding(kRoadTab);
    m_RoadEditorState = true;
  }
}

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
      for (const Ref<CastleBuildingView>& piece : pieces) {
        if (!piece) continue;
        CastlePerceptionView::S().RemoveBuild(*piece);
        const Shared<sim::GObject> element = simulater ? simulater->State.Item(piece->GetIndex()) : nullptr;
        if (element) {
          sim::GObject::Destory(*element);
        } else {
          piece->GetNode().Destroy();
        }
      }
      for (const Ref<CastleBuildingView>& replaced : std::exchange(m_IntersectRoads, {})) {
        if (replaced) replaced->GetNode().Destroy();
      }
      m_Drity = true;
      for (const proto::BuildingInfo& removed : reply.removed_roads())
        PlayerDataManager::S().RemoveBuilding(removed.id());
      const Ref<UIBuilding> menu = UUIManager::S().GetUIWindow<UIBuilding>();
      if (menu && !reply.removed_roads().empty()) menu->UpdateBuildingCount(reply.removed_roads(0).config_id());
      m_DelRoads.clear();
    }
    HideRing();
  }
}

void RoadMixData::SelectRoads(CastleBuildingView& piece, proto::BuildingEditType editType) {
  kind_ = editType == proto::BET_Decorate ? DecorateMix : RoadMix;
  m_DelRoads.clear();
  m_DelRoads.emplace_back(&piece);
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
  const auto scan = [&](int32_t dx, int32_t dy) {
    for (int32_t step = 1;; ++step) {
      const Views found = same_over(shifted(dx * step, dy * step));
      if (found.empty()) return;
      for (const Ref<CastleBuildingView>& view : found) {
        const bool known = std::ranges::any_of(m_DelRoads, [&](const Ref<CastleBuildingView>& each) {
          return each && each->BuildID() == view->BuildID();
        });
        if (!known) m_DelRoads.push_back(view);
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
  ShowRoadContruct(piece.ZoneId(), Ref(&piece), m_DelRoads, kSelectionGrid);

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
  m_RoadEditorState = true;
}

void RoadMixData::ShowUIBuilding(int32_t tab) {
  const Ref<UIBuilding> menu = UUIManager::S().GetUIWindow<UIBuilding>();
  if (menu && menu->FiltRateFunType() == tab) return;
  UIBuilding::Open(MNone, static_cast<BuildingShowType>(tab));
}

void RoadMixData::DismantleSelection() {
  HideGrid();
  SendRemoveRoadRequest(m_DelRoads);
}

void RoadMixData::DismantleAll() {
  if (m_DelRoads.empty() || !m_DelRoads.front() || !m_DelRoads.front()->Config()) return;
  const Ptr<const row::BuildingData> config = m_DelRoads.front()->Config();
  UAppliaction& root = UAppliaction::S();
  UUIMessageBox::ShowConfirmBox(root.FormatWord("UI_BuildingRemoveRoadDesc", root.Item(config->Name)),
                                root.Item("UI_MessageBox_BtnSureText_AssetsNotEnough"),
                                OnEditor(kind_, [id = config->ID](RoadMixData& editor) { editor.DismantleEvery(id); }),
                                root.Item("UI_MessageBox_BtnCancel"));
}

void RoadMixData::DismantleEvery(int32_t config_id) {
  HideGrid();
  Views all;
  ForEachPlaced([&](CastleBuildingView& view) {
    if (view.Config() && view.Config()->ID == config_id) all.emplace_back(&view);
  });
  m_DelRoads = all;
  SendRemoveRoadRequest(m_DelRoads);
}

void RoadMixData::SetRoadEditorState(bool state) {
  m_RoadEditorState = state;
  if (state) return;
  HideRing();
  HideGrid();
}

void RoadMixData::Tick(proto::BuildingEditType editType) {
  if (!m_Drity) return;
  m_Drity = false;
  RefreshAllRoad(editType);
}

void RoadMixData::RefreshAllRoad(proto::BuildingEditType editType) {
  const bool roads = editType == proto::BET_Road;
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
        const CellRect next(rect.X() + m_RoundPos[side].X * rect.Width(), rect.Y() + m_RoundPos[side].Y * rect.Height(),
                            rect.Width(), rect.Height());
        for (const Ref<CastleBuildingView>& other : CastlePerceptionView::S().GetIntersectedItems(zone, next)) {
          if (!other || other == piece || !other->Config() || !is_of_kind(*other->Config())) continue;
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
      const CellRect ring(rect.X() - 1, rect.Y() - 1, rect.Width() + 2, rect.Height() + 2);
      Views near;
      for (const Ref<CastleBuildingView>& found : CastlePerceptionView::S().GetIntersectedItems(zone, ring)) {
        if (found && found->Config() && is_piece(*found->Config())) near.push_back(found);
      }
      if (!near.empty()) other->SetNearestRoad(near);
    }
  }
}

void RoadMixData::RefreshAllRoadDoor(proto::BuildingEditType editType) {
  ForEachPlaced([&](CastleBuildingView& view) {
    if (!view.Config() || !IsEditType(*view.Config(), editType)) return;
    if (const Ref<CastleRoad> road = view.GetNode().GetInTree<CastleRoad>()) road->CloseRoadDoor();
  });
}

}  // namespace game
