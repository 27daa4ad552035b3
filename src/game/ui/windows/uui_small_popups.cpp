#include "game/ui/windows/uui_small_popups.h"

#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/scene/templates/template.h"
#include "engine/scene/time.h"
#include "game/castle/main_screen/ui_player_info.h"
#include "game/castle/production/common_collection_tip.h"
#include "game/core/res/resources_manager.h"
#include "game/ui/windows/ui_common_item_list_display.h"

namespace game {
namespace {

constexpr std::string_view kCircleAsset = "UIWindows/Move_ani";

}  // namespace

REGISTER_WINDOW(UINormalTip);
REGISTER_WINDOW(UUILongPressCircle);
REGISTER_WINDOW(UIBlackMask);
REGISTER_WINDOW(UIBlackSide);
REGISTER_WINDOW(UUICommonCollect);
REGISTER_WINDOW(UUICommonItemListDisplay);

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
  GetRootCanvas()->SetSortingOrder(kSortingOrder);
}

void UUICommonCollect::ShowCollectTip(int32_t item_id, int32_t storage_num_delta, Vec2 screen_pos) {
  Ref<UUICommonCollect> window = UUIManager::S().GetUIWindow<UUICommonCollect>();
  if (!window) {
    window = UUIManager::S().TryToCreateWindow<UUICommonCollect>();
    if (!window) return;
    window->ShowWindow();
  }
  window->Collect(item_id, storage_num_delta, screen_pos);
}

void UUICommonCollect::Collect(int32_t item_id, int32_t storage_num_delta, Vec2 screen_pos) {
  collect_tip_->Collect(item_id, storage_num_delta, screen_pos);
}

void UUICommonCollect::InitModel() {
  collect_tip_ = root_->GetOrAdd<CommonCollectionTip>();
  collect_tip_->onTipCallback = [this] { OnTipFinish(); };
}

void UUICommonItemListDisplay::InitModel() {
  cont_->SetOnClick([this] { HideWindow(); });
}

void UUICommonItemListDisplay::SetItemList(const std::vector<int32_t>& ids, const std::vector<int32_t>& counts) {
  cont_->SetScrollItemList(ids, counts);
}
void UUICommonItemListDisplay::SetTitle(std::string_view title) { cont_->SetTitle(title); }
void UUICommonItemListDisplay::SetDescTop(std::string_view desc) { cont_->SetDescTop(desc); }
void UUICommonItemListDisplay::SetDescBottom(std::string_view desc) { cont_->SetDescBottom(desc); }
void UUICommonItemListDisplay::SetButton(std::string_view label, UIAction click, bool interactable) {
  cont_->SetButton(label, std::move(click), interactable);
}
void UUICommonItemListDisplay::HideButtonSure() { cont_->HideButtonSure(); }

}  // namespace game
