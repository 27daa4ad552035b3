// Battle commissions: offered by their unlock conditions, their outcome fixed from the team's power when they start,
// fought in the castle once the team has gathered at its flag, and ended by the client's word that the fight is over
// or by their time, whichever comes first.
#include <algorithm>

#include "game/config/tables/rows/combat_rows.h"
#include "game/config/tables/rows/commission_rows.h"
#include "game/config/tables/rows/constant_rows.h"
#include "game/config/tables/rows/level_rows.h"
#include "game/core/math/commission_odds.h"
#include "server/rules/commissions/commission_kinds.h"
#include "server/rules/conditions.h"
#include "server/rules/riskers/riskers.h"
#include "server/rules/world/exploration.h"

namespace server {

size_t DrawByWeight(Context& context, const game::row::IntList& weights, size_t count) {
  int32_t total = 0;
  for (size_t i = 0; i < count; ++i) total += std::max(weights.Or(i, 1), 0);
  int32_t draw = total > 0 ? context.random.Range(0, total) : 0;
  size_t chosen = 0;
  for (; chosen + 1 < count; ++chosen) {
    draw -= std::max(weights.Or(chosen, 1), 0);
    if (draw < 0) break;
  }
  return chosen;
}

bool IsFixedAsWon(const Context& context, int64_t commission_id) {
  const auto& won = context.player.battles_to_win();
  return std::ranges::find(won, commission_id) != won.end();
}

void ForgetOutcome(Context& context, int64_t commission_id) {
  auto& won = *context.player.mutable_battles_to_win();
  won.erase(std::remove(won.begin(), won.end(), commission_id), won.end());
}

void FixOutcome(Context& context, int64_t commission_id, int32_t win_rate) {
  ForgetOutcome(context, commission_id);
  if (game::DecideCommission(win_rate, context.random.Range(0, game::kCertainRate)).win) {
    context.player.add_battles_to_win(commission_id);
  }
}

namespace {

// Odds at the recommended power; a team of two thirds more is certain to win, and one of no power to lose.
constexpr float kOddsAtRecommendedPower = 0.6f;
// The time a team has to reach its flag; a battle whose team never gathers, as when the player is away, ends this
// long after its own time.
constexpr int64_t kGatheringTime = 5 * 60 * kSecond;

Ptr<const row::BattleCommission> RowOf(const Context& context, const proto::CommissionInfo& commission) {
  return context.tables.GetConfigByID<row::BattleCommission>(commission.config_id());
}

// In seconds, by the row of its kind.
int32_t FightTimeOf(const Context& context, const proto::CommissionInfo& commission) {
  if (commission.type() == proto::CT_Level_Commission) {
    const auto level = context.tables.GetConfigByID<row::LevelData>(commission.config_id());
    return level ? std::max(level->BaseTime, 1) : 1;
  }
  const auto battle = RowOf(context, commission);
  return battle ? std::max(battle->TimeLimit, 1) : 1;
}

int32_t WinRateOf(int64_t power, int32_t recommended) {
  if (recommended <= 0) return game::kCertainRate;
  const float odds = static_cast<float>(power) / static_cast<float>(recommended) * kOddsAtRecommendedPower;
  return std::clamp(static_cast<int32_t>(std::min(odds, 1.0f) * game::kCertainRate), 0, game::kCertainRate);
}

// The battles of the explore map's points are offered by the map, point after point.
bool IsExploreBattle(const Context& context, int32_t config_id) {
  return !context.tables
              .GetConfigs<row::ExplorePointData>(
                  [&](const row::ExplorePointData& point) { return point.UnlockGameID == config_id; })
              .empty();
}

void OfferBattles(Context& context) {
  for (const auto row : context.tables.GetConfigs<row::BattleCommission>()) {
    if (row->Race != 0 && row->Race != context.player.role().race()) continue;
    // One with no monsters to fight is no battle to offer.
    if (IsExploreBattle(context, row->ID) || row->MonsterSpawn <= 0) continue;
    if (IsOffered(context, row->ID, proto::CT_Battle_Commission)) continue;
    // The explore map offers its own, a point at a time.
    if (IsExplorePointCommission(context, row->ID)) continue;
    if (!AreMet(context, row->CommissionUnlockConditionID)) continue;
    PushCommission(context, AddBattle(context, *row));
  }
}
ON_NEW_PLAYER(OfferBattles, Turn::kLate);
ON_TIME_PASSING(OfferBattles, Turn::kLate);

// One group of the spawn's, drawn by its weights, whose monsters belong to the commission.
void DrawMonsters(Context& context, proto::CommissionInfo& commission) {
  commission.clear_monsters();
  commission.clear_monster_group_id();
  const auto spawn = context.tables.GetConfigByID<row::MonsterSpawn>(commission.spawn_id());
  if (!spawn || spawn->MonsterGroup.empty()) return;
  const size_t chosen = DrawByWeight(context, spawn->SpawnWeight, spawn->MonsterGroup.size());
  const auto config = context.tables.GetConfigByID<row::MonsterGroup>(spawn->MonsterGroup[chosen]);
  if (!config) return;
  commission.add_monster_group_id(config->ID);
  proto::MonsterGroup& group = *commission.add_monsters();
  group.set_spawn_id(spawn->ID);
  group.set_stance_type(spawn->MonsterStanceType.Or(chosen, 0));
  group.set_stance_num(spawn->MonsterStanceNums.Or(chosen, 0));
  for (size_t kind = 0; kind < config->MonsterID.size(); ++kind) {
    const auto monster = context.tables.GetConfigByID<row::Monster>(config->MonsterID[kind]);
    if (!monster) continue;
    for (int32_t n = 0; n < config->MonsterNumber.Or(kind, 1); ++n) {
      proto::Monster& each = *group.add_monster_group() = MakeMonster(context, *monster, spawn->ID);
      each.set_commission_id(commission.id());
    }
  }
}

// The team has gathered: a fight's clock starts, once; a labour commission's has run since its start. The stagers
// read the push.
void Assembled(Context& context, const proto::C2S_BattleCommissionAssembled& request,
               proto::S2C_BattleCommissionAssembled& reply) {
  proto::CommissionInfo& commission = CommissionById(context, request.commission_id());
  const bool is_fight =
      commission.type() == proto::CT_Battle_Commission || commission.type() == proto::CT_Level_Commission;
  Require((is_fight || IsLabour(commission)) && commission.status() == proto::CST_Doing);
  if (is_fight && commission.end_time() == 0) {
    commission.set_start_time(context.now);
    commission.set_end_time(context.now + FightTimeOf(context, commission) * kSecond);
    PushCommission(context, commission);
  }
  *reply.mutable_commission() = commission;
}
RULE(Assembled);

// The client's fight is over; the verdict is the one fixed at the start. It may be over before the team has
// gathered, as when a passer-by has killed its monsters or none could be spawned.
void QueryFinishBattle(Context& context, const proto::C2S_QueryFinishBattleCommission& request,
                       proto::S2C_QueryFinishBattleCommission&) {
  proto::CommissionInfo& commission = CommissionById(context, request.commission_id());
  Require(commission.type() == proto::CT_Battle_Commission && commission.status() == proto::CST_Doing);
  EndBattle(context, commission);
}
RULE(QueryFinishBattle);

}  // namespace

proto::CommissionInfo& AddBattle(Context& context, const game::row::BattleCommission& row) {
  proto::CommissionInfo& commission = AddCommission(context, row.ID, proto::CT_Battle_Commission);
  commission.set_spawn_id(row.MonsterSpawn);
  commission.set_reward_gold(row.BaseGold);
  commission.set_reward_exp(row.BaseCityExp);
  commission.set_reward_risker_exp(row.BasePeopleExp);
  commission.set_reward_adventure_point(row.BaseAdventurePoint);
  return commission;
}

namespace {

// Under way, its team gone and its verdict drawn, but its clock waiting for the team to gather.
void BeginFight(Context& context, proto::CommissionInfo& commission, int32_t rate) {
  commission.set_win_rate(rate);
  commission.set_status(proto::CST_Doing);
  commission.set_result_type(proto::CRT_NONE);
  commission.set_start_time(context.now);
  commission.set_end_time(0);
  commission.clear_drop_items();
  commission.set_on_off_line_status(proto::OnLineStatus);
  FixOutcome(context, commission.id(), rate);
  SetTeam(
      context, commission, true,
      commission.type() == proto::CT_Level_Commission ? proto::RST_COMMISSION_LEVEL : proto::RST_COMMISSION_FIGHTING);
}

std::vector<game::LevelTeamMember> LevelTeam(Context& context, std::span<const int64_t> slots) {
  std::vector<game::LevelTeamMember> team;
  for (const int64_t id : slots)
    team.push_back(id == 0 ? game::LevelTeamMember() : game::LevelMemberOf(&RiskerById(context, id)));
  return team;
}

// What the level pays as the result gives it, each of the team its own experience.
void TakeLevelPay(proto::CommissionInfo& commission, const proto::LevelCommissionResult& result) {
  commission.set_reward_gold(result.gold());
  commission.set_reward_exp(result.city_exp());
  commission.set_reward_adventure_point(result.adventure_point());
  commission.set_reward_risker_exp(result.riskers_exp().empty() ? 0 : result.riskers_exp(0).exp());
  commission.clear_risker_exp();
  for (const int64_t id : commission.risker_id()) {
    const auto exp = std::ranges::find(result.riskers_exp(), id, &proto::LevelCommissionRiskerExp::risker_id);
    commission.add_risker_exp(exp != result.riskers_exp().end() ? exp->exp() : 0);
  }
}

}  // namespace

// The same reckoning as the detail window's preview, on the five places as the client sent them.
void StartLevel(Context& context, proto::CommissionInfo& commission, std::span<const int64_t> slots) {
  const auto level = context.tables.GetConfigByID<row::LevelData>(commission.config_id());
  proto::LevelCommissionResult result;
  Require(game::PreviewLevelSuccess(context.tables, level, LevelTeam(context, slots), result));
  TakeLevelPay(commission, result);
  BeginFight(context, commission, result.win_rate());
}

void StartBattle(Context& context, proto::CommissionInfo& commission) {
  int64_t power = 0;
  for (const int64_t id : commission.risker_id()) power += ValueOf(RiskerById(context, id), proto::RPT_Power);
  const auto row = RowOf(context, commission);
  const int32_t rate = WinRateOf(power, row ? row->StrengthRecommend : 0);
  commission.clear_risker_exp();
  if (row) commission.set_spawn_id(row->MonsterSpawn);
  DrawMonsters(context, commission);
  BeginFight(context, commission, rate);
}

int64_t BattleDueTime(const Context& context, const proto::CommissionInfo& commission) {
  if (commission.end_time() > 0) return commission.end_time();
  return commission.start_time() + FightTimeOf(context, commission) * kSecond + kGatheringTime;
}

void EndBattle(Context& context, proto::CommissionInfo& commission) {
  const bool won = IsFixedAsWon(context, commission.id());
  ForgetOutcome(context, commission.id());
  commission.set_status(won ? proto::CST_SUCCESS_NotReward : proto::CST_FAIL_NotReward);
  commission.set_result_type(won ? proto::CRT_Success : proto::CRT_Failure);
  if (commission.type() == proto::CT_Level_Commission) {
    proto::LevelCommissionResult result;
    const std::vector<int64_t> team(commission.risker_id().begin(), commission.risker_id().end());
    if (!won && game::PreviewLevelFailure(context.tables.GetConfigByID<row::LevelData>(commission.config_id()),
                                          LevelTeam(context, team), result)) {
      TakeLevelPay(commission, result);
    }
  } else {
    commission.clear_risker_exp();
    const int32_t exp = BattleRiskerExp(context, commission);
    for (int i = 0; i < commission.risker_id_size(); ++i) commission.add_risker_exp(exp);
  }
  SetTeam(context, commission, false, proto::RST_Stroll);
  proto::Task_RemoveBattleCommissionSpawn gone;
  gone.set_commission_id(commission.id());
  context.Push(gone);
  PushCommission(context, commission);
}

Amounts BattlePay(const Context& context, const proto::CommissionInfo& commission) {
  const auto& constants = *context.tables.Constants();
  const std::vector<int32_t> items = {constants.COINID, constants.ItemID_CityExp, constants.ADVENTURPOINTID};
  // A level's record holds what its outcome pays.
  if (commission.status() == proto::CST_SUCCESS_NotReward || commission.type() == proto::CT_Level_Commission) {
    return AmountsOf(items, {commission.reward_gold(), commission.reward_exp(), commission.reward_adventure_point()});
  }
  const auto row = RowOf(context, commission);
  if (!row) return {};
  return AmountsOf(items, {row->FailGold, row->FailCityExp, row->FailAdventurePoint});
}

int32_t BattleRiskerExp(const Context& context, const proto::CommissionInfo& commission) {
  const bool won = commission.status() == proto::CST_SUCCESS_NotReward || commission.status() == proto::CST_SUCCESS;
  if (won) return commission.reward_risker_exp();
  const auto row = RowOf(context, commission);
  return row ? row->FailPeopleExp : 0;
}

}  // namespace server
