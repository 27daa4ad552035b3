#pragma once

#include "engine/canvas/events.h"
#include "engine/canvas/ui_rect.h"

namespace engine {

// How a control shows its state. kAnimation sets the triggers "Normal", "Highlighted", "Pressed" and "Disabled" of the
// node's animator. With any but kNone, a control that is not interactable is grey.
BOOST_DEFINE_ENUM_CLASS(Transition, kNone, kTint, kAnimation)

// What all controls share. Its look applies to everything at and below its node.
class Selectable : public UiComponent,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public PointerEnterHandler,
                   public PointerExitHandler,
                   public SelectHandler {
 public:
  FIELDS(interactable_, transition_, pressed_scale_)

  bool IsInteractable() const { return interactable_; }
  void SetInteractable(bool interactable);
  // Interactable, like every canvas group above it.
  bool Reacts() const;
  Transition GetTransition() const { return transition_; }
  void SetTransition(Transition transition);

  // The graphic on its node, or else the first below it.
  Ref<Graphic> TargetGraphic() const;
  void Select();

  // For the canvas.
  float Brightness() const;
  float DrawnScale() const;
  bool LooksGray() const { return !interactable_ && transition_ != Transition::kNone; }

  void OnEnabled() override;
  void OnDisabled() override;
  void OnPointerDown(PointerEvent& event) override;
  void OnPointerUp(PointerEvent& event) override;
  void OnPointerEnter(PointerEvent& event) override;
  void OnPointerExit(PointerEvent& event) override;

 protected:
  bool Accepts(const PointerEvent& event) const { return event.button == PointerButton::kLeft && Reacts(); }

 private:
  enum class State { kNormal, kHighlighted, kPressed, kDisabled };

  void UpdateState();
  void TriggerAnimation();

  bool interactable_ = true;
  Transition transition_ = Transition::kTint;
  float pressed_scale_ = 1;
  State state_ = State::kNormal;
  bool is_held_ = false;
  bool is_hovered_ = false;
};

class Button : public Selectable, public PointerClickHandler {
 public:
  Signal<> clicked;

  void OnPointerClick(PointerEvent& event) override;
};

}  // namespace engine
