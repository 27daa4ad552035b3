/*
 * Moves a content rectangle within its parent, the viewport, by drag, wheel, flick or code. Range
 * gives the least and greatest anchored position at which the content still covers the view, and
 * the movers steer by it. During a drag OnDrag places the content while OnLateUpdate measures its
 * speed; after it, OnLateUpdate calls Coast to glide, spring back or rest. ReportMove compares
 * with the last reported position, so calling it when nothing moved is harmless.
 */
#include "engine/canvas/controls/scroll_view.h"

#include "engine/base/global.h"
#include "engine/canvas/layout/layout.h"
#include "engine/scene/component_type.h"
#include "engine/scene/time.h"

namespace engine {

REGISTER_COMPONENT(ScrollView);

namespace {

// Speed that shrinks by a factor never reaches zero by itself; below this, in units a second, the
// content stops.
constexpr float kRestingSpeed = 4;
constexpr float kRestingDistance = 0.2f;
// How quickly the flick speed follows the pointer, in shares a second.
constexpr float kSpeedResponse = 15;
constexpr float kShortestThumb = 0.1f;

// How far the content follows a pull past its end: less and less, and never a whole view.
float Stretch(float pull, float view) {
  constexpr float kGive = 0.55f;
  // In a view of 400, a pull of 100 moves the content about 48 past its end, and a pull of 400
  // about 142.
  return view > 0 ? std::copysign(view - view / (std::abs(pull) * kGive / view + 1), pull) : 0;
}

}  // namespace

Ref<UiRect> ScrollView::Viewport() const { return content_ ? content_->ParentRect() : nullptr; }

Vec2 ScrollView::NormalizedPosition() const {
  // Left and top, as x runs from 0 at the left and y from 0 at the bottom to 1 at the top. An axis
  // with nothing to scroll reports the same.
  if (!Viewport()) return {0, 1};
  const Box2 range = Range();
  Vec2 normalized(0, 1);
  for (int axis : {kAxisX, kAxisY}) {
    const float length = range.Size()[axis];
    if (length > 0) normalized[axis] = (range.max[axis] - content_->AnchoredPosition()[axis]) / length;
  }
  return normalized;
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
  for (int axis : {kAxisX, kAxisY}) {
    if (Scrolls(axis)) SetNormalizedPosition(axis, position[axis]);
  }
}

void ScrollView::SetNormalizedPosition(int axis, float position) {
  if (!Viewport()) return;
  const Box2 range = Range();
  Vec2 place = content_->AnchoredPosition();
  // A position outside 0 to 1 lands past the end; unless there is no limit, the next late updates
  // bring the content back.
  place[axis] = LerpUnclamped(range.max[axis], range.min[axis], position);
  StopMovement();
  content_->SetAnchoredPosition(place);
  ReportMove();
}

void ScrollView::Reveal(const UiRect& item) {
  const Ref<UiRect> viewport = Viewport();
  if (!viewport) return;
  // Pending layout could still move the item or resize the view, so it is settled before
  // measuring.
  Global<LayoutQueue>().Flush();
  const Box2 view = viewport->LocalBox();
  const std::array<Vec3, 4> corners = item.WorldCorners();
  const Vec2 min = viewport->GetNode().PointToLocal(corners[0]);
  const Vec2 max = viewport->GetNode().PointToLocal(corners[2]);
  // Moves by just what sticks out: with a view from 0 to 200 and an item from 180 to 230, the
  // content shifts by -30. An item in full view adds zero.
  JumpTo(content_->AnchoredPosition() + glm::max(view.min - min, Vec2(0)) + glm::min(view.max - max, Vec2(0)));
}

bool ScrollView::HasRoomToScroll(int axis, float way) const {
  if (!Scrolls(axis) || !Viewport() || !content_ || way == 0) return false;
  const Box2 range = Range();
  const float at = content_->AnchoredPosition()[axis];
  // The small margin keeps content that is practically at its end from counting as scrollable.
  return way > 0 ? at < range.max[axis] - kRestingDistance : at > range.min[axis] + kRestingDistance;
}

void ScrollView::OnLateUpdate() {
  const float seconds = Time::UnscaledDelta();
  if (!Viewport() || seconds <= 0) return;
  const Box2 range = Range();
  Vec2 position = content_->AnchoredPosition();
  if (is_dragging_) {
    // Blends towards the newest speed, by a quarter at 60 frames a second, so that one uneven
    // frame does not decide the flick. A pointer held still lets the speed fade before release.
    velocity = inertia ? Lerp(velocity, (position - last_position_) / seconds, seconds * kSpeedResponse) : Vec2(0);
  } else {
    for (int axis : {kAxisX, kAxisY}) {
      if (Scrolls(axis)) position[axis] = Coast(axis, position[axis], range, seconds);
    }
    if (position != content_->AnchoredPosition()) content_->SetAnchoredPosition(position);
  }
  last_position_ = position;
  ShowThumb(range);
  ReportMove();
}

void ScrollView::OnDisabled() {
  is_dragging_ = false;
  StopMovement();
}

void ScrollView::OnBeginDrag(PointerEvent& event) {
  if (event.button != PointerButton::kLeft || !IsRunning() || !Viewport() || HandOver(event)) return;
  // Takes the point before this event's movement, so that the first step of the drag is not lost.
  const std::optional<Vec2> point = Viewport()->ScreenToLocal(event.position - event.delta);
  if (!point) return;
  is_dragging_ = true;
  grab_point_ = *point;
  grab_position_ = last_position_ = content_->AnchoredPosition();
}

void ScrollView::OnDrag(PointerEvent& event) {
  if (!is_dragging_ || event.button != PointerButton::kLeft || !Viewport()) return;
  const std::optional<Vec2> point = Viewport()->ScreenToLocal(event.position);
  if (!point) return;
  const Box2 range = Range();
  // Worked out from the start of the drag, not from the current position, which may already be
  // stretched; otherwise the stretch would be applied again with each event.
  const Vec2 wanted = grab_position_ + *point - grab_point_;
  const Vec2 inside = limit == ScrollLimit::kNone ? wanted : glm::clamp(wanted, range.min, range.max);
  Vec2 position = content_->AnchoredPosition();
  for (int axis : {kAxisX, kAxisY}) {
    if (!Scrolls(axis)) continue;
    position[axis] = inside[axis];
    if (limit == ScrollLimit::kElastic)
      position[axis] += Stretch(wanted[axis] - inside[axis], Viewport()->Size()[axis]);
  }
  content_->SetAnchoredPosition(position);
}

void ScrollView::OnEndDrag(PointerEvent& event) {
  if (event.button == PointerButton::kLeft) is_dragging_ = false;
}

void ScrollView::OnWheel(PointerEvent& event) {
  if (!Viewport()) return;
  const float step = event.wheel * wheel_step;
  // JumpTo keeps to the range, so the wheel does not stretch the content as a drag can.
  JumpTo(content_->AnchoredPosition() + (vertical ? Vec2(0, -step) : Vec2(step, 0)));
}

bool ScrollView::HandOver(PointerEvent& event) const {
  const Vec2 way = glm::abs(event.position - event.press_position);
  // A drag is given away only if it runs mainly along an axis that does not scroll here, such as a
  // sideways drag in a vertical list.
  if (Scrolls(way.x > way.y ? kAxisX : kAxisY) || event.dragged != &GetNode()) return false;
  const Ref<Node> outer = FindHandler<DragHandler>(GetNode().Parent());
  if (!outer) return false;
  // Set before the call, because an outer view compares it with its own node when deciding whether
  // to hand the drag on in turn.
  event.dragged = outer;
  Deliver(outer, &DragHandler::OnBeginDrag, event);
  return true;
}

// Content that is smaller than the view rests where its pivot is at the same fraction of the view.
Box2 ScrollView::Range() const {
  Global<LayoutQueue>().Flush();
  const Node& node = content_->GetNode();
  const Box2 view = Viewport()->LocalBox();
  const Vec2 size = content_->Size() * Vec2(node.LocalScale());
  // The fixed difference between local and anchored position; subtracting it turns a place in the
  // viewport into an anchored position.
  const Vec2 anchor = Vec2(node.LocalPosition()) - content_->AnchoredPosition();
  const Vec2 covered = glm::max(size, view.Size());
  const Vec2 max = view.min + covered * content_->Pivot() - anchor;
  // At max the low edges of content and view meet, at min the high ones. With a view from 0 to
  // 100, content 300 wide, pivot 0 and anchor 0, x runs from -200 to 0. Smaller content makes both
  // ends equal.
  return {max - (covered - view.Size()), max};
}

void ScrollView::JumpTo(Vec2 position) {
  const Box2 range = Range();
  if (limit != ScrollLimit::kNone) position = glm::clamp(position, range.min, range.max);
  StopMovement();
  // An axis that does not scroll keeps its present position.
  content_->SetAnchoredPosition(glm::mix(content_->AnchoredPosition(), position, glm::bvec2(horizontal, vertical)));
  ReportMove();
}

float ScrollView::Coast(int axis, float position, const Box2& range, float seconds) {
  float& speed = velocity[axis];
  const auto inside = [&](float place) {
    return limit == ScrollLimit::kNone ? place : std::clamp(place, range.min[axis], range.max[axis]);
  };
  const float rest = inside(position);
  const float offset = position - rest;
  if (offset == 0) {
    // The factor is the share of speed left after one second, whatever the frame rate: with 0.25,
    // half is left after half a second.
    speed = inertia && std::abs(speed) > kRestingSpeed ? speed * std::pow(deceleration, seconds) : 0;
    position += speed * seconds;
    return limit == ScrollLimit::kClamped ? inside(position) : position;
  }
  if (limit == ScrollLimit::kElastic && elasticity > 0) {
    // A critically damped spring.
    const float stiffness = 2 / elasticity;
    const float push = speed + stiffness * offset;
    const float decay = std::exp(-stiffness * seconds);
    // The exact solution for the elapsed time, so a long frame cannot make the spring overshoot
    // and grow. With elasticity 0.1 the stiffness is 20, and an offset of 50 at rest is about 36.8
    // after 0.05 seconds.
    const float next_offset = (offset + push * seconds) * decay;
    speed = (speed - stiffness * push * seconds) * decay;
    // A product of zero or less means that the content has reached or crossed its end; it then
    // settles there.
    if (next_offset * offset > 0 && std::abs(next_offset) > kRestingDistance) return rest + next_offset;
  }
  speed = 0;
  return rest;
}

void ScrollView::ShowThumb(const Box2& range) {
  if (!thumb_) return;
  const int axis = vertical ? kAxisY : kAxisX;
  const float view = Viewport()->Size()[axis];
  const float hidden = range.Size()[axis];
  const bool is_needed = hidden >= 1;
  if (thumb_->GetNode().IsSelfActive() != is_needed) thumb_->GetNode().SetActive(is_needed);
  if (!is_needed) return;
  // With 200 in view and 600 hidden the thumb takes a quarter of its track and starts between 0
  // and 0.75. Long content still leaves it a tenth.
  const float share = std::max(view / (view + hidden), kShortestThumb);
  Vec2 min = thumb_->AnchorMin();
  Vec2 max = thumb_->AnchorMax();
  // Bounded because the content may be stretched past its end, which would push the thumb off the
  // track.
  min[axis] = Clamp01(NormalizedPosition()[axis]) * (1 - share);
  max[axis] = min[axis] + share;
  thumb_->SetAnchors(min, max);
}

void ScrollView::ReportMove() {
  const Vec2 position = content_->AnchoredPosition();
  if (std::exchange(reported_position_, position) != position) scrolled.Emit(NormalizedPosition());
}

}  // namespace engine
