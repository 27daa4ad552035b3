/*
 * Tracks how the pointer and the interactable flag affect a control, and turns that into one state
 * that sets its brightness, scale and animation triggers. The pointer hooks and setters change
 * flags, then UpdateState() derives the state from them and acts only if it differs. Button adds a
 * click signal behind the same Accepts() test.
 */
#include "engine/canvas/controls/selectable.h"

#include "engine/animation/animator.h"
#include "engine/base/global.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/graphics/graphic.h"
#include "engine/scene/component_type.h"

namespace engine {

REGISTER_COMPONENT(Button);

void Selectable::SetInteractable(bool interactable) {
  interactable_ = interactable;
  UpdateState();
}

// Walks from its own node to the root, so one enabled group that is not interactable blocks
// everything below it.
bool Selectable::Reacts() const {
  for (Ref<Node> node = GetNode(); node; node = node->Parent()) {
    const Ref<CanvasGroup> group = node->Get<CanvasGroup>();
    if (group && group->IsEnabled() && !group->IsInteractable()) return false;
  }
  return interactable_;
}

void Selectable::SetTransition(Transition transition) {
  transition_ = transition;
  Rect().MarkLookStale();
}

Ref<Graphic> Selectable::TargetGraphic() const { return GetNode().GetInTree<Graphic>(); }

void Selectable::Select() { Global<UiEvents>().Select(GetNode()); }

float Selectable::Brightness() const {
  // Indexed by State, so the order must match the enum: kPressed is 2 and gives 0.85.
  constexpr float kByState[] = {1, 1.08f, 0.85f, 0.8f};
  return transition_ == Transition::kTint ? kByState[static_cast<int>(state_)] : 1;
}

float Selectable::DrawnScale() const { return state_ == State::kPressed ? pressed_scale_ : 1; }

void Selectable::OnEnabled() {
  Rect().MarkOrderStale();
  UpdateState();
}

void Selectable::OnDisabled() {
  Rect().MarkOrderStale();
  // Forgets the pointer, or the control would come back highlighted or pressed when enabled again.
  is_held_ = is_hovered_ = false;
  UpdateState();
}

void Selectable::OnPointerDown(PointerEvent& event) {
  // A press implies hovering, so it shows as pressed even if no enter came before.
  if (Accepts(event)) is_held_ = is_hovered_ = true;
  UpdateState();
}

void Selectable::OnPointerUp(PointerEvent& event) {
  if (event.button == PointerButton::kLeft) is_held_ = false;
  UpdateState();
}

void Selectable::OnPointerEnter(PointerEvent& event) {
  is_hovered_ = Reacts();
  UpdateState();
}

void Selectable::OnPointerExit(PointerEvent& event) {
  is_hovered_ = false;
  UpdateState();
}

void Selectable::UpdateState() {
  State state = State::kNormal;
  // Held but no longer hovered is normal; since the hold lasts until the button goes up, coming
  // back shows pressed again.
  if (is_hovered_) state = is_held_ ? State::kPressed : State::kHighlighted;
  if (!interactable_) state = State::kDisabled;
  // Stores the new state and compares the old one, so repeated events neither redraw nor trigger
  // again.
  if (std::exchange(state_, state) == state) return;
  Rect().MarkLookStale();
  if (transition_ == Transition::kAnimation) TriggerAnimation();
}

void Selectable::TriggerAnimation() {
  constexpr std::string_view kByState[] = {"Normal", "Highlighted", "Pressed", "Disabled"};
  const Ref<Animator> animator = GetNode().Get<Animator>();
  if (!animator) return;
  // Clears all four first, so that a trigger left from an earlier state does not compete with the
  // new one.
  for (std::string_view trigger : kByState) animator->ResetTrigger(trigger);
  animator->SetTrigger(kByState[static_cast<int>(state_)]);
}

void Button::OnPointerClick(PointerEvent& event) {
  if (Accepts(event)) clicked.Emit();
}

}  // namespace engine
