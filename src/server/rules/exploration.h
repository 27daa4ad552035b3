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
// The claim of an explore point's commission. A won point first lifts the fog over its area (2 to 9, the areas
// pushed), and its second claim pays into its boxes (9 to 4, with the reward package). False for a commission that is
// no explore point, or one that failed: the caller claims it as any other.
bool ClaimExplorePoint(Context& context, proto::CommissionInfo& commission);

}  // namespace server
