#include "game/ui/widgets/castle_property_view.h"

#include "engine/canvas/ui.h"
#include "engine/scene/component_type.h"
#include "engine/scene/time.h"

namespace game {

REGISTER_COMPONENT(UICastlePropertyView);
REGISTER_COMPONENT(UICastleSliderView);

void UICastlePropertyCtrl::RegisterView(UICastlePropertyView& view) {
  _view = &view;
  view.SetCtrl(weak_from_this());
  view.onUpdate.Connect(view, [ctrl = weak_from_this()] {
    if (const auto alive = ctrl.lock()) alive->Step();
  });
}

void UICastlePropertyCtrl::UnRegisterView(UICastlePropertyView& view) {
  if (_view == &view) _view = nullptr;
}

void UICastlePropertyCtrl::Stop() {
  _isIncreasing = false;
  if (_view) _view->Stop();
  _toEnQueue.reset();
  _Q.clear();
}

void UICastlePropertyCtrl::Step() {
  if (_isIncreasing || _Q.empty() || !_view) return;
  _isIncreasing = true;
  const UICastlePropertyChange change = std::move(_Q.front());
  _Q.pop_front();
  _view->Display(change.lastProperty, change.curProperty, [ctrl = weak_from_this()] {
    if (const auto alive = ctrl.lock()) alive->_isIncreasing = false;
  });
}

void UICastlePropertyView::OnDestroyed() {
  if (const auto ctrl = _ctrl.lock()) ctrl->UnRegisterView(*this);
}

void UICastlePropertyView::SetDisplayer(Shared<UICastlePropertyDisplayer> displayer) {
  _displayer = std::move(displayer);
  if (_displayer) _displayer->SetPropertyView(this);
}

void UICastlePropertyView::Display(const Shared<UICastleProperty>& last, const Shared<UICastleProperty>& current,
                                   std::function<void()> on_end) {
  _isStop = false;
  if (_displayer) _displayer->Display(last, current, std::move(on_end));
}

void UICastlePropertyView::FillSlider(float startRatio, float endRatio, float speed,
                                      std::function<void()> onSliderFillEnd) {
  StartCoroutine(*this, Fill(this, startRatio, endRatio, speed, std::move(onSliderFillEnd)));
}

Coroutine UICastlePropertyView::Fill(Ref<UICastlePropertyView> view, float value, float end, float speed,
                                     std::function<void()> on_end) {
  while (end > value && !view->_isStop) {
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
  if (!img || !img->GetNode().IsActive()) return _defaultScreenPoint;
  return img->Rect().LocalToScreen(Vec2(0)) + _screenPointOffset;
}

}  // namespace game
