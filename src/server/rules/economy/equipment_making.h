// Equipment making: what the player may make, and the maps that grow more rewarding with use.
#pragma once

#include "server/rule.h"

namespace server {

// One more piece of the equipment was made: its map's proficiency grows and brings the rewards it reaches, or, without
// a map, the count of pieces made without one grows.
void CountEquipmentMade(Context& context, int32_t equip_id);

}  // namespace server
