/*
 * Tracks the counts of unplaced buildings, forwards line drawing to one of two editors, and packs
 * buildings up. Init creates the editors and asks the server for the counts, which later updates
 * amend. PackUpBuild first clears the castle's drag state and then sends a request; only a
 * successful reply leads to RemoveBuildings, which takes the buildings out of the view, the
 * simulation and the player's data. PackUpAimation then runs on its own for each icon.
 */
#include "game/castle/buildings/building_mgr.h"

#include "engine/canvas/ui_rect.h"
#include "engine/render/camera/camera.h"
#include "engine/tween/node_tweens.h"
#include "game/castle/buildings/castle_building_view.h"
#include "game/castle/camera/castle_camera_controllor.h"
#include "game/castle/gates/castle_gate.h"
#include "game/castle/gates/castle_gate_simulater.h"
#include "game/castle/main_screen/ui_castle.h"
#include "game/castle/views/castle_perception_view.h"
#include "game/castle/windows/ui_building_function.h"
#include "game/config/rows.h"
#include "game/config/tables/rows/building_rows.h"
#include "game/core/app/u_appliaction.h"
#include "game/core/ext/game_checks.h"
#include "game/core/log/debuger.h"
#include "game/core/res/resources_manager.h"
#include "game/data/player_data_manager.h"
#include "game/net/call.h"
#include "game/ui/ext/images.h"
#include "game/ui/uui_manager.h"
#include "game/ui/widgets/behaviours.h"

