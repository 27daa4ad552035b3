#include "game/ui/windows/uui_small_popups.h"

#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/scene/template.h"
#include "engine/scene/time.h"
#include "game/castle/main_screen/ui_player_info.h"
#include "game/core/res/resources_manager.h"

namespace game {
namespace {

constexpr std::string_view kCircleAsset = "UIWindows/Move_ani";
constexpr int kBlackSideOrder = 6000;

}  // namespace

REGISTER_WINDOW(UINormalTip);
REGISTER_WINDOW(UUILongPressCircle);
REGISTER_WINDOW(UIBlackMask);
REGISTER_WINDOW(UIBlackSide);

void UINormalTip::SetTip(std::string_view title, std::string_view content, VoidYesCallBack yes, VoidNoCallBack no,
                         Arguments parars) {
  SetText(title_, title);
  SetText(content_, content);
  yes_ = std::move(yes);
  no_ = std::move(no);
  parars_ = std::move(parars);
}

void UINormalTip::InitModel() {
  no_button_->clicked.Connect(*this, [this] {
    AudioMgr::S().PlaySound(SoundID::EClickCancel);
    if (no_) no_(parars_);
    CloseTip();
  });
  yes_button_->clicked.Connect(*this, [this] {
    AudioMgr::S().PlaySound(SoundID::EClickOK);
    if (yes_) yes_(parars_);
    CloseTip();
  });
}

void UINormalTip::CallBackYes(const Arguments& arguments) {
  if (yes_) yes_(arguments);
  CloseTip();
}

void UINormalTip::CallBackNo(const Arguments& arguments) {
  if (no_) no_(arguments);
  CloseTip();
}

void UINormalTip::CloseTip() { UUIManager::S().TryToHideWindow<UINormalTip>(); }

void UUILongPressCircle::OnShow() {
  UUIAutoGenWindow::OnShow();
  ShowCircleInternal();
}

void UUILongPressCircle::ShowCircleInternal() {
  const auto source = ResourcesManager::S().Load<Template>(kCircleAsset);
  if (!source) return;
  anim_ = source->Instantiate(Root());
  anim_duration_ = 0;
  const Ref<Animator> animator = anim_->Get<Animator>();
  if (animator && animator->Controller() && !animator->Controller()->Clips().empty()) {
    anim_duration_ = animator->Controller()->Clips().front()->Length();
  }
  const std::optional<Vec2> local = Rect()->ScreenToLocal(mouse_);
  anim_->SetLocalPosition(Vec3(local.value_or(Vec2(0)), 0));
}

void UUILongPressCircle::OnUpdate() {
  UUIAutoGenWindow::OnUpdate();
  if (anim_) {
    if (anim_duration_ <= 0) {
      anim_->Destroy();
      anim_ = nullptr;
      HideWindow();
    }
    anim_duration_ -= Time::Delta();
  }
  if (!is_show_) HideWindow();
  is_show_ = false;
}

void UIBlackMask::OnShow() {
  UUIAutoGenWindow::OnShow();
  if (const Ref<UIPlayerInfo> bar = UUIManager::S().GetUIWindow<UIPlayerInfo>()) {
    GetRootCanvas()->SetSortingOrder(bar->GetRootCanvas()->SortingOrder() - 1);
  }
}

void UIBlackSide::OnShow() {
  UUIAutoGenWindow::OnShow();
  GetRootCanvas()->SetSortingOrder(kBlackSideOrder);
}

}  // namespace game
