/*
 * Hands the explore window's reward animation to the engine's Unbuilt call.
 */
#include "engine/base/unbuilt.h"

#include "game/commission/windows/ui_explore_mode.h"
namespace game {

void UIExploreMode::RewardAnim() { Unbuilt(); }

}  // namespace game
