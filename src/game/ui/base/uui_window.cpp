/*
 * Drives a window through its states. The show and hide calls mostly record a wish: they tell the
 * manager and set `ONSHOWING` or `ONHIDING`, and `UpdateUI` later carries out the change to `SHOW`
 * or `HIDDEN`. Hooks run during these changes may themselves show or hide the window, so the state
 * is set or tested again around them. Closing by a tap outside goes through one button, which
 * heeds taps only once the window has stood for a moment and its animation is over.
 */
#include "game/ui/base/uui_window.h"

#include "engine/input/input.h"
#include "engine/render/camera/camera.h"
#include "engine/scene/templates/template.h"
#include "engine/scene/time.h"
#include "game/castle/camera/castle_camera_controllor.h"
#include "game/guide/guide_events.h"
#include "game/ui/base/feature_locks.h"
#include "game/ui/input/hit_areas.h"
#include "game/ui/uui_manager.h"

namespace game {
namespace {

// Counted from `OnShow`: a window shown at 10.0 seconds heeds a tap outside from 10.5.
constexpr float kAutoCloseGuardTime = 0.5f;
constexpr float kLongestShowAnimation = 2;
constexpr Color kDarkBackground{0, 0, 0, 0.6f};

}  // namespace

UUIWindow& UUIWindow::ShowWindow(WindowType type, bool mask, bool auto_close, const UIAction& callback) {
  if (auto_close) AppendAutoClose([this] { HideWindow(); }, false);
  return DoShow(type, mask, callback);
}

UUIWindow& UUIWindow::ShowWindow(bool can_destory, WindowType type) {
  CanDestoryWhenHidden = can_destory;
  return DoShow(type, false);
}

UUIWindow& UUIWindow::ShowAsWindow(bool auto_close, bool mask) {
  return ShowWindow(WindowType::Window, mask, auto_close);
}

UUIWindow& UUIWindow::ShowAsDialog(bool auto_close, bool mask) {
  return ShowWindow(WindowType::Dialog, mask, auto_close);
}

UUIWindow& UUIWindow::ShowAsConfirm(bool auto_close, bool mask) {
  return ShowWindow(WindowType::ConfirmBox, mask, auto_close);
}

UUIWindow& UUIWindow::ShowAsNotify(bool auto_close, bool mask) {
  return ShowWindow(WindowType::Notify, mask, auto_close);
}

UUIWindow& UUIWindow::ShowWindowAsBackground(bool auto_close) {
  return ShowWindow(WindowType::BackGround, false, auto_close);
}

UUIWindow& UUIWindow::ShowTopInfo() { return DoShow(WindowType::TopInfo, false); }

UUIWindow& UUIWindow::ShowWindowWithBlackBg(WindowType type, bool mask) {
  AppendAutoClose([this] { HideWindow(); }, true);
  return DoShow(type, mask);
}

UUIWindow& UUIWindow::ShowAsConfirmWithBg(bool auto_close) {
  return auto_close ? ShowWindowWithBlackBg(WindowType::ConfirmBox) : ShowAsConfirm();
}

UUIWindow& UUIWindow::ShowAsNavigationWindow(bool auto_close, bool mask, bool translucent) {
  // A page has to survive while later pages hide it; `GoBack` makes it destroyable again.
  CanDestoryWhenHidden = false;
  render_->EnterNavigation(*this);
  if (auto_close) AppendAutoClose([this] { GoBack(); }, translucent);
  return DoShow(WindowType::Navigation, mask);
}

UUIWindow& UUIWindow::DoShow(WindowType type, bool mask, const UIAction& callback) {
  show_mask_ = mask;
  if (mask) TryToAddMask();
  type_ = type;
  if (IsPlaySound) AudioMgr::S().PlaySound(SoundID::EShowMenu);
  // An exception in the manager is caught here, so the window still reaches `ONSHOWING` and the
  // callback still runs.
  Guarded(ClassName(), [this] { render_->OnRender(*this); });
  had_render_ = true;
  state_ = WindowState::ONSHOWING;
  // Runs at the request, before `OnBeforeShow` and `OnShow`, so the window is not visible yet.
  if (callback) callback();
  return *this;
}

UUIWindow& UUIWindow::HideWindow(bool force, bool immediately) {
  // For a page both arguments are dropped: `GoBack` makes it destroyable anyway and hides it in
  // the next update.
  return type_ == WindowType::Navigation ? GoBack() : DoHide(force, immediately);
}

UUIWindow& UUIWindow::GoBack() {
  CanDestoryWhenHidden = true;
  render_->ExitNavigation(*this);
  return DoHide();
}

UUIWindow& UUIWindow::DoHide(bool force, bool immediately) {
  ResetMask();
  // A window that was never shown has nothing to undo, but it must count as hidden for
  // `CanDestory` to become true.
  if (state_ == WindowState::NONE) state_ = WindowState::HIDDEN;
  // A second request while the window is hiding or hidden ends here, so the sound and the
  // manager's exit step are not repeated.
  if (state_ != WindowState::ONSHOWING && state_ != WindowState::SHOW) return *this;

  if (force) CanDestoryWhenHidden = true;
  if (IsPlaySound) AudioMgr::S().PlaySound(SoundID::EHideMenu);
  render_->OnExitRender(*this);
  // `OnHide` sees `HIDDEN` here, then the state becomes `ONHIDING` and `FinishHiding` calls
  // `OnHide` again. Overrides must bear both calls.
  if (immediately) {
    state_ = WindowState::HIDDEN;
    Guarded(ClassName(), [this] { OnHide(); });
    Root()->SetActive(false);
  }
  state_ = WindowState::ONHIDING;
  return *this;
}

void UUIWindow::ForceHide() {
  if (IsVisable()) HideWindow(true);
  CanDestoryWhenHidden = true;
}

bool UUIWindow::NeedMaskTip() const {
  return type_ != WindowType::Window && type_ != WindowType::Navigation && type_ != WindowType::TopInfo;
}

bool UUIWindow::SetCanvasState(bool enabled) {
  GetRootCanvas()->SetEnabled(enabled);
  return enabled;
}

void UUIWindow::EnableRender() {
  OnCanvasEnable();
  SetCanvasState(true);
}

void UUIWindow::DisableRender() {
  OnCanvasDisable();
  SetCanvasState(false);
}

void UUIWindow::SetModal() {
  // This stops the back key's use of the button too, as `CloseOpenTip` asks whether it is
  // interactable.
  if (auto_close_) auto_close_->SetInteractable(false);
}

void UUIWindow::CancelModal() {
  if (auto_close_) auto_close_->SetInteractable(true);
}

void UUIWindow::SetHideMainCam(bool hide) {
  hide_main_cam_ = hide;
  if (const Ref<Camera> camera = MainSceneCamera()) camera->SetEnabled(!hide);
}

Ref<Camera> UUIWindow::MainSceneCamera() {
  if (!main_camera_) main_camera_ = CastleCameraControllor::MainCamera();
  return main_camera_;
}

void UUIWindow::UpdateUIData(bool force) {
  // `force` overrides only `NeedDitryUpdate`; a window that is not in `SHOW` gets no data either
  // way.
  if (IsVisable() && (force || NeedDitryUpdate)) OnUpdateUIData();
}

void UUIWindow::OnShow() {
  auto_close_from_ = Time::Now() + kAutoCloseGuardTime;
  guide::FireGuideEvent(guide::TGuideEventType::ShowWindow, {ClassName()});
}

void UUIWindow::OnHide() {
  // The page below a dialog may still want the scene switched off. A window that did not switch the scene's camera
  // off leaves it as it is: a talk films the castle with a camera of its own while the pages below it come and go.
  if (hide_main_cam_ && (type_ != WindowType::Dialog || ClassName() == "UUIGMTools")) SetHideMainCam(false);
  auto_close_from_.reset();
  guide::FireGuideEvent(guide::TGuideEventType::HideWindow, {ClassName()});
}

void UUIWindow::OnDestory() { Root()->Destroy(); }

bool UUIWindow::Init(std::string_view class_name, Ref<Node> root, UUIManager& render, int index) {
  root->SetName(fmt::format("UI_{}", class_name));
  // Set before `InitElement`, because `OnCreate` may already show the window and `DoShow` needs
  // the manager.
  render_ = render;
  index_ = index;
  UUIManager::MatchScreen(*root);
  if (!InitElement(class_name, root)) return false;
  if (NeedDelay) SetCanvasState(false);
  return true;
}

// One change of state per call: a window that reaches `SHOW` here gets its first `OnUpdate` in the
// next update.
void UUIWindow::UpdateUI() {
  if (state_ == WindowState::ONSHOWING) {
    FinishShowing();
  } else if (state_ == WindowState::SHOW) {
    UpdateShown();
  } else if (state_ == WindowState::ONHIDING) {
    FinishHiding();
  }
}

void UUIWindow::FinishShowing() {
  bool may_show = false;
  // If `OnBeforeShow` throws, `may_show` stays false and the window is treated as refused.
  Guarded(ClassName(), [&] { may_show = OnBeforeShow(); });
  if (!may_show) {
    render_->OnExitRender(*this);
    // This also replaces the `ONHIDING` that `CheckShowCondition` leaves on a locked window, so
    // `FinishHiding` does not follow.
    state_ = WindowState::HIDDEN;
    Root()->SetActive(false);
  }
  // `OnBeforeShow` may return true and yet have hidden the window; going on would undo that.
  if (state_ != WindowState::ONSHOWING) return;

  MainSceneCamera();
  Root()->SetActive(true);
  SetCanvasState(true);
  // Reset before `OnCanvasEnable`, so that an animation begun in that hook with `OnAnimBegin` is
  // not marked as finished.
  show_ani_completed_ = true;
  animation_time_left_ = kLongestShowAnimation;
  Guarded(ClassName(), [this] { OnCanvasEnable(); });
  if (state_ != WindowState::ONSHOWING) return;

  // Set before the hooks below, so that `IsVisable` is true inside `OnShow` and a hide asked for
  // there is kept.
  state_ = WindowState::SHOW;
  OnUpdateLanaguage();
  OnShow();
}

void UUIWindow::UpdateShown() {
  // Ends the wait for an animation that does not report its end: with updates 0.5 seconds apart,
  // the fourth one uses up the 2 seconds.
  if (!show_ani_completed_ && animation_time_left_ > 0) {
    animation_time_left_ -= Time::Delta();
    show_ani_completed_ = animation_time_left_ <= 0;
  }
  if (OnClickOverUI && Input::WasPressed(Key::kMouseLeft)) {
    const UiEvents& events = Global<UiEvents>();
    const auto listener = OnClickOverUI;  // a copy, since it may unset itself
    listener(events.IsPointerOverUi(), events.Selected());
  }
  OnUpdate();
}

bool UUIWindow::CloseOpenTip() {
  // Asked for but not drawn yet, a box that a tap outside closes takes the key all the same.
  if (state_ == WindowState::ONSHOWING) return type_ != WindowType::Navigation && auto_close_;
  for (const Ref<RaycastFilter>& outside : Root()->GetAllInTree<RaycastFilter>(Search::kActive)) {
    // Only the first enabled filter with listeners is fired, so one press of the key closes one
    // tip.
    if (!outside->IsEnabled() || !outside->OnClick.HasListeners()) continue;
    outside->OnClick.Emit();
    return true;
  }
  // A box or a dialog that a tap outside closes is a tip too; a page that does so is gone back from. One too young to
  // heed a tap outside keeps the key from what lies below it all the same; one held open is closed by the key.
  if (type_ == WindowType::Navigation || !auto_close_) return false;
  if (AcceptsAutoClose() && auto_close_->IsInteractable()) auto_close_action_();
  return true;
}

bool UUIWindow::PressByKey(Button& close) {
  if (AcceptsAutoClose() && close.IsInteractable() && close.GetNode().IsActive()) close.clicked.Emit();
  return true;
}

void UUIWindow::FinishHiding() {
  show_ani_completed_ = true;
  // Set before `OnHide`, and not written again below: if the hook shows the window anew, its
  // `ONSHOWING` stands and the next update turns the root and canvas back on.
  state_ = WindowState::HIDDEN;
  Guarded(ClassName(), [this] { OnHide(); });
  SetCanvasState(false);
  Guarded(ClassName(), [this] { OnCanvasDisable(); });
  Root()->SetActive(false);
}

void UUIWindow::AppendAutoClose(UIAction close, bool is_dark) {
  // The button is made once and kept through later shows, so the first call fixes both its action
  // and its darkness.
  if (auto_close_) return;
  const Ref<Node> node = Instantiate("Bt_BackButton", Root());
  node->SetName("_AUTO_CLOSE_BT");
  // As the first child it lies behind the content, so it receives the taps that the content does
  // not take.
  node->MoveToFirst();
  if (is_dark) node->Get<Image>()->SetColor(kDarkBackground);
  auto_close_ = node->Get<Button>();
  auto_close_action_ = std::move(close);
  OnClick(auto_close_, [this] {
    // `held_open_` is tested here and not in `AcceptsAutoClose`, which the back key also uses; so
    // holding a window open stops taps but not the key.
    if (!held_open_ && AcceptsAutoClose()) auto_close_action_();
  });
}

bool UUIWindow::AcceptsAutoClose() const {
  // `auto_close_from_` is empty until `OnShow` sets it and again after `OnHide`, which refuses
  // taps outside that span.
  return IsVisable() && show_ani_completed_ && auto_close_from_ && *auto_close_from_ <= Time::Now();
}

void UUIAutoGenWindow::OnCreate() {
  InitTemplate();
  InitModel();
}

bool UUIAutoGenWindow::CheckShowCondition() {
  if (ApplyFeatureLocks(*this, LockedElement::kWindow)) return true;
  // During `OnBeforeShow` the state is still `ONSHOWING`, so the hide is carried out. Other than
  // for a page, `OnHide` runs and the root goes inactive at once.
  HideWindow(false, true);
  return false;
}

}  // namespace game
