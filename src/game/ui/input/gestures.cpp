/*
 * Turns pointer events and per-frame updates into clicks, holds, drags and hard presses, and
 * reports them through callbacks. The OnMouse functions at the end attach the matching component
 * to a control by way of AttachGesture. Handlers for pointer-down record state that OnUpdate and
 * OnPointerUp read later, which is how a hold is told from a click. Drags are also passed on to a
 * scroll view, so that a list can still move when something in it is dragged.
 */
#include "game/ui/input/gestures.h"

#include "engine/base/text.h"
#include "engine/input/input.h"
#include "engine/platform/device.h"
#include "engine/scene/component_type.h"
#include "engine/scene/time.h"
#include "game/core/app/framework/base_device.h"
#include "game/core/app/u_appliaction.h"

namespace game {
namespace {

// In pixels.
constexpr float kFurthestPressTravel = 5;

// A node has at most one component of a kind from here: a second call for the same control gets
// the existing one, with any settings made on it.
template <class Gesture>
Ref<Gesture> AttachGesture(const Object& owner, const AnyNode& control, typename Gesture::Callback callback) {
  const Ref<Gesture> gesture = control->GetOrAdd<Gesture>();
  gesture->SetCallback(owner, std::move(callback));
  // Labels and icons let the pointer through until they are given something to do.
  if (const Ref<Graphic> graphic = control->Get<Graphic>()) graphic->SetTakesHits(true);
  return gesture;
}

}  // namespace

// Touch id 0 is judged by the mouse button. Otherwise the first touch in the list counts: with
// fingers 5 and 6 down, only 5 passes. An empty list passes too, as the finger may already be gone
// when its last event comes.
bool IsPrimaryPointer(const PointerEvent& event) {
  if (event.touch_id == 0) return event.button == PointerButton::kLeft;
  return Input::Touches().empty() || Input::Touches().front().id == event.touch_id;
}

REGISTER_COMPONENT(OnDragEvent);

void OnSingleClick::CallClick() {
  AudioMgr::S().PlaySound(sound.empty() ? SoundID::EClick : sound);
  Report();
}

void OnSingleClick::OnPointerClick(PointerEvent& event) {
  // Without a callback not even the sound plays. The second click of a quick pair has count 2 and
  // is ignored, though the first was reported.
  if (HasCallback() && event.click_count == 1 && !event.dragging) CallClick();
}

void OnDoubleClick::OnPointerClick(PointerEvent& event) {
  if (event.click_count == 2) Report();
}

void OnClickPressEvent::OnPointerDown(PointerEvent&) {
  is_press_ = true;
  Report(ClickState::EClickDown);
}

void OnClickPressEvent::OnPointerUp(PointerEvent&) {
  is_press_ = false;
  Report(ClickState::EClickUp);
}

void OnClickPressEvent::OnPointerClick(PointerEvent& event) {
  // A pointer that moved 5 pixels or more between press and release gives no EPress, but its down
  // and up are still reported.
  if (glm::distance(event.press_position, event.position) < kFurthestPressTravel) Report(ClickState::EPress);
}

void OnClickPressEvent::OnUpdate() {
  if (!is_press_) return;
  // Repeats EClickDown while held. The time is compared before it is added to: with an interval of
  // 0.1 and frames of 0.04 it reads 0.12 after three frames, and the fourth reports.
  if (hold_time_ > TickInterval) {
    hold_time_ = 0;
    Report(ClickState::EClickDown);
  } else {
    hold_time_ += Time::Delta();
  }
}

void OnLongPressAndClick::OnPointerDown(PointerEvent& event) {
  touch_id_ = event.touch_id;
  last_press_obj_ = event.over;
  time_press_started_ = Time::Now();
  is_pointer_down_ = true;
  long_press_triggered_ = false;
}

void OnLongPressAndClick::OnUpdate() {
  if (!is_pointer_down_ || long_press_triggered_ || Time::Now() - time_press_started_ <= durationThreshold) return;
  // Set before the hit test, so that the raycast is made at most once per press, even if it fails.
  long_press_triggered_ = true;
  if (IsStillOverPressed()) Report(LongPressState::eLongPressBegin);
}

void OnLongPressAndClick::OnPointerUp(PointerEvent& event) {
  is_pointer_down_ = false;
  // Reads and clears the flag in one go; a release after the threshold thus never counts as a
  // click as well.
  if (std::exchange(long_press_triggered_, false)) {
    Report(LongPressState::eLongPressEnd);
  } else if (event.delta == Vec2(0) && event.over == last_press_obj_) {
    Report(LongPressState::eClick);
  }
}

// False once the touch has left the list. The first graphic hit must be on the very node that was
// pressed, so one lying over it ends the match.
bool OnLongPressAndClick::IsStillOverPressed() const {
  const auto touches = Input::Touches();
  const auto touch = std::ranges::find(touches, touch_id_, &Touch::id);
  if (touch == touches.end()) return false;
  const std::vector<Ref<Graphic>> hits = Global<UiEvents>().Raycast(touch->position);
  return !hits.empty() && last_press_obj_ == &hits.front()->GetNode();
}

// Passed on for any pointer and not reported, unlike the three hooks below.
void OnDragEvent::OnDragPossible(PointerEvent& event) { Forward(&DragHandler::OnDragPossible, event); }

void OnDragEvent::OnBeginDrag(PointerEvent& event) {
  if (!IsPrimaryPointer(event)) return;
  Forward(&DragHandler::OnBeginDrag, event);
  Report(DragState::Start, event);
}

void OnDragEvent::OnDrag(PointerEvent& event) {
  if (!IsPrimaryPointer(event)) return;
  // The view gets moves just while the pointer is over the interface, but the callback gets them
  // all. Start and end are forwarded regardless, so that the view is not left in the middle of a
  // drag.
  if (UAppliaction::IsOverUI(event.position)) Forward(&DragHandler::OnDrag, event);
  Report(DragState::DragMoving, event);
}

void OnDragEvent::OnEndDrag(PointerEvent& event) {
  if (!IsPrimaryPointer(event)) return;
  Forward(&DragHandler::OnEndDrag, event);
  Report(DragState::End, event);
}

void OnDragEvent::Forward(void (DragHandler::*hook)(PointerEvent&), const PointerEvent& event) const {
  // A view assigned by hand goes before the nearest one above.
  const Ref<ScrollView> view = scrollView ? scrollView : GetNode().GetInParents<ScrollView>();
  // A view on this very node hears the drag by itself.
  if (!ForwardsToScrollView || !view || !view->IsEnabled() || &view->GetNode() == &GetNode()) return;
  PointerEvent copy = event;  // so that the view cannot hand the drag to another
  (view.get()->*hook)(copy);
}

// Trimmed and in lower case, so "iPad7,5" is matched and counts as unsupported.
void UI3DTouchBtn::OnStart() { is_supported_ = !ToLower(Trim(Global<Device>().model)).starts_with("ipad"); }

void UI3DTouchBtn::OnUpdate() {
  if (!is_supported_ || has_reported_ || !in_touch_area_) return;
  if (Input::Touches().empty() || !Input::Touches().front().pressed_hard) return;
  // Set ahead of the report, so that one press gives one hard press however long it lasts.
  has_reported_ = true;
  BaseDevice::GetDevice().DoHapticFeedback(BaseDevice::FeedbackType::ImpactHeavy);
  Report(true);
}

void UI3DTouchBtn::OnPointerDown(PointerEvent&) {
  has_reported_ = false;
  in_touch_area_ = true;
}

void UI3DTouchBtn::OnPointerUp(PointerEvent&) {
  // A release reports false unless a hard press was reported before. The flag stays true
  // afterwards, which keeps OnUpdate idle until the next press, as in_touch_area_ is not cleared.
  if (!std::exchange(has_reported_, true) && in_touch_area_) Report(false);
}

Ref<OnSingleClick> OnMouseSingleClick(const Object& owner, AnyNode control, UIAction callback, std::string_view sound) {
  const auto gesture = AttachGesture<OnSingleClick>(owner, control, std::move(callback));
  // Kept on the component, so a later call for the same control replaces the sound for it.
  gesture->sound = sound;
  return gesture;
}

Ref<OnDoubleClick> OnMouseDoubleClick(const Object& owner, AnyNode control, UIAction callback) {
  return AttachGesture<OnDoubleClick>(owner, control, std::move(callback));
}

Ref<OnClickPressEvent> OnMousePressClick(const Object& owner, AnyNode control, OnClickPressEvent::Callback callback) {
  return AttachGesture<OnClickPressEvent>(owner, control, std::move(callback));
}

Ref<OnLongPressAndClick> OnMouseLongPressAndClick(const Object& owner, AnyNode control,
                                                  OnLongPressAndClick::Callback callback) {
  return AttachGesture<OnLongPressAndClick>(owner, control, std::move(callback));
}

Ref<OnMouserOver> OnMouseEnter(const Object& owner, AnyNode control, OnMouserOver::Callback callback) {
  return AttachGesture<OnMouserOver>(owner, control, std::move(callback));
}

// The component is returned so that callers can adjust it, as the slider listener does with
// ForwardsToScrollView.
Ref<OnDragEvent> OnMouseDrag(const Object& owner, AnyNode control, OnDragEvent::Callback callback) {
  return AttachGesture<OnDragEvent>(owner, control, std::move(callback));
}

Ref<UI3DTouchBtn> OnMouse3DTouch(const Object& owner, AnyNode control, UI3DTouchBtn::Callback callback) {
  return AttachGesture<UI3DTouchBtn>(owner, control, std::move(callback));
}

}  // namespace game
