// The harp's prize pools: a single draw, free once its time has come, and a ten draw, each paid in harp strings with
// any shortfall in diamonds; each draw brings an adventurer of a recruitment group or the goods of a drop.
#include "game/config/tables/rows/item_rows.h"
#include "game/config/tables/rows/recruit_rows.h"
#include "server/rules/commissions/commission_kinds.h"
#include "server/rules/conditions.h"
#include "server/rules/economy/goods.h"
#include "server/rules/riskers/riskers.h"

namespace server {
namespace {

constexpr int32_t kSingleDraw = 0, kTenDraw = 1;
constexpr int64_t kSecond = 1000;

// Pools open as their conditions are met; a new one's first single draw is free at once.
void OpenPools(Context& context) {
  for (const auto& config : context.tables.GetConfigs<row::PeopleRecruitPay>()) {
    if (FindBy(context.player.prize_pools(), &proto::PrizePoolInfo::config_id, config->ID)) continue;
    if (config->ConditionId != 0 && !IsMet(context, config->ConditionId)) continue;
    proto::PrizePoolInfo& pool = *context.player.add_prize_pools();
    pool.set_config_id(config->ID);
    pool.set_next_free_extract(context.now);
  }
}

void PushPools(Context& context) {
  proto::Task_PrizePoolGroup task;
  *task.mutable_prize_pool_info() = context.player.prize_pools();
  context.Push(task);
}

void QueryPrizePoolGroup(Context& context, const proto::C2S_QueryPrizePoolGroup&, proto::S2C_QueryPrizePoolGroup&) {
  OpenPools(context);
  PushPools(context);
}
RULE(QueryPrizePoolGroup);

// A pool that opens in play, as the city reaches its level, reaches the harp at once and not only at the next login.
void OfferNewPools(Context& context) {
  const int held = context.player.prize_pools_size();
  OpenPools(context);
  if (context.player.prize_pools_size() != held) PushPools(context);
}
ON_TIME_PASSING(OfferNewPools);

int64_t FreeBagCells(const Context& context) {
  int64_t taken = 0;
  for (const proto::Item& stack : context.player.role().items()) taken += stack.barn_type() == proto::BT_MAIN;
  return context.player.role().package_max_size() - taken;
}

// One draw: an adventurer of a recruitment group, or a drop's goods.
void DrawOnce(Context& context, const row::PeopleRecruitPay& config, proto::ExtractPrizeResult& result,
              Amounts& goods) {
  game::row::IntList weights = config.RecruitWeight;
  weights.resize(config.RecruitGroup.size(), 1);
  weights.insert(weights.end(), config.DropsWeight.begin(), config.DropsWeight.end());
  weights.resize(config.RecruitGroup.size() + config.Drops.size(), 1);
  Require(!weights.empty());
  const size_t chosen = DrawByWeight(context, weights, weights.size());
  if (chosen < config.RecruitGroup.size()) {
    const int32_t group_id = config.RecruitGroup[chosen];
    const auto group = context.tables.FirstConfig<row::PeopleRecruit>(
        [&](const row::PeopleRecruit& each) { return each.RecruitGroupID == group_id; });
    Require(group && !group->RecruitTemplate.empty());
    const int32_t preset =
        group->RecruitTemplate[DrawByWeight(context, group->RecruitTemplateChance, group->RecruitTemplate.size())];
    const proto::RiskerInfo& risker = AddRisker(context, preset);
    result.add_risker_id(risker.risker_id());
    PushRisker(context, risker);
    return;
  }
  const int32_t drop_id = config.Drops[chosen - config.RecruitGroup.size()];
  const auto drop =
      context.tables.FirstConfig<row::Drop>([&](const row::Drop& each) { return each.DropID == drop_id; });
  Require(drop.get() != nullptr);
  for (const Amount& each : AmountsOf(drop->RewardIDs, drop->RewardNums)) {
    goods.push_back(each);
    result.add_item_id(each.item);
    result.add_item_count(static_cast<int32_t>(each.count));
  }
}

void ExtractPrizePool(Context& context, const proto::C2S_ExtractPrizePool& request,
                      proto::S2C_ExtractPrizePool& reply) {
  Require(request.type() == kSingleDraw || request.type() == kTenDraw);
  OpenPools(context);
  proto::PrizePoolInfo& pool =
      Required(FindBy(context.player.mutable_prize_pools(), &proto::PrizePoolInfo::config_id, request.config_id()));
  const row::PeopleRecruitPay& config = Required(context.tables.GetConfigByID<row::PeopleRecruitPay>(pool.config_id()));
  const int32_t draws = request.type() == kSingleDraw ? 1 : 10;
  Require(FreeBagCells(context) >= draws, kWarehouseFull);

  if (request.type() == kSingleDraw && pool.next_free_extract() <= context.now) {
    pool.set_next_free_extract(context.now + std::max<int64_t>(config.FreeCD, 1) * kSecond);
  } else if (request.type() == kSingleDraw) {
    Pay(context, {{config.ItemRequireSingle, config.ParamSingle}}, /*use_diamonds=*/true);
  } else {
    Pay(context, {{config.ItemRequireMulti, config.ParamMulti}}, /*use_diamonds=*/true);
  }
  pool.set_extract_count(pool.extract_count() + draws);
  pool.set_is_extract(true);

  proto::ExtractPrizeResult& result = *reply.mutable_extract_prize_result();
  result.set_type(request.type());
  Amounts goods;
  for (int i = 0; i < draws; ++i) DrawOnce(context, config, result, goods);
  Grant(context, goods);
  PushPools(context);
}
RULE(ExtractPrizePool);

}  // namespace
}  // namespace server
