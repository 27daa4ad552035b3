#include "engine/base/unbuilt.h"

#include "game/risker/windows/ui_new_risker_get.h"
#include "game/risker/windows/ui_summon.h"

namespace game {

void UINewRiskerGet::SetData(int64_t) { Unbuilt(); }

void UISummon::BackToMain() { Unbuilt(); }

}  // namespace game
