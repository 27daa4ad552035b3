// Orders: the board holds up to `MaxOrderPoint` of them, each asking for goods that the city makes. A delivered or
// given-up order makes way, after its row's wait, for another in its place, first as new and then as on offer.
#include "game/config/tables/rows/commission_rows.h"
#include "game/config/tables/rows/constant_rows.h"
#include "server/rules/commissions/commission_kinds.h"
#include "server/rules/conditions.h"
#include "server/rules/world/tribes.h"

namespace server {
namespace {

// The wait for an order whose row can't be found; a row that is found may wait less than this,
// down to one second.
constexpr int32_t kLeastWaitSeconds = 60;
constexpr int32_t kMostGoodsPerOrder = 2;

// Both ends count as inside, and a highest level of 0 or less sets no limit: 5 to 0 admits every
// level from 5 up.
bool FitsCity(const Context& context, int32_t min_level, int32_t max_level) {
  const int32_t level = CityLevelOf(context.player);
  return level >= min_level && (max_level <= 0 || level <= max_level);
}

template <class Row>
std::vector<Ptr<const Row>> Eligible(const Context& context) {
  std::vector<Ptr<const Row>> rows;
  for (const auto row : context.tables.GetConfigs<Row>()) {
    if (FitsCity(context, row->MinLevel, row->MaxLevel)) rows.push_back(row);
  }
  return rows;
}

// Each row has the same chance. An empty list gives a null row, which the callers test before they
// use it.
template <class Row>
Ptr<const Row> Draw(Context& context, const std::vector<Ptr<const Row>>& rows) {
  if (rows.empty()) return {};
  return rows[context.random.Range(0, static_cast<int>(rows.size()))];
}

// Beyond the city's level, a tribe's order needs that tribe unlocked, and each row needs its own
// condition met.
std::vector<Ptr<const row::OrderCommission>> OrderRows(const Context& context) {
  std::vector<Ptr<const row::OrderCommission>> rows;
  for (const auto row : Eligible<row::OrderCommission>(context)) {
    const bool tribe_met = row->TribeID <= 0 || IsTribeUnlocked(context.player, row->TribeID);
    if (tribe_met && IsMet(context, row->Condition)) rows.push_back(row);
  }
  return rows;
}

// Read through the order's present row, so the row has to be set before anything that depends on
// the tribe is drawn.
int32_t TribeOf(const Context& context, const proto::CommissionInfo& order) {
  const auto row = context.tables.GetConfigByID<row::OrderCommission>(order.config_id());
  return row ? row->TribeID : 0;
}

// Rows of everybody's, or of that tribe's.
template <class Row>
void KeepTribe(std::vector<Ptr<const Row>>& rows, int32_t tribe) {
  // For tribe 3 the rows of 0 and 3 stay; for an order of no tribe, those of 0 alone.
  std::erase_if(rows, [&](const auto& row) { return row->TribeID != 0 && row->TribeID != tribe; });
}

// Goods of differing kinds, each in a number of its row's range, and the pay that they are worth; a tribe's order
// also wins the tribe's friendship.
void AskForGoods(Context& context, proto::CommissionInfo& order) {
  order.clear_need_items();
  // Summed in 64 bits, so that a price times a count does not overflow on the way; the totals are
  // narrowed when they are stored.
  int64_t gold = 0, exp = 0, friendship = 0;
  const int32_t tribe = TribeOf(context, order);
  std::vector<Ptr<const row::OrderCommissionItem>> goods = Eligible<row::OrderCommissionItem>(context);
  KeepTribe(goods, tribe);
  for (int n = 0; n < kMostGoodsPerOrder && !goods.empty(); ++n) {
    const int index = context.random.Range(0, static_cast<int>(goods.size()));
    const row::OrderCommissionItem& good = *goods[index];
    // A drawn row leaves the pool, so the second draw can't pick it again; a pool of one row gives
    // an order with a single need.
    goods.erase(goods.begin() + index);
    const int32_t low = std::max(good.NumberLow.Or(0, 1), 1);
    // The range leaves out its upper end, hence the 1 added: a low of 3 and a high of 5 draw from
    // 3 up to 6, giving 3, 4 or 5. A high that is missing or below the low gives exactly the low.
    const int32_t count = context.random.Range(low, std::max(good.NumberHigh.Or(0, low), low) + 1);
    proto::CommissionDropItem& need = *order.add_need_items();
    need.set_config_id(good.ItemID);
    need.set_count(count);
    gold += int64_t{good.Gold} * count;
    exp += int64_t{good.Experience} * count;
    friendship += int64_t{good.CampValue} * count;
  }
  order.set_reward_gold(static_cast<int32_t>(gold));
  order.set_reward_exp(static_cast<int32_t>(exp));
  // A tribe's order wins at least 1 friendship, even when its goods carry none.
  order.set_reward_tribe_friend_exp(tribe > 0 ? static_cast<int32_t>(std::max<int64_t>(friendship, 1)) : 0);
}

// Orders of every status count, so one that waits for its refresh keeps its place on the board.
// With a limit of 5 and 3 orders in the list, two are added.
void OfferOrders(Context& context) {
  if (!IsFeatureOpen(context, "OrderCommission")) return;
  const int64_t orders =
      std::ranges::count(context.player.commissions(), proto::CT_Order_Commission, &proto::CommissionInfo::type);
  for (int64_t n = orders; n < context.tables.Constants()->MaxOrderPoint; ++n) {
    const auto row = Draw(context, OrderRows(context));
    if (!row) return;
    proto::CommissionInfo& order = AddCommission(context, row->ID, proto::CT_Order_Commission);
    PushCommission(context, order);
    // Draws a row afresh, so the order may end with another row than the one it was added with;
    // the draw above also makes sure that some row is eligible.
    RenewOrder(context, order);
  }
}
ON_TIME_PASSING(OfferOrders, Turn::kLate);

// The row's repeat time comes first and its delete time stands in for a missing one: 0 and 300
// give 300 seconds.
int32_t WaitOf(const Context& context, const proto::CommissionInfo& order) {
  const auto row = context.tables.GetConfigByID<row::OrderCommission>(order.config_id());
  if (!row) return kLeastWaitSeconds;
  return std::max(row->RepatTime > 0 ? row->RepatTime : row->DeleteTime, 1);
}

}  // namespace

// The record and its id stay while its contents change. The row is drawn first, because the show
// and the goods are both chosen by its tribe; with no eligible row the order keeps the one it has.
void RenewOrder(Context& context, proto::CommissionInfo& order) {
  if (const auto row = Draw(context, OrderRows(context))) order.set_config_id(row->ID);
  std::vector<Ptr<const row::OrderCommissionShow>> shows = context.tables.GetConfigs<row::OrderCommissionShow>();
  KeepTribe(shows, TribeOf(context, order));
  if (!shows.empty()) {
    order.set_order_commission_show_id(shows[context.random.Range(0, static_cast<int>(shows.size()))]->ID);
  }
  AskForGoods(context, order);
  // An order is under way from the moment it is on the board, which is the status that both its
  // claim and its giving up require.
  order.set_status(proto::CST_Doing);
  order.set_create_time(context.now);
  order.set_start_time(context.now);
  PushCommission(context, order);
}

void ClaimOrder(Context& context, proto::CommissionInfo& order) {
  Require(order.status() == proto::CST_Doing, kNothingToClaim);
  Amounts goods;
  for (const proto::CommissionDropItem& need : order.need_items()) goods.push_back({need.config_id(), need.count()});
  // The whole list is checked before anything is taken, so an order short of one item costs none
  // of the others.
  Require(CanPay(context.player, goods), kItemsNotEnough);
  Pay(context, goods);
  const auto& constants = *context.tables.Constants();
  const auto row = context.tables.GetConfigByID<row::OrderCommission>(order.config_id());
  Reward(context, Multiplied(context, row && row->CommissionRepatType != 0,
                             AmountsOf({constants.COINID, constants.ItemID_CityExp},
                                       {order.reward_gold(), order.reward_exp()})));
  // Friendship stays outside the multiplied rewards, which cover the gold and the city's
  // experience.
  if (row) AddFriendship(context, row->TribeID, order.reward_tribe_friend_exp());
  // The client plays the friendship that a delivered order won when it sees the order succeed.
  order.set_status(proto::CST_SUCCESS);
  PushCommission(context, order);
  // The order stays in the list with this status, holding its place until the refresh finds its
  // time run out.
  order.set_status(proto::CST_SUCCESS_WAIT_REFRESH);
  order.set_start_next_refresh_time(context.now);
  order.set_next_refresh_time(context.now + WaitOf(context, order) * kSecond);
  PushCommission(context, order);
}

}  // namespace server
