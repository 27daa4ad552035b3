// What the rules of the kinds of commission share: battles, orders and the city's own all live in one list of the
// player's, are started, ended and claimed by the same requests, and tell the client alike.
#pragma once

#include <span>

#include "server/rules/buildings/buildings.h"
#include "server/rules/commissions/commissions.h"
#include "server/rules/economy/goods.h"

namespace game::row {
struct BattleCommission;
}

namespace server {

// Refuses if the player has none with that id.
proto::CommissionInfo& CommissionById(Context& context, int64_t id);
void PushCommission(Context& context, const proto::CommissionInfo& commission);
// A commission of work in the town, a life or a celebration one.
bool IsLabour(const proto::CommissionInfo& commission);
// Whether a commission of that row, of that kind, is on offer, under way or waiting to be claimed.
bool IsOffered(const Context& context, int32_t config_id, proto::CommissionType type);
proto::CommissionInfo& AddCommission(Context& context, int32_t config_id, proto::CommissionType type);
// The team on its way, or back again.
void SetTeam(Context& context, const proto::CommissionInfo& commission, bool out, proto::RiskerStateType state);
// Free adventurers of that level at least, each once, at most `places` of them when that is above 0; zero ids are
// empty places of the client's team and are skipped.
std::vector<int64_t> CheckTeam(Context& context, std::span<const int64_t> ids, int32_t level, int32_t places);

// A battle of that row on offer: its monsters' spawn and the row's base rewards.
proto::CommissionInfo& AddBattle(Context& context, const game::row::BattleCommission& row);
// Of battles and levels: a fixed outcome, the fight's times and its end. A level is reckoned on the client's five
// places, zeros included, as its preview was.
void StartBattle(Context& context, proto::CommissionInfo& commission);
void StartLevel(Context& context, proto::CommissionInfo& commission, std::span<const int64_t> slots);
// The outcome of a commission under way, drawn at its start from its win rate, and kept until it ends.
void FixOutcome(Context& context, int64_t commission_id, int32_t win_rate);
bool IsFixedAsWon(const Context& context, int64_t commission_id);
void ForgetOutcome(Context& context, int64_t commission_id);
// One of `count` choices, drawn by their weights; a missing weight counts 1 and a negative one 0.
size_t DrawByWeight(Context& context, const game::row::IntList& weights, size_t count);
// When a battle under way is over by the clock.
int64_t BattleDueTime(const Context& context, const proto::CommissionInfo& commission);
void EndBattle(Context& context, proto::CommissionInfo& commission);
// What the claim of a battle pays: on success the offered amounts, on failure the row's.
Amounts BattlePay(const Context& context, const proto::CommissionInfo& commission);
int32_t BattleRiskerExp(const Context& context, const proto::CommissionInfo& commission);

// Of orders: a claim takes the items that it asks for and pays.
void ClaimOrder(Context& context, proto::CommissionInfo& order);
// A given-up or claimed order comes back as another.
void RenewOrder(Context& context, proto::CommissionInfo& order);

// Of the day's multiplied rewards: the gains of a success of a repeated row, multiplied while some are left today.
Amounts Multiplied(Context& context, bool repeated, Amounts gains);

}  // namespace server
