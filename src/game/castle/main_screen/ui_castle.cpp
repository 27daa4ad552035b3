#include "game/castle/main_screen/ui_castle.h"

#include "engine/scene/time.h"
#include "game/castle/gates/castle_gate.h"
#include "game/core/app/windows/uui_loading.h"
#include "game/env/audio/audio_mgr.h"
#include "game/social/roam/cruise_mgr.h"
#include "game/ui/ui_tools.h"

namespace game {
namespace {

constexpr float kFrameSlideSeconds = 0.4f, kFrameSlideFrom = 100;
constexpr float kUnfoldSeconds = 0.4f, kFoldSeconds = 0.2f, kNavOpenAngle = -135, kFoldedX = 120;

constexpr std::array kFunctionButtons{"BtnFuncBuit", "BtnFuncRecurit", "BtnFuncRisker", "BtnFuncTribe", "BtnGoToHarp"};

}  // namespace

REGISTER_WINDOW(UICastle);

void UICastle::ShowMainScreen() {
  if (const Ref<UICastle> screen = UUIManager::S().TryToCreateWindow<UICastle>()) screen->ShowAsNavigationWindow();
}

void UICastle::InitModel() {
  CanDestoryWhenHidden = false;
  OnClick(nav_, [this] { OnBtnNavClicked(); });
  for (const char* name : kFunctionButtons) OnClick(FindChild<Button>(name), [this, name] { OpenFunction(name); });
  InitCameraButtons();
}

void UICastle::OnShow() {
  UUIAutoGenWindow::OnShow();
  HideObjFunc();
  ShowBottom();
  if (CastleGate::CameraControllor()) RefreshCameraBtnStatus(false);
  awaits_entrance_ = true;
}

void UICastle::OnUpdate() {
  const Ref<UUILoading> loading = UUIManager::S().GetUIWindow<UUILoading>();
  if (awaits_entrance_ && !(loading && loading->IsVisable())) PlayShowAni();
  count_time_ += Time::Delta();
  if (count_time_ >= IntervalTime) {
    count_time_ = 0;
    UpdateGoHomeBtn();
  }
  // By index, since an object may register others.
  for (size_t i = 0; i < update_objects_.size(); ++i) update_objects_[i]->OnUpdate(Time::Delta());
}

void UICastle::RegisterUpdateObject(IUpdate& object) {
  if (std::ranges::count(update_objects_, &object) == 0) update_objects_.push_back(&object);
}

void UICastle::ShowBottom() {
  const Ref<CastleGate> gate = UAppliaction::S().GetGate().As<CastleGate>();
  if (gate && gate->DragEditorMode) return HideBottom();
  bottom_->SetActive(true);
  ActiveSelfObject(nav_, !open_before_dialog_ && !CruiseMgr::S().InVisiting());
  UpdateGoHomeBtn();
}

void UICastle::PlayShowAni() {
  show_animation_.Complete();
  awaits_entrance_ = false;
  OnAnimBegin();
  UITools::SetTopInfoStyle(CruiseMgr::S().InVisiting() ? TopInfoStyle::Visit : TopInfoStyle::StorageAndBaseInfo);
  const auto slide_in = [](UiRect& rect) {
    return TweenAnchoredPosition(rect, Axis::kX, kFrameSlideFrom, kFrameSlideSeconds).From().SetEase(Ease::kOutBack);
  };
  show_animation_ = Sequence(*this).Append(slide_in(nav_->Rect())).Join(slide_in(*camera_buttons_)).OnComplete([this] {
    OnAllAniComplete();
  });
}

void UICastle::FadeEffect(float seconds) {
  KillTweens(*back_mask_);
  ActiveSelfObject(back_mask_, true);
  SetColorAlpha(back_mask_, 1);
  TweenAlpha(*back_mask_, 0, seconds).OnComplete([this] {
    ActiveSelfObject(back_mask_, false);
    UITools::SetTopInfoStyle(TopInfoStyle::StorageAndBaseInfo);
  });
}

void UICastle::HideWidgetsWhenShowUUIDailog() {
  fold_.Complete();
  if (!open_before_dialog_) open_before_dialog_ = GetObjFuncActive();
  functions_->SetActive(false);
  ActiveSelfObject(nav_, false);
  ActiveSelfObject(camera_buttons_, false);
}

void UICastle::ShowWidgetsWhenHideUUIDailog() {
  if (!open_before_dialog_) return;
  const bool was_open = *std::exchange(open_before_dialog_, std::nullopt);
  was_open ? ShowObjFunc() : HideObjFunc();
  ShowBottom();
}

void UICastle::ShowObjFunc() {
  Fold(true);
  fold_.Complete();
}

void UICastle::HideObjFunc() {
  Fold(false);
  fold_.Complete();
}

void UICastle::CallBtnNavClick() {
  if (!GetObjFuncActive()) OnBtnNavClicked();
}

void UICastle::OnBtnNavClicked() {
  fold_.Complete();
  const bool open = !GetObjFuncActive();
  AudioMgr::S().PlaySound(open ? SoundID::EUI_CastleBtnNav_Open : SoundID::EUI_CastleBtnNav_Close);
  Fold(open);
}

void UICastle::Fold(bool open) {
  fold_.Complete();
  if (open) functions_->SetActive(true);
  ActiveSelfObject(camera_buttons_, !open);
  const float seconds = open ? kUnfoldSeconds : kFoldSeconds;
  fold_ = Sequence(*this)
              .Append(TweenAnchoredPosition(*function_group_, Axis::kX, open ? 0 : kFoldedX, seconds)
                          .SetEase(open ? Ease::kOutBack : Ease::kOutQuad))
              .Join(TweenAlpha(*function_fade_, open ? 1 : 0, seconds))
              .Join(TweenLocalRotation(*nav_icon_, {0, 0, open ? kNavOpenAngle : 0}, seconds))
              .OnComplete([this, open] { functions_->SetActive(open); });
}

}  // namespace game
