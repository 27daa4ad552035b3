// Buildings that the player owns without having them in the city: packed up, or given.
#pragma once

#include "server/rule.h"

namespace server {

inline constexpr proto::ErrorMessage kCannotPackUp = proto::EC62;

int32_t FreeCountOf(const Player& player, int32_t kind);
// Takes one of the kind out of the stock, to be placed for nothing, and tells the client. False when there is none.
bool TakeFreeBuilding(Context& context, int32_t kind);
// Adds to the stock of the kind, and tells the client.
void GiveFreeBuildings(Context& context, int32_t kind, int32_t count);

}  // namespace server
