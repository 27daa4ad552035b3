// The two welfare campaigns: a reward for each of the first days of a city, claimed once from its day on, and cards
// drawn for staying online, a few a day with a wait between them.
#include "engine/base/text.h"
#include "game/config/tables/rows/building_rows.h"
#include "game/config/tables/rows/recruit_rows.h"
#include "game/config/tables/rows/system_rows.h"
#include "server/rules/buildings/packing.h"
#include "server/rules/economy/goods.h"
#include "server/rules/riskers/riskers.h"

namespace server {
namespace {

// Runs both campaigns on day numbers, which are the current time divided by the length of a day in
// milliseconds. The player's record holds the state: the first sign-in day, the campaign days
// claimed, the day last told to the client, and the cards drawn with the time the next is due.
// Entering the castle pushes both campaigns to the client. From then on the time hooks push again
// when a day turns, while claims and draws check the same record before they grant anything and
// update it afterwards.
constexpr int64_t kDay = int64_t{24} * 60 * 60 * 1000;

enum WelfareState : int32_t { kNotYet = 0, kClaimable = 1, kClaimed = 2 };
// The values of RewardType in the sign-in rows. GrantSignInReward reads the parameter differently
// for each.
enum SignInReward : int32_t { kItemReward = 1, kBuildingReward = 2, kRiskerReward = 3 };

// Cards that may be drawn on one day; the band's `OnlineTime` is the wait after each, in seconds.
constexpr int32_t kCardsPerDay = 5;

// Whole days, rounded down: a time of 172,800,005 ms is day 2, since a day has 86,400,000.
int64_t Today(const Context& context) { return context.now / kDay; }

// Counts from 1, so the first day itself is day 1: with a first day of 100, day 102 is campaign
// day 3. The number keeps growing after the last row of the campaign.
int32_t CampaignDay(const Context& context) {
  return static_cast<int32_t>(Today(context) - context.player.sign_in_first_day() + 1);
}

// The list holds campaign days such as 1 or 3, not the day numbers that Today returns.
bool IsSignedIn(const Player& player, int32_t day) {
  return std::ranges::find(player.signed_in_days(), day) != player.signed_in_days().end();
}

proto::SevenLoginWelfare DayRecord(const Context& context, int32_t day) {
  proto::SevenLoginWelfare record;
  record.set_day(day);
  // A claimed day is tested first, because it also passes the date test below and would otherwise
  // show as claimable again.
  if (IsSignedIn(context.player, day)) {
    record.set_welfare_state(kClaimed);
  } else {
    record.set_welfare_state(day <= CampaignDay(context) ? kClaimable : kNotYet);
  }
  // The moment at which the day opens, in milliseconds: with a first day of 100, day 3 opens at
  // 102 * 86,400,000.
  record.set_login_mill_second_can_receive((context.player.sign_in_first_day() + day - 1) * kDay);
  return record;
}

void PushSignIn(Context& context) {
  // Notes the day as told, so that TurnSignInDay stays quiet until the day number changes.
  context.player.set_sign_in_told_day(Today(context));
  proto::Task_SevenLoginWelfareNotice task;
  for (const auto& row : context.tables.GetConfigs<row::ActivitySevenSighIn>()) {
    *task.add_welfare() = DayRecord(context, row->ID);
  }
  task.set_cur_to_day(CampaignDay(context));
  context.Push(task);
}

// Text that is no number fails the request instead of passing as 0.
int32_t NumberOf(std::string_view text) {
  const std::optional<int32_t> number = engine::ParseNumber<int32_t>(text);
  Require(number.has_value());
  return *number;
}

// From "first|second".
std::pair<int32_t, int32_t> PairOf(std::string_view param) {
  const std::vector<std::string_view> parts = engine::Split(param, '|');
  // Exactly two parts are accepted: "5|2" gives 5 and 2, while "5" and "5|2|1" fail.
  Require(parts.size() == 2);
  return {NumberOf(parts[0]), NumberOf(parts[1])};
}

void GrantSignInReward(Context& context, int32_t type, std::string_view param) {
  switch (type) {
    case kItemReward: {
      const auto [item, count] = PairOf(param);
      Reward(context, {{item, count}});
      return;
    }
    case kBuildingReward: {
      const auto [level_id, count] = PairOf(param);
      // The parameter names a row of a building's level, and the building to give is read from
      // that row.
      const auto& level = Required(context.tables.GetConfigByID<row::BuildingLevel>(level_id));
      GiveFreeBuildings(context, level.BuidlingID, count);
      return;
    }
    case kRiskerReward: {
      const int32_t base = NumberOf(param);
      // The parameter is matched against PeopleBaseGenerateId, whereas AddRisker takes the ID of
      // the row found.
      const auto& preset = Required(context.tables.FirstConfig<row::DefaultPeople>(
          [base](const row::DefaultPeople& each) { return each.PeopleBaseGenerateId == base; }));
      PushRisker(context, AddRisker(context, preset.ID));
      return;
    }
    // An unknown type grants nothing, and the claim still counts.
    default:
      return;
  }
}

void ClaimSignIn(Context& context, const proto::C2S_GetSevenDayLoginWelfare& request,
                 proto::S2C_GetSevenDayLoginWelfare& reply) {
  const auto& row = Required(context.tables.GetConfigByID<row::ActivitySevenSighIn>(request.day()));
  // A missed day can be claimed later, since only days still to come and days already claimed are
  // refused. Numbers outside the campaign have failed at the row lookup above.
  Require(request.day() <= CampaignDay(context) && !IsSignedIn(context.player, request.day()));
  for (size_t i = 0; i < row.RewardType.size(); ++i) {
    GrantSignInReward(context, row.RewardType[i], row.RewardParam.Or(i, std::string()));
  }
  // Must come before DayRecord, which reads this list to report the day as claimed.
  context.player.add_signed_in_days(request.day());
  *reply.mutable_welfare() = DayRecord(context, request.day());
}
RULE(ClaimSignIn);

// Makes today campaign day 1. The told day stays untouched, so the first push comes from
// ShowWelfare.
void StartSignIn(Context& context) { context.player.set_sign_in_first_day(Today(context)); }
ON_NEW_PLAYER(StartSignIn);

// A city founded before the campaign starts it at its next login; a new day is told while the player is online.
void TurnSignInDay(Context& context) {
  if (context.player.sign_in_first_day() == 0) StartSignIn(context);
  // A told day of 0 means that the client has not yet been sent the campaign, so there is nothing
  // to update.
  if (context.player.sign_in_told_day() != 0 && context.player.sign_in_told_day() != Today(context)) {
    PushSignIn(context);
  }
}
ON_TIME_PASSING(TurnSignInDay);

// Both ends of a band belong to it, and the first row that fits wins. Null, for a level outside
// all bands, makes DrawCard fail.
Ptr<const row::ActivityOnlineRewards> CardBand(const Context& context) {
  const int32_t level = CityLevelOf(context.player);
  return context.tables.FirstConfig<row::ActivityOnlineRewards>(
      [level](const row::ActivityOnlineRewards& each) { return each.LevelMin <= level && level <= each.LevelMax; });
}

void PushCards(Context& context) {
  proto::Task_OnlineRewardWelfareNotice task;
  // A due time already past is sent as 0: due at 5,000 with the clock at 8,000 gives 0, not
  // -3,000.
  task.set_cd_mill_second(static_cast<int32_t>(std::max<int64_t>(0, context.player.online_card_due() - context.now)));
  task.set_all_free_gift_count(kCardsPerDay);
  task.set_other_gift_count(0);
  task.set_get_gift_count(context.player.online_cards_drawn());
  context.Push(task);
}

void DrawCard(Context& context, const proto::C2S_GetOnlineRewardWelfare&, proto::S2C_GetOnlineRewardWelfare& reply) {
  const auto& band = Required(CardBand(context));
  // Both limits must hold: fewer than five cards drawn today, and the wait after the last one
  // over.
  Require(context.player.online_cards_drawn() < kCardsPerDay && context.player.online_card_due() <= context.now);
  Require(!band.RewardPool.empty());
  const int32_t pick = context.random.Range(0, static_cast<int>(band.RewardPool.size()));
  const auto [item, count] = PairOf(band.RewardPool[pick]);
  Reward(context, {{item, count}});
  context.player.set_online_cards_drawn(context.player.online_cards_drawn() + 1);
  // OnlineTime is in seconds and the clock in milliseconds, so 300 adds 300,000. Widening before
  // the multiplication keeps a long wait from overflowing 32 bits.
  context.player.set_online_card_due(context.now + int64_t{band.OnlineTime} * 1000);
  reply.set_select_idx(pick);
  PushCards(context);
}
RULE(DrawCard);

// Resets the count once a day but leaves the due time alone, so a wait begun late in the evening
// runs on into the new day.
void StartCardDay(Context& context) {
  if (context.player.online_card_day() == Today(context)) return;
  // Must be read before the day is overwritten. A stored day of 0 marks a player whose card days
  // have not begun.
  const bool told = context.player.online_card_day() != 0;
  context.player.set_online_card_day(Today(context));
  // With no cards drawn the count is already right, and the client needs no push.
  if (context.player.online_cards_drawn() == 0) return;
  context.player.set_online_cards_drawn(0);
  if (told) PushCards(context);
}
ON_TIME_PASSING(StartCardDay, Turn::kFirst);

void ShowWelfare(Context& context) {
  PushSignIn(context);
  PushCards(context);
}
AFTER(proto::C2S_CastleInitComplete, ShowWelfare);

}  // namespace
}  // namespace server
