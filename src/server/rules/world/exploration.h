// The land beyond the walls: its areas and their level points, and the chain of points of the explore map.
#pragma once

#include "server/rule.h"

namespace server {

// Every area of the player's race as it stands, barriers and all, for a client that has just loaded a map.
void PushAllAreas(Context& context);
// Works the areas out again and pushes those that changed.
void FollowAreas(Context& context);

// Whether the commission of this configuration id is that of a point of the explore map.
bool IsExplorePointCommission(const Context& context, int32_t config_id);
// The first claim of a won explore point lifts the fog over its area (2 to 9, the areas pushed), and is all: true.
// Its second claim is that of the won commission it is (9 back to 2, for the caller to pay and close, so 4, with
// the reward package that opens its boxes): false, as for any other commission, which the caller claims as usual.
bool ClaimExplorePoint(Context& context, proto::CommissionInfo& commission);

}  // namespace server
