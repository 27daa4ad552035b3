/*
 * Switches a toggle on or off, shows the matching node and keeps the others of its group off. A
 * click goes through SetOn() to SetOnSilently(), which has the group call SetOn(false) on the rest
 * before the clicked toggle emits its own change.
 */
#include "engine/canvas/controls/toggle.h"

#include "engine/scene/component_type.h"

namespace engine {

REGISTER_COMPONENT(Toggle);
REGISTER_COMPONENT(ToggleGroup);

void Toggle::SetOn(bool on) {
  if (on == on_) return;
  SetOnSilently(on);
  changed.Emit(on_);
}

void Toggle::SetOnSilently(bool on) {
  on_ = on;
  ShowState();
  // Only switching on reaches the group, so the SetOn(false) calls it makes in turn end here.
  if (const Ref<ToggleGroup> group = Group(); group && on) group->SwitchOffAllBut(this);
}

Ref<ToggleGroup> Toggle::Group() const {
  const Ref<Node> parent = GetNode().Parent();
  return group_ || !parent ? group_ : parent->Get<ToggleGroup>();
}

void Toggle::SetGroup(Ref<ToggleGroup> group) {
  group_ = std::move(group);
  if (!group_) return;
  // Drops dead entries and this toggle's own, so joining again leaves it listed once.
  std::erase_if(group_->joined_, [&](const Ref<Toggle>& toggle) { return !toggle || toggle == this; });
  group_->joined_.emplace_back(this);
}

void Toggle::OnFieldsSet() {
  SetGroup(group_);
  ShowState();
}

void Toggle::OnPointerClick(PointerEvent& event) {
  const Ref<ToggleGroup> group = Group();
  const bool must_stay_on = on_ && group && !group->allow_none;
  if (Accepts(event) && !must_stay_on) SetOn(!on_);
}

void Toggle::ShowState() {
  if (when_on_) when_on_->SetActive(on_);
  if (when_off_) when_off_->SetActive(!on_);
}

std::vector<Ref<Toggle>> ToggleGroup::Toggles() const {
  std::vector<Ref<Toggle>> toggles;
  const auto add = [&](const Ref<Toggle>& toggle) {
    // A toggle that has moved to another group may still be in joined_, and a child may be there
    // too.
    if (toggle && toggle->Group() == this && std::ranges::find(toggles, toggle) == toggles.end())
      toggles.push_back(toggle);
  };
  for (const Node* child : GetNode().ChildList()) add(child->Get<Toggle>());
  std::ranges::for_each(joined_, add);
  return toggles;
}

void ToggleGroup::SwitchOffAllBut(const Toggle* kept) {
  // Toggles() returns a fresh list, so listeners that change groups do not disturb this loop.
  for (const Ref<Toggle>& toggle : Toggles()) {
    if (toggle && toggle != kept) toggle->SetOn(false);
  }
}

}  // namespace engine
