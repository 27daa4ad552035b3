#pragma once

#include "engine/canvas/events.h"
#include "engine/canvas/ui_rect.h"

namespace engine {

// What happens at the ends of the content.
BOOST_DEFINE_ENUM_CLASS(ScrollLimit, kElastic, kClamped, kNone)

// Moves its content within the content's parent, the viewport. A drag across its direction goes to the next drag
// handler above it. Another handler can forward a drag by calling the three drag hooks.
class ScrollView : public UiComponent, public DragHandler, public WheelHandler {
 public:
  FIELDS(content_, thumb_, horizontal, vertical, limit, elasticity, inertia, deceleration, wheel_step)

  bool horizontal = false;
  bool vertical = true;
  ScrollLimit limit = ScrollLimit::kElastic;
  // Roughly the seconds that the content takes to spring back.
  float elasticity = 0.1f;
  bool inertia = true;
  // The share of the speed that is left after a second.
  float deceleration = 0.135f;
  float wheel_step = 64;
  // In units a second.
  Vec2 velocity;

  // With the normalised position, whenever the content has moved.
  Signal<Vec2> scrolled;

  Ref<UiRect> Content() const { return content_; }
  void SetContent(Ref<UiRect> content) { content_ = std::move(content); }
  Ref<UiRect> Viewport() const;

  // (0, 0) shows the bottom left of the content and (1, 1) its top right.
  Vec2 NormalizedPosition() const;
  void SetNormalizedPosition(Vec2 position);
  void SetNormalizedPosition(int axis, float position);
  void ScrollToTop() { SetNormalizedPosition(kAxisY, 1); }
  // Moves no further than it takes to show all of something in the content.
  void Reveal(const UiRect& item);
  void StopMovement() { velocity = {}; }
  // Whether a drag that way along the axis (its sign is enough) would move the content, which must scroll along it and
  // not already be at that end.
  bool HasRoomToScroll(int axis, float way) const;

  void OnLateUpdate() override;
  void OnDisabled() override;
  void OnDragPossible(PointerEvent& event) override { StopMovement(); }
  void OnBeginDrag(PointerEvent& event) override;
  void OnDrag(PointerEvent& event) override;
  void OnEndDrag(PointerEvent& event) override;
  void OnWheel(PointerEvent& event) override;

 private:
  bool Scrolls(int axis) const { return axis == kAxisX ? horizontal : vertical; }
  bool HandOver(PointerEvent& event) const;
  // The anchored positions at which the content leaves no gap.
  Box2 Range() const;
  void JumpTo(Vec2 position);
  float Coast(int axis, float position, const Box2& range, float seconds);
  void ShowThumb(const Box2& range);
  void ReportMove();

  Ref<UiRect> content_;
  Ref<UiRect> thumb_;

  bool is_dragging_ = false;
  Vec2 grab_point_;
  Vec2 grab_position_;
  Vec2 last_position_;
  Vec2 reported_position_;
};

}  // namespace engine
