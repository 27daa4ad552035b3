/*
 * Registers the component that holds a texture for a template.
 */
#include "game/ui/widgets/graphics/texture_prefab.h"

#include "engine/scene/component_type.h"

namespace game {

REGISTER_COMPONENT(TexturePrefab);

}  // namespace game
