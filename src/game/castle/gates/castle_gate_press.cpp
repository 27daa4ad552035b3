// Holding a finger on the castle: on an adventurer it selects it, on a building it lifts it to be moved.
#include "engine/input/gestures.h"
#include "engine/scene/time.h"
#include "game/castle/buildings/building_mgr.h"
#include "game/castle/buildings/castle_building_view.h"
#include "game/castle/camera/castle_camera_controllor.h"
#include "game/castle/gates/castle_gate.h"
#include "game/castle/gates/castle_gate_simulater.h"
#include "game/castle/gates/long_press_sequence.h"
#include "game/castle/grid/castle_gate_utils.h"
#include "game/castle/grid/castle_grid_manager.h"
#include "game/castle/views/castle_perception_view.h"
#include "game/castle/views/characters/castle_risker_view.h"
#include "game/castle/windows/ui_building.h"
#include "game/castle/windows/ui_building_function.h"
#include "game/config/rules/system_open_manager.h"
#include "game/config/tables/rows/building_rows.h"
#include "game/core/app/framework/base_device.h"
#include "game/core/app/u_appliaction.h"
#include "game/data/models/building_info_data.h"
#include "game/data/player_data_manager.h"
#include "game/env/audio/audio_mgr.h"
#include "game/env/audio/sound_id.h"
#include "game/net/call.h"
#include "game/sim/castle_perception.h"
#include "game/sim/elements/character.h"
#include "game/social/roam/cruise_mgr.h"
#include "game/story/cutscene_mgr.h"
#include "game/story/windows/ui_maoshe.h"
#include "game/ui/uui_manager.h"
#include "game/ui/uui_tip_drawer.h"
#include "game/ui/windows/uui_small_popups.h"

