// Placing a new building, and moving one that stands: the building follows the finger over the grid, shows the cells
// that it would cover, and waits on its ring for a turn, a cancel or a confirm.
#include "engine/input/gestures.h"
#include "engine/physics/physics.h"
#include "engine/render/camera/camera.h"
#include "engine/scene/time.h"
#include "game/castle/buildings/building_mgr.h"
#include "game/castle/buildings/castle_building_view.h"
#include "game/castle/camera/castle_camera_controllor.h"
#include "game/castle/gates/castle_gate.h"
#include "game/castle/gates/castle_gate_simulater.h"
#include "game/castle/grid/castle_gate_utils.h"
#include "game/castle/grid/castle_grid_manager.h"
#include "game/castle/grid/valid_grid_calculator.h"
#include "game/castle/views/castle_perception_view.h"
#include "game/castle/views/characters/npc_view.h"
#include "game/castle/windows/ui_building.h"
#include "game/castle/windows/ui_building_function.h"
#include "game/config/rows.h"
#include "game/config/rules/config_mgr_help.h"
#include "game/config/rules/system_open_manager.h"
#include "game/config/tables/rows/building_rows.h"
#include "game/config/tables/rows/constant_rows.h"
#include "game/core/app/u_appliaction.h"
#include "game/core/ext/conversions.h"
#include "game/data/consts.h"
#include "game/data/models/building_info_data.h"
#include "game/data/player_data_manager.h"
#include "game/env/audio/audio_mgr.h"
#include "game/env/audio/sound_id.h"
#include "game/guide/guide_runer.h"
#include "game/net/call.h"
#include "game/risker/windows/work/ui_assign_risker.h"
#include "game/ui/uui_manager.h"
#include "game/ui/uui_tip_drawer.h"
#include "game/ui/windows/uui_asset_not_enough_tip.h"
#include "game/ui/windows/uui_single_icon_tip_utils.h"

