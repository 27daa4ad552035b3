// The chain of points of the explore map. Each point is a battle commission; the next point of a chain is offered
// once the one before it was claimed, and a won point is claimed twice: the fog over its land lifts, then its boxes
// pay.
#include <map>

#include "game/config/tables/rows/commission_rows.h"
#include "game/config/tables/rows/level_rows.h"
#include "server/rules/commissions/commission_kinds.h"
#include "server/rules/conditions.h"
#include "server/rules/world/exploration.h"

namespace server {
namespace {

const proto::CommissionInfo* LatestOf(const Player& player, int32_t config_id) {
  const proto::CommissionInfo* latest = nullptr;
  for (const auto& commission : player.commissions()) {
    if (commission.config_id() == config_id) latest = &commission;
  }
  return latest;
}

// Points of one map and one chain (the main chain is `Liner` 0), in table order: the first that is not yet claimed as
// a success is the one on offer, and those after it wait.
void OfferExplorePoints(Context& context) {
  std::map<std::pair<int32_t, int32_t>, bool> chain_waits;
  for (const auto& point : context.tables.GetConfigs<row::ExplorePointData>()) {
    if (point->Race != context.player.role().race() || point->UnlockGameID <= 0) continue;
    bool& waits = chain_waits[{point->MapID, point->Liner}];
    if (waits) continue;
    const auto row = context.tables.GetConfigByID<row::BattleCommission>(point->UnlockGameID);
    if (!row) continue;
    const proto::CommissionInfo* latest = LatestOf(context.player, point->UnlockGameID);
    if (latest && latest->status() == proto::CST_SUCCESS) continue;
    waits = true;
    if (latest || !AreMet(context, row->CommissionUnlockConditionID)) continue;
    proto::CommissionInfo& commission = AddBattle(context, *row);
    commission.set_scene_id(point->MapID);
    PushCommission(context, commission);
  }
}
ON_NEW_PLAYER(OfferExplorePoints, Turn::kLate);
ON_TIME_PASSING(OfferExplorePoints, Turn::kLate);

}  // namespace

bool IsExplorePointCommission(const Context& context, int32_t config_id) {
  if (config_id <= 0) return false;
  return static_cast<bool>(context.tables.FirstConfig<row::ExplorePointData>([&](const row::ExplorePointData& point) {
    return point.UnlockGameID == config_id && point.Race == context.player.role().race();
  }));
}

bool ClaimExplorePoint(Context& context, proto::CommissionInfo& commission) {
  if (commission.type() != proto::CT_Battle_Commission || !IsExplorePointCommission(context, commission.config_id())) {
    return false;
  }
  if (commission.status() == proto::CST_SUCCESS_NotReward) {
    commission.set_status(proto::CST_SUCCESS_UnLockFog);
    PushCommission(context, commission);
    FollowAreas(context);
    return true;
  }
  // Its fog lifted, the point is claimed as the won commission that it is, and pays.
  if (commission.status() == proto::CST_SUCCESS_UnLockFog) commission.set_status(proto::CST_SUCCESS_NotReward);
  return false;
}

// Once a point is claimed, the next of its chain comes, and the land follows.
void FollowClaims(Context& context) {
  OfferExplorePoints(context);
  FollowAreas(context);
}
AFTER(proto::C2S_RewardCommission, FollowClaims);
AFTER(proto::C2S_OneKeyRewardCommission, FollowClaims);

}  // namespace server