/*
 * Finds or makes a node's listener, and runs its per-frame callbacks.
 */
#include "game/ui/input/ui_event_listener.h"

#include "engine/canvas/events.h"
#include "engine/scene/component_type.h"

namespace game {

REGISTER_COMPONENT(UIEventListener);

Ref<UIEventListener> UIEventListener::Get(AnyNode go) { return go->GetOrAdd<UIEventListener>(); }

void UIEventListener::OnUpdate() {
  if (onUpdate) onUpdate();
  // Checked after `onUpdate`, so a selection made there already counts.
  if (onUpdateSelect && Global<UiEvents>().Selected() == &GetNode()) onUpdateSelect(GetNode());
}

}  // namespace game
