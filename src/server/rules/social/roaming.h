// Walking through a city, the player's own or another's, beside whoever else walks there.
#pragma once

#include <functional>

#include "server/rule.h"

namespace server {

// Sends a `Notify_` message to a player who is on line.
using Tell = std::function<void(int64_t player_id, const ProtoMessage& message)>;

// The player leaves whatever city it walks through, and those who still walk there are told.
void LeaveCity(World& world, int64_t player_id, const Tell& tell);
// A walker's step goes to the others of its city, named by the walker's id.
void RelayMove(World& world, int64_t player_id, const proto::Action_Move& move, const Tell& tell);

}  // namespace server
