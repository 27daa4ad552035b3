/*
 * Plays queued property changes on a view one at a time. Registering ties the two together: each
 * update of the view runs a step of the controller, which takes one change off the queue and
 * passes it through the view to its displayer. A flag holds back the next step until the displayer
 * calls back. The callbacks hold the controller weakly, so neither the view nor a running display
 * keeps it alive.
 */
#include "game/ui/widgets/castle_property_view.h"

#include "engine/canvas/ui.h"
#include "engine/scene/component_type.h"
#include "engine/scene/time.h"

namespace game {

REGISTER_COMPONENT(UICastlePropertyView);
REGISTER_COMPONENT(UICastleSliderView);

void UICastlePropertyCtrl::RegisterView(UICastlePropertyView& view) {
  view_ = &view;
  view.SetCtrl(weak_from_this());
  view.onUpdate.Connect(view, [ctrl = weak_from_this()] {
    if (const auto alive = ctrl.lock()) alive->Step();
  });
}

void UICastlePropertyCtrl::UnRegisterView(UICastlePropertyView& view) {
  // A view that goes after another has been registered must not clear the newer one.
  if (view_ == &view) view_ = nullptr;
}

void UICastlePropertyCtrl::Stop() {
  is_increasing_ = false;
  if (view_) view_->Stop();
  to_en_queue_.reset();
  q_.clear();
}

void UICastlePropertyCtrl::Step() {
  if (is_increasing_ || q_.empty() || !view_) return;
  // Set before the display starts, because a displayer may call back at once; set afterwards, the
  // flag would stay true and block the queue.
  is_increasing_ = true;
  const UICastlePropertyChange change = std::move(q_.front());
  q_.pop_front();
  view_->Display(change.lastProperty, change.curProperty, [ctrl = weak_from_this()] {
    if (const auto alive = ctrl.lock()) alive->is_increasing_ = false;
  });
}

void UICastlePropertyView::OnDestroyed() {
  if (const auto ctrl = ctrl_.lock()) ctrl->UnRegisterView(*this);
}

void UICastlePropertyView::SetDisplayer(Shared<UICastlePropertyDisplayer> displayer) {
  displayer_ = std::move(displayer);
  if (displayer_) displayer_->SetPropertyView(this);
}

void UICastlePropertyView::Display(const Shared<UICastleProperty>& last, const Shared<UICastleProperty>& current,
                                   std::function<void()> on_end) {
  is_stop_ = false;
  if (displayer_) displayer_->Display(last, current, std::move(on_end));
}

void UICastlePropertyView::FillSlider(float startRatio, float endRatio, float speed,
                                      std::function<void()> onSliderFillEnd) {
  StartCoroutine(*this, Fill(this, startRatio, endRatio, speed, std::move(onSliderFillEnd)));
}

Coroutine UICastlePropertyView::Fill(Ref<UICastlePropertyView> view, float value, float end, float speed,
                                     std::function<void()> on_end) {
  // From 0.2 to 0.5 at speed 0.6, a frame of 0.1 seconds adds 0.06, and the minimum keeps the last
  // step from passing the end. A stop, or a start already at or past the end, skips to the lines
  // below, so the end value is set and the callback still runs.
  while (end > value && !view->is_stop_) {
    value = std::min(value + speed * Time::Delta(), end);
    view->SetSliderValue(value);
    co_await NextFrame();
  }
  view->SetSliderValue(end);
  if (on_end) on_end();
}

void UICastlePropertyView::SetSliderValue(float value) {
  if (slider) slider->SetValue(value);
}

void UICastlePropertyView::SetLabel(std::string_view text) {
  if (lbText) lbText->SetText(text);
}

Vec2 UICastlePropertyView::screenPoint() const {
  if (!img || !img->GetNode().IsActive()) return default_screen_point_;
  return img->Rect().LocalToScreen(Vec2(0)) + screen_point_offset_;
}

}  // namespace game
