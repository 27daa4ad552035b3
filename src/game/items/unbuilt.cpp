/*
 * Both ways to hand the window its reward call Unbuilt() and read none of their arguments.
 */
#include "engine/base/unbuilt.h"

#include "game/items/windows/ui_equip_make_get_reward.h"

namespace game {

void UIEquipMakeGetReward::SetEquipReward(int32_t, Ptr<const row::EquipMap>) { Unbuilt(); }
void UIEquipMakeGetReward::SetEquipReward(Ptr<const row::EquipMapReward>, Ptr<const row::EquipMap>, int32_t) {
  Unbuilt();
}

}  // namespace game
