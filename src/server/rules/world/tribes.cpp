// The tribes beyond the walls. Once their feature opens the player meets every tribe; one whose conditions are met is
// unlocked at level 1. Friendship from its orders fills a level; when it is full the level's reward is claimed, once,
// and the tribe stands at the next level with what was left over. A level that asks for no friendship is the top.
#include "server/rules/world/tribes.h"

#include "game/config/tables/rows/building_rows.h"
#include "game/config/tables/rows/commission_rows.h"
#include "server/rules/buildings/packing.h"
#include "server/rules/commissions/commissions.h"
#include "server/rules/conditions.h"
#include "server/rules/economy/goods.h"

namespace server {
namespace {

constexpr int32_t kFirstLevel = 1;
// The kinds of a reward row's entries that the server pays; the others only show.
constexpr int32_t kItemReward = 0, kBuildingReward = 5;

void PushTribe(Context& context, const proto::TribeInfo& tribe) {
  proto::Task_UpdateTribe task;
  *task.mutable_update_tribe_info() = tribe;
  context.Push(task);
}

Ptr<const row::TribeReward> LevelOf(const Context& context, const proto::TribeInfo& tribe) {
  return context.tables.FirstConfig<row::TribeReward>([&](const row::TribeReward& each) {
    return each.TribeID == tribe.tribe_id() && each.FriendlyLevel == tribe.current_level();
  });
}

void MeetTribes(Context& context) {
  if (!IsFeatureOpen(context, "Tribe")) return;
  proto::Task_UnlockTribe unlocked;
  for (const auto row : context.tables.GetConfigs<row::Tribe>()) {
    proto::TribeInfo* tribe = FindBy(context.player.mutable_tribes(), &proto::TribeInfo::tribe_id, row->ID);
    const bool met = AreMet(context, row->UnlockConditions);
    if (!tribe) {
      tribe = context.player.add_tribes();
      tribe->set_tribe_id(row->ID);
      if (!met) PushTribe(context, *tribe);
    }
    if (tribe->current_level() >= kFirstLevel || !met) continue;
    tribe->set_current_level(kFirstLevel);
    *unlocked.add_unlock_tribe_info() = *tribe;
  }
  if (unlocked.unlock_tribe_info_size() > 0) context.Push(unlocked);
}
ON_TIME_PASSING(MeetTribes, Turn::kLast);

void ListTribes(Context& context, const proto::C2S_QueryUnlockTribe&, proto::S2C_QueryUnlockTribe& reply) {
  *reply.mutable_tribe_info() = context.player.tribes();
}
RULE(ListTribes);

void PayLevel(Context& context, const row::TribeReward& level) {
  Amounts items;
  for (size_t i = 0; i < level.RewardType.size(); ++i) {
    const int32_t what = level.RewardParamA.Or(i), count = std::max(level.RewardParamB.Or(i), 1);
    if (level.RewardType[i] == kItemReward) items.push_back({what, count});
    if (level.RewardType[i] != kBuildingReward) continue;
    const auto building = context.tables.GetConfigByID<row::BuildingLevel>(what);
    Require(building != nullptr);
    GiveFreeBuildings(context, building->BuidlingID, count);
  }
  Reward(context, items);
}

void ClaimFriendship(Context& context, const proto::C2S_ReceiveTribeFriendReward& request,
                     proto::S2C_ReceiveTribeFriendReward& reply) {
  proto::TribeInfo& tribe =
      Required(FindBy(context.player.mutable_tribes(), &proto::TribeInfo::tribe_id, request.tribe_id()));
  Require(tribe.current_level() >= kFirstLevel, kConditionNotMet);
  const row::TribeReward& level = Required(LevelOf(context, tribe), kNothingToClaim);
  Require(level.FriendlyExp >= 1 && tribe.current_friend_exp() >= level.FriendlyExp, kNothingToClaim);
  PayLevel(context, level);
  tribe.set_current_friend_exp(tribe.current_friend_exp() - level.FriendlyExp);
  tribe.set_current_level(tribe.current_level() + 1);
  PushTribe(context, tribe);
  *reply.mutable_tribe_info() = tribe;
}
RULE(ClaimFriendship);

}  // namespace

bool IsTribeUnlocked(const Player& player, int32_t tribe_id) {
  const proto::TribeInfo* tribe = FindBy(player.tribes(), &proto::TribeInfo::tribe_id, tribe_id);
  return tribe && tribe->current_level() >= kFirstLevel;
}

void AddFriendship(Context& context, int32_t tribe_id, int32_t points) {
  proto::TribeInfo* tribe = FindBy(context.player.mutable_tribes(), &proto::TribeInfo::tribe_id, tribe_id);
  if (!tribe || tribe->current_level() < kFirstLevel || points <= 0) return;
  tribe->set_current_friend_exp(tribe->current_friend_exp() + points);
  PushTribe(context, *tribe);
}

}  // namespace server
