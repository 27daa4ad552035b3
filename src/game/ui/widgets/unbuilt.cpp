/*
 * Defines the glint component's Init, whose body just calls Unbuilt.
 */
#include "engine/base/unbuilt.h"

#include "game/ui/widgets/ui_flow_light.h"

namespace game {

void UIFlowLight::Init(float, float, UiRect&, float, float) { Unbuilt(); }

}  // namespace game
