/*
 * Registers `TexturePrefab` as a component type, and holds no other code.
 */
#include "game/ui/widgets/texture_prefab.h"

#include "engine/scene/component_type.h"

namespace game {

REGISTER_COMPONENT(TexturePrefab);

}  // namespace game
