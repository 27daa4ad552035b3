// The chain of points of the explore map. Each point is a battle commission; the next point of a chain is offered
// once the one before it was claimed, and a won point is claimed twice: the fog over its land lifts, then its boxes
// pay.
#include <map>

#include "game/config/tables/rows/commission_rows.h"
#include "game/config/tables/rows/constant_rows.h"
#include "game/config/tables/rows/level_rows.h"
#include "server/rules/conditions.h"
#include "server/rules/economy/goods.h"
#include "server/rules/exploration.h"
#include "server/rules/riskers/riskers.h"

namespace server {
namespace {

const proto::CommissionInfo* LatestOf(const Player& player, int32_t config_id) {
  const proto::CommissionInfo* latest = nullptr;
  for (const auto& commission : player.commissions()) {
    if (commission.config_id() == config_id) latest = &commission;
  }
  return latest;
}

void PushCommission(Context& context, const proto::CommissionInfo& commission) {
  proto::Task_CommissionStatusChange task;
  *task.mutable_info() = commission;
  context.Push(task);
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
    proto::CommissionInfo& commission = *context.player.add_commissions();
    commission.set_id(context.NewId());
    commission.set_config_id(row->ID);
    commission.set_type(proto::CT_Battle_Commission);
    commission.set_spawn_id(row->MonsterSpawn);
    commission.set_scene_id(point->MapID);
    commission.set_create_time(context.now);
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
  if (commission.status() != proto::CST_SUCCESS_UnLockFog) return false;
  const auto& constants = *context.tables.Constants();
  for (const int64_t id : commission.risker_id()) {
    if (id == 0) continue;
    GrantRiskerExp(context, RiskerById(context, id), commission.reward_risker_exp());
  }
  const Amounts gains =
      AmountsOf({constants.COINID, constants.ItemID_CityExp}, {commission.reward_gold(), commission.reward_exp()});
  // The boxes open on the package, so one always comes, if empty.
  if (std::ranges::none_of(gains, [](const Amount& gain) { return gain.count > 0; })) {
    context.Push(proto::Task_RewardPackage());
  }
  Reward(context, gains);
  commission.set_status(proto::CST_SUCCESS);
  PushCommission(context, commission);
  OfferExplorePoints(context);
  FollowAreas(context);
  return true;
}

}  // namespace server
