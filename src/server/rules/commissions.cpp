// Life and celebration commissions: the city offers them, adventurers carry them out, and the player claims what they
// earned. A commission is a success when its workers bring the abilities that its target asks for.
#include "server/rules/commissions.h"

#include <type_traits>

#include "game/config/tables/prices.h"
#include "game/config/tables/rows/commission_rows.h"
#include "game/config/tables/rows/constant_rows.h"
#include "server/rules/buildings/buildings.h"
#include "server/rules/conditions.h"
#include "server/rules/economy/goods.h"
#include "server/rules/quests.h"
#include "server/rules/riskers/riskers.h"

namespace server {
namespace {

// Takes a commission through its states, kept in the player's list. OfferCommissions adds one,
// StartCommission sends workers, and Finish decides the result when the time is up or the player
// pays to end it. Finish stores the rewards in the commission, and a claim later pays them out and
// closes it as a success or a failure. A failed one can be started again, while a success leaves
// its row free to be offered anew. One that is not started, or has failed, can also be given up,
// and after a wait Refresh makes the same commission new.
constexpr int32_t kTotalCapacity = 1;

// Failed commissions and those waiting for a refresh count as open too, so their row is not
// offered a second time.
bool IsOpen(const proto::CommissionInfo& commission) { return commission.status() != proto::CST_SUCCESS; }
// Also decides what may be given up: neither a running commission nor an unclaimed one passes.
bool CanStart(const proto::CommissionInfo& commission) {
  return commission.status() == proto::CST_None || commission.status() == proto::CST_FAIL;
}

// A row of a type other than celebration counts as a life commission.
proto::CommissionType KindOf(const row::LabourCommission& row) {
  return row.Type == proto::CT_Celebration_Commission ? proto::CT_Celebration_Commission : proto::CT_Life_Commission;
}

// The reference points into the player's own list, so changes through it are kept. An unknown id
// fails the request.
proto::CommissionInfo& CommissionById(Context& context, int64_t id) {
  return Required(FindBy(context.player.mutable_commissions(), &proto::CommissionInfo::id, id));
}

const row::LabourCommission& RowOf(const Context& context, const proto::CommissionInfo& commission) {
  return Required(context.tables.GetConfigByID<row::LabourCommission>(commission.config_id()));
}

// Sends a copy of the whole commission, so call it after the last change; what is set later does
// not reach the client with this push.
void PushCommission(Context& context, const proto::CommissionInfo& commission) {
  proto::Task_CommissionStatusChange task;
  *task.mutable_info() = commission;
  context.Push(task);
}

// A total target adds up the whole team; otherwise each worker in turn meets the need of the pair at its place.
bool MeetsTarget(Context& context, const row::LabourCommission& row, const proto::CommissionInfo& commission) {
  const auto target = context.tables.GetConfigByID<row::LabourCommissionTarget>(row.LaburCommissionID);
  // A commission without a target row succeeds with whichever workers it has.
  if (!target) return true;
  const auto ability = [&](int64_t risker_id, int32_t type) {
    return ValueOf(RiskerById(context, risker_id), static_cast<proto::RiskerPropertyType>(type));
  };
  // Here TargetNum is one ability type and the sum needed. With {3, 50}, two workers who have 20
  // and 35 of ability 3 reach 55 and succeed.
  if (target->LabourTargetType == kTotalCapacity) {
    int64_t sum = 0;
    for (const int64_t id : commission.risker_id()) sum += ability(id, target->TargetNum.Or(0));
    return sum >= target->TargetNum.Or(1);
  }
  // Here TargetNum is a row of pairs, type and then need, matched to workers by their order in the
  // request. With {3, 20, 5, 10}, the first worker needs 20 of ability 3 and the second 10 of
  // ability 5. Swapping the two can change the result.
  for (int slot = 0; slot < commission.risker_id_size(); ++slot) {
    const int32_t type = target->TargetNum.Or(2 * slot);
    // A type of 0 or less asks nothing of the worker at that place.
    if (type > 0 && ability(commission.risker_id(slot), type) < target->TargetNum.Or(2 * slot + 1)) return false;
  }
  return true;
}

// Sets both state fields together. StartCommission tests big_state, which is how a worker is kept
// to one commission at a time. Coming off duty puts workers back to strolling, whatever they did
// before.
void SetWorkers(Context& context, const proto::CommissionInfo& commission, bool on_duty) {
  for (const int64_t id : commission.risker_id()) {
    proto::RiskerInfo& risker = RiskerById(context, id);
    risker.set_big_state(on_duty ? proto::RBST_COMMISSION : proto::RBST_Stroll);
    risker.set_risker_state(on_duty ? proto::RST_COMMISSION_LIFE : proto::RST_Stroll);
    PushRisker(context, risker);
  }
}

// The result and the rewards are fixed here, not at the claim, so a worker who gains abilities in
// between does not change them. The workers go free at once, but their ids stay in the commission
// because the claim still has to give them experience.
void Finish(Context& context, proto::CommissionInfo& commission) {
  const row::LabourCommission& row = RowOf(context, commission);
  const bool success = MeetsTarget(context, row, commission);
  commission.set_status(success ? proto::CST_SUCCESS_NotReward : proto::CST_FAIL_NotReward);
  commission.set_result_type(success ? proto::CRT_Success : proto::CRT_Failure);
  commission.set_reward_gold(success ? row.BaseGold : row.FailGold);
  commission.set_reward_exp(success ? row.BaseCityExp : row.FailCityExp);
  commission.set_reward_risker_exp(success ? row.BasePeopleExp : row.FailPeopleExp);
  SetWorkers(context, commission, false);
  PushCommission(context, commission);
}

// Each row is on offer while none of its commissions is under way or unclaimed, so a claimed one comes back.
void OfferCommissions(Context& context) {
  for (const auto row : context.tables.GetConfigs<row::LabourCommission>()) {
    // In these rows a Race of 0 stands for every race.
    if (row->Race != 0 && row->Race != context.player.role().race()) continue;
    // A claimed success stays in the list and does not count here, so the next offer of its row is
    // added beside it with an id of its own.
    const bool offered = std::ranges::any_of(context.player.commissions(), [&](const proto::CommissionInfo& each) {
      return each.config_id() == row->ID && IsOpen(each);
    });
    if (offered || !AreMet(context, row->LevelUnlockConditionID)) continue;
    proto::CommissionInfo& commission = *context.player.add_commissions();
    commission.set_id(context.NewId());
    commission.set_config_id(row->ID);
    commission.set_type(KindOf(*row));
    commission.set_create_time(context.now);
    PushCommission(context, commission);
  }
}
// The late turn lets the city be founded first, so the unlock conditions are tested against its
// buildings and people.
ON_NEW_PLAYER(OfferCommissions, Turn::kLate);
ON_TIME_PASSING(OfferCommissions, Turn::kLate);

// Only the city's own kinds: the others are not timed here.
void EndDueCommissions(Context& context) {
  for (proto::CommissionInfo& commission : *context.player.mutable_commissions()) {
    const bool is_labour =
        commission.type() == proto::CT_Life_Commission || commission.type() == proto::CT_Celebration_Commission;
    // An end time equal to now is due. Finish changes the commission in place and neither adds to
    // the list nor removes from it, which this loop relies on.
    if (is_labour && commission.status() == proto::CST_Doing && commission.end_time() <= context.now) {
      Finish(context, commission);
    }
  }
}
ON_TIME_PASSING(EndDueCommissions);

void ListCommissions(Context& context, const proto::C2S_QueryCommissionQueue&, proto::S2C_QueryCommissionQueue& reply) {
  *reply.mutable_queue() = context.player.commissions();
}
RULE(ListCommissions);

void StartCommission(Context& context, const proto::C2S_StartCommission& request, proto::S2C_StartCommission& reply) {
  proto::CommissionInfo& commission = CommissionById(context, request.commission_id());
  Require(CanStart(commission));
  const row::LabourCommission& row = RowOf(context, commission);
  const int people = request.risker_ids_size();
  // A BasePeopleNum of 0 or less sets no upper limit, but at least one worker must go.
  Require(people > 0 && (row.BasePeopleNum <= 0 || people <= row.BasePeopleNum));
  for (int i = 0; i < people; ++i) {
    const proto::RiskerInfo& risker = RiskerById(context, request.risker_ids(i));
    Require(risker.big_state() != proto::RBST_COMMISSION && risker.risker_state() != proto::RST_DEAD, kRiskerBusy);
    // Refuses a worker named twice, who would otherwise count twice towards a total target: ids 7,
    // 7 give a count of 2.
    Require(std::ranges::count(request.risker_ids(), request.risker_ids(i)) == 1);
  }
  // Replaces the workers of an earlier failed attempt instead of adding to them. The checks on the
  // request are done by this point, so a refused start leaves the commission as it was.
  commission.mutable_risker_id()->Assign(request.risker_ids().begin(), request.risker_ids().end());
  commission.set_status(proto::CST_Doing);
  commission.set_start_time(context.now);
  // A commission lasts at least one second, even when its row says 0.
  commission.set_end_time(context.now + std::max(row.BaseTime, 1) * kSecond);
  SetWorkers(context, commission, true);
  // Push and reply both follow the last change, so the client gets the same state from either.
  PushCommission(context, commission);
  *reply.mutable_commission() = commission;
}
RULE(StartCommission);

// Pays what Finish stored, for a failure as well as a success. The status set at the end is what
// stops a second claim, which then fails with kNothingToClaim.
void ClaimCommission(Context& context, proto::CommissionInfo& commission) {
  const bool success = commission.status() == proto::CST_SUCCESS_NotReward;
  Require(success || commission.status() == proto::CST_FAIL_NotReward, kNothingToClaim);
  const auto& constants = *context.tables.Constants();
  for (const int64_t id : commission.risker_id()) {
    GrantRiskerExp(context, RiskerById(context, id), commission.reward_risker_exp());
  }
  // The two lists are matched by place: coins with the gold, city experience with the experience.
  Reward(context,
         AmountsOf({constants.COINID, constants.ItemID_CityExp}, {commission.reward_gold(), commission.reward_exp()}));
  // A claimed failure can be started again under the same id, while a claimed success is over and
  // frees its row for OfferCommissions.
  commission.set_status(success ? proto::CST_SUCCESS : proto::CST_FAIL);
  PushCommission(context, commission);
}

void RewardCommission(Context& context, const proto::C2S_RewardCommission& request, proto::S2C_RewardCommission&) {
  ClaimCommission(context, CommissionById(context, request.commission_id()));
}
RULE(RewardCommission);

void RewardCommissions(Context& context, const proto::C2S_OneKeyRewardCommission& request,
                       proto::S2C_OneKeyRewardCommission&) {
  // Each claim changes the status before the next begins, so an id that appears twice in the
  // request fails the second time.
  for (const int64_t id : request.commission_id()) ClaimCommission(context, CommissionById(context, id));
}
RULE(RewardCommissions);

// At the price of the time that is left.
void FinishCommissionNow(Context& context, const proto::C2S_CompleteCommissionImmediately& request,
                         proto::S2C_CompleteCommissionImmediately&) {
  proto::CommissionInfo& commission = CommissionById(context, request.commission_id());
  Require(commission.status() == proto::CST_Doing);
  // Converted before the division so that part of a second still counts: with half a second left
  // this is 0.5, not 0.
  const double seconds_left = static_cast<double>(commission.end_time() - context.now) / kSecond;
  Pay(context, {{context.tables.Constants()->DIAMONDID, game::DiamondsForTime(context.tables, seconds_left)}});
  // Moves the end to now, so that the commission which Finish pushes shows no time left.
  commission.set_end_time(context.now);
  Finish(context, commission);
}
RULE(FinishCommissionNow);

void LookAtCommission(Context& context, const proto::C2S_TapCommissionIcon& request, proto::S2C_TapCommissionIcon&) {
  // The quest event carries the config id, so it counts views by kind of commission, not by the
  // single one tapped.
  CountQuestEvent(context, "ViewCommission", CommissionById(context, request.commission_id()).config_id());
}
RULE(LookAtCommission);

// How long one given up waits for the commission that comes in its place, by the row of its kind; 0 where it cannot
// be given up.
int32_t DeleteTimeOf(const Context& context, const proto::CommissionInfo& commission) {
  // The argument carries no data; it is there so that the compiler can deduce which table to
  // search. A row that cannot be found gives 0, which RemoveCommission treats as not removable.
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
    default:
      return 0;
  }
}

// Both parts are needed: the status says that it was given up, and the time says that a
// replacement is due.
bool IsWaitingForRefresh(const proto::CommissionInfo& commission) {
  return commission.status() == proto::CST_REMOVE_WAIT_REFRESH && commission.next_refresh_time() > 0;
}

// The city has one commission of each row, so the one given up comes back as new.
void Refresh(Context& context, proto::CommissionInfo& commission) {
  // Id, config id and kind stay the same, while the workers of a failed attempt and both wait
  // times are cleared. The client can therefore update the entry it already has.
  commission.set_status(proto::CST_None);
  commission.clear_risker_id();
  commission.set_start_next_refresh_time(0);
  commission.set_next_refresh_time(0);
  commission.set_create_time(context.now);
  PushCommission(context, commission);
}

void RemoveCommission(Context& context, const proto::C2S_RemoveCommission& request, proto::S2C_RemoveCommission&) {
  proto::CommissionInfo& commission = CommissionById(context, request.commission_id());
  Require(CanStart(commission));
  const int32_t seconds = DeleteTimeOf(context, commission);
  // A delete time of 0 refuses the removal, so a commission given up here has a wait ahead of it.
  Require(seconds > 0);
  commission.set_status(proto::CST_REMOVE_WAIT_REFRESH);
  commission.set_start_next_refresh_time(context.now);
  // Start and end of the wait are both stored: with a DeleteTime of 1800 the end lies 1800 seconds
  // after the start.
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
  // A wait that has already run out costs nothing, and the refresh goes ahead without a payment.
  if (seconds_left > 0) {
    Pay(context, {{context.tables.Constants()->DIAMONDID, game::DiamondsForTime(context.tables, seconds_left)}});
  }
  Refresh(context, commission);
}
RULE(CleanCommissionRefreshTime);

// The client asks once a wait has run out by its clock.
void WaitRefreshCommission(Context& context, const proto::C2S_WaitRefreshCommission&,
                           proto::S2C_WaitRefreshCommission&) {
  for (proto::CommissionInfo& commission : *context.player.mutable_commissions()) {
    // The server's time decides: a request sent too early changes nothing, and one request
    // refreshes every commission whose wait is over.
    if (IsWaitingForRefresh(commission) && commission.next_refresh_time() <= context.now) Refresh(context, commission);
  }
}
RULE(WaitRefreshCommission);

}  // namespace

// Counts claimed successes; one still unclaimed has another status and is left out. Claimed ones
// stay in the list, so a row completed three times counts as 3. A config_id of 0 or less counts
// across all rows.
int64_t CountSucceeded(const Player& player, int32_t config_id) {
  return std::ranges::count_if(player.commissions(), [&](const proto::CommissionInfo& commission) {
    return commission.status() == proto::CST_SUCCESS && (config_id <= 0 || commission.config_id() == config_id);
  });
}

}  // namespace server
