/*
 * Scales scroll items by their distance from the view's centre, and separately eases dragged
 * content to a target. Items add themselves to their manager when enabled; the manager records
 * their positions once, then works from those and the content's current position on each update.
 * The drag component only moves a target while the pointer drags, and its update brings the
 * content there once the centering flag is set.
 */
#include "game/ui/widgets/scroll_rect_scaling.h"

#include "engine/scene/component_type.h"
#include "engine/scene/time.h"
#include "game/core/log/debuger.h"
#include "game/ui/input/gestures.h"

namespace game {
namespace {

// The counter starts at 0 and rises once per update, so measuring falls on the second. A negative
// value stops the count until `Reset` puts it back to 0.
constexpr int kMeasured = -1, kMeasureOnFrame = 2;
constexpr float kLimitOvershoot = 10;

// To three decimals, a tie to even.
float RoundTo3(float value) { return std::nearbyint(value * 1000) / 1000; }

}  // namespace

REGISTER_COMPONENT(ScrollRectScaleChildern);
REGISTER_COMPONENT(ScrollRectScaleItem);
REGISTER_COMPONENT(ScrollRectUtility);

void ScrollRectScaleChildern::Register(Ref<ScrollRectScaleItem> item) { Items.push_back(std::move(item)); }

void ScrollRectScaleChildern::Unregister(Ref<ScrollRectScaleItem> item) { std::erase(Items, item); }

void ScrollRectScaleChildern::OnStart() {
  screct_ = GetNode().Get<ScrollView>();
  if (!screct_) return Debuger::LogError("ScrollRectScaleChildern needs a scroll view on its node");
  if (!RtContent) RtContent = screct_->Content();
  const Vec2 size = GetNode().Get<UiRect>()->Size();
  // Half the view's size is the centre that items are compared with; -1 fills an axis that does
  // not scroll.
  flg_pos_ = {screct_->horizontal ? size.x / 2 : -1, screct_->vertical ? size.y / 2 : -1};
}

// Positions and smoothed values are matched to `Items` by index, so a missing item still gets an
// entry. Only this method refills them: after `Items` changes, a `Reset` is needed to line them up
// again.
void ScrollRectScaleChildern::Measure() {
  child_pos_.clear();
  for (const Ref<ScrollRectScaleItem>& item : Items) {
    const Ref<UiRect> rect = item ? item->GetNode().Get<UiRect>() : nullptr;
    child_pos_.push_back(rect ? rect->AnchoredPosition() : Vec2(0));
  }
  scale_auto_.assign(Items.size(), 0);
  const Ref<UiRect> first = Items.empty() || !Items.front() ? nullptr : Items.front()->GetNode().Get<UiRect>();
  child_size_ = (first ? first->Size() : Vec2(0)) * DisRate;
  init_info_flg_ = kMeasured;
}

void ScrollRectScaleChildern::OnUpdate() {
  if (init_info_flg_ >= 0 && ++init_info_flg_ >= kMeasureOnFrame) Measure();
  if (init_info_flg_ != kMeasured || child_pos_.empty() || Items.empty() || !screct_ || !RtContent) return;
  // The size is read anew on each update, so a resized first item changes the distance scale
  // without a new measurement.
  if (const Ref<UiRect> first = Items.front() ? Items.front()->GetNode().Get<UiRect>() : nullptr) {
    child_size_ = first->Size() * DisRate;
  }
  const Vec2 c = RtContent->AnchoredPosition();
  // Items can come and go after the measurement, so the loop stops at the shortest of the three
  // lists.
  for (size_t i = 0; i < child_pos_.size() && i < Items.size() && i < scale_auto_.size(); ++i) {
    const Ref<ScrollRectScaleItem>& item = Items[i];
    if (!item || !item->ScaledTarget) continue;
    // A view that scrolls both ways is treated as horizontal.
    const bool across = screct_->horizontal;
    if (!across && !screct_->vertical) continue;
    const float p = across ? c.x + child_pos_[i].x : c.y + child_pos_[i].y;
    scale_auto_[i] = UpdateItem(p, across ? flg_pos_.x : flg_pos_.y, *item->ScaledTarget, scale_auto_[i]);
  }
}

float ScrollRectScaleChildern::UpdateItem(float p, float f, UiRect& target, float v) const {
  const float t = child_size_.x > 0 ? std::abs(p - f) / child_size_.x : 0;
  // The cap keeps a long frame from overshooting, and so keeps `a` from going below zero before
  // the square root. At a rate of 80, a frame of 0.0125 seconds or more goes the whole way.
  const float a = v + (t - v) * std::min(1.f, Time::Delta() * ScaleRate);
  const float scale = IsBlowUp ? 1 + ItemScale * (1 - std::sqrt(a)) : 1 / (1 + ItemScale * std::sqrt(a));
  target.GetNode().SetLocalScale(Vec3(scale));
  return RoundTo3(a);
}

void ScrollRectScaleItem::OnEnabled() {
  if (manager) manager->Register(Ref(this));
}

void ScrollRectScaleItem::OnDisabled() {
  if (manager) manager->Unregister(Ref(this));
}

void ScrollRectUtility::OnCreated() {
  scroll_view_ = GetNode().Get<ScrollView>();
  if (!scroll_view_) return Debuger::LogError("ScrollRectUtility: the scroll view is null");
  content_ = scroll_view_->Content();
  scroll_view_->limit = ScrollLimit::kElastic;
}

// Both flags are set, so easing begins on the next update without a drag, whatever `Dir` is.
void ScrollRectUtility::SetScrollRectUtil(Ref<ScrollRectUtility>, Vec3 target, float limit) {
  drag_limit_value_ = limit;
  is_centering_ = is_end_drag_ = true;
  target_pos_ = target;
}

void ScrollRectUtility::OnBeginDrag(PointerEvent& event) {
  if (!IsPrimaryPointer(event) || !content_) return;
  // The drag starts from where the content is now, dropping any target still being eased to.
  target_pos_ = Vec3(content_->AnchoredPosition(), 0);
  is_centering_ = false;
}

void ScrollRectUtility::OnDrag(PointerEvent& event) {
  if (!IsPrimaryPointer(event)) return;
  // Dividing by the canvas scale brings the movement into content units: 30 at a scale of 1.5 is
  // 20. The floor of 0.01 prevents a division by zero.
  const Vec2 moved = event.delta / std::max(content_ ? content_->RootCanvas()->ScaleFactor() : 1.f, 0.01f);
  for (const int axis : {kAxisX, kAxisY}) {
    const float next = target_pos_[axis] + moved[axis];
    // Beyond the limit the target goes to a fixed place past it, with its sign kept: at a limit of
    // 40, 37 plus 6 is 43 and is stored as 50.
    target_pos_[axis] =
        std::abs(next) > drag_limit_value_ ? std::copysign(drag_limit_value_ + kLimitOvershoot, next) : next;
  }
  is_centering_ = false;
}

void ScrollRectUtility::OnEndDrag(PointerEvent& event) {
  if (!IsPrimaryPointer(event)) return;
  is_centering_ = is_end_drag_ = true;
}

void ScrollRectUtility::OnUpdate() {
  if (!is_centering_ || !content_) return;
  // Each update covers this share of what is left, so the motion slows as it nears: speed 6 at
  // 1/60 second gives a tenth. Easing ends once the rest is below `OffsetValue`.
  const float k = std::min(1.f, move_to_center_speed_ * Time::Delta());
  Vec2 c = content_->AnchoredPosition();
  const Vec2 target(target_pos_);
  if (Dir == ScrollDir::Horizontal) {
    c.x += (target.x - c.x) * k;
    if (std::abs(c.x - target.x) < OffsetValue) is_centering_ = false;
  } else if (Dir == ScrollDir::Vertical) {
    c.y += (target.y - c.y) * k;
    if (std::abs(c.y - target.y) < OffsetValue) is_centering_ = false;
  } else if (is_end_drag_) {
    c += (target - c) * k;
    if (std::abs(c.y - target.y) < OffsetValue && std::abs(c.x - target.x) < OffsetValue) is_centering_ = false;
  }
  content_->SetAnchoredPosition(c);
}

}  // namespace game
