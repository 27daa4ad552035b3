// What other domains may ask of the tribes.
#pragma once

#include "server/rule.h"

namespace server {

// Whether the player has met that tribe and its conditions were met.
bool IsTribeUnlocked(const Player& player, int32_t tribe_id);
// Friendship won from an order of the tribe; nothing for a tribe that is not unlocked.
void AddFriendship(Context& context, int32_t tribe_id, int32_t points);

}  // namespace server
