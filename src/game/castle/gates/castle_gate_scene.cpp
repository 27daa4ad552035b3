// The castle's small services: its events, the saved positions, parts of its scene, and the tree debugger.
#include "engine/scene/scenes.h"
#include "game/ai/ai_tree_root.h"
#include "game/castle/buildings/building_mgr.h"
#include "game/castle/buildings/castle_building_view.h"
#include "game/castle/camera/castle_camera_controllor.h"
#include "game/castle/gates/castle_gate.h"
#include "game/castle/gates/castle_gate_simulater.h"
#include "game/castle/grid/spawn_data.h"
#include "game/castle/main_screen/ui_castle.h"
#include "game/castle/production/city_promote_com.h"
#include "game/castle/views/castle_perception_view.h"
#include "game/castle/views/castle_region_view.h"
#include "game/castle/views/characters/castle_risker_view.h"
#include "game/castle/windows/ui_building.h"
#include "game/castle/windows/ui_building_function.h"
#include "game/config/rows.h"
#include "game/config/tables/rows/building_rows.h"
#include "game/config/tables/rows/constant_rows.h"
#include "game/core/app/login/sdk_manager.h"
#include "game/core/app/u_appliaction.h"
#include "game/core/log/debuger.h"
#include "game/data/player_data_manager.h"
#include "game/net/wire/proto_tool.h"
#include "game/risker/castle_gu_zheng_view.h"
#include "game/risker/castle_prize_pool_cfg.h"
#include "game/ui/ui_tools.h"
#include "game/ui/uui_manager.h"

