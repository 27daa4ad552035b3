#include "engine/base/unbuilt.h"

#include "game/commission/windows/ui_explore_mode.h"
namespace game {

int32_t UIExploreMode::GetUnlockFog(int32_t map_id) { return Unbuilt<int32_t>(); }
void UIExploreMode::InitAllBoxs() { Unbuilt(); }

}  // namespace game
