/*
 * Runs the main screen's roams, visits and camera buttons. InitCruise sets up one of two layouts,
 * for a visit or for the player's own castle, and points the shared portrait fields at it.
 * Dropping the dragged portrait goes through CheckHitPos to CruiseMgr::BeginCruise, and the
 * controls change over in its callback, not before. SwitchCruise takes building, orders and
 * commissions away and gives them back, and leaves its mark in func_commissior_visible_ for
 * ShowBottom. The camera part turns or sends the camera back and works out when the button that
 * leads home is wanted.
 */
#include "engine/animation/animator.h"
#include "engine/canvas/ui.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/physics.h"
#include "engine/platform/screen.h"
#include "engine/render/camera/camera.h"
#include "engine/scene/templates/template.h"
#include "game/avatar/figure/avatar_manager.h"
#include "game/avatar/figure/avatar_ui.h"
#include "game/castle/buildings/castle_building_view.h"
#include "game/castle/camera/castle_camera_controllor.h"
#include "game/castle/gates/castle_gate.h"
#include "game/castle/grid/castle_grid_manager.h"
#include "game/castle/main_screen/ui_castle.h"
#include "game/config/rules/system_open_manager.h"
#include "game/config/tables/rows/building_rows.h"
#include "game/core/app/u_appliaction.h"
#include "game/core/log/debuger.h"
#include "game/core/res/resources_manager.h"
#include "game/data/player_data_manager.h"
#include "game/env/audio/audio_mgr.h"
#include "game/guide/guide_runer.h"
#include "game/social/roam/cruise_mgr.h"
#include "game/social/roam/joystick.h"
#include "game/ui/input/gestures.h"
#include "game/ui/ui_tools.h"
#include "game/ui/uui_tip_drawer.h"
#include "game/ui/windows/uui_message_box.h"

