#include "engine/base/unbuilt.h"

#include "game/commission/windows/ui_explore_mode.h"
#include "game/commission/windows/ui_tribe.h"
namespace game {

void UIExploreMode::RewardAnim() { Unbuilt(); }

void UITribe::OpenTribeByID(int32_t) { Unbuilt(); }

}  // namespace game
