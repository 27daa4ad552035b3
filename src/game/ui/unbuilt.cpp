/*
 * Defines two of the tip drawer's methods by returning `Unbuilt<int>()`, with their parameters
 * left unnamed and unused, so that calls to them link.
 */
#include "engine/base/unbuilt.h"

#include "game/ui/base/uui_window.h"
#include "game/ui/ui_tools.h"
#include "game/ui/uui_manager.h"
#include "game/ui/uui_tip_drawer.h"

namespace game {

int UUITipDrawer::DrawBuildLevelUp(int, Vec3, const Shared<BuildingInfoData>&, CastleBuildingView&) {
  return Unbuilt<int>();
}
int UUITipDrawer::DrawProcessState(int, int64_t, int64_t, bool, ProcessViewType, TimeSpan, TimeSpan, int64_t, Vec3) {
  return Unbuilt<int>();
}

}  // namespace game
