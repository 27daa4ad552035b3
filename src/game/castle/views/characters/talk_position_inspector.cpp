/*
 * Makes the talk stage, a holder of two nodes and a camera, known to the component registry.
 */
#include "game/castle/views/characters/talk_position_inspector.h"

#include "engine/scene/component_type.h"

namespace game {

REGISTER_COMPONENT(TalkPositionInspector);

}  // namespace game
