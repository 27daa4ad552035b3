// What the tutorial narrows the player's choice with.
#pragma once

#include "game/ui/ext/nodes.h"

namespace game {

namespace guide {
class GuideHoleEffect;
}

// Covers the screen and takes every press outside the enabled rectangles. Once all of those are destroyed it hides its
// parent.
class OverEventHandler : public HitArea, public PointerClickHandler {
 public:
  void AddEnableRect(Ref<UiRect> rect) { enabled_rects_.push_back(std::move(rect)); }
  void Clear();
  bool HasEnableRect() const { return !enabled_rects_.empty(); }

  bool AcceptsHit(Vec2 screen) override;
  void OnPointerClick(PointerEvent& event) override;
  void OnUpdate() override;
  void OnDestroyed() override { Clear(); }

  // Shown for a press that was taken. Without one, a ring points at the only rectangle.
  std::string NotifyMessage;

 private:
  bool AreAllRectsGone() const;
  void PointAtRect();

  std::vector<Ref<UiRect>> enabled_rects_;
  float quiet_until_ = -1;
  Ref<guide::GuideHoleEffect> hole_effect_;
};

// Four images that dim a canvas of pixels around a rectangle, and one over it.
class UIMaskRect : public UiComponent {
 public:
  FIELDS(top_, left_, right_, bottom_, center_)

  void SetRect(Vec2 top_left, Vec2 size);

 private:
  Ref<UiRect> top_, left_, right_, bottom_, center_;
};

// Takes over the pointer events of its node for as long as it exists.
class PointerEventOverrider : public Component,
                              public PointerClickHandler,
                              public PointerDownHandler,
                              public PointerUpHandler,
                              public PointerEnterHandler,
                              public PointerExitHandler {
 public:
  void OnCreated() override;
  void OnDestroyed() override;
  void OnPointerClick(PointerEvent& event) override;
  void OnPointerDown(PointerEvent& event) override;
  void OnPointerUp(PointerEvent& event) override;
  void OnPointerEnter(PointerEvent& event) override;
  void OnPointerExit(PointerEvent& event) override;

  // Whether the node's own handlers still get each event, before the signal.
  bool EnableInvoke = false;
  Signal<> onPointerClick, onPointerDown, onPointerUp, onPointerEnter, onPointerExit;

 private:
  template <class Handler>
  void Invoke(void (Handler::*hook)(PointerEvent&), PointerEvent& event, const Signal<>& signal);

  std::vector<Ref<Component>> handlers_;
};

}  // namespace game
