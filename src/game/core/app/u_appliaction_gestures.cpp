// Which gestures reach the current gate.
#include "engine/canvas/ui.h"
#include "engine/panels/panel.h"
#include "engine/scene/frame.h"
#include "game/core/app/press_recognizers.h"
#include "game/core/app/u_appliaction.h"

namespace game {
namespace {

// Connects the recognizers on the root's node to the hooks of the current gate, and lets a gesture
// through only if the switches and the interface allow it. AddRecognizers pairs each hook with a
// test; both the gate and the test are consulted at the moment of recognition, so a gate change
// needs no new connections. Taps are judged by their present position and by where the latest
// touch began, which NoteTouchesOnUI records in the input phase; the other gestures are judged by
// their start position.
constexpr std::string_view kSeeThroughTag = "EditorMask";
constexpr std::array<std::string_view, 3> kDragThroughTags = {"DisableOverUI", "Export&DisableOverUI", "MaskBg"};
constexpr bool kDragMode = true;

}  // namespace

void UAppliaction::AddRecognizers() {
  const auto route = [this](Ref<GestureRecognizer> recognizer, void (UGate::*hook)(const Gesture&), auto passes) {
    recognizer->recognized.Connect(*this, [=, this](const Gesture& gesture) {
      if (gate_ && passes(gesture)) (gate_.get()->*hook)(gesture);
    });
  };
  const auto as_tap = [this](const Gesture& gesture) { return IsGestureEnable(gesture); };
  const auto as_drag = [this](const Gesture& gesture) { return PassesDrag(gesture); };
  const auto beside_ui = [this](bool drag_mode) {
    return [=, this](const Gesture& gesture) {
      return PassesAllGestures() && !IsOverUI(gesture.start_position, drag_mode);
    };
  };

  Node& node = GetNode();
  route(node.Add<PressRecognizer>(), &UGate::OnPress, as_tap);
  route(node.Add<TapRecognizer>(), &UGate::OnTap, as_tap);
  route(node.Add<LongPressRecognizer>(), &UGate::OnLongPress, as_tap);
  route(node.Add<D3TouchRecognizer>(), &UGate::On3DTouch, as_tap);
  route(node.Add<DragRecognizer>(), &UGate::OnDrag, as_drag);
  route(node.Add<SwipeRecognizer>(), &UGate::OnSwipe, beside_ui(!kDragMode));
  route(node.Add<TwistRecognizer>(), &UGate::OnTwist, beside_ui(kDragMode));
  const Ref<DragRecognizer> two_finger_drag = node.Add<DragRecognizer>();
  two_finger_drag->finger_count = 2;
  route(two_finger_drag, &UGate::OnTwoFingerDrag, beside_ui(!kDragMode));
  node.Add<PinchRecognizer>()->recognized.Connect(*this, [this](const Gesture& gesture) { OnPinch(gesture); });
  OnPhase(Phase::kInput).Connect(*this, [this] { NoteTouchesOnUI(); });
}

void UAppliaction::ResetGestures() {
  for (const Ref<GestureRecognizer>& recognizer : GetNode().GetAll<GestureRecognizer>()) recognizer->Reset();
}

void UAppliaction::NoteTouchesOnUI() {
  for (const Touch& touch : Input::Touches()) {
    // Only a beginning touch changes the flag, so the answer holds while that touch moves and
    // after it ends. If several begin in one frame, the last one decides.
    if (touch.phase == Touch::Phase::kBegan) touch_began_on_ui_ = IsOverUI(touch.position);
  }
}

bool UAppliaction::IsGestureEnable(const Gesture& gesture) const {
  return EnableOnTap && PassesAllGestures() && !touch_began_on_ui_ && !IsOverUI(gesture.position);
}

// A drag is judged by where it began, so that it keeps going, and ends, when it crosses a button.
bool UAppliaction::PassesDrag(const Gesture& gesture) const {
  if (!IsDragEnable || !EnableGestureEvent || UIScrollDrag) return false;
  // OnlyEnableDragGestureEvent shuts the other gestures out in PassesAllGestures, but here it lets
  // drags pass even when they began on the interface.
  return OnlyEnableDragGestureEvent || IgnoreEvent || !IsOverUI(gesture.start_position, kDragMode);
}

void UAppliaction::OnPinch(const Gesture& gesture) {
  if (!PassesAllGestures() || MoveJoystick != kJoystickReleased) return;
  if (gate_ && !IsOverUI(gesture.start_position, kDragMode)) gate_->OnPinch(gesture);
  // The end is reported even if the pinch began over the interface, so OnPinchEnd can come without
  // an OnPinch before it. The gate is tested again because OnPinch may have changed it.
  if (gate_ && gesture.phase == Gesture::Phase::kEnded) gate_->OnPinchEnd();
}

bool UAppliaction::IsOverUI(Vec2 screen_position, bool drag_mode) {
  if (Panel::HasPointer()) return true;
  return std::ranges::any_of(Global<UiEvents>().Raycast(screen_position), [&](const Ref<Graphic>& hit) {
    const std::string_view tag = hit->GetNode().Tag();
    // One blocking hit is enough. A hit tagged MaskBg blocks a tap but not a drag, one tagged
    // EditorMask blocks neither, and an untagged one blocks both.
    return tag != kSeeThroughTag && !(drag_mode && std::ranges::count(kDragThroughTags, tag) > 0);
  });
}

std::vector<Ref<Graphic>> UAppliaction::GetOverUIList() { return Global<UiEvents>().Raycast(Input::MousePosition()); }

}  // namespace game
