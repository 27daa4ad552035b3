/*
 * Answers, for a slot index, whether an icon is shown and where, either from stored arrays or from
 * the children of a template node. Both kinds take an index out of range as a hidden slot at (0,
 * 0), so callers can walk all kSlots without checking.
 */
#include "game/story/windows/dialog/npc_icon_layout.h"

#include "engine/canvas/ui.h"
#include "engine/scene/component_type.h"
#include "engine/scene/node.h"

namespace game {

REGISTER_COMPONENT(NpcIconLayout);

void ManualIconLayout::CopyFrom(const IIconLayout& layout) {
  // Hidden slots are copied with their positions too. It is a snapshot: later changes to the
  // source do not follow.
  for (int index = 0; index < kSlots; ++index) Set(index, layout.Active(index), layout.GetPosition(index));
}

void ManualIconLayout::Set(int index, bool shown, Vec2 position) {
  if (index < 0 || index >= kSlots) return;
  shown_[index] = shown;
  positions_[index] = position;
}

bool ManualIconLayout::Active(int index) const { return index >= 0 && index < kSlots && shown_[index]; }

Vec2 ManualIconLayout::GetPosition(int index) const {
  return index >= 0 && index < kSlots ? positions_[index] : Vec2(0);
}

Ref<UiRect> NpcIconLayout::Slot(int index) const {
  const auto& children = GetNode().Children();
  // A template may have fewer children than kSlots; the slots without one are simply hidden.
  if (index < 0 || index >= std::ssize(children) || !children[index]) return nullptr;
  return children[index]->Get<UiRect>();
}

bool NpcIconLayout::Active(int index) const {
  const Ref<UiRect> slot = Slot(index);
  return slot && slot->GetNode().IsSelfActive();
}

Vec2 NpcIconLayout::GetPosition(int index) const {
  const Ref<UiRect> slot = Slot(index);
  return slot ? slot->AnchoredPosition() : Vec2(0);
}

}  // namespace game
