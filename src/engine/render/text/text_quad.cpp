#include "engine/render/text/text_quad.h"

#include "engine/scene/component_type.h"

namespace engine {

REGISTER_COMPONENT(TextQuad);

}  // namespace engine
