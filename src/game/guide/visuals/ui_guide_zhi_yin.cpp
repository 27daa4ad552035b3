#include "game/guide/visuals/ui_guide_zhi_yin.h"

namespace game::guide {

REGISTER_WINDOW(UIGuideZhiYin);

void UIGuideZhiYin::OnShow() {
  UUIAutoGenWindow::OnShow();
  GetRootCanvas()->SetSortingOrder(kSortingOrder);
}

void UIGuideZhiYin::SetPosition(Ref<Node> target, Vec3 offset) {
  StartCoroutine(*this, Place(Ref(this), std::move(target), offset));
}

void UIGuideZhiYin::SetRotation(Vec3 degrees) { arrow_parent_->GetNode().SetRotation(FromEuler(degrees)); }

void UIGuideZhiYin::SetLocalPosition(Vec2 point, Vec3 offset) {
  arrow_parent_->GetNode().SetLocalPosition({point.x + offset.x, point.y + offset.y, 0});
}

// The target may still be settling when the hand is asked for, so its place is taken a frame later.
Coroutine UIGuideZhiYin::Place(Ref<UIGuideZhiYin> window, Ref<Node> target, Vec3 offset) {
  window->arrow_parent_->GetNode().SetActive(false);
  co_await NextFrame();
  if (!window) co_return;
  const Ref<UiRect> box = target ? target->Get<UiRect>() : nullptr;
  if (box) window->SetLocalPosition(window->root_->ScreenToLocal(box->ScreenBox().Center()).value_or(Vec2(0)), offset);
  co_await NextFrame();
  if (window) window->arrow_parent_->GetNode().SetActive(true);
}

}  // namespace game::guide