namespace game {
namespace {

constexpr float kReach = 1000;
constexpr float kNoGroundNoticeSeconds = 0.5f;
constexpr float kFollowDamping = 5;
constexpr float kCloseUpDistance = 23, kCloseUpPitch = 38, kCloseUpYaw = 25;
// A decoration of the same kind is offered again within so many cells of the last.
constexpr int kNextDecorationRings = 2;
// A road piece hidden behind a building looks for a cell in sight within so many cells.
constexpr int kInSightRings = 6;
constexpr int32_t kNoItem = -1;

bool IsRoad(const row::BuildingData& config) { return config.EditType == proto::BET_Road; }
bool IsDecoration(const row::BuildingData& config) { return config.EditType == proto::BET_Decorate; }
bool IsMixable(const row::BuildingData& config) { return BuildingMgr::CanMix(config.ID); }

// Marks the cells that the building would cover, red where they are taken, and lets the ring confirm only while none
// is. True when the building stands free.
bool ShowCoveredCells(CastleBuildingView& build, int32_t zone, const Ref<UIBuildingFunction>& ring) {
  std::vector<CellPoint> blocked;
  CastleGateUtils::HadCovered(build.Rect(), zone, blocked);
  build.ShowHighlight(blocked, std::nullopt);
  if (ring) ring->SetDisEnableLast(!blocked.empty());
  return blocked.empty();
}

Ref<UIBuildingFunction> ShownRing() { return UUIManager::S().GetUIWindow<UIBuildingFunction>(); }

// True when another building stands between the camera and the middle of this one.
bool HiddenByBuilding(const CastleBuildingView& build) {
  const Ref<Camera> camera = CastleCameraControllor::MainCamera();
  if (!camera) return false;
  const Vec3 center = build.WorldCenter();
  const Ray ray = camera->ScreenRay(Vec2(camera->WorldToScreen(center)));
  const float reach = glm::dot(center - ray.origin, ray.direction);
  for (const RayHit& hit : Physics::RaycastAll(ray, reach, LayerMask::Of({"Dynamic"}))) {
    const Ref<BuildingViewClick> click = hit.node ? hit.node->Get<BuildingViewClick>() : nullptr;
    if (click && click->View && click->View.get() != &build) return true;
  }
  return false;
}

}  // namespace

void CastleGate::ShowUIBuilding() {
  if (!UUIManager::S().GetUIWindow<UIBuilding>()) UIBuilding::Open(MNone, ERoad);
}

Ref<UIBuildingFunction> CastleGate::OpenRing() {
  const Ref<UIBuildingFunction> ring = UUIManager::S().TryToCreateWindow<UIBuildingFunction>();
  if (ring) ring->OK = ring->Cancel = ring->Rotation = nullptr;
  return ring;
}

void CastleGate::PutAwayWhatIsPlaced() {
  CancelMove();
  if (drag_state_ == CastleDragType::ConstructDrag) EndConstruct();
  if (drag_state_ == CastleDragType::ConstructRoadDrag) CancelConstructRoad(BuildingMgr::kRoadEditor);
  if (drag_state_ == CastleDragType::ConstructDecorateDrag) CancelConstructRoad(BuildingMgr::kDecorationEditor);
}

bool CastleGate::BeginConstruct(int32_t build_id, Vec2 mouse_position, BuildingShowType show_type, bool is_draging,
                                bool is_drop) {
  PutAwayWhatIsPlaced();

  // A start puts away what was being placed before it: one that then fails leaves nothing to place, and the main
  // screen's bar comes back.
  const auto fail = [this] {
    if (DragEditorMode && drag_state_ == CastleDragType::None) ShowUICastleBottom();
    return false;
  };
  proto::PVector2 cell;
  // The ground just past the castle's last row or column is no cell of it, as the woods beyond are none.
  Vec3 corner;
  if (!HitGround(mouse_position, cell) ||
      !CastleGridManager::S().TryGetWorldPos(cell.zone_id(), cell.x(), cell.y(), corner)) {
    if (Time::Now() - timeOfHit > kNoGroundNoticeSeconds) {
      UUITipDrawer::S().ShowNotifyWord("TIP_NOT_CREAT");
      timeOfHit = Time::Now();
    }
    return fail();
  }
  isDraging = is_draging;
  drag_state_ = CastleDragType::ConstructDrag;
  proto::Position position;
  *position.mutable_pos() = cell;
  position.set_rotation(proto::R180);

  if (const Ref<CastleBuildingView> previous = CurrentBuilding(); previous && previous->Config()) {
    if (IsRoad(*previous->Config())) BuildingMgr::S().HideGrid(BuildingMgr::kRoadEditor);
    if (IsMixable(*previous->Config())) BuildingMgr::S().HideGrid(BuildingMgr::kDecorationEditor);
  }
  const Ref<CastleBuildingView> build = CastlePerceptionView::S().SetBuildByXY(build_id, 1, position, -1);
  if (!build) {
    drag_state_ = CastleDragType::None;
    return fail();
  }
  SetCurrentElementView(build);
  const bool stands_free = ShowCoveredCells(*build, cell.zone_id(), /*ring=*/nullptr);
  build->FightOut(is_drop);

  const Ref<UIBuildingFunction> ring = OpenRing();
  if (!ring) return false;
  ring->Cancel = [this](bool, UIBuildingFunction&) {
    const Ref<CastleBuildingView> current = CurrentBuilding();
    if (current && current->Config() && IsRoad(*current->Config())) UIBuilding::Open(MNone, ERoad);
    if (current && current->Config() && IsMixable(*current->Config())) UIBuilding::Open(MNone, EOther);
    EndConstruct();
    ShowUICastleBottom();
    if (const Ref<CastleCameraControllor> camera = CameraControllor()) camera->RefreshCameraViewStatus();
  };
  ring->OK = [this, build_id, show_type](bool enable, UIBuildingFunction&) {
    ConfirmConstruct(build_id, show_type, enable);
  };
  ring->Rotation = [this](bool, UIBuildingFunction& turned) {
    if (const Ref<CastleBuildingView> current = CurrentBuilding()) RotateAndTest(*current, turned);
  };
  if (!is_draging) {
    if (const Ref<CastleCameraControllor> camera = CameraControllor()) {
      camera->SetLookAt(build->WorldCenter(), /*in_bounds=*/true).SetMoveDamping(kFollowDamping);
    }
  }
  ring->ShowConfigFunction(build_id);
  ring->SetDisEnableLast(!stands_free);
  ring->ShowAsNavigationWindow(false, false, false);
  FireEvent(CastleGateEvent::BeginDragConstruct, {build_id});
  return true;
}

// True when the building stands free after the turn.
bool CastleGate::RotateAndTest(CastleBuildingView& build, UIBuildingFunction& ring) {
  build.Rotate(90);
  return ShowCoveredCells(build, build.ZoneId(), Ref<UIBuildingFunction>(ring));
}

void CastleGate::ConfirmConstruct(int32_t build_id, BuildingShowType show_type, bool enable) {
  if (!enable) {
    UUITipDrawer::S().ShowNotifyWord("Construct_NO_Space");
    return;
  }
  const Ref<CastleBuildingView> build = CurrentBuilding();
  if (!build || !build->Config()) return;
  const row::BuildingData& config = *build->Config();
  if (IsDecoration(config)) AudioMgr::S().PlaySound(SoundID::EZhuangshiUIJiangzao);
  if (IsRoad(config) || (IsDecoration(config) && IsMixable(config))) {
    CancelMove();
    return BeginDrawing(IsRoad(config) ? BuildingMgr::kRoadEditor : BuildingMgr::kDecorationEditor, *build);
  }

  PlayerDataManager& store = PlayerDataManager::S();
  const Ptr<const row::BuildingCost> cost = store.GetBuildingCost(build_id, 0);
  std::vector<proto::Item> missing;
  const std::vector<proto::Item> items =
      cost ? ConfigMgrHelp::GetItemList(cost->MaterialIDs, cost->MaterialNums) : std::vector<proto::Item>();
  if (BuildingMgr::S().GetFreeBuildCount(build_id) > 0 || store.HaveEnoughItem(items, missing)) {
    SendConstruct(build_id, /*use_diamonds=*/false, show_type);
  } else {
    OfferMissing(build_id, show_type, missing);
  }
  ShowUICastleBottom();
  if (const Ref<CastleCameraControllor> camera = CameraControllor()) camera->RefreshCameraViewStatus();
}

void CastleGate::OfferMissing(int32_t build_id, BuildingShowType show_type, const std::vector<proto::Item>& missing) {
  UUIAssetNotEnoughTip::Assets lacking;
  for (const proto::Item& item : missing) {
    if (item.type() != kNoItem) lacking[item.type()] += item.num();
  }
  if (lacking.size() == 1 && lacking.begin()->first == Consts::ID_DIAMOND()) {
    UUISingleIconTipUtils::ShowDiamondNotEnough(lacking.begin()->second);
  } else if (const Ref<UUIAssetNotEnoughTip> tip = UUIManager::S().TryToCreateWindow<UUIAssetNotEnoughTip>()) {
    tip->SetNotEnoughAssets(lacking)
        .SetBtnSureCallback(
            [gate = Ref(this), build_id, show_type] {
              if (gate) gate->SendConstruct(build_id, /*use_diamonds=*/true, show_type);
            },
            lacking)
        .ShowAsConfirm(/*auto_close=*/true);
  }
}

// The cells are looked at once more: an offer to pay in diamonds stands while the building can still be dragged
// through it, and the building is sent where it stands when the player agrees.
void CastleGate::SendConstruct(int32_t build_id, bool use_diamonds, BuildingShowType show_type) {
  const Ref<CastleBuildingView> build = CurrentBuilding();
  if (drag_state_ != CastleDragType::ConstructDrag || !build) return;
  if (!ShowCoveredCells(*build, build->ZoneId(), ShownRing())) {
    return UUITipDrawer::S().ShowNotifyWord("Construct_NO_Space");
  }
  const int32_t free_before = BuildingMgr::S().GetFreeBuildCount(build_id);
  proto::C2S_ConstructBuilding request;
  request.set_config_id(build_id);
  *request.mutable_position() = build->ToPosition();
  request.set_is_use_diamonds(use_diamonds);
  Call(request, kMasked,
       [gate = Ref(this), build, build_id, free_before, show_type](const proto::S2C_ConstructBuilding& reply) {
         if (gate) gate->OnConstructReply(reply, build, build_id, free_before, show_type);
       });
}

// The bar went away with the drag out of the build menu, and comes back once the building no longer follows the
// pointer.
void CastleGate::OnConstructReply(const proto::S2C_ConstructBuilding& reply, const Ref<CastleBuildingView>& build,
                                  int32_t build_id, int32_t free_before, BuildingShowType show_type) {
  if (!IsOk(reply.code())) {
    EndConstruct();
    return ShowUICastleBottom();
  }
  if (!build) {
    // The placing was given up while the server built it: the building stands all the same, where the server has it.
    if (PlayerDataManager::S().UpdateBuilding(reply.building()) && Simulater) {
      Simulater->Per().CreateBuilding(reply.building());
    }
    return ShowUICastleBottom();
  }
  const Shared<BuildingInfoData> record = PlayerDataManager::S().UpdateBuilding(reply.building());
  // A building of a kind that the tables do not know cannot stand: it is taken away as if it had been refused.
  if (!record) {
    EndConstruct();
    return ShowUICastleBottom();
  }
  UAppliaction::S().Runner().FireEvent(guide::TGuideEventType::BeginConstructBuilding, {build_id});
  const bool is_decoration = build->Config() && IsDecoration(*build->Config());
  if (!is_decoration) AudioMgr::S().PlaySound(SoundID::EBuildingBuilt);
  StandNewBuilding(build, record, reply.building());
  if (is_decoration) return OfferNextDecoration(*build, build_id, free_before, show_type);
  ShowUICastleBottom();
  OnTapBuilding(*build, /*focus=*/true);
  if (SystemOpenManager::S().IsSystemOpenByID(Constants()->ASSIGN)) UIAssignRisker::AskForBuilders(record->ID());
  FireEvent(CastleGateEvent::ConstructBuildingStart, {record->LevelConfig()->ID, record->Config()->ID});
}

// The view that followed the pointer becomes the building of the record, in the scene and in the simulation, and is
// chosen as one that stands.
void CastleGate::StandNewBuilding(const Ref<CastleBuildingView>& build, const Shared<BuildingInfoData>& record,
                                  const proto::BuildingInfo& building) {
  PlayerDataManager& store = PlayerDataManager::S();
  store.SetBuidlingOld(building.config_id());
  CastlePerceptionView::S().InsertBuild(*build);
  build->SetInfo(record);
  if (Simulater) Simulater->Per().CreateBuilding(building);
  build->Reset([build, record] {
    if (build) build->SetInfo(record);
  });

  drag_state_ = CastleDragType::None;
  // Clearing the selection takes the placing ring away; the new building is then chosen as one that stands.
  SetCurrentElementView(nullptr);
  store.QueryBuildingProduct();
  SetCurrentElementView(build);
}

// Another decoration of the same kind follows the pointer from the first free cell near the last one, unless that was
// the last of the packed-up stock or the last that the city's level allows.
void CastleGate::OfferNextDecoration(CastleBuildingView& last, int32_t build_id, int32_t free_before,
                                     BuildingShowType show_type) {
  if (BuildingMgr::S().GetFreeBuildCount(build_id) == 0 && free_before > 0) return ShowUICastleBottom();
  const PlayerDataManager& store = PlayerDataManager::S();
  if (store.BuildingHaveNumber(build_id) >= ConfigMgrHelp::BuildingCanNumber(build_id, store.RoleLevel()))
    return ShowUICastleBottom();
  const proto::PVector2 cell = last.ToPosition().pos();
  const auto around =
      CastleGridManager::S().GetGridPointByCircleNum(cell.x(), cell.y(), cell.zone_id(), kNextDecorationRings);
  // It begins on the last one, on the ground, wherever the pointer has gone since the confirm was tapped.
  const Ref<Camera> camera = CastleCameraControllor::MainCamera();
  if (!camera) return ShowUICastleBottom();
  if (!BeginConstruct(build_id, Vec2(camera->WorldToScreen(last.WorldCenter())), show_type, true, false))
    return ShowUICastleBottom();
  const Ref<CastleBuildingView> next = CurrentBuilding();
  for (const GridPoint& point : around) {
    if (!next) break;
    CastleGridManager::S().MoveBuildTo(*next, cell.zone_id(), point.x, point.y, /*no_delay=*/false,
                                       /*need_move_end_call=*/false);
    proto::PVector2 at;
    at.set_x(point.x);
    at.set_y(point.y);
    at.set_zone_id(cell.zone_id());
    if (CanBuildByCurPos(at, *next)) break;
  }
}

bool CastleGate::CanBuildByCurPos(const proto::PVector2& cell, CastleBuildingView& current) {
  return ShowCoveredCells(current, cell.zone_id(), ShownRing());
}

void CastleGate::ShowDrawBuildingGrid(const proto::PVector2& cell, CastleBuildingView& current) {
  const int32_t zone = cell.zone_id();
  ValidGridCalculator finder;
  finder.SetExtraCheckRect(current.Rect(), zone);
  for (const Ref<NPCView>& npc : CheckCoverNpc(current.Rect(), zone)) {
    proto::PVector2 under;
    if (!CastleGridManager::S().GetGridByPos(npc->GetNode().Position(), under)) continue;
    finder.SetZone(under.zone_id());
    npc->SetPosition(ToUVector3(finder.Calculate(under.x(), under.y())));
  }
  ShowCoveredCells(current, zone, ShownRing());
}

std::vector<Ref<NPCView>> CastleGate::CheckCoverNpc(const CellRect& rect, int32_t zone) {
  return CastlePerceptionView::S().Find<NPCView>([&](const NPCView& npc) {
    proto::PVector2 cell;
    if (!CastleGridManager::S().GetGridByPos(npc.GetNode().Position(), cell) || cell.zone_id() != zone) return false;
    return CellRect(cell.x(), cell.y(), 1, 1).IntersectWith(rect);
  });
}

bool CastleGate::ProcessConstructDrag(const Gesture& gesture) {
  const Ref<CastleBuildingView> build = CurrentBuilding();
  switch (gesture.phase) {
    case Gesture::Phase::kStarted: {
      const Ref<Camera> camera = CastleCameraControllor::MainCamera();
      if (!camera || !build) return false;
      // Where the finger came down: a quick drag may be well past the building by the time it is seen as one.
      for (const RayHit& hit :
           Physics::RaycastAll(camera->ScreenRay(gesture.start_position), kReach, LayerMask::Of({"Dynamic"}))) {
        const Ref<BuildingViewClick> click = hit.node ? hit.node->Get<BuildingViewClick>() : nullptr;
        if (click && click->View == build) return isDraging = true;
      }
      return false;
    }
    case Gesture::Phase::kUpdated: {
      if (!isDraging) return false;
      proto::PVector2 cell;
      if (!build || !HitGround(gesture.position, cell)) return true;
      const CellPoint origin = PlacementCell(*build, {cell.x(), cell.y()});
      const bool moved = CastleGridManager::S().MoveBuildTo(*build, cell.zone_id(), origin.X, origin.Y,
                                                            /*no_delay=*/true, /*need_move_end_call=*/false);
      if (!moved) return true;
      AudioMgr::S().PlaySound(SoundID::EMoveBuilding);
      ShowDrawBuildingGrid(cell, *build);
      return true;
    }
    case Gesture::Phase::kEnded:
      if (!isDraging) return false;
      if (build && build->Config() && IsRoad(*build->Config())) BringIntoSight(*build);
      EndContructDrag();
      ClearAdditionalBuilding();
      return true;
    default:
      return false;
  }
}

// Under the finger the player saw the building, not the ground behind it: a piece as flat as a road would lie there
// unseen, and the line drawn from it would start out of sight.
void CastleGate::BringIntoSight(CastleBuildingView& piece) {
  if (!HiddenByBuilding(piece)) return;
  const proto::PVector2 dropped = piece.ToPosition().pos();
  for (const GridPoint& point :
       CastleGridManager::S().GetGridPointByCircleNum(dropped.x(), dropped.y(), dropped.zone_id(), kInSightRings)) {
    if (!CastleGridManager::S().MoveBuildTo(piece, dropped.zone_id(), point.x, point.y, /*no_delay=*/true,
                                            /*need_move_end_call=*/false)) {
      continue;
    }
    proto::PVector2 cell = dropped;
    cell.set_x(point.x);
    cell.set_y(point.y);
    if (CanBuildByCurPos(cell, piece) && !HiddenByBuilding(piece)) return;
  }
  CastleGridManager::S().MoveBuildTo(piece, dropped.zone_id(), dropped.x(), dropped.y(), /*no_delay=*/true,
                                     /*need_move_end_call=*/false);
  CanBuildByCurPos(dropped, piece);
}

void CastleGate::EndContructDrag() {
  if (!CurrentBuilding()) return;
  isDraging = false;
  if (const Ref<UIBuilding> menu = UUIManager::S().GetUIWindow<UIBuilding>()) menu->HideWindow();
}

void CastleGate::EndConstruct() {
  if (drag_state_ != CastleDragType::ConstructDrag) return;
  if (const Ref<CastleBuildingView> build = CurrentBuilding()) {
    const int32_t kind = build->Config() ? build->Config()->ID : 0;
    build->GetNode().Destroy();
    FireEvent(CastleGateEvent::CancelConstruct, {kind});
  }
  drag_state_ = CastleDragType::None;
  SetCurrentElementView(nullptr);
}

void CastleGate::CancelMove() {
  if (drag_state_ != CastleDragType::MoveBuildingDrag) return;
  if (const Ref<CastleBuildingView> build = CurrentBuilding()) {
    CastleGridManager::S().MoveBuildTo(*build, recorded_pos_, /*no_delay=*/false);
    CastlePerceptionView::S().InsertBuild(*build);
    build->Reset([build] {
      if (build) build->SetInfo(build->DataInfo);
    });
  }
  drag_state_ = CastleDragType::None;
  SetCurrentElementView(nullptr);
}

Ref<CastleCameraControllor> CastleGate::FocusBuildingWhenBuildOrDrag(int64_t building_id, bool is_constuct_building) {
  const Ref<CastleCameraControllor> camera = CameraControllor();
  if (camera) camera->SetTarget(nullptr, LookAtMode::NONE);
  const Ref<CastleBuildingView> build =
      is_constuct_building ? CurrentBuilding() : CastlePerceptionView::S().FindBuilding(building_id);
  if (!build || !camera) return camera;
  camera->TargetDistance = kCloseUpDistance;
  camera->TargetRotaionX = kCloseUpPitch;
  camera->TargetRotaionY = kCloseUpYaw;
  camera->SetLookAt(build->WorldCenter(), /*in_bounds=*/true).SetMoveDamping(kFollowDamping);
  return camera;
}

}  // namespace game
