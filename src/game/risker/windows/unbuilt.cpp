#include "engine/base/unbuilt.h"

#include "game/risker/windows/ui_summon.h"

namespace game {

void UISummon::BackToMain() { Unbuilt(); }

}  // namespace game