namespace game {
namespace {

constexpr float kReach = 1000;
constexpr float kQuarterTurn = 90;

double Now() { return Time::Now(); }

// The screen point is widened with a zero z so that it can travel through the callbacks as a Vec3;
// LongPressBuilding drops the z again before it asks HitGround for the cell.
Vec3 TouchOf(const Gesture& gesture) { return {gesture.position, 0}; }

// The coroutine owns the sequence, so the sequence lives as long as the coroutine does. It is
// stepped once a frame whether or not the press is still reported; TickPress has no hold on it.
Coroutine RunLongPress(std::unique_ptr<LongPressSequence> sequence) {
  while (sequence->MoveNext()) co_await NextFrame();
}

}  // namespace

// Called once a step, it waits twice: from the first step until the circle is due, then from the
// circle until completion. Both waits compare clock times, so skipped steps do not lengthen them,
// but a circle that comes late moves the completion back by as much.
bool LongPressSequence::MoveNext() {
  if (is_over_) return false;
  const double now = Now();
  // The clock starts at the first step, not when the sequence is made, so time spent between the
  // two does not count.
  if (!started_) started_ = now;
  if (!circle_shown_) {
    if (now <= *started_ + kSecondsBeforeCircle) return true;
    circle_ = UUIManager::S().TryToCreateWindow<UUILongPressCircle>();
    if (circle_) {
      circle_->ShowCircle(touch_);
      circle_->ShowAsConfirm(/*auto_close=*/false);
    }
    // Recorded even when no window could be made. Otherwise every later step would try to create
    // the window again, and the second wait would never begin.
    circle_shown_ = now;
  }
  if (now <= *circle_shown_ + kSecondsOfCircle) {
    if (circle_ && keeps_circle_) circle_->SetIsShow();
    return true;
  }
  // Set before the callback runs, so that a CancelLongPress reached from inside it finds the
  // sequence over and does not destroy the object whose callback is still running.
  is_over_ = true;
  HideCircle();
  // Control gets here only after the second wait has run out, so the callback receives true.
  // HideCircle, which the cancelling paths use, does not call it.
  if (completed_) completed_(now >= *circle_shown_ + kSecondsOfCircle);
  return false;
}

// The field is emptied before the window is hidden, so a second call finds nothing and does
// nothing.
void LongPressSequence::HideCircle() {
  if (const Ref<UUILongPressCircle> circle = std::exchange(circle_, nullptr)) circle->HideWindow();
}

bool CastleGate::IsInCruiseMode() const { return CruiseMgr::S().InCruise() || CruiseMgr::S().InVisiting(); }

// Compares the cosine of the angle between the two, so length does not matter and 0.8 allows a
// little under 37 degrees. (1,0) and (2,1) give 0.89 and agree; (1,0) and (1,1) give 0.71 and do
// not. A zero vector has no direction and cannot be normalized, so it agrees with nothing.
bool CastleGate::IsSameDirection(Vec2 a, Vec2 b) {
  constexpr float kLeastAgreement = 0.8f;
  if (a == Vec2(0) || b == Vec2(0)) return false;
  return glm::dot(glm::normalize(a), glm::normalize(b)) > kLeastAgreement;
}

bool CastleGate::HitGround(Vec2 screen_position, proto::PVector2& cell) const {
  // Cleared before anything can fail, so without a camera or ground under the point the caller
  // gets an empty cell and not its old value.
  cell = proto::PVector2();
  const Ref<CastleCameraControllor> camera = CameraControllor();
  if (!camera) return false;
  const std::optional<Vec3> ground = camera->GroundUnder(screen_position);
  return ground && CastleGridManager::S().GetGridByPos(*ground, cell);
}

// Takes every report of a press. A started one on a movable building makes the sequence, each
// later one over a building steps it, and an ended one over a building selects that building and
// drops the sequence. If the finger is lifted elsewhere, the early returns skip that branch and
// TickPress drops the sequence once the reports stop.
void CastleGate::OnPress(const Gesture& gesture) {
  if (CutsceneMgr::S().InCutscene()) return;
  const Ref<CastleCameraControllor> camera = CameraControllor();
  if (gesture.phase == Gesture::Phase::kStarted && camera) camera->ClearMoving();
  if (UIMaoshe::InMaoShe()) return;
  // Set ahead of the remaining tests, so that even a report that selects and lifts nothing tells
  // TickPress the finger is still down.
  in_press_ = true;
  if (IsInCruiseMode() || BuildingMgr::S().AnyRoadEditorState() || IsEditorBuilding() || !camera) return;
  // Adventurers have a raycast of their own, and it comes first: one under the finger is selected
  // even if a building lies nearer to the camera.
  if (const auto hit = camera->Raycast(gesture.position, kReach, LayerMask::Of({"Avatar"})); hit && hit->node) {
    if (const auto risker = hit->node->Get<CastleRiskerView>()) return SetCurrentElementView(risker);
  }
  const auto hit = camera->Raycast(gesture.position, kReach, LayerMask::Of({"Dynamic"}));
  const auto click = hit && hit->node ? hit->node->Get<BuildingViewClick>() : nullptr;
  if (!click || !click->View) return;
  const Ref<CastleBuildingView> build = click->View;
  if (gesture.phase == Gesture::Phase::kEnded) {
    SetCurrentElementView(build);
    if (long_press_) long_press_->HideCircle();
    long_press_.reset();
    return;
  }
  if (gesture.phase == Gesture::Phase::kStarted) {
    if (!build->LevelConfig() || !build->LevelConfig()->CanMove) return;
    // Asked without tips, since a mere touch of a building is not yet a wish to move it. While the
    // system is closed no sequence is made.
    if (SystemOpenManager::S().IsSystemOpenByName("Building", /*show_tips=*/false)) {
      if (build->Config() && build->Config()->IsLock) return;
      long_press_ = GetPressBuildingEnumerator(build, TouchOf(gesture));
    }
  }
  // The started report reaches this too, which sets the clock going at once. The step that
  // completes the sequence runs the whole lift from inside this call; steps after that return
  // immediately.
  if (long_press_) long_press_->MoveNext();
}

// A whole frame without a report of the press ends the long press. While the interface holds all input back, as it
// does for a moment when a window comes, and for the frame after, the reports are held back with it although the
// finger stays down: those frames end nothing.
void CastleGate::TickPress() {
  const bool is_held_back = UUIManager::S().IsInputBlocked();
  // Suppose input is blocked in frame 5 and free from frame 6, with no reports. Frame 5 is spared
  // by the first flag and frame 6 by the remembered one; frame 7 drops the sequence.
  if (!in_press_ && long_press_ && !is_held_back && !input_was_held_back_) {
    long_press_->HideCircle();
    long_press_.reset();
  }
  input_was_held_back_ = is_held_back;
  // Cleared on every tick, so OnPress has to set it again before the next one for the press to
  // count as going on.
  in_press_ = false;
}

// The press goes on being reported until the finger is lifted, but with no sequence left it lifts nothing.
bool CastleGate::CancelLongPress() {
  // A sequence that has completed is no longer cancellable: the building is already taken up. True
  // therefore means that a wait was really cut short.
  if (!long_press_ || long_press_->IsOver()) return false;
  long_press_->HideCircle();
  long_press_.reset();
  return true;
}

// The building is tested again when the wait ends, as it may have gone in the meantime.
std::unique_ptr<LongPressSequence> CastleGate::GetPressBuildingEnumerator(Ref<CastleBuildingView> build, Vec3 touch) {
  return GetLongPressBuildingEnumerable(touch, [this, build, touch](bool success) {
    if (success && build) OnPressBuildingSucceeded(*build, touch);
  });
}

// A road piece or a decoration that joins into rows is taken up by its editor; any other building is lifted.
void CastleGate::OnPressBuildingSucceeded(CastleBuildingView& build, Vec3 touch) {
  // The selection has to come first, because LongPressBuilding lifts whatever CurrentBuilding
  // returns and is not told which building was pressed.
  SetCurrentElementView(Ref(&build));
  BuildingMgr& editors = BuildingMgr::S();
  const bool is_road = build.Config() && build.Config()->EditType == proto::BET_Road;
  // With the road editor already on, a road is not handed to it again but falls through to the
  // tests below.
  if (!editors.RoadEditorState(BuildingMgr::kRoadEditor) && is_road) {
    return editors.SelectRoads(BuildingMgr::kRoadEditor, build, proto::BET_Road);
  }
  if (build.Config() && BuildingMgr::CanMix(build.Config()->ID)) {
    return editors.SelectRoads(BuildingMgr::kDecorationEditor, build, proto::BET_Decorate);
  }
  LongPressBuilding(touch);
}

std::unique_ptr<LongPressSequence> CastleGate::GetLongPressBuildingEnumerable(Vec3 touch,
                                                                              std::function<void(bool)> completed) {
  return std::make_unique<LongPressSequence>(touch, std::move(completed));
}

CoroutineHandle CastleGate::ShowBuildingPressCircle(Vec3 touch, std::function<void(bool)> completed) {
  return UAppliaction::S().StartWork(
      RunLongPress(std::make_unique<LongPressSequence>(touch, std::move(completed), /*keeps_circle=*/false)));
}

void CastleGate::StartPressBuildingCoroutine(Ref<CastleBuildingView> build, Vec3 touch) {
  if (!build || (build->Config() && build->Config()->IsLock)) return;
  // Ends an earlier wait and hides its circle first, so that at most one of these coroutines is
  // kept.
  StopPressBuildingCoroutine();
  show_building_press_coroutine_ = ShowBuildingPressCircle(touch, [this, build, touch](bool success) {
    // The handle is let go before the lift, so that a StopPressBuildingCoroutine reached from it
    // does not stop the coroutine this callback is running in.
    show_building_press_coroutine_ = {};
    if (success && build) OnPressBuildingSucceeded(*build, touch);
  });
}

void CastleGate::StopPressBuildingCoroutine() {
  // The sequence belongs to the coroutine and cannot be reached from here, so the circle is hidden
  // by its window type instead of through HideCircle.
  std::exchange(show_building_press_coroutine_, {}).Stop();
  UUIManager::S().TryToHideWindow<UUILongPressCircle>();
}

void CastleGate::LongPressBuilding(Vec3 touch) {
  const Ref<CastleBuildingView> build = CurrentBuilding();
  const Ref<CastleCameraControllor> camera = CameraControllor();
  if (!build) return;
  if (camera) camera->ChangeCameraViewTo2D();
  drag_state_ = CastleDragType::MoveBuildingDrag;
  // Must be noted before the building is dragged: OnMoveBuilding puts it back here when the server
  // refuses the move.
  recorded_pos_ = build->ToPosition();
  // OnMoveBuilding inserts it again once the server has answered.
  CastlePerceptionView::S().RemoveBuild(*build);
  build->FightOut(/*is_drop=*/false);
  if (Simulater) Simulater->Per().StopBehaviorInTargetBuilding(build->BuildID());
  const Ref<UIBuildingFunction> ring = OpenMoveRing(*build);
  if (proto::PVector2 cell; HitGround(Vec2(touch), cell)) ShowDrawBuildingGrid(cell, *build);
  if (ring) ring->ShowAsConfirm(/*auto_close=*/false);
  UUIManager::S().TryToHideWindow<UIBuilding>();
}

Ref<UIBuildingFunction> CastleGate::OpenMoveRing(CastleBuildingView& build) {
  const Ref<UIBuildingFunction> ring = UUIManager::S().TryToCreateWindow<UIBuildingFunction>();
  if (!ring) return ring;
  // The ring's callbacks run long after this method has returned, so they hold a Ref and test it
  // instead of using the reference passed in.
  const Ref<CastleBuildingView> lifted(build);
  ring->Cancel = [this, lifted](bool, UIBuildingFunction&) {
    if (lifted) lifted->StopClickAnim();
    if (const Ref<CastleCameraControllor> camera = CameraControllor()) camera->RefreshCameraViewStatus();
    AudioMgr::S().PlaySound(SoundID::EBuildingOnGround);
    CancelMove();
  };
  ring->OK = [this, lifted](bool enable, UIBuildingFunction&) {
    if (lifted) ConfirmMove(*lifted, enable);
  };
  ring->Rotation = [this, lifted](bool, UIBuildingFunction& shown) {
    if (lifted) RotateLifted(*lifted, shown);
  };
  ring->ShowFunction(build.BuildID());
  return ring;
}

// The turn comes first so that Rect describes the new footing when the overlap is looked for. A
// turn onto occupied cells is kept: those cells are highlighted and the ring is told that the
// place is blocked.
void CastleGate::RotateLifted(CastleBuildingView& build, UIBuildingFunction& ring) {
  build.Rotate(kQuarterTurn);
  std::vector<CellPoint> blocked;
  CastleGateUtils::HadCovered(build.Rect(), build.ZoneId(), blocked);
  build.ShowHighlight(blocked, std::nullopt);
  ring.SetDisEnableLast(!blocked.empty());
}

void CastleGate::ConfirmMove(CastleBuildingView& build, bool enable) {
  build.StopClickAnim();
  // Nothing is sent and the drag state stays as it is, so the building remains lifted and the
  // player can try another place.
  if (!enable) return UUITipDrawer::S().ShowNotifyWord("Construct_NO_Space");
  proto::C2S_MoveBuilding request;
  request.set_id(build.BuildID());
  *request.mutable_posistion_new() = build.ToPosition();
  Call(request, kMasked, [build = Ref(build)](const proto::S2C_MoveBuilding& reply) { OnMoveBuilding(build, reply); });
  // The camera and the sound do not wait for the reply, whereas the drag state and the selection
  // are cleared only in OnMoveBuilding.
  if (const Ref<CastleCameraControllor> camera = CameraControllor()) camera->RefreshCameraViewStatus();
  AudioMgr::S().PlaySound(SoundID::EBuildingOnGround);
}

// Refused, it goes back where it stood; either way it is put down, and bound to its record.
void CastleGate::OnMoveBuilding(Ref<CastleBuildingView> build, const proto::S2C_MoveBuilding& reply) {
  // Looked up afresh because the gate may be gone when the reply comes. The building is still put
  // down then, but the recorded position went with the gate, so a refusal cannot move it back.
  const auto gate = UAppliaction::Get<CastleGate>();
  if (!build) return;
  CastleGridManager& grid = CastleGridManager::S();
  if (!IsOk(reply.code()) && gate) grid.MoveBuildTo(*build, gate->recorded_pos_, /*no_delay=*/false);
  if (gate) {
    gate->drag_state_ = CastleDragType::None;
    gate->SetCurrentElementView(nullptr);
  }
  CastlePerceptionView::S().InsertBuild(*build);
  // Only a record of this building says where it stands; one of another leaves it where it was put.
  if (reply.has_building_info() && reply.building_info().id() == build->BuildID()) {
    grid.MoveBuildTo(*build, reply.building_info().position(), /*no_delay=*/false);
  }
  build->Reset([build] {
    if (build && build->DataInfo) build->SetInfo(build->DataInfo);
  });
  build->DelayRefresh();
}

// A hard press on the selected adventurer: the camera comes close, and the adventurer notices.
void CastleGate::On3DTouch(const Gesture&) {
  const Ref<CastleRiskerView> risker = CurrentRiskerView();
  // A missing simulater or state view counts as no cruise, so the touch goes on.
  if (!risker || (Simulater && Simulater->StateView && Simulater->StateView->CruiseType() != sim::CruiseType::NONE)) {
    return;
  }
  MoveCameraToRisker(*risker);
  // For any other camp the camera still moves close, but the touch ends there and the selection is
  // dropped.
  if (risker->CampType != proto::CT_Risker) return SetCurrentElementView(nullptr);
  BaseDevice::GetDevice().DoHapticFeedback(BaseDevice::FeedbackType::ImpactHeavy);
  ShowFightInfo(*risker);
  if (const Shared<sim::Character> element = risker->Char()) element->FireEvent(sim::RiskerEventType::D3Touch);
  AudioMgr::S().PlaySound(SoundID::D3Touch_Risker);
  SetCurrentElementView(nullptr);
}

}  // namespace game
