/*
 * Gives three guide functions a body that only forwards to Unbuilt, with the function's return
 * type where it has one.
 */
#include "engine/base/unbuilt.h"

#include "game/guide/drag_gesture_action_impl.h"
#include "game/guide/guide_hole_effect.h"

namespace game {

Ref<guide::GuideHoleEffect> guide::GuideHoleEffect::Create() { return Unbuilt<Ref<GuideHoleEffect>>(); }
void guide::GuideHoleEffect::StartTween(UiRect&) { Unbuilt(); }
bool guide::DragGestureActionImpl::IsInstance() { return Unbuilt<bool>(); }

}  // namespace game