namespace game {

void BuildingMgr::QueryFreebuildings() {
  Call(proto::C2S_QueryFreeGoods(), [manager = Ref(this)](const proto::S2C_QueryFreeGoods& reply) {
    // The reply replaces the whole list, and is dropped if the manager has gone by then.
    if (IsOk(reply.code()) && manager) manager->free_buildings_ = ToVector(reply.builds());
  });
}

void BuildingMgr::UpdateFreeBuildings(const Records<proto::FreeGoodsInfo>& builds) {
  for (const proto::FreeGoodsInfo& build : builds) {
    // Kinds that are not in the update keep their count, and a kind that falls to 0 keeps its
    // entry.
    const auto known = std::ranges::find(free_buildings_, build.config_id(), &proto::FreeGoodsInfo::config_id);
    if (known == free_buildings_.end()) {
      free_buildings_.push_back(build);
    } else {
      known->set_nums(build.nums());
    }
  }
}

int32_t BuildingMgr::GetFreeBuildCount(int32_t config_id) const {
  const auto known = std::ranges::find(free_buildings_, config_id, &proto::FreeGoodsInfo::config_id);
  // A kind never reported reads as 0, the same as one that has run out.
  return known == free_buildings_.end() ? 0 : known->nums();
}

void BuildingMgr::Init() {
  for (std::unique_ptr<RoadMixData>& editor : mix_data_) {
    // A second Init throws away both editors along with any line being drawn.
    editor = std::make_unique<RoadMixData>();
    editor->Init();
  }
  QueryFreebuildings();
}

RoadMixData* BuildingMgr::Editor(int type) const {
  // Null for an index outside 0 and 1 as well as before Init. The forwarding calls rely on this:
  // they then do nothing, or return false.
  return type >= 0 && type < static_cast<int>(mix_data_.size()) ? mix_data_[type].get() : nullptr;
}

void BuildingMgr::Tick(int type) {
  if (RoadMixData* editor = Editor(type)) editor->Tick(type == kRoadEditor ? proto::BET_Road : proto::BET_Decorate);
}

bool BuildingMgr::CanMix(int32_t configId) {
  const auto building = FindRow<row::BuildingData>(configId);
  if (!building) {
    Debuger::LogError(fmt::format("BuildingData do not have id:{}", configId));
    return false;
  }
  // Both conditions are needed: a decoration whose MixType is 0 is placed singly, and a road is
  // not covered by this check.
  return IsEditType(*building, proto::BET_Decorate) && building->MixType != 0;
}

void BuildingMgr::BeginConstructRoad(int type, CastleBuildingView& cbView) {
  if (RoadMixData* editor = Editor(type)) editor->BeginConstructRoad(type, cbView);
}
void BuildingMgr::CancelConstructRoad(int type) {
  if (RoadMixData* editor = Editor(type)) editor->CancelConstructRoad();
}
void BuildingMgr::HideGrid(int type) {
  if (RoadMixData* editor = Editor(type)) editor->HideGrid();
}
bool BuildingMgr::RoadEditorState(int type) const {
  const RoadMixData* editor = Editor(type);
  return editor && editor->IsRoadEditorState();
}
void BuildingMgr::SetRoadEditorState(int type, bool state) {
  if (RoadMixData* editor = Editor(type)) editor->SetRoadEditorState(state);
}
void BuildingMgr::ResetAllRoadEditorState() {
  SetRoadEditorState(kRoadEditor, false);
  SetRoadEditorState(kDecorationEditor, false);
}
bool BuildingMgr::AnyRoadEditorState() const {
  return RoadEditorState(kRoadEditor) || RoadEditorState(kDecorationEditor);
}
void BuildingMgr::SelectRoads(int type, CastleBuildingView& view, proto::BuildingEditType beType) {
  if (RoadMixData* editor = Editor(type)) editor->SelectRoads(view, beType);
}
bool BuildingMgr::TryToLinkRoad(int type, int32_t zone, CellPoint pos) {
  RoadMixData* editor = Editor(type);
  return editor && editor->TryToLinkRoad(type, zone, pos);
}
CellPoint BuildingMgr::GetDragPos(int type, CellPoint v) const {
  const RoadMixData* editor = Editor(type);
  // Without an editor the cell comes back unchanged, so a drag goes on as if there were no line to
  // follow.
  return editor ? editor->GetDragPos(v) : v;
}
bool BuildingMgr::BackspaceRoad(int type, CellPoint pos, int32_t zoneId) {
  RoadMixData* editor = Editor(type);
  return editor && editor->BackspaceRoad(pos, zoneId);
}
void BuildingMgr::ShowConstructRoadUI(int type) {
  if (RoadMixData* editor = Editor(type)) editor->ShowConstructRoadUI();
}
void BuildingMgr::SetUIBuildingFunctionEnable(int type, bool enable) {
  if (RoadMixData* editor = Editor(type)) editor->SetUIBuildingFunctionEnable(enable);
}

void BuildingMgr::PackUpBuild(bool isMulti, int64_t id) {
  if (const Ref<CastleGate> gate = UAppliaction::Get<CastleGate>()) {
    // A line still being drawn is dropped first, whichever of the two kinds it is.
    if (gate->DragType() == CastleDragType::ConstructRoadDrag ||
        gate->DragType() == CastleDragType::ConstructDecorateDrag) {
      gate->ClearConstructRoadData();
    }
    // A building lifted to be moved goes back to its place first: packed up it leaves from there, and refused it
    // stands there again, with the castle ready for the next lift.
    gate->CancelMove();
    gate->SetCurrentElementView(nullptr);
  }
  proto::C2S_PackUpBuild request;
  request.set_build_id(id);
  request.set_is_multi(isMulti);
  CallOnce(id, request, [manager = Ref(this)](const proto::S2C_PackUpBuild& reply) {
    // The server names the buildings, which with isMulti can be more than the one asked for.
    if (manager && IsOk(reply.code())) manager->RemoveBuildings(ToVector(reply.build_ids()));
  });
}

void BuildingMgr::RemoveBuildings(const std::vector<int64_t>& ids) {
  const Ref<CastleGateSimulater> simulater = CastleGateSimulater::Current();
  if (!simulater) return;
  // Counts the icons actually launched, so ids without a view or an icon use up neither a place
  // among the ten nor a delay.
  int flying = 0;
  for (const int64_t id : ids) {
    Ref<CastleBuildingView> view;
    CastlePerceptionView::S().RemoveBuild(id, view);
    const Shared<sim::GObject> element = view ? simulater->State.Item(view->GetIndex()) : nullptr;
    if (element) {
      const Shared<Sprite> icon = view->Config() ? ResourcesManager::S().LoadBuildIcon(*view->Config()) : nullptr;
      if (flying < MaxRemoveEff && icon) {
        // The centre is read here, while the element still exists; it is destroyed just below.
        const Ref<Node> fly = ToCreateImageObj(icon);
        fly->SetName("flyobj");
        StartCoroutine(*this, PackUpAimation(fly, view->WorldCenter(), flying++));
      }
      sim::GObject::Destory(*element);
    }
    // Runs for ids without a view too, so the player's data follows the server even when nothing
    // was on show.
    PlayerDataManager::S().RemoveBuilding(id);
  }
  UUIManager::S().TryToHideWindow<UIBuildingFunction>();
}

Coroutine BuildingMgr::PackUpAimation(Ref<Node> flyObj, Vec3 point, int index) {
  // Staggers the icons: index 0 leaves at once, index 3 after 0.45 seconds, and the tenth, index
  // 9, after 1.35.
  co_await Seconds(index * SHAKE_ANI_TIME);
  const Ref<UICastle> screen = UUIManager::S().GetUIWindow<UICastle>();
  const Ref<CastleGate> gate = UAppliaction::Get<CastleGate>();
  const Ref<CastleCameraControllor> camera = gate ? gate->CameraControllor() : nullptr;
  // Looked up only after the wait, during which the screen or the castle may have closed. An icon
  // with nowhere to fly is destroyed, or it would be left behind.
  if (!flyObj || !screen || !screen->NavTran() || !camera || !camera->CastleCamera) {
    if (flyObj) flyObj->Destroy();
    co_return;
  }
  flyObj->SetParent(screen->GetRootCanvas()->GetNode());
  flyObj->SetLayerOfTree(kUiLayer);
  for (const Ref<AutoDestory>& timed : flyObj->GetAllInTree<AutoDestory>()) {
    // Timed parts below the icon are switched off, but the icon's own node has to stay active for
    // the flight.
    if (&timed->GetNode() != flyObj.get()) timed->GetNode().SetActive(false);
  }
  const Vec3 seen = camera->CastleCamera->WorldToViewport(point);
  const Vec2 size = screen->Root()->Get<UiRect>()->Size();
  const Ref<UiRect> rect = flyObj->Get<UiRect>();
  flyObj->SetLocalScale(Vec3(1));
  // Turns the viewport's 0 to 1 into an offset from the centre: on a width of 1000, 0.75 gives 750
  // - 500 = 250, and 0.5 gives 0.
  rect->SetAnchoredPosition(Vec2(seen.x * size.x - size.x / 2, seen.y * size.y - size.y / 2));

  // Not awaited, so it runs alongside the scaling; both last MOVE_ANI_TIME, and waiting for the
  // second covers the first.
  TweenPosition(*flyObj, screen->NavTran()->Position(), MOVE_ANI_TIME).SetEase(EaseType);
  co_await TweenScale(*flyObj, Vec3(0.1f), MOVE_ANI_TIME);
  flyObj->Destroy();
  if (const Ref<Node> button = screen->NavTran()) {
    // The shake does not fade out, so the scale is put back to 1 when it completes.
    ShakeScale(*button, {.strength = Vec3(1), .jolts_per_second = 10, .fades = false}, 0.1f).OnComplete([button] {
      if (button) button->SetLocalScale(Vec3(1));
    });
  }
}

}  // namespace game