namespace game {
namespace {

// Gives the rest of the castle its small services on CastleGate, which mostly look up a window, a
// view or a node and do nothing when it is missing. Events go out to the listeners kept for each
// event. SavePositions and RestorePositions share one stored key and need Simulater to be there,
// while RemoveMonster and RunAI test for it first. PlaceFunctionRing combines the current
// building, the drag state and the open menu into one point on the screen. Attach has to come
// before RunAI, which changes the tree of the character attached last.
constexpr float kDragBlockSeconds = 0.3f;
constexpr float kScreenFadeSeconds = 4;
// The ring hangs this far below a building's centre, and to its right by this much of the screen for each cell of the
// building's width, seen from a distance of 1.
constexpr float kRingDrop = 2;
constexpr float kRingShiftPerCell = 0.2f;

// RealPos wins over the shown position whenever it holds a value.
proto::RiskerPresitedData PositionOf(const CastleRiskerView& view) {
  const UVector3 position = view.RealPos.value_or(view.Position());
  proto::RiskerPresitedData record;
  record.set_id(view.Id());
  record.mutable_pos()->set_x(position.x);
  record.mutable_pos()->set_y(position.y);
  record.mutable_pos()->set_z(position.z);
  return record;
}

// A null parent or an index past the last child gives null, so lookups can be chained without a
// test after each step.
Ref<Node> ChildAt(const Ref<Node>& parent, int index) {
  return parent && index < parent->ChildCount() ? parent->Child(index) : nullptr;
}

}  // namespace

void CastleGate::AddListener(CastleGateEvent event, ICastleGateEventListener& listener) {
  // Entries whose listener has gone compare equal to null, and are cleared out here before the
  // list grows.
  std::erase(listeners_[event], nullptr);
  listeners_[event].emplace_back(&listener, listener.listening_);
}

void CastleGate::RemoveListener(ICastleGateEventListener& listener) {
  for (auto& [event, listeners] : listeners_) {
    const auto found = std::ranges::find(listeners, &listener, &Ref<ICastleGateEventListener>::get);
    if (found != listeners.end()) listeners.erase(found);
  }
}

void CastleGate::FireEvent(CastleGateEvent event, const CastleGateEventArgs& args) {
  // A listener may add and remove others.
  for (const Ref<ICastleGateEventListener>& listener : std::vector(listeners_[event])) {
    // The loop runs over a copy, so the live list is asked again before each call. If A, B and C
    // are listening and A removes B, the copy still holds B, but B is no longer found here and C
    // comes next. A listener added during the round waits for the next event.
    const auto& current = listeners_[event];
    if (!listener || std::ranges::find(current, listener) == current.end()) continue;
    Guarded("a castle event's listener", [&] { listener->OnEvent(args); });
  }
}

void CastleGate::SavePositions() {
  std::vector<proto::RiskerPresitedData> positions;
  // Adventurers without a CastleRiskerView are left out, as they have no position to record.
  Simulater->State.Each<sim::CastleRisker>([&](const Shared<sim::CastleRisker>& risker) {
    if (const Ref<CastleRiskerView> view = risker->View().As<CastleRiskerView>())
      positions.push_back(PositionOf(*view));
    return false;
  });
  UAppliaction::S().PerisitKey(POS_FILE, ProtoTool::Serialize(positions));
}

void CastleGate::RestorePositions() {
  const std::optional<std::string> saved = UAppliaction::S().TryGetPersistKey(POS_FILE);
  if (!saved) return;
  try {
    // UpdateRiskerPos throws on a coordinate that is not finite. The catch below logs that and
    // stores nullopt in place of the text; positions set before the bad one stay as they are.
    Simulater->UpdateRiskerPos(ProtoTool::DeserializeList<proto::RiskerPresitedData>(*saved));
  } catch (const std::exception& error) {
    Debuger::LogErrorFormat("{0}: {1}", POS_FILE, error.what());
    UAppliaction::S().PerisitKey(POS_FILE, std::nullopt);
  }
}

Ref<CastleCameraControllor> CastleGate::CameraControllor() { return CastleCameraControllor::CurrentControllor(); }

// The time is set, not added: a second call starts the 0.3 seconds again.
void CastleGate::SetIsBlock() { block_drag_camera_ = kDragBlockSeconds; }

Ref<CastleBuildingView> CastleGate::CurrentBuilding() const { return current_element_view_.As<CastleBuildingView>(); }

Ref<CastleRiskerView> CastleGate::CurrentRiskerView() const { return current_element_view_.As<CastleRiskerView>(); }

Ref<CastleRegionView> CastleGate::currentRegion() const { return current_element_view_.As<CastleRegionView>(); }

bool CastleGate::BuildingEditedNow(int64_t building_id) const {
  const Ref<CastleBuildingView> building = CurrentBuilding();
  // Element() is tested before BuildID(), so a view that has no element yet simply answers false.
  return drag_state_ == CastleDragType::MoveBuildingDrag && building && building->Element() &&
         building->BuildID() == building_id;
}

void CastleGate::PlaceFunctionRing() {
  const Ref<CastleBuildingView> building = CurrentBuilding();
  const Ref<CastleCameraControllor> camera = CameraControllor();
  if (!building || !camera) return;
  const Ref<UIBuildingFunction> ring = UUIManager::S().GetUIWindow<UIBuildingFunction>();
  if (!ring) return;

  // A positive drop gives a point below the building's centre, a negative one a point above it.
  const auto at = [](const CastleBuildingView& view, float drop) {
    return CastleCameraControllor::MainCamera()->WorldToViewport(view.WorldCenter() - kUp * drop);
  };
  Vec2 point = at(*building, kRingDrop);
  // The shift shrinks with distance, as the building does: 3 cells wide seen from a distance of 10
  // gives 3 * 0.2 / 10 = 0.06 of the screen's width.
  point.x += building->Rect().Width() * kRingShiftPerCell / camera->GetCameraDistance();
  // A line being drawn lies flat, and the ring below its last piece would cover the pieces before it whenever the line
  // comes towards the camera: the ring hangs below the piece that is lowest on the screen instead.
  std::vector<Ref<CastleBuildingView>> pieces{building};
  if (drag_state_ == CastleDragType::ConstructRoadDrag || drag_state_ == CastleDragType::ConstructDecorateDrag) {
    const int kind =
        drag_state_ == CastleDragType::ConstructRoadDrag ? BuildingMgr::kRoadEditor : BuildingMgr::kDecorationEditor;
    if (const RoadMixData* editor = BuildingMgr::S().Editor(kind)) {
      for (const Ref<CastleBuildingView>& piece : editor->Line()) {
        // A smaller y is lower on the screen. Only the height follows the other pieces; x stays
        // that of the current building.
        if (piece) point.y = std::min(point.y, at(*piece, kRingDrop).y);
        if (piece) pieces.push_back(piece);
      }
    }
  }
  // Over the open build menu, as when a road is chosen from it, the ring would cover the menu's tabs: it stands above
  // the highest piece instead.
  const Ref<UIBuilding> menu = UUIManager::S().GetUIWindow<UIBuilding>();
  const Box2 screen = ring->Rect()->ScreenBox();
  // Turned into a share of the screen's height, to be comparable with the viewport's y.
  const float ring_height = ring->RingScreenHeight() / screen.Size().y;
  // The ring reaches from its point down by its own height. With the point at 0.35, a height of
  // 0.2 and the menu's top at 0.25, its lower edge would be at 0.15, behind the menu. If the
  // highest piece then gives 0.5, the point moves to 0.7 and the lower edge to 0.5.
  if (menu && menu->IsVisable() && point.y - ring_height < menu->TopOnScreen() / screen.Size().y) {
    for (const Ref<CastleBuildingView>& piece : pieces) point.y = std::max(point.y, at(*piece, -kRingDrop).y);
    point.y += ring_height;
  }
  ring->UpdatePosition(point);
}

Vec3 CastleGate::GetSpawnPointByType(SpawnType type, int32_t param) const {
  return spawnData ? spawnData->GetPointByType(type, param) : Vec3(0);
}

void CastleGate::RemoveMonster(const proto::Task_Fresh_Spawn& spawn) {
  if (Simulater) Simulater->KillMonsterBySpawn(spawn.spawn_id());
}

void CastleGate::UpdatePrize() {
  // Looked up again on each call, and before the test for pools, so PrizeCfg is current even when
  // there is nothing to show.
  PrizeCfg = FindComponent<CastlePrizePoolCfg>();
  const std::vector<proto::PrizePoolInfo>& pools = PlayerDataManager::S().GetPrizePoolInfo();
  if (pools.empty()) return Debuger::LogError("召唤之琴未解锁，服务器未下发数据");
  if (!PrizeCfg || !PrizeCfg->GetRoomPoint()) return;
  // GetOrAdd lets this run repeatedly: a later call finds the same view and only gives it new
  // data, that of the first pool.
  PrizeCfg->guZheng = PrizeCfg->GetRoomPoint()->GetOrAdd<CastleGuZhengView>();
  PrizeCfg->guZheng->SetInfo(pools.front());
}

void CastleGate::InitCityPromotionCom() {
  city_promote_com_ = MakeShared<CityPromoteCom>(*this);
  city_promote_com_->Init(PlayerDataManager::S().CityPromotion());
}

void CastleGate::SetMailBoxEffect(bool show_focus, bool show_mail) {
  const auto mailbox = CastlePerceptionView::S().FindOneI<CastleBuildingView>(
      [](const CastleBuildingView& view) { return view.Config() && view.Config()->ID == Constants()->MAILBOXID; });
  // The model is the building node's first child. Under its "effect" node, child 0 is the focus
  // effect and child 1 the mail effect; whichever is missing is skipped.
  const Ref<Node> model = mailbox ? ChildAt(mailbox->GetNode(), 0) : nullptr;
  const Ref<Node> effects = model ? model->Find("effect") : nullptr;
  if (const Ref<Node> focus = ChildAt(effects, 0)) focus->SetActive(show_focus);
  if (const Ref<Node> mail = ChildAt(effects, 1)) mail->SetActive(show_mail);
}

void CastleGate::FadeScreen() {
  UITools::SetTopInfoStyle(TopInfoStyle::None);
  if (const Ref<UICastle> screen = UUIManager::S().GetUIWindow<UICastle>()) screen->FadeEffect(kScreenFadeSeconds);
}

void CastleGate::ShowUICastleBottom() {
  DragEditorMode = false;
  if (const Ref<UICastle> screen = UUIManager::S().GetUIWindow<UICastle>()) screen->ShowBottom();
}

Coroutine CastleGate::DelayDestroy(Ref<Node> node, float seconds) {
  co_await Seconds(seconds);
  // Tested only after the wait, since something else may have destroyed the node in the meantime.
  if (node) node->Destroy();
}

void CastleGate::AFEvent(std::string_view name) { SDKManager::S().SendAFEventByName(name); }

void CastleGate::Attach(const Shared<sim::Character>& character) {
  CastlePerceptionView::Use_Cached() = false;
  debugged_character_ = character;
}

Shared<ai::ITreeRoot> CastleGate::RunAI(const Shared<ai::TreeNode>& root, std::string_view path) {
  CastlePerceptionView::Use_Cached() = false;
  // The character may have gone since Attach; then no tree is run and the answer is null.
  const Shared<sim::Character> character = Lock(debugged_character_);
  if (!root || !character || !Simulater) return nullptr;
  return Simulater->Per().ChangeAiTree(*character, root, path);
}

}  // namespace game