namespace game {
namespace {

struct CameraPose {
  float distance, pitch, yaw;
};

// A roam is watched from much closer, at distance 7 against 33. ResetCameraRotation chooses
// between the two, while SendCameraHome uses the castle's.
constexpr CameraPose kCastlePose{33, 27, 43}, kRoamPose{7, 25, -4};
constexpr float kReturnDamping = 15, kResetSeconds = 0.5f, kGoHomeSeconds = 1;
constexpr float kSlowTurning = 1, kNormalTurning = 99;
constexpr float kFarFromHome = 60, kCentreRayLength = 10000;
constexpr float kGroundRayLength = 1000, kNearestWalkable = 3;
constexpr Vec3 kPortraitPosition{0, -78, -100}, kPortraitTurn{0, 180, 0};
constexpr float kPortraitScale = 115, kDraggedDepth = -2000;
constexpr Vec3 kLessonRoamPoint{20.57f, -1.197f, 131.48f};
// The messages that name the camera's view, of which only the last is true.
constexpr std::string_view kCameraViewTopic = "camera view";

Vec2 ScreenMiddle() {
  const Int2 screen = Screen::Size();
  return {screen.x * 0.5f, screen.y * 0.5f};
}

}  // namespace

// Walks and visits.

void UICastle::InitCruise() {
  if (CruiseMgr::S().InVisiting()) {
    story_->SetActive(false);
    visited_level_->SetText(std::to_string(PlayerDataManager::S().RoleLevel()));
    cruise_panel_->SetActive(true);
    ActiveSelfObject(settings_, false);
    const Shared<proto::Role> host = PlayerDataManager::S().RoleInfo();
    // Somebody else's words: shown as they are, never as markup.
    SetTextWithin(visited_city_, host && !host->city_name().empty() ? host->city_name()
                                                                    : UAppliaction::S().Item("UI_DefaultCityName"));
    // OnShow runs this method each time, so the old handler is taken off before the new one is
    // connected. Without that, one click after the second show would act twice.
    go_home_visit_->clicked.DisconnectAll();
    OnClick(go_home_visit_, [] { CruiseMgr::S().EndVisit(); });
    temp_cruise_risker_ = cruise_risker_;
    cruise_risker_parent_ = cruise_panel_->Get<UiRect>();
    OnMouseSingleClick(*this, cruise_drag_, [this] {
      // A tap on the panel folds it back into its button, but one that arrives during a drag must
      // not close the panel under the portrait.
      if (OnDragRisker) return;
      ActiveSelfObject(cruise_, true);
      cruise_drag_->SetActive(false);
    });
    cruise_->clicked.DisconnectAll();
    OnClick(cruise_, [this] {
      ActiveSelfObject(cruise_, false);
      cruise_drag_->SetActive(true);
      ShowCruisePortrait();
    });
    // Both layouts share this button and want different things of it: a visit ends the roam
    // directly, the own castle may ask first. The handler of the other layout has to go.
    cancel_cruise_->clicked.DisconnectAll();
    OnClick(cancel_cruise_, SoundID::EQuit, [this] {
      ActiveSelfObject(joystick_, false);
      ActiveSelfObject(cruise_, true);
      CruiseMgr::S().EndCruise(true);
      StartCoroutine(*this, HideBtnCancelCruise());
    });
    // During a visit PlayerDataManager gives the host's role, as used above, so the walker is
    // taken from CruiseMgr instead.
    SpawnUICruise(CruiseMgr::S().GetLeaderInfo());
    VisibleComponent();
    // Shown again in the middle of a roam: the stick is handed over anew, and the cancel button
    // takes the place of the begin button. This follows VisibleComponent, which sets the visit's
    // layout as a whole.
    if (CruiseMgr::S().InCruise()) {
      CruiseMgr::S().SetCruiseJoystick(joystick_);
      cruise_drag_->SetActive(false);
      ActiveSelfObject(cancel_cruise_, true);
      ActiveSelfObject(cruise_, false);
    }
    return BindPortraitDrag();
  }
  story_->SetActive(true);
  cruise_panel_->SetActive(false);
  temp_cruise_risker_ = self_cruise_risker_;
  cruise_risker_parent_ = self_cruise_drag_->Get<UiRect>();
  self_cruise_->clicked.DisconnectAll();
  OnClick(self_cruise_, SoundID::EEnterCruise, [this] {
    ActiveSelfObject(close_cruise_, true);
    self_cruise_drag_->SetActive(true);
    // The button goes one frame later, when the click that it is handling is over.
    RunAfterFrames(*this, 1, [this] { ActiveSelfObject(self_cruise_, false); });
    ShowCruisePortrait();
  });
  cancel_cruise_->clicked.DisconnectAll();
  OnClick(cancel_cruise_, [this] { AskToEndCruise(); });
  SpawnUICruise(PlayerDataManager::S().GetLeadInfo());
  // The screen can be shown again while an own roam is still running, as when OnHide let a quest's
  // roam go on.
  if (CruiseMgr::S().InCruise()) ShowOwnCruiseControls();
  BindPortraitDrag();
}

// The portrait.

void UICastle::BindPortraitDrag() {
  if (!temp_cruise_risker_) return;
  OnMouseDrag(*this, temp_cruise_risker_,
              [this](DragState state, PointerEvent& event) { DragCruise(state, event.position); });
}

void UICastle::SpawnUICruise(const Shared<RiskerInfoData>& risker) {
  if (!temp_cruise_risker_ || !risker) return;
  Node& frame = temp_cruise_risker_->GetNode();
  // Clears the frame that is filled next. The last figure may stand in the other layout's frame,
  // so it is also removed through its own reference.
  if (frame.ChildCount() > 0) frame.ChildList().front()->Destroy();
  if (cruise_avatar_) cruise_avatar_->GetNode().Destroy();
  cruise_avatar_ = AvatarManager::S().GAvatarUI(risker, Ref<Node>(&frame), kPortraitPosition, FromEuler(kPortraitTurn),
                                                Vec3(kPortraitScale), "UI");
}

void UICastle::ShowCruisePortrait() {
  if (!cruise_avatar_) return;
  cruise_avatar_->GetNode().SetActive(true);
  cruise_avatar_->SetTrigger("Ani_JiZhangChuXian");
}

// A copy of the portrait follows the finger; let go over open ground, the lead walks there.
void UICastle::DragCruise(DragState state, Vec2 pointer) {
  switch (state) {
    case DragState::Start:
      return StartPortraitDrag();
    case DragState::DragMoving:
      return MovePortraitCopy(pointer);
    case DragState::End:
      return DropPortrait(pointer);
  }
}

void UICastle::StartPortraitDrag() {
  OnDragRisker = true;
  AudioMgr::S().PlaySound(SoundID::S_Cruise_Tuoren);
  // One copy at a time: a copy that is still there is used again. DropPortrait and
  // CloseCruisePanel set the reference to null, which allows a new one.
  if (!cruise_risker_clone_ && temp_cruise_risker_ && cruise_risker_parent_) {
    Node& portrait = temp_cruise_risker_->GetNode();
    cruise_risker_clone_ = portrait.Clone(cruise_risker_parent_->GetNode());
    cruise_risker_clone_->SetPosition(portrait.Position());
    cruise_risker_clone_->SetLocalScale(Vec3(1));
    cruise_risker_clone_->SetLocalRotation(Quat(1, 0, 0, 0));
    // The copy brings the portrait's drag handler and its hits with it. Both are turned off, or
    // the copy under the finger would catch the pointer itself.
    if (const Ref<OnDragEvent> drag = cruise_risker_clone_->Get<OnDragEvent>()) drag->SetEnabled(false);
    if (const Ref<Image> image = cruise_risker_clone_->Get<Image>()) image->SetTakesHits(false);
    for (const Ref<Animator>& animator : cruise_risker_clone_->GetAllInTree<Animator>())
      animator->SetTrigger("Ani_OnDrag");
    const Vec3 local = cruise_risker_clone_->LocalPosition();
    cruise_risker_clone_->SetLocalPosition({local.x, local.y, kDraggedDepth});
  }
  // Hidden only after the cloning, since a copy of a hidden figure would be hidden too.
  if (cruise_avatar_) cruise_avatar_->GetNode().SetActive(false);
}

void UICastle::MovePortraitCopy(Vec2 pointer) {
  const Ref<Camera> eye = UUIManager::S().UICamera();
  if (!cruise_risker_clone_ || !eye) return;
  const Vec2 screen = Vec2(Screen::Size());
  // The copy's own depth is kept, so it moves only across the screen. The pointer is turned from
  // pixels into a share of the screen, 960 of 1920 giving 0.5, and is clamped, so the copy stops
  // at the edge when the finger goes beyond it.
  const Vec3 seen = eye->WorldToViewport(cruise_risker_clone_->Position());
  cruise_risker_clone_->SetPosition(
      eye->ViewportToWorld({Clamp01(pointer.x / screen.x), Clamp01(pointer.y / screen.y), seen.z}));
}

void UICastle::DropPortrait(Vec2 pointer) {
  OnDragRisker = false;
  Vec3 target;
  if (CheckHitPos(pointer, true, target)) {
    UUIManager::S().TryToHideWindow("UIRiskerMonsterFightInfo");
    // The lesson on visits walks everybody to one place, which a barrier marks.
    if (UAppliaction::S().Runner().IsInVter()) {
      if (const auto block = ResourcesManager::S().Load<Template>("Effects/CruiseBlock")) block->Instantiate();
      // Replaces only a drop that CheckHitPos has accepted. Even in the lesson, letting go over a
      // bad place begins nothing.
      target = kLessonRoamPoint;
    }
    CruiseMgr::S().BeginCruise(
        target,
        [screen = Ref(this)] {
          // The answer may come when the screen has gone, so the callback holds a Ref and tests
          // it.
          if (screen) screen->CruiseBegunByDrag();
        },
        -1);
  }
  // Back in its frame, so that a walk that the server did not begin can be dropped again; a walk that begins puts
  // the frame away.
  if (cruise_avatar_) cruise_avatar_->GetNode().SetActive(true);
  if (cruise_risker_clone_) cruise_risker_clone_->Destroy();
  cruise_risker_clone_ = nullptr;
}

void UICastle::CruiseBegunByDrag() {
  ActiveSelfObject(joystick_, true);
  CruiseMgr::S().SetCruiseJoystick(joystick_);
  // The roam tip offers a beginning, so it is no longer wanted once the roam has begun.
  CruiseTipShow = false;
  if (CruiseMgr::S().InVisiting()) {
    // The rest of a visit's screen was already cleared by VisibleComponent, so only the portrait's
    // panel and the cancel button change.
    cruise_drag_->SetActive(false);
    ActiveSelfObject(cancel_cruise_, true);
  } else {
    ShowOwnCruiseControls();
  }
  ChangeCameraByCruise();
}

// Used when a drag has begun a roam and when InitCruise finds one running, so it must give the
// same result whatever was shown before.
void UICastle::ShowOwnCruiseControls() {
  functions_->SetActive(false);
  ActiveSelfObject(camera_buttons_, true);
  self_cruise_drag_->SetActive(false);
  ActiveSelfObject(close_cruise_, false);
  ActiveSelfObject(cancel_cruise_, true);
  ActiveSelfObject(nav_, false);
  SwitchCruise(true);
}

// A roam that a quest asked for, and that has not done what it should, is ended only if the player says so.
void UICastle::AskToEndCruise() {
  const CruiseMgr& roam = CruiseMgr::S();
  // With an id of -1 there is no task to lose, and a finished trigger has nothing left to do, so
  // neither needs a question.
  if (roam.defaultCruiseID == -1 || roam.IsCurTriggerFinished()) return EndOwnCruise();
  UAppliaction& app = UAppliaction::S();
  UUIMessageBox::ShowConfirmBox(
      app.Item("UI_EndCruise_TaskContent"), app.Item("UI_Cruise_Confirm"),
      [screen = Ref(this)] {
        // The box can be answered after the screen has gone, which is why the Ref is tested here.
        if (screen) screen->EndOwnCruise();
      },
      app.Item("UI_Cruise_Cancel"));
}

void UICastle::EndOwnCruise() {
  AudioMgr::S().PlaySound(SoundID::EQuit);
  ActiveSelfObject(joystick_, false);
  ActiveSelfObject(self_cruise_, true);
  // The order matters for the commission button and its flag: the layout is folded back first, and
  // SwitchCruise then returns what the roam had taken away.
  ResetUICastle();
  SwitchCruise(false);
  CruiseMgr::S().EndCruise(true);
  StartCoroutine(*this, HideBtnCancelCruise());
}

void UICastle::CloseCruisePanel() {
  self_cruise_drag_->SetActive(false);
  ActiveSelfObject(self_cruise_, true);
  ActiveSelfObject(close_cruise_, false);
  // A copy still being dragged goes as well, since the panel that holds it is put away.
  if (cruise_risker_clone_) cruise_risker_clone_->Destroy();
  cruise_risker_clone_ = nullptr;
}

void UICastle::VisibleComponent() {
  functions_->SetActive(false);
  self_cruise_drag_->SetActive(false);
  ActiveSelfObject(nav_, false);
  talk_rows_.Root()->SetActive(false);
  notices_.Root()->SetActive(false);
  // These belong to the player's own castle and have no use in somebody else's. The build button
  // stays in place but cannot be pressed, and SwitchCruise greys it.
  for (const Ref<Button>& hidden :
       {Ref<Button>(order_), Ref<Button>(self_cruise_), Ref<Button>(diary_), Ref<Button>(notice_board_),
        Ref<Button>(seven_days_), Ref<Button>(online_reward_), Ref<Button>(questionnaire_)}) {
    ActiveSelfObject(hidden, false);
  }
  commission_button_->SetActive(false);
  ActiveSelfObject(camera_buttons_, true);
  cruise_panel_->SetActive(true);
  build_->SetInteractable(false);
  // Called for the whole visit, whether or not a roam is running. That is why QuitCruise returns
  // before SwitchCruise(false) when in a visit.
  SwitchCruise(true);
}

void UICastle::SwitchCruise(bool on) {
  // Kept for ShowBottom, which may run during the roam. The commission button itself is switched
  // further down.
  func_commissior_visible_ = !on;
  build_->SetInteractable(!on);
  SetGrayState(build_->GetNode().Get<Graphic>(), on);
  level_toggle_->Rect().SetAnchoredPosition((on ? level_pos_on_ : level_pos_off_)->AnchoredPosition());
  if (on) HideLevel(false);
  commission_button_->SetActive(!on);
  ActiveSelfObject(order_, !on);
  ActiveSelfObject(explore_, !on);
}

void UICastle::ShowBeginCruise(bool show) {
  const Ref<CastleGate> gate = UAppliaction::Get<CastleGate>();
  // While building or roaming, the request is ignored and CruiseTipShow keeps its value.
  if (!gate || gate->IsEditorBuilding() || CruiseMgr::S().InCruise()) return;
  if (!SystemOpenManager::S().IsSystemOpenByName("Cruise")) return;
  CruiseTipShow = show;
  // CheckHitPos also writes cruisePos. The tip is therefore wanted only if a roam could begin at
  // the middle of the screen.
  if (show) CruiseTipShow = CheckHitPos(ScreenMiddle(), false, cruisePos);
}

void UICastle::MoveCruiseTip() {
  // The result is not used: if the ray meets nothing to stand on, cruisePos is unchanged and the
  // tip stays where it was.
  if (!CruiseMgr::S().InCruise()) CheckHitPos(ScreenMiddle(), false, cruisePos);
}

bool UICastle::CheckHitPos(Vec2 screen_point, bool show_notice, Vec3& ground) {
  const Ref<Camera> eye = CastleCameraControllor::MainCamera();
  // Without a camera there is no hit, and the method goes on to refuse the place like any other
  // miss.
  const std::optional<RayHit> hit =
      eye ? Physics::Raycast(eye->ScreenRay(screen_point), kGroundRayLength, LayerMask::Of({"Default"})) : std::nullopt;
  bool found = false;
  if (hit && hit->node && hit->node->Tag() == "Ground") {
    // The point hit may lie on a slope or beside an obstacle, so the nearest walkable point within
    // 3 units is taken in its place.
    if (const std::optional<Vec3> walkable = Navigation::NearestPoint(hit->point, kNearestWalkable)) {
      // Both points are written before the test for unlocked land. A caller has to go by the
      // return value and not by a changed ground.
      ground = resultPos = *walkable;
      found = CastleGridManager::S().IsUnlockByPos(*walkable, false);
    }
  } else if (hit && hit->node && hit->node->Tag() == "Untagged") {
    const Ref<BuildingViewClick> click = hit->node->Get<BuildingViewClick>();
    const auto config = click && click->View ? click->View->Config() : nullptr;
    // A building without NeedObstacle can be walked through. Here the hit point is used as it is,
    // with no search for walkable ground and no test for unlocked land.
    if (config && !config->NeedObstacle) {
      ground = resultPos = hit->point;
      found = true;
    }
  }
  if (!found && show_notice) UUITipDrawer::S().ShowNotifyWord("visit_dragtips_OutMain");
  return found;
}

Ref<Node> UICastle::CruiseTip() {
  if (cruise_tip_) return cruise_tip_;
  const auto marker = ResourcesManager::S().Load<Template>("Effects/SceneEffect_Cruise");
  // Nothing is remembered when loading fails, so the next call tries again. Callers must be ready
  // for null.
  if (!marker) return nullptr;
  cruise_tip_ = marker->Instantiate();
  cruise_tip_->SetActive(false);
  return cruise_tip_;
}

// While it is wanted, the roam tip stands over the ground that the camera looks at.
void UICastle::UpdateCruiseBtn() {
  const Ref<Node> marker = CruiseTip();
  const Ref<Camera> eye = CastleCameraControllor::MainCamera();
  if (CruiseMgr::S().InCruise() || !CruiseTipShow || !eye) {
    if (marker) marker->SetActive(false);
    return;
  }
  if (marker) {
    marker->SetPosition(cruisePos);
    marker->SetActive(true);
  }
  // The place on the screen is worked out anew in every frame, because the camera moves while
  // cruisePos stays. The id returned is passed in again with the next call.
  cruiseTipId = UUITipDrawer::S().DrawCruiseTip(cruiseTipId, eye->WorldToViewport(cruisePos));
}

void UICastle::QuitCruise(bool change_camera) {
  ActiveSelfObject(joystick_, false);
  CruiseMgr::S().EndCruise(change_camera);
  ActiveSelfObject(change_view_, true);
  ActiveSelfObject(cancel_cruise_, false);
  // In a visit only the begin button returns. Building, orders and commissions stay away until the
  // visit itself is over.
  if (CruiseMgr::S().InVisiting()) return ActiveSelfObject(cruise_, true);
  ActiveSelfObject(self_cruise_, true);
  ResetUICastle();
  SwitchCruise(false);
}

Coroutine UICastle::HideBtnCancelCruise() {
  ActiveSelfObject(change_view_, true);
  // The wait lets the button finish handling its own click before it is hidden. QuitCruise does
  // not wait and hides it at once.
  co_await NextFrame();
  ActiveSelfObject(cancel_cruise_, false);
}

void UICastle::PointCruise() {
  UUIManager::S().TryToHideWindow("UIRiskerMonsterFightInfo");
  CruiseMgr::S().BeginCruise(
      resultPos,
      [screen = Ref(this)] {
        if (screen) screen->BeginCurise();
      },
      -1);
}

void UICastle::BeginCurise() {
  CruiseTipShow = false;
  ActiveSelfObject(joystick_, true);
  CruiseMgr::S().SetCruiseJoystick(joystick_);
  // Unlike the callback of a drag, this cannot count on the panel having been open, so the begin
  // button of a visit is hidden too, and the controls are set the same way in both layouts.
  ActiveSelfObject(cruise_, false);
  functions_->SetActive(false);
  ActiveSelfObject(camera_buttons_, true);
  ActiveSelfObject(nav_, false);
  self_cruise_drag_->SetActive(false);
  ActiveSelfObject(cancel_cruise_, true);
  SwitchCruise(true);
  ChangeCameraByCruise();
}

// A roam always runs in the free view.
void UICastle::ChangeCameraByCruise() {
  ActiveSelfObject(change_view_, false);
  const auto camera = CastleCameraControllor::CurrentControllor();
  // ChangeCameraView switches to the other view, so it is called only from the flat one. Called in
  // the free view, it would lead out of it.
  if (camera && camera->CameraType() == CameraViewType::Camera2D) camera->ChangeCameraView();
  RefreshCameraBtnStatus(false);
}

// The camera.

void UICastle::InitCameraButtons() {
  OnClick(reset_camera_, [this] { ResetCameraRotation(); });
  OnClick(go_home_, [this] { SendCameraHome(); });
  OnClick(change_view_, [] {
    if (const auto camera = CastleCameraControllor::CurrentControllor()) camera->ChangeCameraView();
    RefreshCameraBtnStatus(true);
  });
}

void UICastle::RefreshCameraBtnStatus(bool show_notice) {
  const auto camera = CastleCameraControllor::CurrentControllor();
  if (!camera) return Debuger::LogError("camera is null!");
  const bool is_free = camera->CameraType() != CameraViewType::Camera2D;
  // This method is static and may be called with no main screen about, so it looks the window up.
  // Resetting the rotation is offered only in the free view.
  if (const auto screen = UUIManager::S().GetUIWindow<UICastle>()) ActiveSelfObject(screen->reset_camera_, is_free);
  if (!show_notice) return;
  UUITipDrawer::S().ShowNotifyOn(kCameraViewTopic,
                                 UAppliaction::S().Item(is_free ? "UI_Castle_CameraFree" : "UI_Castle_Camera2D"));
}

void UICastle::ResetCameraRotation() {
  const auto camera = CastleCameraControllor::CurrentControllor();
  if (!camera) return;
  const CameraPose pose = CruiseMgr::S().InCruise() ? kRoamPose : kCastlePose;
  camera->SetDistance(pose.distance).SetRoationX(pose.pitch).SetRoationY(pose.yaw);
  // The low value makes the camera turn gently during the half second of the return, and the timer
  // then puts the normal one back. The timer is started on the camera, not on the screen, as it is
  // the camera's setting that must be restored.
  camera->SetMoveDamping(kReturnDamping, kResetSeconds).DampRotation = kSlowTurning;
  RunAfter(*camera, kResetSeconds, [camera] { camera->DampRotation = kNormalTurning; });
}

void UICastle::SendCameraHome() {
  const auto gate = UAppliaction::Get<CastleGate>();
  const auto camera = CastleCameraControllor::CurrentControllor();
  if (!gate || !camera) return;
  // The yaw is left out on purpose of the call chain: the camera goes home at distance 33 and
  // pitch 27 but keeps facing the way it did.
  camera->SetLookAt(gate->CameraInitPos, true).SetDistance(kCastlePose.distance).SetRoationX(kCastlePose.pitch);
  camera->SetMoveDamping(kReturnDamping, kGoHomeSeconds);
}

void UICastle::UpdateGoHomeBtn() {
  const auto gate = UAppliaction::Get<CastleGate>();
  const auto camera = CastleCameraControllor::CurrentControllor();
  // Going home makes no sense while the camera follows a walker or shows another castle, and
  // without a gate there is no home to measure from.
  if (!gate || !camera || CruiseMgr::S().InCruise() || CruiseMgr::S().InVisiting()) {
    return SetCameraGoHomeBtnAndIconActive(false);
  }
  const Vec3 away = camera->TargetLookAtPos - gate->CameraInitPos;
  // Squares are compared, which saves the root. An offset of (36, 0, 48) gives 1296 + 2304 = 3600,
  // exactly the limit of 60 units, and already counts as far.
  bool is_far = glm::dot(away, away) >= kFarFromHome * kFarFromHome;
  if (!is_far) {
    // Looking past the edge of the ground, at the box that stands round the world.
    const Ref<Camera> eye = CastleCameraControllor::MainCamera();
    const Int2 screen = Screen::Size();
    const auto hit = eye ? Physics::Raycast(eye->ScreenRay(Vec2(screen.x / 2, screen.y / 2)), kCentreRayLength,
                                            LayerMask::Of({"Default"}))
                         : std::nullopt;
    is_far = hit && hit->node && hit->node->Name() == "Cube";
  }
  SetCameraGoHomeBtnAndIconActive(is_far);
  if (!is_far) return;
  // The bearing from home on the ground plane, in degrees, plus the camera's yaw, so that the
  // button turns as the camera does. An offset of (0, 0, 60) gives 90, and with a yaw of 43 the
  // button stands at 133.
  go_home_->GetNode().SetLocalEuler({0, 0, glm::degrees(std::atan2(away.z, away.x)) + camera->TargetRotaionY});
}

void UICastle::SetCameraGoHomeBtnAndIconActive(bool active) {
  ActiveSelfObject(go_home_, active);
  go_home_icon_->SetActive(active);
}

}  // namespace game
