#include "game/core/app/windows/ui_welcome.h"

#include "engine/scene/templates/template.h"

namespace game {

REGISTER_WINDOW(UIWelcome);

// The effect belongs to the scene behind the window, and ends with that.
void UIWelcome::InitModel() { Instantiate(kEffectPath); }

}  // namespace game
