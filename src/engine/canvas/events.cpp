/*
 * Turns mouse and touch input into calls on handler components, once in each events phase. For
 * each pointer it finds the topmost graphic, updates the hovered nodes, and then goes through
 * press, move and release, with the state between frames kept in Pointer. Handlers run in the
 * midst of this and may change the selection, the event or the scene, so state is often stored
 * before they are called.
 */
#include "engine/canvas/events.h"

#include "engine/base/global.h"
#include "engine/canvas/drawing/canvas_system.h"
#include "engine/canvas/graphics/graphic.h"
#include "engine/canvas/keyboard_navigation.h"
#include "engine/input/input.h"
#include "engine/panels/panel.h"
#include "engine/scene/frame.h"
#include "engine/scene/time.h"

namespace engine {
namespace {

constexpr float kDoubleClickSeconds = 0.3f;
// By PointerButton.
constexpr Key kMouseButtons[] = {Key::kMouseLeft, Key::kMouseRight, Key::kMouseMiddle};

bool PassesFilter(const Ref<Graphic>& graphic, Vec2 screen) {
  bool accepted = false;
  // If the filter fails, accepted stays false and the graphic is no hit. The reference is tested
  // again afterwards, since a filter may destroy its graphic.
  if (graphic) Guarded("a hit filter", [&] { accepted = graphic->AcceptsHit(screen); });
  return accepted && graphic;
}

// Every filter under the point is asked, as some of them watch for presses that go elsewhere.
void FindHits(Vec2 screen, std::vector<Ref<Graphic>>& hits) {
  hits.clear();
  Global<CanvasSystem>().FindGraphicsAt(screen, hits);
  std::erase_if(hits, [&](const Ref<Graphic>& graphic) { return !PassesFilter(graphic, screen); });
}

bool Holds(const std::vector<Ref<Node>>& nodes, const Ref<Node>& node) {
  return std::ranges::find(nodes, node) != nodes.end();
}

}  // namespace

UiEvents::UiEvents() {
  for (size_t i = 0; i < mouse_.size(); ++i) mouse_[i].event.button = static_cast<PointerButton>(i);
  OnPhase(Phase::kEvents).Connect(*this, [this] { Process(); });
}

std::vector<Ref<Graphic>> UiEvents::Raycast(Vec2 screen) const {
  std::vector<Ref<Graphic>> hits;
  FindHits(screen, hits);
  return hits;
}

bool UiEvents::IsPointerOverUi(int touch_id) const {
  if (touch_id <= 0) return mouse_[0].is_over_ui;
  const auto finger = fingers_.find(touch_id);
  return finger != fingers_.end() && finger->second.is_over_ui;
}

void UiEvents::Select(Ref<Node> node) {
  if (node == selected_) return;
  // The new selection is stored before the old node hears of it. If its handler selects something
  // else, the test below skips the outdated OnSelected.
  Deliver(std::exchange(selected_, node), &SelectHandler::OnDeselected);
  if (selected_ == node) Deliver(node, &SelectHandler::OnSelected);
}

void UiEvents::Process() {
  Global<KeyboardNavigation>().Process(*this);
  // Lifted fingers stay until the next frame's pass, so queries in between still find them.
  std::erase_if(fingers_, [](const auto& finger) { return !finger.second.is_down; });
  ProcessFingers();
  // Fingers silence the mouse, except while its left button is held, which still needs its moves
  // and release.
  if (fingers_.empty() || mouse_[0].is_down) ProcessMouse();
}

void UiEvents::ProcessMouse() {
  const Vec2 position = Input::MousePosition();
  const Ref<Node> over = TopmostAt(position);
  for (size_t i = 0; i < mouse_.size(); ++i) {
    Pointer& pointer = mouse_[i];
    pointer.event.delta = position - std::exchange(pointer.event.position, position);
    pointer.event.over = over;
    if (i == 0) Hover(pointer, over);
    // The release is looked for only if the button was down before this pass, so a button pressed
    // and let go within one frame is released in the next.
    if (pointer.is_down) {
      Move(pointer);
      if (!Input::IsDown(kMouseButtons[i])) Release(pointer);
    } else if (Input::WasPressed(kMouseButtons[i])) {
      Press(pointer);
    }
  }
  PointerEvent& event = mouse_[0].event;
  event.wheel = Input::Wheel();
  if (event.wheel != 0 && enabled) Deliver(FindHandler<WheelHandler>(over), &WheelHandler::OnWheel, event);
}

void UiEvents::ProcessFingers() {
  for (const Touch& touch : Input::Touches()) {
    if (touch.id == 0) continue;
    Pointer& pointer = fingers_[touch.id];
    pointer.event.touch_id = touch.id;
    pointer.event.position = touch.position;
    pointer.event.delta = touch.delta;
    pointer.event.over = TopmostAt(touch.position);
    Hover(pointer, pointer.event.over);
    if (touch.phase == Touch::Phase::kBegan) {
      Press(pointer);
      continue;
    }
    Move(pointer);
    if (touch.phase == Touch::Phase::kEnded) {
      Release(pointer);
      // Sends the exits, as a lifted finger hovers over nothing. The event keeps its over node, so
      // is_over_ui is unaffected.
      Hover(pointer, nullptr);
    }
  }
}

Ref<Node> UiEvents::TopmostAt(Vec2 screen) {
  if (Panel::HasPointer()) return {};
  FindHits(screen, hits_);
  for (const Ref<Graphic>& hit : hits_) {
    if (hit) return hit->GetNode();
  }
  return {};
}

void UiEvents::Hover(Pointer& pointer, Ref<Node> over) {
  pointer.is_over_ui = pointer.event.over || Panel::HasPointer();
  // The front is the deepest hovered node, so the same front means that nothing is to be sent.
  if (pointer.hovered.empty() ? !over : over && pointer.hovered.front() == over) return;
  std::vector<Ref<Node>> hovered;
  for (; over; over = over->Parent()) hovered.push_back(over);
  // Stored before any handler runs. Exits go out before enters, and ancestors common to both
  // chains get neither: moving between two buttons of one panel sends the panel nothing.
  const std::vector<Ref<Node>> before = std::exchange(pointer.hovered, hovered);
  for (const Ref<Node>& node : before) {
    if (!Holds(hovered, node)) Deliver(node, &PointerExitHandler::OnPointerExit, pointer.event);
  }
  for (const Ref<Node>& node : hovered) {
    if (!Holds(before, node)) Deliver(node, &PointerEnterHandler::OnPointerEnter, pointer.event);
  }
}

void UiEvents::Press(Pointer& pointer) {
  if (!enabled) return;
  PointerEvent& event = pointer.event;
  pointer.is_down = true;
  pointer.click_target = FindHandler<PointerClickHandler>(event.over);
  const Ref<Node> down_target = FindHandler<PointerDownHandler>(event.over);
  event.press_position = event.position;
  event.dragging = false;
  // Without a handler for the press itself, the node that would be clicked counts as pressed.
  event.pressed = down_target ? down_target : pointer.click_target;
  event.dragged = FindHandler<DragHandler>(event.over);
  event.click_count = CountClick(event.pressed);

  // A press where no node can be selected clears the selection.
  Select(FindHandler<SelectHandler>(event.over));
  Deliver(down_target, &PointerDownHandler::OnPointerDown, event);
  Deliver(event.dragged, &DragHandler::OnDragPossible, event);
}

void UiEvents::Move(Pointer& pointer) {
  PointerEvent& event = pointer.event;
  if (!event.dragged || event.delta == Vec2(0)) return;
  if (!event.dragging) {
    // With a threshold of 10, a pointer that moves 6 pixels and then 6 more the same way begins
    // its drag at 12. The first OnDrag then carries a delta of 6, not 12.
    if (glm::distance(event.position, event.press_position) < drag_threshold) return;
    event.dragging = true;
    pointer.click_target = nullptr;
    Deliver(event.dragged, &DragHandler::OnBeginDrag, event);
    // The pressed node loses the pointer to the dragged one. Clearing it keeps Release from
    // sending a second OnPointerUp.
    if (event.pressed != event.dragged) {
      Deliver(event.pressed, &PointerUpHandler::OnPointerUp, event);
      event.pressed = nullptr;
    }
  }
  Deliver(event.dragged, &DragHandler::OnDrag, event);
}

void UiEvents::Release(Pointer& pointer) {
  PointerEvent& event = pointer.event;
  pointer.is_down = false;
  Deliver(event.pressed, &PointerUpHandler::OnPointerUp, event);
  const Ref<Node> target = std::exchange(pointer.click_target, nullptr);
  // A click needs the release to lead to the same click handler node as the press, though the
  // graphic hit may differ.
  if (target && target == FindHandler<PointerClickHandler>(event.over)) {
    event.pressed = target;
    Deliver(target, &PointerClickHandler::OnPointerClick, event);
    clicked.Emit(event);
  }
  if (event.dragging) {
    Deliver(FindHandler<DropHandler>(event.over), &DropHandler::OnDrop, event);
    Deliver(event.dragged, &DragHandler::OnEndDrag, event);
  }
  event.dragging = false;
  event.pressed = event.dragged = nullptr;
}

int UiEvents::CountClick(const Ref<Node>& target) {
  // Each press is compared with the one before: presses on one node at 0, 0.2 and 0.4 seconds
  // count 1, 2 and 3, and one at 0.8 starts again at 1.
  const bool follows = target && target == last_pressed_ && Time::Unscaled() - last_press_time_ < kDoubleClickSeconds;
  last_pressed_ = target;
  last_press_time_ = Time::Unscaled();
  return click_count_ = follows ? click_count_ + 1 : 1;
}

}  // namespace engine
