#include "engine/canvas/controls/slider.h"

#include "engine/scene/component_type.h"

namespace engine {

REGISTER_COMPONENT(Slider);

void Slider::SetValue(float value) {
  const float before = value_;
  SetValueSilently(value);
  if (value_ != before) changed.Emit(value_);
}

void Slider::SetValueSilently(float value) {
  if (whole_numbers_) value = std::round(value);
  value_ = value > min_ ? std::min(value, std::max(min_, max_)) : min_;
  if (fill_rect_) {
    SetAnchors(*fill_rect_, 0, Fraction());
    // Its ends lie on its anchors. Empty, it has no width of its own, so a layout would fit it to its sprite, and that
    // width would widen it on both sides once it fills again.
    Vec2 low = fill_rect_->OffsetMin();
    Vec2 high = fill_rect_->OffsetMax();
    low[Axis()] = high[Axis()] = 0;
    fill_rect_->SetOffsets(low, high);
    // A sliced fill keeps its rounded ends at any width, so an empty bar would still show them.
    if (&fill_rect_->GetNode() != &GetNode()) fill_rect_->GetNode().SetActive(Fraction() > 0);
  }
  if (handle_) SetAnchors(*handle_, Fraction(), Fraction());
}

void Slider::OnPointerDown(PointerEvent& event) {
  Selectable::OnPointerDown(event);
  OnDrag(event);
}

// A bar in a list must not keep the list from being dragged.
void Slider::OnDragPossible(PointerEvent& event) {
  if (Reacts()) return;
  event.dragged = FindHandler<DragHandler>(GetNode().Parent());
  Deliver(event.dragged, &DragHandler::OnDragPossible, event);
}

void Slider::OnDrag(PointerEvent& event) {
  if (!Accepts(event)) return;
  const Ref<UiRect> moving = handle_ ? handle_ : fill_rect_;
  const Ref<UiRect> track = moving && moving->ParentRect() ? moving->ParentRect() : Ref(Rect());
  if (const std::optional<Vec2> local = track->ScreenToLocal(event.position)) {
    const Box2 box = track->LocalBox();
    SetFraction(InverseLerp(box.min[Axis()], box.max[Axis()], (*local)[Axis()]));
  }
}

void Slider::SetAnchors(UiRect& rect, float from, float to) const {
  Vec2 min = rect.AnchorMin();
  Vec2 max = rect.AnchorMax();
  min[Axis()] = from;
  max[Axis()] = to;
  rect.SetAnchors(min, max);
}

}  // namespace engine
