// Pointer events. A component gets them by also deriving from the handler interfaces. An event goes to the node that
// was hit or to the nearest above it that has a running handler of its kind, and there to every such handler.
#pragma once

#include <map>
#include <vector>

#include "engine/base/signal.h"
#include "engine/scene/node.h"

namespace engine {

class Graphic;

enum class PointerButton { kLeft, kRight, kMiddle };

// Positions are in pixels from the bottom left of the screen.
struct PointerEvent {
  int touch_id = 0;  // 0 for the mouse
  PointerButton button = PointerButton::kLeft;
  Vec2 position;
  Vec2 delta;  // since the last frame
  Vec2 press_position;
  float wheel = 0;
  int click_count = 0;
  bool dragging = false;
  Ref<Node> over;     // the topmost graphic's
  Ref<Node> pressed;  // took the press; during a click, the clicked one
  Ref<Node> dragged;  // gets the drag, and a handler may hand it on by changing this
};

struct PointerDownHandler {
  virtual void OnPointerDown(PointerEvent& event) = 0;
};
// For the node that took the press, also when a drag of another node takes the pointer away.
struct PointerUpHandler {
  virtual void OnPointerUp(PointerEvent& event) = 0;
};
struct PointerClickHandler {
  virtual void OnPointerClick(PointerEvent& event) = 0;
};
// Enter and exit reach every node from the hit one upwards, also during a drag.
struct PointerEnterHandler {
  virtual void OnPointerEnter(PointerEvent& event) = 0;
};
struct PointerExitHandler {
  virtual void OnPointerExit(PointerEvent& event) = 0;
};
struct WheelHandler {
  virtual void OnWheel(PointerEvent& event) = 0;
};
// A drag rules out the click, and goes on even if its node turns inactive.
struct DragHandler {
  // At the press.
  virtual void OnDragPossible(PointerEvent& event) {}
  virtual void OnBeginDrag(PointerEvent& event) {}
  virtual void OnDrag(PointerEvent& event) = 0;
  virtual void OnEndDrag(PointerEvent& event) {}
};
// For the node under the pointer where a drag ends, before the drag's own end.
struct DropHandler {
  virtual void OnDrop(PointerEvent& event) = 0;
};
struct SelectHandler {
  virtual void OnSelected() {}
  virtual void OnDeselected() {}
};
// For the selected node, when the player cancels from the keyboard.
struct CancelHandler {
  virtual void OnCancel() = 0;
};

// The nearest node, from `node` upwards, that has a running handler of that kind.
template <class Handler>
Ref<Node> FindHandler(Ref<Node> node) {
  for (; node; node = node->Parent()) {
    for (const auto& component : node->ComponentList()) {
      if (component->IsRunning() && dynamic_cast<Handler*>(component.get())) return node;
    }
  }
  return {};
}

// Calls the enabled handlers of one node, if there is one: `Deliver(node, &DragHandler::OnDrag, event)`.
template <class Handler, class... Args>
void Deliver(Ref<Node> node, void (Handler::*hook)(Args&...), Args&... args) {
  if (!node) return;
  for (const Ref<Handler>& handler : node->GetAll<Handler>()) {
    if (!handler || !dynamic_cast<Component&>(*handler).IsEnabled()) continue;
    Guarded("an event handler", [&] { (handler.get()->*hook)(args...); });
  }
}

// Turns the mouse and the fingers into events. It is `Global<UiEvents>()`.
class UiEvents : public Object {
 public:
  UiEvents();

  // After the clicked node's own handlers, for any finger or mouse button.
  Signal<const PointerEvent&> clicked;
  // While it is off, no new press is taken.
  bool enabled = true;
  // How far a pointer moves, in pixels, before it drags.
  float drag_threshold = 10;

  // Every graphic that takes a hit at that point, the topmost first.
  std::vector<Ref<Graphic>> Raycast(Vec2 screen) const;
  // Whether the mouse, or a finger that is down or was lifted in this frame, is over a graphic.
  bool IsPointerOverUi(int touch_id = 0) const;

  Ref<Node> Selected() const { return selected_; }
  void Select(Ref<Node> node);

 private:
  struct Pointer {
    PointerEvent event;
    std::vector<Ref<Node>> hovered;
    Ref<Node> click_target;
    bool is_down = false;
    bool is_over_ui = false;
  };

  void Process();
  void ProcessMouse();
  void ProcessFingers();
  Ref<Node> TopmostAt(Vec2 screen);
  void Hover(Pointer& pointer, Ref<Node> over);
  void Press(Pointer& pointer);
  void Move(Pointer& pointer);
  void Release(Pointer& pointer);
  int CountClick(const Ref<Node>& target);

  std::array<Pointer, 3> mouse_;  // by PointerButton
  std::map<int, Pointer> fingers_;
  std::vector<Ref<Graphic>> hits_;  // kept for its memory
  Ref<Node> selected_;
  Ref<Node> last_pressed_;
  float last_press_time_ = 0;
  int click_count_ = 0;
};

}  // namespace engine
