/*
 * Refreshing the equipment list consists of a call to Unbuilt().
 */
#include "engine/base/unbuilt.h"

#include "game/items/windows/uui_equip_make.h"

namespace game {

void UUIEquipMake::UpdataEquipListInfo() { Unbuilt(); }

}  // namespace game
