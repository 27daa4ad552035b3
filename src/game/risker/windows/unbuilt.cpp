/*
 * Gives UINewRiskerGet::SetData a body that only calls Unbuilt().
 */
#include "engine/base/unbuilt.h"

#include "game/risker/windows/ui_new_risker_get.h"

namespace game {

void UINewRiskerGet::SetData(int64_t) { Unbuilt(); }

}  // namespace game
