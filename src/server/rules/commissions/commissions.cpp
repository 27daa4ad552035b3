// The player's commissions: the city's life and celebration commissions, and what every kind shares: the list, the
// start, the end by the clock, the claim, the giving up and the wait for the next. A life or celebration commission
// is won or lost at its start, by the win rate that the detail window previews for its workers.
#include "server/rules/commissions/commissions.h"

#include <type_traits>

#include "game/config/tables/prices.h"
#include "game/config/tables/rows/commission_rows.h"
#include "game/config/tables/rows/constant_rows.h"
#include "game/config/tables/rows/level_rows.h"
#include "game/core/math/commission_odds.h"
#include "server/rules/buildings/buildings.h"
#include "server/rules/commissions/commission_kinds.h"
#include "server/rules/conditions.h"
#include "server/rules/economy/goods.h"
#include "server/rules/riskers/riskers.h"
#include "server/rules/story/quests.h"
#include "server/rules/world/exploration.h"

namespace server {

bool IsLabour(const proto::CommissionInfo& commission) {
  return commission.type() == proto::CT_Life_Commission || commission.type() == proto::CT_Celebration_Commission;
}

proto::CommissionInfo& CommissionById(Context& context, int64_t id) {
  return Required(FindBy(context.player.mutable_commissions(), &proto::CommissionInfo::id, id));
}

// The push carries a copy of the record as it is now, so callers finish their changes first and
// push again after later ones.
void PushCommission(Context& context, const proto::CommissionInfo& commission) {
  proto::Task_CommissionStatusChange task;
  *task.mutable_info() = commission;
  context.Push(task);
}

// A failed commission that has been claimed still counts, as do those waiting for a refresh: both
// come back in the same record, so no second one may be added for the row. A claimed success alone
// leaves room for a new one.
bool IsOffered(const Context& context, int32_t config_id, proto::CommissionType type) {
  return std::ranges::any_of(context.player.commissions(), [&](const proto::CommissionInfo& each) {
    return each.config_id() == config_id && each.type() == type && each.status() != proto::CST_SUCCESS;
  });
}

// Neither status nor rewards are set and nothing is pushed; the caller fills in what its kind
// needs and then tells the client.
proto::CommissionInfo& AddCommission(Context& context, int32_t config_id, proto::CommissionType type) {
  proto::CommissionInfo& commission = *context.player.add_commissions();
  commission.set_id(context.NewId());
  commission.set_config_id(config_id);
  commission.set_type(type);
  commission.set_create_time(context.now);
  return commission;
}

void SetTeam(Context& context, const proto::CommissionInfo& commission, bool out, proto::RiskerStateType state) {
  for (const int64_t id : commission.risker_id()) {
    proto::RiskerInfo* risker = FindBy(context.player.mutable_riskers(), &proto::RiskerInfo::risker_id, id);
    if (!risker) continue;  // dismissed meanwhile
    risker->set_big_state(out ? proto::RBST_COMMISSION : proto::RBST_Stroll);
    // The state given matters for a team going out; one coming back strolls whatever was passed.
    risker->set_risker_state(out ? state : proto::RST_Stroll);
    risker->set_commission_id(out ? commission.id() : 0);
    // With the commission id at 0, the type written for a returning adventurer refers to no
    // commission.
    risker->set_commission_type(out ? commission.type() : proto::CT_Battle_Commission);
    PushRisker(context, *risker);
  }
}

// Checks without changing anything, so the callers run it before they take payment. The ids come
// back in the client's order with the empty places left out.
std::vector<int64_t> CheckTeam(Context& context, std::span<const int64_t> ids, int32_t level, int32_t places) {
  std::vector<int64_t> team;
  for (const int64_t id : ids) {
    if (id == 0) continue;
    const proto::RiskerInfo& risker = RiskerById(context, id);
    Require(risker.big_state() == proto::RBST_Stroll && risker.risker_state() != proto::RST_DEAD, kRiskerBusy);
    Require(ValueOf(risker, proto::RPT_Level) >= level);
    Require(std::ranges::find(team, id) == team.end());
    team.push_back(id);
  }
  // With three places, 7, 0, 9 makes a team of two, while a request of nothing but zeros is
  // refused.
  Require(!team.empty() && (places <= 0 || std::ssize(team) <= places));
  return team;
}

// A call that multiplies uses up one of the day's times and tells the client the new count; one
// that returns early changes nothing. With 3 times and a multiple of 2, the first three successes
// of repeated rows pay double and the fourth pays plain.
Amounts Multiplied(Context& context, bool repeated, Amounts gains) {
  const auto& constants = *context.tables.Constants();
  if (!repeated || !IsFeatureOpen(context, "MultiReward") ||
      context.player.multiplied_rewards() >= constants.Daily_Reward_Times) {
    return gains;
  }
  // A multiple below 1 counts as 1, so a reward is not wiped out by the table.
  for (Amount& gain : gains) gain.count *= std::max(constants.Daily_Reward_Multiple, 1);
  context.player.set_multiplied_rewards(context.player.multiplied_rewards() + 1);
  proto::Task_CommissionMultipleRewardCount task;
  task.set_reward_count(context.player.multiplied_rewards());
  context.Push(task);
  return gains;
}

namespace {

// The target type of a row that has its team reckoned as a whole instead of place by place.
constexpr int32_t kTotalCapacity = 1;
constexpr int64_t kDay = 24 * 60 * 60 * kSecond;
// An online player's commission that ends exactly this late still counts as seen; one later than
// that is marked as missed.
constexpr int64_t kMissedAfter = 5 * kSecond;

// Newly offered, or failed and already claimed. A failure still unclaimed can't start again, as
// that would overwrite the result whose pay is waiting.
bool CanStart(const proto::CommissionInfo& commission) {
  return commission.status() == proto::CST_None || commission.status() == proto::CST_FAIL;
}

// Any type other than a celebration counts as a life commission. The offer is looked up and added
// with this same kind, or a row would not find its own commission and would be offered again and
// again.
proto::CommissionType KindOf(const row::LabourCommission& row) {
  return row.Type == proto::CT_Celebration_Commission ? proto::CT_Celebration_Commission : proto::CT_Life_Commission;
}

// Refuses when the row is missing, so callers use the result without a test.
const row::LabourCommission& RowOf(const Context& context, const proto::CommissionInfo& commission) {
  return Required(context.tables.GetConfigByID<row::LabourCommission>(commission.config_id()));
}

// The detail window's preview, on the places as the client sent them, empty ones included.
int32_t LabourRate(Context& context, const proto::CommissionInfo& commission, std::span<const int64_t> slots) {
  const row::LabourCommission& row = RowOf(context, commission);
  const auto target = context.tables.GetConfigByID<row::LabourCommissionTarget>(row.LaburCommissionID);
  std::vector<game::LabourTeamMember> team;
  for (const int64_t id : slots) {
    // An empty place gets an empty member, so the others keep the positions at which the client
    // previewed them.
    team.push_back(id == 0 ? game::LabourTeamMember() : game::LabourMemberOf(&RiskerById(context, id)));
  }
  // A celebration is reckoned as one whatever its target says; a life commission with no target
  // row falls through to the reckoning by place.
  const game::LabourKind kind = commission.type() == proto::CT_Celebration_Commission  ? game::LabourKind::Celebration
                                : target && target->LabourTargetType == kTotalCapacity ? game::LabourKind::TotalCapacity
                                                                                       : game::LabourKind::PerSlot;
  return game::PreviewLabour(context.tables, kind, target, team).win_rate;
}

// Writes the pay of the outcome into the record, where the claim later reads it without asking
// again who won.
void FinishLabour(Context& context, proto::CommissionInfo& commission) {
  const row::LabourCommission& row = RowOf(context, commission);
  const bool success = IsFixedAsWon(context, commission.id());
  // The verdict has to be read before it is dropped; the other way round, every commission would
  // end as lost.
  ForgetOutcome(context, commission.id());
  commission.set_status(success ? proto::CST_SUCCESS_NotReward : proto::CST_FAIL_NotReward);
  commission.set_result_type(success ? proto::CRT_Success : proto::CRT_Failure);
  commission.set_reward_gold(success ? row.BaseGold : row.FailGold);
  commission.set_reward_exp(success ? row.BaseCityExp : row.FailCityExp);
  commission.set_reward_risker_exp(success ? row.BasePeopleExp : row.FailPeopleExp);
  // The team is free from now on, before the reward is claimed. Its ids stay in the record,
  // because the claim still gives these adventurers their experience.
  SetTeam(context, commission, false, proto::RST_Stroll);
  PushCommission(context, commission);
}

// An end that came while the player was away is marked so, for the report of the return: the clock of an online
// player is brought up to date every second, so one that is long past was missed.
void Finish(Context& context, proto::CommissionInfo& commission, int64_t due) {
  if (!context.is_online(context.player.id()) || context.now - due > kMissedAfter) {
    commission.set_on_off_line_status(proto::OffLineStatus);
  }
  if (IsLabour(commission)) {
    FinishLabour(context, commission);
  } else {
    EndBattle(context, commission);
  }
}

// Each row is on offer while none of its commissions is under way or unclaimed, so a claimed one comes back.
void OfferCommissions(Context& context) {
  for (const auto row : context.tables.GetConfigs<row::LabourCommission>()) {
    // Race 0 is for everybody.
    if (row->Race != 0 && row->Race != context.player.role().race()) continue;
    if (IsOffered(context, row->ID, KindOf(*row)) || !AreMet(context, row->LevelUnlockConditionID)) continue;
    PushCommission(context, AddCommission(context, row->ID, KindOf(*row)));
  }
}
ON_NEW_PLAYER(OfferCommissions, Turn::kLate);
ON_TIME_PASSING(OfferCommissions, Turn::kLate);

// Labour has its end set at the start. A battle or level may still wait for its team, so its end
// is worked out from its start until then. Orders give 0, which stands for no end by the clock.
int64_t DueTime(const Context& context, const proto::CommissionInfo& commission) {
  switch (commission.type()) {
    case proto::CT_Life_Commission:
    case proto::CT_Celebration_Commission:
      return commission.end_time();
    case proto::CT_Battle_Commission:
    case proto::CT_Level_Commission:
      return BattleDueTime(context, commission);
    default:
      return 0;
  }
}

void EndDueCommissions(Context& context) {
  for (proto::CommissionInfo& commission : *context.player.mutable_commissions()) {
    if (commission.status() != proto::CST_Doing) continue;
    const int64_t due = DueTime(context, commission);
    // Orders are under way too while they are on the board; the test for a due time above 0 keeps
    // them from being ended here as battles.
    if (due > 0 && due <= context.now) Finish(context, commission, due);
  }
}
ON_TIME_PASSING(EndDueCommissions);

// The day's multiplied rewards count again from midnight.
void StartTheDay(Context& context) {
  // Whole days of the server's clock: 1 day and 23 hours still gives 1, and an hour later it is 2.
  const int64_t today = context.now / kDay;
  if (context.player.reward_day() == today) return;
  context.player.set_reward_day(today);
  // The day is noted even when nothing was used, but the client hears of it only if its count
  // changes.
  if (context.player.multiplied_rewards() == 0) return;
  context.player.set_multiplied_rewards(0);
  proto::Task_CommissionMultipleRewardCount task;
  task.set_reward_count(0);
  context.Push(task);
}
ON_NEW_PLAYER(StartTheDay);
ON_TIME_PASSING(StartTheDay, Turn::kFirst);

// The day's count goes out with the list, so the client starts from the right number before any
// push changes it.
void ListCommissions(Context& context, const proto::C2S_QueryCommissionQueue&, proto::S2C_QueryCommissionQueue& reply) {
  *reply.mutable_queue() = context.player.commissions();
  reply.set_multiple_reward_count(context.player.multiplied_rewards());
}
RULE(ListCommissions);

// The order matters: the team is checked before the gold is taken, and it is in the record before
// it is sent out, since the sending goes by the record's ids.
void StartLabour(Context& context, proto::CommissionInfo& commission, std::span<const int64_t> ids) {
  const row::LabourCommission& row = RowOf(context, commission);
  const std::vector<int64_t> team = CheckTeam(context, ids, row.CommissionLevel, row.BasePeopleNum);
  if (row.ExpendGold > 0) Pay(context, {{context.tables.Constants()->COINID, row.ExpendGold}});
  commission.mutable_risker_id()->Assign(team.begin(), team.end());
  // Takes the ids as sent and not the checked team, which has lost its empty places and would
  // shift the members after them.
  const int32_t rate = LabourRate(context, commission, ids);
  commission.set_win_rate(rate);
  // The verdict is kept on the player, apart from the commission, so the record pushed to the
  // client shows the rate but not the result.
  FixOutcome(context, commission.id(), rate);
  commission.set_status(proto::CST_Doing);
  commission.set_start_time(context.now);
  // A row without a time runs for one second, so the end still lies after the start.
  commission.set_end_time(context.now + std::max(row.BaseTime, 1) * kSecond);
  SetTeam(context, commission, true, proto::RST_COMMISSION_LIFE);
}

// The three kinds share one pattern: check the team, take the cost, store the team, then hand over
// to the start of the kind. An order is refused, as it has no team to send.
void StartCommission(Context& context, const proto::C2S_StartCommission& request, proto::S2C_StartCommission& reply) {
  proto::CommissionInfo& commission = CommissionById(context, request.commission_id());
  Require(CanStart(commission));
  // A view into the request with no copy made, good for as long as this call runs.
  const std::span<const int64_t> ids(request.risker_ids().data(), request.risker_ids().size());
  if (IsLabour(commission)) {
    StartLabour(context, commission, ids);
  } else if (commission.type() == proto::CT_Level_Commission) {
    const auto& row = Required(context.tables.GetConfigByID<row::LevelData>(commission.config_id()));
    const std::vector<int64_t> team = CheckTeam(context, ids, row.CommissionLevel, row.BasePeopleNum);
    if (row.ExpendGold > 0) Pay(context, {{context.tables.Constants()->COINID, row.ExpendGold}});
    commission.mutable_risker_id()->Assign(team.begin(), team.end());
    // The team must be in the record by now, as the level's pay is matched to its ids; the raw ids
    // go along for the places.
    StartLevel(context, commission, ids);
  } else {
    Require(commission.type() == proto::CT_Battle_Commission);
    const auto& row = Required(context.tables.GetConfigByID<row::BattleCommission>(commission.config_id()));
    const std::vector<int64_t> team = CheckTeam(context, ids, row.CommissionLevel, row.BasePeopleNum);
    if (row.ExpendGold > 0) Pay(context, {{context.tables.Constants()->COINID, row.ExpendGold}});
    commission.mutable_risker_id()->Assign(team.begin(), team.end());
    // The battle adds up its power from the team stored just above, so without that step it would
    // be reckoned at the last team or at none.
    StartBattle(context, commission);
  }
  PushCommission(context, commission);
  *reply.mutable_commission() = commission;
}
RULE(StartCommission);

// Orders have a claim of their own, and a commission that the explore map takes care of ends here
// as well. The rest goes through pay, experience and the new status below.
void ClaimCommission(Context& context, proto::CommissionInfo& commission) {
  if (commission.type() == proto::CT_Order_Commission) return ClaimOrder(context, commission);
  if (ClaimExplorePoint(context, commission)) return;
  const bool success = commission.status() == proto::CST_SUCCESS_NotReward;
  // The status moves on at the end of a claim, so the same result can't be claimed a second time.
  Require(success || commission.status() == proto::CST_FAIL_NotReward, kNothingToClaim);
  const auto& constants = *context.tables.Constants();
  Amounts gains;
  // Good as it stands for labour, whose record holds the pay of its outcome; a battle replaces it
  // below, because its record keeps the amounts for success.
  int32_t risker_exp = commission.reward_risker_exp();
  bool repeated = false;
  if (IsLabour(commission)) {
    gains =
        AmountsOf({constants.COINID, constants.ItemID_CityExp}, {commission.reward_gold(), commission.reward_exp()});
    repeated = RowOf(context, commission).CommissionRepatType != 0;
  } else if (commission.type() == proto::CT_Level_Commission) {
    gains = BattlePay(context, commission);
    const auto row = context.tables.GetConfigByID<row::LevelData>(commission.config_id());
    repeated = row && row->CommissionRepatType != 0;
  } else {
    // Both calls tell success by the unclaimed status, so they have to come before the claim
    // changes it: afterwards a won battle would get the row's pay for failure.
    gains = BattlePay(context, commission);
    risker_exp = BattleRiskerExp(context, commission);
    const auto row = context.tables.GetConfigByID<row::BattleCommission>(commission.config_id());
    repeated = row && row->CommissionRepatType != 0;
  }
  // A failure pays plainly and uses up none of the day's times. The adventurers' experience is not
  // multiplied in either case.
  if (success) gains = Multiplied(context, repeated, std::move(gains));
  // A level gives each of its team the experience that its reckoning gave that place.
  const bool own_exp = commission.type() == proto::CT_Level_Commission;
  // The experience list runs parallel to the team's ids, so a dismissed member is skipped without
  // moving the others' shares. A place with no entry gets 0.
  for (int i = 0; i < commission.risker_id_size(); ++i) {
    auto* risker = FindBy(context.player.mutable_riskers(), &proto::RiskerInfo::risker_id, commission.risker_id(i));
    if (!risker) continue;
    GrantRiskerExp(context, *risker,
                   own_exp ? (i < commission.risker_exp_size() ? commission.risker_exp(i) : 0) : risker_exp);
  }
  Reward(context, gains);
  // From here a failure can be started again in the same record, while a success makes room for a
  // new offer of its row.
  commission.set_status(success ? proto::CST_SUCCESS : proto::CST_FAIL);
  // The mark of an end missed while away has served its purpose once the result is claimed.
  commission.set_on_off_line_status(proto::OnLineStatus);
  PushCommission(context, commission);
}

void RewardCommission(Context& context, const proto::C2S_RewardCommission& request, proto::S2C_RewardCommission&) {
  ClaimCommission(context, CommissionById(context, request.commission_id()));
}
RULE(RewardCommission);

void RewardCommissions(Context& context, const proto::C2S_OneKeyRewardCommission& request,
                       proto::S2C_OneKeyRewardCommission&) {
  // Claimed in the order of the request, so when few multiplied rewards are left, the first
  // repeated successes in it get them.
  for (const int64_t id : request.commission_id()) ClaimCommission(context, CommissionById(context, id));
}
RULE(RewardCommissions);

// At the price of the time that is left; a battle not yet fought is priced by its whole time.
void FinishCommissionNow(Context& context, const proto::C2S_CompleteCommissionImmediately& request,
                         proto::S2C_CompleteCommissionImmediately&) {
  proto::CommissionInfo& commission = CommissionById(context, request.commission_id());
  Require(commission.status() == proto::CST_Doing);
  // For a battle whose team has not gathered, the time left includes the allowance for gathering:
  // a fight of 120 seconds begun 20 seconds ago is priced at 120 + 300 - 20 = 400 seconds.
  const double seconds_left = static_cast<double>(DueTime(context, commission) - context.now) / kSecond;
  if (seconds_left > 0) {
    Pay(context, {{context.tables.Constants()->DIAMONDID, game::DiamondsForTime(context.tables, seconds_left)}});
  }
  // Brings a running clock forward so that the record doesn't show an end still to come; an end of
  // 0, of a fight that has not begun, stays as it is.
  if (commission.end_time() > context.now) commission.set_end_time(context.now);
  // Due at this very moment, so the end does not count as missed for a player who is online.
  Finish(context, commission, context.now);
}
RULE(FinishCommissionNow);

void LookAtCommission(Context& context, const proto::C2S_TapCommissionIcon& request, proto::S2C_TapCommissionIcon&) {
  // Quests count by the row and not by the single commission, so a later one of the same row
  // counts alike.
  CountQuestEvent(context, "ViewCommission", CommissionById(context, request.commission_id()).config_id());
}
RULE(LookAtCommission);

// How long one given up waits for the commission that comes in its place, by the row of its kind; 0 where it cannot
// be given up.
int32_t DeleteTimeOf(const Context& context, const proto::CommissionInfo& commission) {
  // The empty tag argument carries the row type, which the lambda could not deduce from a plain
  // call; one body then serves all three tables. A missing row gives 0.
  const auto seconds = [&]<class Row>(std::type_identity<Row>) {
    const auto row = context.tables.GetConfigByID<Row>(commission.config_id());
    return row ? row->DeleteTime : 0;
  };
  switch (commission.type()) {
    case proto::CT_Battle_Commission:
      return seconds(std::type_identity<row::BattleCommission>());
    case proto::CT_Order_Commission:
      return seconds(std::type_identity<row::OrderCommission>());
    case proto::CT_Life_Commission:
    case proto::CT_Celebration_Commission:
      return seconds(std::type_identity<row::LabourCommission>());
    // Levels end up here, so they can't be given up.
    default:
      return 0;
  }
}

// Covers both ways into the wait, the giving up and the delivery of an order.
bool IsWaitingForRefresh(const proto::CommissionInfo& commission) {
  const bool waits =
      commission.status() == proto::CST_REMOVE_WAIT_REFRESH || commission.status() == proto::CST_SUCCESS_WAIT_REFRESH;
  return waits && commission.next_refresh_time() > 0;
}

// The city has one commission of each row, so the one given up comes back as new; an order comes back as another.
void Refresh(Context& context, proto::CommissionInfo& commission) {
  commission.set_status(proto::CST_None);
  commission.clear_risker_id();
  commission.set_start_next_refresh_time(0);
  commission.set_next_refresh_time(0);
  commission.set_create_time(context.now);
  PushCommission(context, commission);
  // Comes after the push above, so the client sees the order first as new and then, with its new
  // goods, as under way.
  if (commission.type() == proto::CT_Order_Commission) RenewOrder(context, commission);
}

void RemoveCommission(Context& context, const proto::C2S_RemoveCommission& request, proto::S2C_RemoveCommission&) {
  proto::CommissionInfo& commission = CommissionById(context, request.commission_id());
  const bool is_order = commission.type() == proto::CT_Order_Commission;
  // An order is given up while it is under way, its normal state on the board. The others must not
  // be running, or their team would stay out with no commission to bring it home.
  Require(is_order ? commission.status() == proto::CST_Doing : CanStart(commission));
  const int32_t seconds = DeleteTimeOf(context, commission);
  // A delete time of 0 marks a commission that can't be given up, and is refused before anything
  // changes.
  Require(seconds > 0);
  commission.set_status(proto::CST_REMOVE_WAIT_REFRESH);
  commission.set_start_next_refresh_time(context.now);
  commission.set_next_refresh_time(context.now + seconds * kSecond);
  PushCommission(context, commission);
}
RULE(RemoveCommission);

// At the price of the time that is left.
void CleanCommissionRefreshTime(Context& context, const proto::C2S_CleanCommissionRefreshTime& request,
                                proto::S2C_CleanCommissionRefreshTime&) {
  proto::CommissionInfo& commission = CommissionById(context, request.commission_id());
  Require(IsWaitingForRefresh(commission));
  const double seconds_left = static_cast<double>(commission.next_refresh_time() - context.now) / kSecond;
  // If the wait has already run out, the refresh costs nothing.
  if (seconds_left > 0) {
    Pay(context, {{context.tables.Constants()->DIAMONDID, game::DiamondsForTime(context.tables, seconds_left)}});
  }
  Refresh(context, commission);
}
RULE(CleanCommissionRefreshTime);

void RefreshDueCommissions(Context& context, bool orders_only) {
  for (proto::CommissionInfo& commission : *context.player.mutable_commissions()) {
    if (orders_only && commission.type() != proto::CT_Order_Commission) continue;
    // Works on the records in place; those still waiting are left for a later call.
    if (IsWaitingForRefresh(commission) && commission.next_refresh_time() <= context.now) Refresh(context, commission);
  }
}

// The order board fills up again by the server's clock. Every other commission given up waits for the client's word
// once the wait has run out by its clock, which the client answers with the news of the new one.
void RefreshDueOrders(Context& context) { RefreshDueCommissions(context, true); }
ON_TIME_PASSING(RefreshDueOrders);

void WaitRefreshCommission(Context& context, const proto::C2S_WaitRefreshCommission&,
                           proto::S2C_WaitRefreshCommission&) {
  // Takes in every kind, so orders that are due are refreshed here too and need not wait for the
  // clock's next turn.
  RefreshDueCommissions(context, false);
}
RULE(WaitRefreshCommission);

}  // namespace

// Counts claimed successes, one for each record, so a row won three times gives 3; an id of 0 or
// less counts all rows. A success not yet claimed is left out, and so is a delivered order, which
// has moved on to its wait.
int64_t CountSucceeded(const Player& player, int32_t config_id) {
  return std::ranges::count_if(player.commissions(), [&](const proto::CommissionInfo& commission) {
    return commission.status() == proto::CST_SUCCESS && (config_id <= 0 || commission.config_id() == config_id);
  });
}

}  // namespace server
