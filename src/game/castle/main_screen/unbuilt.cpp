/*
 * Defines the level report as a lone call to Unbuilt.
 */
#include "engine/base/unbuilt.h"

#include "game/castle/main_screen/ui_castle.h"

namespace game {

void UICastle::ShowLevelReport(const Shared<CommissionInfoData>&) { Unbuilt(); }

}  // namespace game
