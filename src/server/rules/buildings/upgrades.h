// Raising buildings a level, and the warehouse's expansions.
#pragma once

#include "server/rule.h"

namespace server {

inline constexpr proto::ErrorMessage kBuildingBusy = proto::EC60;
inline constexpr proto::ErrorMessage kTopLevel = proto::EC61;

// The price of building one of a kind at the level after `level`, by how many of it the city has: the first copy is
// cheaper than the fourth. None when the kind cannot go higher.
Ptr<const row::BuildingCost> CostOfNextLevel(const Context& context, int32_t kind, int32_t level);
// An upgrade whose time is up: the building takes the next level, and the city its experience. Pushes the building.
void CompleteUpgrade(Context& context, proto::BuildingInfo& building);

}  // namespace server
