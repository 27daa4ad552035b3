/*
 * Defines `SetData` of two roam windows as a bare call to `Unbuilt`, ignoring the view.
 */
#include "engine/base/unbuilt.h"

#include "game/social/roam/windows/uui_cruise_head.h"
#include "game/social/roam/windows/uui_cruise_player_info.h"

namespace game {

void UUICruiseHead::SetData(CastleRiskerView&) { Unbuilt(); }
void UUICruisePlayerInfo::SetData(CastleRiskerView&) { Unbuilt(); }

}  // namespace game
