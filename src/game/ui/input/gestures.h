// Gestures on any part of a window. Each `OnMouse…` below replaces the callback that the control had for that gesture,
// and the callback ends with its owner.
#pragma once

#include "game/ui/ext/listeners.h"
#include "game/ui/input/gesture_states.h"

namespace game {

// The left mouse button, or the first finger: the only pointer that drags lists.
bool IsPrimaryPointer(const PointerEvent& event);

template <class... Args>
class GestureSource : public Component {
 public:
  using Callback = std::function<void(Args...)>;

  void SetCallback(const Object& owner, Callback callback) {
    reported_.DisconnectAll();
    if (callback) reported_.Connect(owner, std::move(callback));
  }
  // Hears it beside the callback, until `StopWatching`.
  void Watch(const Object& owner, Callback callback) { reported_.Connect(owner, std::move(callback)); }
  void StopWatching(const Object& owner) { reported_.Disconnect(owner); }

 protected:
  bool HasCallback() const { return reported_.HasListeners(); }
  void Report(Args... arguments) const { reported_.Emit(arguments...); }

 private:
  Signal<Args...> reported_;
};

// The first click of a series, with a sound.
class OnSingleClick : public GestureSource<>, public PointerClickHandler {
 public:
  void CallClick();
  void OnPointerClick(PointerEvent& event) override;

  // Empty for the usual one.
  std::string sound;
};

class OnDoubleClick : public GestureSource<>, public PointerClickHandler {
 public:
  void OnPointerClick(PointerEvent& event) override;
};

// Down, again each second while held, up, and then a press if the pointer stayed in place.
class OnClickPressEvent : public GestureSource<ClickState>,
                          public PointerDownHandler,
                          public PointerUpHandler,
                          public PointerClickHandler {
 public:
  static constexpr float TickInterval = 1;

  void OnPointerDown(PointerEvent& event) override;
  void OnPointerUp(PointerEvent& event) override;
  void OnPointerClick(PointerEvent& event) override;
  void OnUpdate() override;
  void OnDisabled() override { is_press_ = false; }

 private:
  bool is_press_ = false;
  float hold_time_ = 0;
};

// Either the beginning and end of a long press, or a click.
class OnLongPressAndClick : public GestureSource<LongPressState>, public PointerDownHandler, public PointerUpHandler {
 public:
  static constexpr float durationThreshold = 0.3f;

  void OnPointerDown(PointerEvent& event) override;
  void OnPointerUp(PointerEvent& event) override;
  void OnUpdate() override;
  void OnDisabled() override { is_pointer_down_ = false; }

 private:
  bool IsStillOverPressed() const;

  bool is_pointer_down_ = false;
  bool long_press_triggered_ = false;
  float time_press_started_ = 0;
  int touch_id_ = 0;
  Ref<Node> last_press_obj_;
};

class OnMouserOver : public GestureSource<PoniterEvent, PointerEvent&>,
                     public PointerEnterHandler,
                     public PointerExitHandler {
 public:
  void OnPointerEnter(PointerEvent& event) override { Report(PoniterEvent::eEnter, event); }
  void OnPointerExit(PointerEvent& event) override { Report(PoniterEvent::eExit, event); }
};

// A drag by the left button or the first finger, which also moves the list that the control is in.
class OnDragEvent : public GestureSource<DragState, PointerEvent&>, public DragHandler {
 public:
  void OnDragPossible(PointerEvent& event) override;
  void OnBeginDrag(PointerEvent& event) override;
  void OnDrag(PointerEvent& event) override;
  void OnEndDrag(PointerEvent& event) override;

  // None stands for the nearest above.
  Ref<ScrollView> scrollView;
  bool ForwardsToScrollView = true;
  // Set when the tutorial hands the end of a drag on to this control.
  bool IsForGuide = false;
  FIELDS(scrollView)

 private:
  void Forward(void (DragHandler::*hook)(PointerEvent&), const PointerEvent& event) const;
};

// True for a hard press, and false for a tap that ends without one.
class UI3DTouchBtn : public GestureSource<bool>,
                     public PointerDownHandler,
                     public PointerUpHandler,
                     public PointerEnterHandler,
                     public PointerExitHandler {
 public:
  void OnStart() override;
  void OnUpdate() override;
  void OnPointerDown(PointerEvent& event) override;
  void OnPointerUp(PointerEvent& event) override;
  void OnPointerEnter(PointerEvent& event) override { in_touch_area_ = true; }
  void OnPointerExit(PointerEvent& event) override { in_touch_area_ = false; }

 private:
  bool is_supported_ = false;
  bool has_reported_ = true;
  bool in_touch_area_ = false;
};

Ref<OnSingleClick> OnMouseSingleClick(const Object& owner, AnyNode control, UIAction callback,
                                      std::string_view sound = {});
Ref<OnDoubleClick> OnMouseDoubleClick(const Object& owner, AnyNode control, UIAction callback);
Ref<OnClickPressEvent> OnMousePressClick(const Object& owner, AnyNode control, OnClickPressEvent::Callback callback);
Ref<OnLongPressAndClick> OnMouseLongPressAndClick(const Object& owner, AnyNode control,
                                                  OnLongPressAndClick::Callback callback);
Ref<OnMouserOver> OnMouseEnter(const Object& owner, AnyNode control, OnMouserOver::Callback callback);
Ref<OnDragEvent> OnMouseDrag(const Object& owner, AnyNode control, OnDragEvent::Callback callback);
Ref<UI3DTouchBtn> OnMouse3DTouch(const Object& owner, AnyNode control, UI3DTouchBtn::Callback callback);

}  // namespace game
