// Pop-ins, fades and scrolling.
#pragma once

#include "engine/tween/tween.h"
#include "game/ui/ext/listeners.h"

namespace game {

// Grows to the scale that it has now, with an overshoot.
Tween OpenPanelAnim(AnyNode panel, UIAction on_complete = {}, UIAction on_update = {});
Tween OpenPanelAnim(AnyNode panel, float seconds, UIAction on_complete = {}, UIAction on_update = {});
// Grows to scale 1 with a wobble, in 0.3 s.
Tween OpenUIPanelAnim(AnyNode panel, UIAction on_complete = {}, UIAction on_update = {});
void ShowToggleAnim(AnyNode toggle, float seconds = 0.2f);

// Each for the active graphics at and below the root.
void DoFadeOneGroup(AnyNode root, float seconds, UIAction on_complete = {});
void DOCompleteOneGroup(AnyNode root, bool with_callbacks = false);
void ResetFadeOneGroup(AnyNode root);

// Brings the row to the bottom or right edge of the view, as far as the content allows.
void ScrollTo(Ref<ScrollView> view, AnyNode row, float seconds = 0);
// Whether the row's top or left edge is in view.
bool IsChildVisible(Ref<ScrollView> view, AnyNode row);

}  // namespace game
