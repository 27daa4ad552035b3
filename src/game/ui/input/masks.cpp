/*
 * Limits and redirects pointer input. `OverEventHandler` claims hits outside its enabled
 * rectangles, answers the resulting clicks with a message or a ring, and hides its parent once the
 * rectangles are gone. `UIMaskRect` only lays out the dimming around a rectangle.
 * `PointerEventOverrider` switches off the other pointer handlers of its node, then passes events
 * to them on request and raises its own signals.
 */
#include "game/ui/input/masks.h"

#include "engine/platform/screen.h"
#include "engine/scene/component_type.h"
#include "engine/scene/time.h"
#include "game/core/app/u_appliaction.h"
#include "game/core/log/debuger.h"
#include "game/guide/drag_gesture_action_impl.h"
#include "game/guide/visuals/guide_hole_effect.h"
#include "game/ui/uui_tip_drawer.h"

namespace game {
namespace {

constexpr float kBlockedClickPause = 0.5f;
// How far the dimming reaches past the edges of the screen.
constexpr float kDimOverhang = 10;

void TransRect(UiRect& rect, Vec2 position, Vec2 size) {
  rect.SetAnchoredPosition(position);
  rect.SetSize(size);
}

template <class... Handlers>
bool IsAnyOf(Component& component) {
  return (dynamic_cast<Handlers*>(&component) || ...);
}

}  // namespace

REGISTER_COMPONENT(OverEventHandler);
REGISTER_COMPONENT(UIMaskRect);

void OverEventHandler::Clear() {
  enabled_rects_.clear();
  if (hole_effect_) std::exchange(hole_effect_, nullptr)->GetNode().Destroy();
}

// Also true for an empty list, so `AcceptsHit` blocks nothing before a rectangle is added.
// `OnUpdate` has to ask `HasEnableRect` as well, or it would hide the parent at once.
bool OverEventHandler::AreAllRectsGone() const {
  return std::ranges::none_of(enabled_rects_, [](const Ref<UiRect>& rect) { return bool(rect); });
}

bool OverEventHandler::AcceptsHit(Vec2 screen) {
  const auto lets_through = [&](const Ref<UiRect>& rect) { return rect && rect->ContainsScreenPoint(screen); };
  return !AreAllRectsGone() && std::ranges::none_of(enabled_rects_, lets_through);
}

void OverEventHandler::OnPointerClick(PointerEvent&) {
  if (Time::Now() <= quiet_until_) return;
  if (!NotifyMessage.empty()) {
    UUITipDrawer::S().ShowNotify(NotifyMessage);
  } else if (guide::DragGestureActionImpl::IsInstance()) {
    return;
  } else if (enabled_rects_.size() == 1 && enabled_rects_.front()) {
    PointAtRect();
  }
  // A click answered at 10.0 silences those up to and including 10.5. The return for a running
  // drag gesture skips this, so such a click starts no pause.
  quiet_until_ = Time::Now() + kBlockedClickPause;
}

void OverEventHandler::PointAtRect() {
  if (!hole_effect_) hole_effect_ = guide::GuideHoleEffect::Create();
  if (hole_effect_) hole_effect_->StartTween(enabled_rects_.front()->GetNode());
}

void OverEventHandler::OnUpdate() {
  if (!HasEnableRect() || !AreAllRectsGone()) return;
  // Emptying the list makes `HasEnableRect` false, so the parent is hidden once and not again on
  // each update.
  Clear();
  ActiveParentObject(*this, false);
  if (UAppliaction::IsDebug()) Debuger::Log("Disable Rect --->");
}

// `top_left.y` counts upwards from the bottom of the screen. On a 1000 by 600 screen, (200, 500)
// with size (300, 100) leaves a top strip from 610 down to 500, a bottom one from -10 up to 400, a
// left one from -10 to 200 and a right one from 500 to 1010. The strips meet only if the bottom
// one is placed by its lower left corner and the others by their upper left.
void UIMaskRect::SetRect(Vec2 top_left, Vec2 size) {
  const Vec2 screen = Screen::Size();
  const float full_width = screen.x + 2 * kDimOverhang;
  const float right = top_left.x + size.x;
  TransRect(*center_, top_left, size);
  TransRect(*top_, {-kDimOverhang, screen.y + kDimOverhang}, {full_width, screen.y - top_left.y + kDimOverhang});
  TransRect(*bottom_, Vec2(-kDimOverhang), {full_width, top_left.y - size.y + kDimOverhang});
  TransRect(*left_, {-kDimOverhang, top_left.y}, {top_left.x + kDimOverhang, size.y});
  TransRect(*right_, {right, top_left.y}, {screen.x - right + kDimOverhang, size.y});
}

void PointerEventOverrider::OnCreated() {
  for (const Ref<Component>& other : GetNode().GetAll<Component>()) {
    const bool handles_pointer =
        IsAnyOf<PointerClickHandler, PointerDownHandler, PointerUpHandler, PointerEnterHandler, PointerExitHandler>(
            *other);
    // This component handles pointers too, and without the first test would switch itself off.
    // Handlers added to the node later are not taken over.
    if (other == this || !handles_pointer) continue;
    handlers_.push_back(other);
    other->SetEnabled(false);
  }
}

void PointerEventOverrider::OnDestroyed() {
  for (const Ref<Component>& handler : handlers_) {
    if (handler) handler->SetEnabled(true);
  }
}

template <class Handler>
void PointerEventOverrider::Invoke(void (Handler::*hook)(PointerEvent&), PointerEvent& event, const Signal<>& signal) {
  for (const Ref<Component>& component : handlers_) {
    // A handler destroyed meanwhile gives null here and is skipped. `EnableInvoke` is read for
    // each handler, so one that clears it stops the rest.
    auto* handler = dynamic_cast<Handler*>(component.get());
    if (!EnableInvoke || !handler) continue;
    constexpr bool kIsClick = std::same_as<Handler, PointerClickHandler>;
    // A control that is switched off would refuse the event itself.
    if (const Ref<Button> button = component.As<Button>(); kIsClick && button) {
      button->clicked.Emit();
    } else if (const Ref<Toggle> toggle = component.As<Toggle>(); kIsClick && toggle) {
      toggle->SetOn(!toggle->IsOn());
    } else {
      (handler->*hook)(event);
    }
  }
  // Emitted whether or not any handler was called.
  signal.Emit();
}

void PointerEventOverrider::OnPointerClick(PointerEvent& event) {
  Invoke(&PointerClickHandler::OnPointerClick, event, onPointerClick);
}

void PointerEventOverrider::OnPointerDown(PointerEvent& event) {
  Invoke(&PointerDownHandler::OnPointerDown, event, onPointerDown);
}

void PointerEventOverrider::OnPointerUp(PointerEvent& event) {
  Invoke(&PointerUpHandler::OnPointerUp, event, onPointerUp);
}

void PointerEventOverrider::OnPointerEnter(PointerEvent& event) {
  Invoke(&PointerEnterHandler::OnPointerEnter, event, onPointerEnter);
}

void PointerEventOverrider::OnPointerExit(PointerEvent& event) {
  Invoke(&PointerExitHandler::OnPointerExit, event, onPointerExit);
}

}  // namespace game
